#pragma once

#include "base/TextTable.h"
#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "calc/RowsInUse.h"
#include "food/NutrientSelection.h"
#include "norms/ActiveNorm.h"
#include "norms/MealSettings.h"

#include <QString>

// What one recalculation reads, and what it writes besides the results.
struct CalculationInput {
    // Whole-day mode moves the current meal to meal 0 and names it "Hela dagen".
    Computation &computation;
    // The meal shares are taken again from the typed texts (or set by whole-day mode).
    MealSettings &settings;
    const ActiveNorm &norm;
    const NutrientSelection &selection;
    int alcoholFactor; // kJ per gram of alcohol times 100; 0 when alcohol is switched off
    const TextTable &texts; // the meal names
    CalculationResults &results;
    const RowsInUse *rowsInUse = nullptr; // when known, the rows after these are all empty
};

// Whole-day mode: only meal 0 exists, named "Hela dagen", with the whole day's need. Otherwise
// the meal shares are taken again from the settings' meal-share texts (percent), so a value
// typed into the settings grid counts from the next recalculation on. The meal names follow
// the texts.
void ApplyWholeDayMode(Computation &computation, MealSettings &settings, const TextTable &texts);

// Recomputes every result from the rows, the norm, the selection and the settings. GUI-free;
// the windows call it (through the program state's Recalculate) and then paint from the results.
void RecalculateResults(const CalculationInput &input);

// Ten energy shares in % from a nutrient vector of amounts (E in kJ x 100, fibre counted with
// 800, alcohol with `alcoholFactor`); all 0 when E is 5 or less. `withFibre` false leaves
// fibre out of the energy (the energy circle of one food).
EnergyShares ComputeEnergyShares(const NutrientVector &amounts, int alcoholFactor, bool withFibre = true);

// The meal's part of the day's need, written into the main window caption:
// file name, three blanks, norm caption, nine blanks, kcal, " kcal/", meal name.
QString MainWindowCaption(const QString &fileName, const Computation &computation,
                          const MealSettings &settings, const ActiveNorm &norm);
