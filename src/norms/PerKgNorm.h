#pragma once

#include "base/Result.h"
#include "food/NutrientCatalogue.h"
#include "norms/ActiveNorm.h"
#include "norms/BuilderOutcome.h"
#include "norms/NormBuilderState.h"

#include <QList>

// A day norm from a norm per kg body weight: every nutrient the per-kg row gives, times the
// weight; every other nutrient from the standard row for sex and age (NormKind
// "kgkroppsviktnorm").

// The message for age or weight outside its range (InputLimits), or empty.
QString PerKgInputsRefusal(const PerKgInputs &inputs);

// A double-click on a per-kg row, a key in the weight or age cell, a click in the sex group.
// Nothing happens while either cell is empty; an age or weight typed with a decimal comma or not
// as a number is refused. `perKgRow` may be null (no row chosen): the plain standard row.
BuilderOutcome RefreshPerKgDayNorm(PerKgInputs &inputs, const StandardNormRow *perKgRow,
                                   NormBuilderState &builders, const QList<StandardNormRow> &standardRows,
                                   const NutrientCatalogue &catalogue);

// "Aktivera norm: " + the per-kg norm's name: the activation button's caption.
QString PerKgButtonCaption(const StandardNormRow &perKgRow);

// "Aktivera vald norm.": the day-norm row (with the user's edits) becomes the ActiveNorm and the
// SelectedStandardNorm values; the caption names the per-kg norm. The caller refreshes the ideal
// energy distribution. Returns the message "Normen … vald".
QString ActivatePerKgNorm(const PerKgInputs &inputs, ActiveNorm &norm);

// The ".kropp" file: sex, weight, age, the 87 cells of the day-norm row, ten "dummy".
Status WritePerKgFile(const QString &path, const PerKgInputs &inputs);
// The per-kg norm's name in a caption ActivatePerKgNorm made, or empty.
QString PerKgNameFromCaption(const QString &caption);

// Restores the window without computing. A short file fills what it has.
Status ReadPerKgFile(const QString &path, PerKgInputs &inputs);
