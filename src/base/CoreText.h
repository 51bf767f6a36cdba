#pragma once

#include <QString>
#include <QStringView>

class TextTable;
enum class Language;

// A text of the text table for a message the core writes. With `texts` (a table the caller has)
// from it; else from the delivered table in the language the program set for its messages
// (SetCoreLanguage), so that a reader or writer deep below any window still says what went
// wrong in the user's words.
QString CoreText(QStringView id, const TextTable *texts = nullptr);

// The language of the core's messages where no table is given: the window program follows the
// user's choice, the command-line tool the desktop's. Swedish until set. Safe from any thread:
// workers write messages while the user may switch language.
void SetCoreLanguage(Language language);
Language CoreLanguage();
