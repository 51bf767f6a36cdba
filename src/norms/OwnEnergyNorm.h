#pragma once

#include "base/Result.h"
#include "food/NutrientCatalogue.h"
#include "norms/ActiveNorm.h"
#include "norms/BuilderOutcome.h"
#include "norms/MealSettings.h"
#include "norms/NormBuilderState.h"

#include <QList>

// Own energy intake: the standard row for the person's sex and age with the energy the user asks
// for, and protein, fat and carbohydrate from the typed energy percentages (NormKind
// "egennorm"). The day norm is shown first (OwnNormPreview) and may be edited before it is
// installed.

// "Summa energi%": the three percentages' sum, rounded, with "%".
QString OwnEnergySumText(const OwnEnergyInputs &inputs);

// The message for the first of age, energy and the three energy percentages outside its range
// (InputLimits), or empty.
QString OwnEnergyInputsRefusal(const OwnEnergyInputs &inputs);

// Every key release in the input grid and a click in the sex group: the preview from the
// standard row and the typed energy; the grid's value row is written anew (edits are replaced).
// Refuses an age that is no whole number.
BuilderOutcome RefreshOwnNormPreview(OwnEnergyInputs &inputs, NormBuilderState &builders,
                                     const QList<StandardNormRow> &standardRows,
                                     const NutrientCatalogue &catalogue);

// "OK": the value row (with the user's edits) becomes the ActiveNorm, the typed percentages the
// ideal energy distribution; caption and kind "egennorm". The SelectedStandardNorm stays.
void InstallOwnEnergyNorm(const OwnEnergyInputs &inputs, const NormBuilderState &builders,
                          MealSettings &settings, ActiveNorm &norm);

// "Spara denna norm": a new standard row after the highest number, with the value row's values.
StandardNormRow NewStandardRow(const QList<StandardNormRow> &standardRows, const QString &name,
                               const NormGridRow &cells);

// The ".enorm" file: sex, the five typed values, the 87 cells of the value row, ten "dummy".
Status WriteOwnEnergyFile(const QString &path, const OwnEnergyInputs &inputs);
// Restores the window; a file with fewer than 103 lines carries the 66 cells of older versions.
Status ReadOwnEnergyFile(const QString &path, OwnEnergyInputs &inputs);
