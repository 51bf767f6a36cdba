#pragma once

#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "norms/MealSettings.h"

class TextTable;

// The main window's days chart when a meal is chosen under "Visa" in the day-colour legend: the
// bars show that meal over the days in % of the meal's part of the day's need (its share of the
// day), averaged over the eaten days. `meal` is 0 to 8.
namespace DaysChartMeal {

// Day `day`'s part of the bar of nutrient index j.
float DayValue(const CalculationResults &results, const MealSettings &settings, int meal, int day, int j);

// The label's percentage: the meal's % of need summed over the included days, per eaten day and
// scaled by the meal's share.
float Percent(const CalculationResults &results, const Computation &computation, const MealSettings &settings,
              int meal, int j);

// The label's amount: the meal's sum over the included days per eaten day.
float Amount(const CalculationResults &results, int meal, int j);

// The chart's title: "Näring för " + the meal's name + " under perioden i % av behovet.".
QString Title(const TextTable &texts, const Computation &computation, int meal);

} // namespace DaysChartMeal
