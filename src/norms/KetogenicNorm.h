#pragma once

#include "base/Result.h"
#include "food/NutrientCatalogue.h"
#include "norms/ActiveNorm.h"
#include "norms/BuilderOutcome.h"
#include "norms/MealSettings.h"
#include "norms/NormBuilderState.h"

#include <QList>
#include <array>

// A ketogenic diet: energy from the desired weight and energy per kg, protein per kg, and fat
// and carbohydrate from the ketogenic ratio fat : (protein + carbohydrate), so that
// 9 F + 4 (P + C) = energy; a day norm from the standard row for sex and age with these four
// replaced, and the day divided evenly over the meals (NormKind "ketogennorm").

struct KetoResult {
    // Rows "Kalorier", "Fett g", "Prot g", "Kolh. g"; per day and per meal.
    std::array<float, 4> perDay{};
    std::array<float, 4> perMeal{};
    bool carbohydrateNegative = false; // drawn in red
};

// The result grid's cell text: two decimals.
QString KetoCellText(float value);

// The message for the first of age, weight, energy and protein per kg and the ratio outside its
// range (InputLimits), or empty.
QString KetoInputsRefusal(const KetoInputs &inputs);

// Every key release in the input grid and after a ketogenic file was read: refuses an age that
// is no whole number; otherwise the result, MealCount, SexText and the norm grid's value row
// from the standard row (the user's edits in it are replaced).
BuilderOutcome ComputeKetogenic(KetoInputs &inputs, NormBuilderState &builders,
                                const QList<StandardNormRow> &standardRows,
                                const NutrientCatalogue &catalogue, KetoResult *result = nullptr);

// The result as the last computation left it (for showing it again).
KetoResult KetogenicResult(const KetoInputs &inputs, int mealCount);

// "Verkställ": the value row (with the user's edits) becomes the ActiveNorm; the meal shares
// become 1/MealCount for the first MealCount meals (1 to 5 meals; any other count gives 0), the
// first five meal-share texts with them (rows 6 to 9 keep their texts); caption and kind
// "ketogennorm". The SelectedStandardNorm stays.
void InstallKetogenicNorm(const KetoInputs &inputs, const NormBuilderState &builders, MealSettings &settings,
                          ActiveNorm &norm);

// The ".ketogen" file: sex, the six typed values, the 87 cells of the value row, ten "dummy".
Status WriteKetogenicFile(const QString &path, const KetoInputs &inputs);
// Restores the inputs and the value row (66 cells from a file of fewer than 103 lines); the
// caller then computes, which rebuilds the row whenever the age is a whole number.
Status ReadKetogenicFile(const QString &path, KetoInputs &inputs);
