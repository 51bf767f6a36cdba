#pragma once

#include "base/Result.h"
#include "base/TextTable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The user-interface languages as the program names them (LanguageName) and the language file
// sprak.skv, which holds the main window's own captions in the four languages.

// "svenska", "engelska", "danska", "norska".
QString LanguageName(Language language);
std::optional<Language> LanguageFromName(const QString &name);

// The language the program starts in for a country letter of country.txt: S and X Swedish,
// N Norwegian, D Danish, E English; any other letter none (the designed texts stay).
std::optional<Language> StartLanguageOf(const QString &countryCode);

// One text line of sprak.skv: the text id and its Swedish, English, Danish and Norwegian text
// (empty: the control keeps the caption it has).
struct LanguageFileRow {
    int id = 0;
    std::array<QString, 4> texts; // in Language order: Swedish, English, Danish, Norwegian
    const QString &in(Language language) const { return texts[int(language) - 1]; }
};

// The lines of sprak.skv: the first is a heading and is skipped; every other holds
// "id;note;Swedish;English;Danish;Norwegian" (missing fields at the end are empty, the note is
// ignored). A blank line is skipped. A line whose first field is not a whole number is refused
// with the file name and its line number, and nothing of the file is used.
Result<QList<LanguageFileRow>> ParseLanguageFile(const QStringList &lines, const QString &fileName);
// Reads and parses sprak.skv (Windows-1252); a missing or unreadable file is named in the message.
Result<QList<LanguageFileRow>> ReadLanguageFile(const QString &path);

// The object name of the main-window control whose caption text `id` of sprak.skv replaces, or
// empty for an id the program does not use.
QString MainWindowControlOf(int id);
// Every id the program uses, in ascending order.
QList<int> MainWindowTextIds();

// The main window's captions of `language` from the file, as text-table ids ("TForm1.<control>")
// with their texts; a text that is empty in that language and an id the program does not use
// give nothing.
QHash<QString, QString> MainWindowTexts(const QList<LanguageFileRow> &rows, Language language);
