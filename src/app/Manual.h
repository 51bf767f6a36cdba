#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

// The program's manual is its README (delivered in the program folder as README.md) until a
// manual of its own is written: "Hjälp" shows all of it, "wwwInfo" its introduction and the
// sections about the data.

// The sections of a Markdown text: its introduction (before the first "## " heading) and
// every section whose heading is in `headings` (all sections when `headings` is empty).
QString ManualSections(const QString &markdown, const QStringList &headings = {});

// The HTML page of a Markdown text, titled `title`.
QString ManualHtml(const QString &markdown, const QString &title);

// Reads `readme` and writes the page of the chosen sections to `htmlPath` (replaced only when
// complete).
Status WriteManualPage(const QString &readme, const QString &htmlPath, const QString &title,
                       const QStringList &headings = {});
