/*
 * Feeds the nutrient-per-food chart. Collect sums rows by food name. Bars keeps the entries above
 * 0.1 and ranks them by the amount as it will be shown. PageSize then splits the bars into pages
 * that fit the chart's height.
 */
#include "analyses/NutrientOrigin.h"

#include "analyses/AnalysisNumbers.h"
#include "analyses/NutrientOriginCache.h"
#include "base/NumberText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace NutrientOrigin {

int QuantityOfItem(int item)
{
    if (item <= 0)
        return 0;
    if (item == 1)
        return Nutrient::EnergyKJ;
    if (item == 2)
        return Nutrient::EnergyKcal;
    // From item 3 on, nutrients 17 and 18 are stepped over: item 3 is nutrient 19.
    return item + 16;
}

QList<int> Nutrients()
{
    QList<int> n{Nutrient::EnergyKJ, Nutrient::EnergyKcal};
    // Starting at 19 leaves out 17 and 18, matching QuantityOfItem's items.
    for (int k = 19; k <= Nutrient::Last; ++k)
        n << k;
    return n;
}

std::vector<Entry> Collect(const Computation &computation, const CalculationResults &results, int quantity,
                           bool allDays, int day)
{
    // A cache that has seen nothing reads every name: one loop for both.
    return NutrientOriginCache().collect(computation, results, quantity, allDays, day);
}

RankedBar RankedBarOf(const Entry &e, bool weight, int decimals, const QString &unit)
{
    const QString a = ShownNumber(e.amount, decimals, 6);
    const QString g = ShownNumber(e.grams, decimals);
    // Weight bars show no grams beside the amount, since the amount is already grams.
    const QString between = weight ? QString() : QStringLiteral(" (%1g) ").arg(g);
    Bar bar;
    bar.value = TextToNumber(a);
    bar.line = a + u';' + e.name + u'@' + between + u'#';
    bar.label = e.name.left(25) + between + a + unit;
    QLocale locale;
    // The rank is the shown text read back in the user's locale, in units of its last decimal.
    // Example: 0.17 with one decimal shows 0.2 and ranks 2.
    const double shown = locale.toDouble(a.trimmed());
    return {std::round(shown * std::pow(10.0, decimals)), bar};
}

QList<Bar> InOrder(std::vector<RankedBar> ranked)
{
    // By the amount shown, not by the text: a wide amount (seven digits and more over all days)
    // would sort before a narrow one as text.
    std::sort(ranked.begin(), ranked.end(), [](const RankedBar &a, const RankedBar &b) {
        if (a.shown != b.shown)
            return a.shown > b.shown;
        // Equal shown amounts are put in order by their line text, descending.
        return a.bar.line > b.bar.line;
    });
    QList<Bar> bars;
    bars.reserve(qsizetype(ranked.size()));
    for (RankedBar &r : ranked)
        bars << std::move(r.bar);
    return bars;
}

QList<Bar> Bars(const std::vector<Entry> &entries, int quantity, const NutrientCatalogue &catalogue)
{
    const bool weight = quantity == 0;
    const int decimals = weight ? 0 : catalogue.Decimals[quantity];
    const QString unit = weight ? QString() : catalogue.UnitName[quantity];
    std::vector<RankedBar> ranked;
    for (const Entry &e : entries)
        if (e.amount > 0.1f)
            ranked.push_back(RankedBarOf(e, weight, decimals, unit));
    return InOrder(std::move(ranked));
}

int PageSize(int chartHeight, int lines)
{
    // Example: a 560-pixel chart gives 20 bars per page. With 41 lines, 41 = 2 * 20 + 1, so the
    // page size drops to 19 and no page holds a single bar.
    int b = int(std::lround(chartHeight / 28.0));
    // With fewer lines than fit, one page holds exactly those lines.
    if (lines < b)
        b = lines;
    for (int k = 1; k <= 4; ++k)
        if (lines == k * b + 1)
            --b;
    // A chart under 14 pixels high, or no lines, would give 0, so the page size is kept at 1.
    return std::max(b, 1);
}

} // namespace NutrientOrigin
