#pragma once

#include "calc/Computation.h"
#include "food/Nutrients.h"

#include <QList>
#include <QString>

// The cookbook's own arithmetic: the gram totals under its grid, the empty row it inserts, and
// its nutrient table per portion. The recipe it edits is the Computation's current meal.
namespace Cookbook {

// The label under the grid and the weight per portion printed with the recipe.
struct GramTotals {
    QString label;            // "Gram totalt: 950" or "Gram tot/per port: 800 / 200"
    QString weightPerPortion; // "200", or "-" without portions
};
// `totalGrams` over the portions typed in the portions field (a number, or empty).
GramTotals TotalsOf(float totalGrams, const QString &portionsText, const QString &totalPrefix,
                    const QString &perPortionPrefix);

// "Tom rad": rows `row` to 198 move down one (row 199's content is lost) and `row` is empty.
void InsertEmptyRow(MealRows &rows, int row);

// The portions of the portions field for the nutrient table: 1 when below 0.001.
float PortionsForTable(const QString &portionsText);

// One line of the nutrient table per portion.
struct NutrientLine {
    QString name;
    QString rowValue; // the current row's value / portions, two decimals
    QString mealSum;  // the meal's sum / portions, two decimals
};
// The table's lines for the nutrients `names` (index = nutrient position): a value of the
// current row (`rowValues`) and of the meal (`sums`), both per portion.
QList<NutrientLine> NutrientTable(const QStringList &names, const NutrientVector &rowValues,
                                  const NutrientVector &sums, float portions);

} // namespace Cookbook
