#pragma once

#include "base/TextTable.h"

#include <QString>

// The readers and writers of the core say what went wrong in Swedish ("Kan ej läsa filen %1:
// %2"), as they know no language. The table's "program.Core…" rows hold those sentences with
// their placeholders in the Swedish column; a message that matches one is told in the language
// the table has applied, with the parts in it (a reason, "Disken är full.") told so too.
// Any other message is returned as it is.
QString InUserLanguage(const TextTable &texts, const QString &message);
