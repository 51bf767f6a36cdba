#pragma once

#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "food/FoodGroups.h"
#include "food/FoodLookup.h"

#include <QByteArray>
#include <QHash>
#include <array>

// Grams eaten per food group: groups 1 to 9 for the national foods (the food group their register
// row carries), group 10 ("okänt") for every other row. Index 0 is group 1.
using FoodGroupGrams = std::array<float, FoodGroup::Count>;
using FoodGroupTotals = std::array<FoodGroupGrams, ComputationSize::Days>;

// The food group of a row's code: the national register that holds it (brasol100, else the
// previous edition brasol2005, as opening a Computation resolves codes) gives its group; any other
// code, or a national food without one, is unknown. Remembers the codes it has looked up, by
// their bytes, so that a Computation of thousands of rows costs one lookup per distinct food.
class FoodGroupResolver {
public:
    explicit FoodGroupResolver(FoodLookup *foods)
        : foods(foods)
    {
    }
    int groupOf(const MealRow &row);

private:
    FoodLookup *foods;
    QHash<QByteArray, int> known;
};

// Every day's totals from the rows of the whole Computation.
void ComputeFoodGroupTotals(const Computation &computation, FoodLookup *foods, FoodGroupTotals &totals);

// The grams the chart shows: the day's totals, or the average per day over the days the period
// average counts (included and eaten, as IncludedEatenDays counts them; divided by 1 when there
// are none).
FoodGroupGrams FoodGroupValues(const FoodGroupTotals &totals, const Computation &computation,
                               const CalculationResults &results, bool averagePerDay, int day);
