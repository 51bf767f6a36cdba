/*
 * compute rebuilds every day's totals from the rows on each call. It keeps each row slot's
 * looked-up group together with the code that group was found for, so only a changed code is
 * looked up again.
 */
#include "analyses/FoodGroupTotalsCache.h"

#include <cstring>

namespace {

// Each meal has RowsPerMeal + 1 slots because rows are numbered from 1; slot 0 of each meal is
// never used.
constexpr int SlotsPerDay = ComputationSize::Meals * (ComputationSize::RowsPerMeal + 1);

bool sameText(const FixedText<81> &a, const FixedText<81> &b)
{
    // Only the used characters are compared, so whatever lies after `length` in the buffers does
    // not matter.
    return a.length == b.length && std::memcmp(a.chars, b.chars, a.length) == 0;
}

} // namespace

void FoodGroupTotalsCache::compute(const Computation &computation, FoodLookup *foods, FoodGroupTotals &totals)
{
    // A lookup that cannot tell when its answers change is asked for every row every time.
    const std::uint64_t revision = foods ? foods->answersRevision() : 0;
    // The remembered groups are dropped on first use, when another lookup object is passed, or
    // when its revision differs from the last one.
    if (seenRows.empty() || foods != askedOf || revision != askedAt || revision == 0)
        seenRows.assign(std::size_t(ComputationSize::Days) * SlotsPerDay, Slot{});
    askedOf = foods;
    askedAt = revision;
    for (int d = 0; d < ComputationSize::Days; ++d) {
        FoodGroupGrams &day = totals[d];
        day.fill(0);
        for (int m = 0; m < ComputationSize::Meals; ++m)
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                const MealRow &row = computation.Rows[d][m][r];
                if (row.isEmpty())
                    continue;
                Slot &s = seenRows[std::size_t(d * SlotsPerDay + m * (ComputationSize::RowsPerMeal + 1) + r)];
                // A slot is looked up again when it has no group yet or its code differs from the
                // one its group was found for.
                if (s.group == 0 || !sameText(s.code, row.code)) {
                    s.code = row.code;
                    s.group = std::int8_t(FoodGroupOfRow(row, foods));
                }
                // Groups count from 1 while index 0 holds group 1. Grams are added in day, meal,
                // row order on every call.
                day[s.group - 1] += row.grams;
            }
    }
}
