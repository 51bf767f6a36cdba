#pragma once

#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "food/NutrientCatalogue.h"

#include <QList>
#include <QString>
#include <vector>

// "Näring per livsmedel": which foods of the current day or of all days give the weight or one
// nutrient, one bar per food name, largest first.
namespace NutrientOrigin {

// The quantity of list item `item`: 0 is the weight (returned as 0), 1 nutrient 15, 2 nutrient
// 16, i >= 3 nutrient i + 16.
int QuantityOfItem(int item);
// The nutrients offered after "Vikt", in list order: 15, 16, 19 to 86.
QList<int> Nutrients();

// One food name's grams eaten and amount (grams for the weight, else the nutrient).
struct Entry {
    QString name;
    float grams = 0;
    float amount = 0;
};

// Every used row of the meals looked at (all meals of all days, or the nine of `day`), skipping
// meals whose energy is 0.1 kJ or less. Rows of the same name (compared exactly) are summed in one
// entry, in the order the names first appear. An unknown value counts as 0, as in every sum: it
// must not take away from a known amount of the same food eaten elsewhere. There is no limit on
// the number of entries.
std::vector<Entry> Collect(const Computation &computation, const CalculationResults &results, int quantity,
                           bool allDays, int day);

// One bar of the chart.
struct Bar {
    float value = 0;
    QString label; // the name (25 characters), " (G g) " for a nutrient, the amount and the unit
    QString line;  // "A;name@ (G g) #" or "A;name@#": the line the list of the window holds
};

// One entry's bar with the amount its text shows, in units of its last decimal: what Bars ranks
// by, so that a shown 0.17 never stands above a 0.18.
struct RankedBar {
    double shown = 0;
    Bar bar;
};
RankedBar RankedBarOf(const Entry &entry, bool weight, int decimals, const QString &unit);
// The bars largest first (equal amounts by their line, descending).
QList<Bar> InOrder(std::vector<RankedBar> ranked);

// The entries whose amount exceeds 0.1, largest first (equal amounts by their line, descending).
// A is the amount in six characters with the nutrient's decimals (none for the weight), G the
// grams with the same decimals.
QList<Bar> Bars(const std::vector<Entry> &entries, int quantity, const NutrientCatalogue &catalogue);

// Bars per page for a chart of this height: one bar per 28 pixels, fewer when there are fewer
// lines, and one fewer when a page would otherwise be left with a single bar (tested for the
// second to the fifth page in turn). Never below one.
int PageSize(int chartHeight, int lines);

} // namespace NutrientOrigin
