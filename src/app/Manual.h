#pragma once

#include "base/TextTable.h"

#include <QString>

// The manual is delivered as HTML pages, a folder per language ("sv", "en", "da", "no") in the
// folder "manual": in the program folder of a build or a portable copy, and among the delivered
// data of an installed program (share/velmora/manual beside the program's bin folder). Pages are
// opened where they lie; nothing is written to show them.

// The folder of a language's pages.
QString ManualLanguageFolder(Language language);

// The manual of a program started from `programDirectory`; empty when it has none.
QString ManualFolder(const QString &programDirectory);

// The file of page `name` ("index", "about", …) in `language`, the Swedish page where that
// language lacks it; empty when neither exists.
QString ManualPage(const QString &manualFolder, Language language, const QString &name);

// The page that tells how to use the window `windowName` (a window's object name); "index" for a
// window without a page of its own.
QString ManualPageForWindow(const QString &windowName);
