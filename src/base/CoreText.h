#pragma once

#include <QString>
#include <QStringView>

class TextTable;

// A text of the text table for a message the core writes: from `texts` (the program's table, in
// the user's language) when the caller has it, else the delivered Swedish text.
QString CoreText(QStringView id, const TextTable *texts = nullptr);
