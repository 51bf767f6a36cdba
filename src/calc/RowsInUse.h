#pragma once

#include "calc/Computation.h"

#include <array>

// For each meal, a row after which every row of the meal is empty. A reader that fills a fresh
// Computation knows it; the 199 row slots of 189 meals are 23 MB, so a run over thousands of
// files that looks only at the rows up to it reads a few kilobytes per file instead.
using RowsInUse = std::array<std::array<int, ComputationSize::Meals>, ComputationSize::Days>;

// The last row of meal m of day d to look at: every row when nothing is known.
inline int LastRowToRead(const RowsInUse *rows, int d, int m)
{
    return rows ? (*rows)[d][m] : ComputationSize::RowsPerMeal;
}
