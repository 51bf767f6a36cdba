#pragma once

#include "base/Places.h"
#include "base/Result.h"

#include <QString>
#include <QStringList>
#include <array>

// The 32 advice texts of info.txt (very low, low, good and high intake of energy, protein, fat,
// carbohydrate, fibre, vitamin C, iron and calcium), numbered 1 to 32. Each line of the file is
// "M" + the text's number + one blank + a line of that text; lines of one text keep their
// order, and lines with any other beginning are ignored.
constexpr int AdviceTextCount = 32;
using AdviceTexts = std::array<QStringList, AdviceTextCount>; // text n at index n - 1

// "M3 " for text 3, "M12 " for text 12: a line belongs to the text whose whole tag it begins
// with, so a line of text 12 never counts as one of text 1.
QString AdviceTag(int number);

AdviceTexts AdviceTextsFromLines(const QStringList &lines);
// The file's lines, texts 1 to 32 in order; a text ends at its first empty line (the lines
// after it are dropped).
QStringList AdviceTextLines(const AdviceTexts &texts);

Result<AdviceTexts> ReadAdviceTexts(const QString &path);
// Replaces the file only when the new one is complete; fails with "Kan ej spara tips-texterna".
Status WriteAdviceTexts(const QString &path, const AdviceTexts &texts);

// The delivered texts are info.txt, which an update replaces; the texts a user edits go to the
// user's egna-info.txt, which holds only the texts that differ from the delivered ones and is
// laid over them text by text. A text the user empties shows the delivered one again.
inline QString DeliveredAdviceFileName()
{
    return QStringLiteral("info.txt");
}
inline QString OwnAdviceFileName()
{
    return QStringLiteral("egna-info.txt");
}

// Each text of `own` that has lines, else the delivered text.
AdviceTexts OverlaidAdviceTexts(const AdviceTexts &delivered, const AdviceTexts &own);
// The texts of `shown` that differ from the delivered ones (as the file would keep them); the
// others empty.
AdviceTexts ChangedAdviceTexts(const AdviceTexts &delivered, const AdviceTexts &shown);

// The delivered texts (a missing or unreadable file is a failure).
Result<AdviceTexts> ReadDeliveredAdviceTexts(const Places &places);
// The texts as the user sees them: the delivered ones with the user's over them.
Result<AdviceTexts> ReadUserAdviceTexts(const Places &places);
// Writes the texts that differ from the delivered ones to the user's file (removed when none
// differ); the delivered file is never written.
Status WriteUserAdviceTexts(const Places &places, const AdviceTexts &shown);
