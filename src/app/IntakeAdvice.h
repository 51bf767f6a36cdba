#pragma once

#include "app/AdviceTexts.h"
#include "food/Nutrients.h"

#include <QStringList>
#include <vector>

// How the period's intake of the eight nutrients that have advice texts compares with the
// active norm, and which of the 32 texts speaks to it.
enum class IntakeLevel { VeryLow = 0, Low = 1, Good = 2, High = 3 };

struct IntakeAdvice {
    int nutrient = 0;    // register position (16 kcal, 19 protein, ...)
    double amount = 0;   // the intake
    double percent = 0;  // of the norm's value
    IntakeLevel level = IntakeLevel::Good;
    int textNumber = 0;  // 1 to 32
    QStringList text;    // that advice text's lines
};

// The eight nutrients in the texts' order (energy as kcal), each with the limits of its levels
// in percent of the recommendation: below `veryLowBelow` very low, below `lowBelow` low, above
// `highAbove` high, good between.
struct AdviceLimits {
    int nutrient;
    double veryLowBelow;
    double lowBelow;
    double highAbove;
};
const std::vector<AdviceLimits> &AdviceNutrients();

IntakeLevel IntakeLevelOf(double percent, const AdviceLimits &limits);

// The advice for each of the eight nutrients whose norm value is above zero, in the texts' order.
std::vector<IntakeAdvice> AdviceForIntake(const NutrientVector &intake, const NutrientVector &norm,
                                          const AdviceTexts &texts);
