#pragma once

#include "base/Result.h"
#include "norms/ActiveNorm.h"
#include "norms/ActivityTable.h"
#include "norms/MealSettings.h"
#include "norms/NormBuilderState.h"

#include <QList>
#include <array>

// Energy need from activities: the basal rate from age, sex and weight, the extra energy of each
// activity of the day, and the norm built on the standard row for the person's age with that
// energy (NormKind "aktivnorm").

struct BmrResult {
    float bmr = 0; // kcal per day
    QString note;  // the age lay outside the formula's bands
};

// The basal rate by sex and rounded age: 0–3, 4–10, 11–18, 19–30, 31–60 and 61–110 years. An age
// outside them takes the nearest band (and says so).
BmrResult ComputeBMR(Sex sex, int age, float weight);

struct ActivityResult {
    float bmr = 0;                               // kcal per day
    std::array<float, ActivityListRows> rate{};  // extra kcal per minute of each row
    std::array<float, ActivityListRows> extra{}; // rate × minutes
    float activityTotal = 0;                     // kcal per day
    float dayEnergyTotal = 0;                    // bmr + activityTotal
    int minutesLeft = 1440;                      // may be negative
    QString note;
    // Why no norm was built: the age or weight lay outside its range (InputLimits). Empty when
    // the norm was built.
    QString refusal;
};

// ComputeBMR and every row's rate and extra energy.
ActivityResult ComputeActivity(const ActivityInputs &inputs);

// Puts the chosen activity in the first empty row with 30 minutes; the row, or -1 when all 39
// rows are in use.
int AddActivity(ActivityInputs &inputs, const ActivityChoice &choice);
// Minutes of a row with an activity changed by delta; never below "0". False on an empty row.
bool AdjustMinutes(ActivityInputs &inputs, int row, int delta);
// Removes the row; the rows after it move up.
void DeleteActivityRow(ActivityInputs &inputs, int row);

// The standard row for the person's sex and age (values energy to selenium, into the
// SelectedStandardNorm as well), the energy from the activities and protein, fat, carbohydrate
// and the fat kinds from the ideal energy distribution; caption and kind "aktivnorm".
// Returns a note when the age lay outside the bands or the row is missing.
QString InstallActivityNorm(const ActivityInputs &inputs, const ActivityResult &result,
                            const QList<StandardNormRow> &standardRows, const MealSettings &settings,
                            ActiveNorm &norm);

// Every change of the activity window: compute, install, remember the basal rate. Inputs outside
// their ranges build nothing (the norm and the basal rate stay) and say why in `refusal`.
ActivityResult ComputeActivityNorm(ActivityInputs &inputs, const QList<StandardNormRow> &standardRows,
                                   const MealSettings &settings, ActiveNorm &norm);

// The ".akt" file: 120 lines (age, weight, sex 0/1, then activity, minutes and factor of each
// of the 39 rows).
Status WriteActivityFile(const QString &path, const ActivityInputs &inputs);
// Reads the file into the inputs (the list is emptied first). The caller then computes the
// norm. A failure keeps what was read.
Status ReadActivityFile(const QString &path, ActivityInputs &inputs);
