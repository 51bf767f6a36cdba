/*
 * Holds which nutrients are selected, one flag per nutrient number, and reads and writes that as
 * one number per line. LoadSelection reads the file within SelectionFileLimits and hands its lines
 * to TakeSelectionLines. That function clears the selection, takes numbers up to the first line
 * that is not a whole number, and adds the default set when reading stopped early or failed.
 * SaveSelection writes numbers(), ascending.
 */
#include "food/NutrientSelection.h"

#include "base/TextFile.h"

namespace {
// Dropped only when reading lines; of() and SaveSelection keep it.
constexpr int Ash = 18;

bool parseWholeNumber(const QString &line, int &number)
{
    bool ok = false;
    // Surrounding blanks are allowed; an empty line is not a whole number and stops reading.
    number = line.trimmed().toInt(&ok);
    return ok;
}
} // namespace

int NutrientSelection::SelectedCount() const
{
    int n = 0;
    for (int i = Nutrient::First; i <= Nutrient::Last; ++i)
        n += Selected[i] ? 1 : 0;
    return n;
}

QList<int> NutrientSelection::numbers() const
{
    QList<int> list;
    for (int i = Nutrient::First; i <= Nutrient::Last; ++i)
        if (Selected[i])
            list.append(i);
    return list;
}

NutrientSelection NutrientSelection::of(const QList<int> &numbers)
{
    NutrientSelection selection;
    // Needed because a new selection starts with every nutrient selected.
    selection.clear();
    for (int n : numbers)
        if (Nutrient::isValid(n))
            selection.Selected[n] = true;
    return selection;
}

const QList<int> &DefaultSelectionNumbers()
{
    static const QList<int> numbers = {15, 16, 19, 20, 21, 28, 34, 36, 48};
    return numbers;
}

QString ProgramSelectionFile(const QString &initialDirectory)
{
    return initialDirectory + QStringLiteral("nvval.txt");
}

TextFile::Limits SelectionFileLimits()
{
    return {64 * 1024, 1000, 0};
}

Status LoadSelection(NutrientSelection &selection, const QString &path)
{
    auto lines = TextFile::readLines(path, SelectionFileLimits());
    // A failed read gives no lines and complete false, so only the default set is selected.
    TakeSelectionLines(selection, lines ? *lines : QStringList(), lines.ok());
    return lines ? Status::success() : Status::failure(lines.message);
}

void TakeSelectionLines(NutrientSelection &selection, const QStringList &lines, bool complete)
{
    selection.clear();
    if (complete)
        for (const QString &line : lines) {
            int n = 0;
            if (!parseWholeNumber(line, n)) {
                complete = false;
                break;
            }
            if (Nutrient::isValid(n) && n != Ash)
                selection.Selected[n] = true;
        }
    // Example: the lines "15", "x", "20" select 15, stop at "x" without reading 20, and add the
    // default numbers.
    if (!complete)
        for (int n : DefaultSelectionNumbers())
            selection.Selected[n] = true;
}

Status SaveSelection(const NutrientSelection &selection, const QString &path)
{
    QStringList lines;
    for (int n : selection.numbers())
        lines.append(QString::number(n));
    return TextFile::writeLines(path, lines);
}
