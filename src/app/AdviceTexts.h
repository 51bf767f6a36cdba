#pragma once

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
