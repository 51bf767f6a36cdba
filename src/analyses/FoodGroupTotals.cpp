#include "analyses/FoodGroupTotals.h"

#include <algorithm>

int FoodGroupResolver::groupOf(const MealRow &row)
{
    // A text row has no food; nothing else is looked up twice.
    if (row.isFreeText() || !foods)
        return FoodGroup::Unknown;
    const QByteArray bytes = QByteArray::fromRawData(row.code.chars, row.code.length);
    if (const auto it = known.constFind(bytes); it != known.cend())
        return *it;
    int group = FoodGroup::Unknown;
    if (auto found = foods->FindFood(row.code.toString(), LookupChain::OpenComputation)) {
        const bool national =
            found->source == FoodRegister::Brasol100 || found->source == FoodRegister::Brasol2005;
        if (national && found->record.foodGroup >= FoodGroup::First &&
            found->record.foodGroup <= FoodGroup::LastNamed)
            group = found->record.foodGroup;
    }
    known.insert(QByteArray(bytes.constData(), bytes.size()), group); // a deep copy as the key
    return group;
}

void ComputeFoodGroupTotals(const Computation &computation, FoodLookup *foods, FoodGroupTotals &totals)
{
    FoodGroupResolver resolver(foods);
    for (int d = 0; d < ComputationSize::Days; ++d) {
        FoodGroupGrams &day = totals[d];
        day.fill(0);
        for (int m = 0; m < ComputationSize::Meals; ++m)
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                const MealRow &row = computation.Rows[d][m][r];
                if (!row.isEmpty())
                    day[resolver.groupOf(row) - 1] += row.grams;
            }
    }
}

FoodGroupGrams FoodGroupValues(const FoodGroupTotals &totals, const Computation &computation,
                               const CalculationResults &results, bool averagePerDay, int day)
{
    if (!averagePerDay)
        return totals[day];
    FoodGroupGrams sum{};
    const int kj = Nutrient::index(Nutrient::EnergyKJ);
    for (int d = 0; d < ComputationSize::Days; ++d) {
        if (!computation.DayIncluded[d] || !(results.DaySums[d][kj] > 10.0f))
            continue;
        for (int g = 0; g < FoodGroup::Count; ++g)
            sum[g] += totals[d][g];
    }
    const float days = float(std::max(results.IncludedEatenDays, 1));
    for (float &v : sum)
        v /= days;
    return sum;
}
