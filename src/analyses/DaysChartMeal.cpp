/*
 * Computes the days-chart figures for one chosen meal. Each figure is first averaged over the
 * included eaten days and then divided by the meal's share of the day, so the bars, the percentage
 * label and the amount label all rest on the same per-eaten-day average.
 */
#include "analyses/DaysChartMeal.h"

#include "base/TextTable.h"

namespace DaysChartMeal {

namespace {

// Divided by the share of the day the meal should give; 0 when it should give none.
float scaled(const MealSettings &settings, int meal, float value)
{
    const float share = settings.MealShares[meal];
    // A share of 0.001 or less gives 0 instead of dividing by almost nothing.
    return share <= 0.001f ? 0.0f : value / share;
}

float perEatenDay(const CalculationResults &results, float value)
{
    // With no included eaten day every value is 0. Example: 180 summed over 3 eaten days gives 60.
    return results.IncludedEatenDays < 1 ? 0.0f : value / float(results.IncludedEatenDays);
}

} // namespace

float DayValue(const CalculationResults &results, const MealSettings &settings, int meal, int day, int j)
{
    return scaled(settings, meal, perEatenDay(results, results.MealPercent[day][meal][j]));
}

float Percent(const CalculationResults &results, const Computation &computation, const MealSettings &settings,
              int meal, int j)
{
    float sum = 0;
    // The sum runs over the included days, while the divisor is IncludedEatenDays.
    for (int d = 0; d < ComputationSize::Days; ++d)
        if (computation.DayIncluded[d])
            sum += results.MealPercent[d][meal][j];
    return scaled(settings, meal, perEatenDay(results, sum));
}

float Amount(const CalculationResults &results, int meal, int j)
{
    return perEatenDay(results, results.MealTypeSums[meal][j]);
}

QString Title(const TextTable &texts, const Computation &computation, int meal)
{
    return texts.text(u"program.DaysChartMealTitle").arg(computation.MealNames[meal]);
}

} // namespace DaysChartMeal
