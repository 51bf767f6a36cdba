#pragma once

#include "app/ProgramState.h"
#include "reports/ComputationPrint.h"

#include <initializer_list>
#include <memory>
#include <utility>

// A small Computation for the printing tests, with known foods, norm and selection (the default
// nine nutrients), recalculated:
// - Dag 1: breakfast (porridge with milk), lunch (a stew with unknown vitamin C, 12.4 g of rice
//   without a portion), dinner (a pepper with 200 % of the vitamin C need), in-between meal 1
//   (5 g of apple, portion 0.9 g) and in-between meal 2, whose share of the day is 0;
// - Dag 2: 0.7 kJ in all (printed by "Alla dagar", but without any sum);
// - Dag 3: a dinner with wine (alcohol in the energy distribution);
// - the other days empty.
struct ReportFixture {
    ReportFixture();
    std::unique_ptr<ProgramState> state;
    PrintSource source() const;
    void recalculate();
};

// Puts a food row into the Computation: code, name, unit, portion and grams, then the values
// per 100 g as (nutrient number, value) pairs; nutrients not named are 0.
void putRow(Computation &c, int day, int meal, int row, const QString &name, const QString &unit,
            float portionGrams, float grams, std::initializer_list<std::pair<int, float>> per100g);
