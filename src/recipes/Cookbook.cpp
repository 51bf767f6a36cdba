/*
 * Turns the cookbook's gram totals and per-portion nutrient values into text, and inserts empty
 * rows into a meal. Portion counts are read from typed text, and values below zero mean unknown.
 */
#include "recipes/Cookbook.h"

#include "base/NumberText.h"
#include "calc/RowEditing.h"

#include <QStringList>
#include <cmath>

namespace Cookbook {

namespace {

QString whole(double value)
{
    // Rounds half away from zero, and NaN or infinity prints as 0.
    return QString::number(std::isfinite(value) ? std::llround(value) : 0LL);
}

// An amount per portion with two decimals; an unknown value (negative) stays unknown.
QString perPortion(float value, float portions)
{
    if (value < 0)
        return QStringLiteral("-");
    return QString::number(double(value) / portions, 'f', 2);
}

} // namespace

GramTotals TotalsOf(float totalGrams, const QString &portionsText, const QString &totalPrefix,
                    const QString &perPortionPrefix)
{
    const float portions = TextToNumber(portionsText);
    // The negated test also refuses NaN. Example: 950 g over "4" portions gives 237.5 per portion,
    // printed as 238.
    if (!(portions > 0.01f))
        return {totalPrefix + whole(totalGrams), QStringLiteral("-")};
    const QString perPortionText = whole(double(totalGrams) / portions);
    return {perPortionPrefix + whole(totalGrams) + QStringLiteral(" / ") + perPortionText, perPortionText};
}

void InsertEmptyRow(MealRows &rows, int row)
{
    if (row < 1 || row > ComputationSize::RowsPerMeal)
        return;
    // Copying from the bottom up moves each row before it is overwritten, and the last row's old
    // content is dropped.
    for (int r = ComputationSize::RowsPerMeal; r > row; --r)
        rows[r] = rows[r - 1];
    // Always empty: a copy of another row here would count that food twice.
    RowEditing::ClearRow(rows[row]);
}

float PortionsForTable(const QString &portionsText)
{
    const float p = TextToNumber(portionsText);
    return p < 0.001f ? 1.0f : p;
}

QList<NutrientLine> NutrientTable(const QStringList &names, const NutrientVector &rowValues,
                                  const NutrientVector &sums, float portions)
{
    QList<NutrientLine> lines;
    // Stops at the shorter of the nutrient count and the name list.
    for (int i = 0; i < Nutrient::Count && i < names.size(); ++i) {
        if (names[i].isEmpty())
            continue;
        lines.append({names[i], perPortion(rowValues[i], portions), perPortion(sums[i], portions)});
    }
    return lines;
}

} // namespace Cookbook
