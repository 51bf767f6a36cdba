#pragma once

#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "food/FoodGroups.h"
#include "food/FoodLookup.h"

#include <array>

// Grams eaten per food group: groups 1 to 9 for the national foods (the food group their register
// row carries), group 10 ("okänt") for every other row. Index 0 is group 1.
using FoodGroupGrams = std::array<float, FoodGroup::Count>;
using FoodGroupTotals = std::array<FoodGroupGrams, ComputationSize::Days>;

// The food group of a row: the national register that holds its code (brasol100, else the
// previous edition brasol2005, as opening a Computation resolves codes) gives its group; a text
// row, any other code, or a national food without a group is unknown. Without registers every
// row is unknown.
int FoodGroupOfRow(const MealRow &row, FoodLookup *foods);

// Every day's totals from the rows of the whole Computation. Each row's code is looked up in the
// in-memory registers, so the totals are always those of the rows and the registers as they are
// (bench_analyses: about 20 ms of processor time for a full Computation of 37,611 rows of 6,070
// different national foods on a busy shared machine; it runs only while the window is open).
void ComputeFoodGroupTotals(const Computation &computation, FoodLookup *foods, FoodGroupTotals &totals);

// The grams the chart shows: the day's totals, or the average per day over the days the period
// average counts (included and eaten, as IncludedEatenDays counts them; divided by 1 when there
// are none).
FoodGroupGrams FoodGroupValues(const FoodGroupTotals &totals, const Computation &computation,
                               const CalculationResults &results, bool averagePerDay, int day);
