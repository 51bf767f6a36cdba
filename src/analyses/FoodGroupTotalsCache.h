#pragma once

#include "analyses/FoodGroupTotals.h"
#include "calc/FixedText.h"

#include <cstdint>
#include <vector>

// The food-group totals kept between recalculations, for a window that shows them while the user
// types: each row slot's group is remembered with the code it was found for, and only a row whose
// code changed is looked up again, so that committing one cell of a full Computation does not
// look up its 37,611 codes (about 20 ms of processor time) but one. What is remembered holds
// while the registers answer as before (FoodLookup::answersRevision); the grams are summed from
// the rows every time, in the order ComputeFoodGroupTotals sums them, so the totals are the same
// to the last bit.
class FoodGroupTotalsCache {
public:
    void compute(const Computation &computation, FoodLookup *foods, FoodGroupTotals &totals);

private:
    struct Slot {
        FixedText<81> code;
        std::int8_t group = 0; // 0: not looked up
    };
    std::vector<Slot> seenRows;
    FoodLookup *askedOf = nullptr;
    std::uint64_t askedAt = 0;
};
