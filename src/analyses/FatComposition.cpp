/*
 * Builds the fat-composition window's chart data. FatUnitOf picks the meal, day or period sums and
 * shares out of the results. FatBars, FatPie and OmegaCharts then each turn that unit into
 * labelled points. Labels join the caller's texts with gram amounts from FatGrams, and the values
 * are energy shares.
 */
#include "analyses/FatComposition.h"

#include "analyses/AnalysisNumbers.h"

#include <algorithm>

namespace {

float grams(const FatUnit &unit, int nutrient)
{
    // Nutrient numbers are mapped to vector positions with Nutrient::index before the sums are
    // read.
    return unit.sums[Nutrient::index(nutrient)];
}

} // namespace

FatUnit FatUnitOf(const CalculationResults &results, int displayMode, int day, int meal)
{
    FatUnit unit;
    switch (displayMode) {
    case 0:
        unit.sums = results.MealSums[day][meal];
        unit.shares = results.MealEnergyShares[day][meal];
        break;
    case 1:
        unit.sums = results.DaySums[day];
        unit.shares = results.DayEnergyShares[day];
        break;
    // Any mode other than 0 and 1 shows the period average, and day and meal are then not read.
    default:
        unit.sums = results.PeriodAverage;
        unit.shares = results.PeriodEnergyShares;
        break;
    }
    return unit;
}

QString FatGrams(float grams)
{
    // Example: 12.345 g becomes 12.3, with the user's decimal separator, padded on the left to
    // eight characters.
    return ShownNumber(grams, 1, 8);
}

QList<FatPoint> FatBars(const FatUnit &unit, const FatLabels &labels)
{
    return {
        {labels.saturated + FatGrams(grams(unit, Nutrient::Saturated)) + u'g',
         unit.shares[EnergyShare::Saturated]},
        {labels.monounsaturated + FatGrams(grams(unit, Nutrient::Monounsaturated)) + u'g',
         unit.shares[EnergyShare::Monounsaturated]},
        {labels.polyunsaturated + FatGrams(grams(unit, Nutrient::Polyunsaturated)) + u'g',
         unit.shares[EnergyShare::Polyunsaturated]},
    };
}

QList<FatPoint> FatPie(const FatUnit &unit, const FatLabels &labels)
{
    const float saturated = unit.shares[EnergyShare::Saturated];
    const float mono = unit.shares[EnergyShare::Monounsaturated];
    const float poly = unit.shares[EnergyShare::Polyunsaturated];
    // The fatty acids of a food may add up to more than its fat (they are measured apart).
    const float other = std::max(0.0f, unit.shares[EnergyShare::Fat] - saturated - mono - poly);
    // Example: fat 30%, saturated 12, mono 10 and poly 6 leaves 2% other fat; if the three add up
    // to 31, other is 0, not -1.
    return {{labels.saturated, saturated},
            {labels.monounsaturated, mono},
            {labels.polyunsaturated, poly},
            {labels.other, other}};
}

OmegaChart OmegaCharts(const FatUnit &unit, const FatLabels &labels)
{
    OmegaChart c;
    // The grams are summed by nutrient number: 59, 61, 62 and 63 for omega-3, and 58 and 60 for
    // omega-6.
    c.omega3 = grams(unit, 59) + grams(unit, 61) + grams(unit, 62) + grams(unit, 63);
    c.omega6 = grams(unit, 58) + grams(unit, 60);
    c.bars = {{labels.omega3 + FatGrams(c.omega3) + u'g', unit.shares[EnergyShare::Omega3]},
              {labels.omega6 + FatGrams(c.omega6) + u'g', unit.shares[EnergyShare::Omega6]}};
    // Example: 10 g of omega-6 over 2 g of omega-3 gives 5.0. With 0.01 g or less of omega-3 the
    // ratio is 0 rather than very large or infinite.
    c.ratio = c.omega3 <= 0.01f ? 0.0f : c.omega6 / c.omega3;
    c.ratioLabel = ShownNumber(c.ratio, 1, 8);
    return c;
}
