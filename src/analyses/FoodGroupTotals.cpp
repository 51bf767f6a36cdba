/*
 * Assigns rows to food groups and sums their grams per day. For the chart it then averages the
 * days over the days the period counts.
 */
#include "analyses/FoodGroupTotals.h"

#include "analyses/FoodGroupTotalsCache.h"

#include <algorithm>

int FoodGroupOfRow(const MealRow &row, FoodLookup *foods)
{
    // Without a lookup, or for a free-text row, the group is Unknown and no lookup is made.
    if (!foods || row.isFreeText())
        return FoodGroup::Unknown;
    const int group = foods->FoodGroupOf(row.code.toString());
    // Any answer outside First to LastNamed becomes Unknown, so the result always names a group
    // the totals hold.
    return group >= FoodGroup::First && group <= FoodGroup::LastNamed ? group : FoodGroup::Unknown;
}

void ComputeFoodGroupTotals(const Computation &computation, FoodLookup *foods, FoodGroupTotals &totals)
{
    // A cache that has seen nothing looks up every row: one loop for both.
    FoodGroupTotalsCache().compute(computation, foods, totals);
}

FoodGroupGrams FoodGroupValues(const FoodGroupTotals &totals, const Computation &computation,
                               const CalculationResults &results, bool averagePerDay, int day)
{
    if (!averagePerDay)
        return totals[day];
    FoodGroupGrams sum{};
    const int kj = Nutrient::index(Nutrient::EnergyKJ);
    for (int d = 0; d < ComputationSize::Days; ++d) {
        // Uses the same test as the period average: the day is included and has more than 10 kJ.
        if (!computation.DayIncluded[d] || !(results.DaySums[d][kj] > 10.0f))
            continue;
        for (int g = 0; g < FoodGroup::Count; ++g)
            sum[g] += totals[d][g];
    }
    // The divisor is at least 1, so with no counted days the zero sums stay zero.
    const float days = float(std::max(results.IncludedEatenDays, 1));
    for (float &v : sum)
        v /= days;
    return sum;
}
