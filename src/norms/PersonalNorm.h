#pragma once

#include "base/Result.h"
#include "norms/ActiveNorm.h"
#include "norms/BuilderOutcome.h"
#include "norms/MealSettings.h"
#include "norms/NormBuilderState.h"

#include <QList>

// Personal norm: the energy need from body weight with a resting rate per kg, corrected for BMI,
// age, work and leisure (or a fixed rate per kg for sick adults), on the standard row for sex and
// age (NormKind "personnorm").

// Where the BMI marker lies on its scale (pixels): 18.5 at the start, 35 at the end.
constexpr int BmiScaleLeft = 277;
constexpr int BmiScaleRight = 574;

struct BmiMarker {
    QString caption; // "BMI 22.5", or "BMI - - -"
    int left = BmiScaleLeft;
};

BmiMarker ShowBMI(float weight, float heightCm);

struct PersonalResult {
    float energy = 0;         // kcal per day
    QString energyText;       // "1875 kcal / 7845 kJ", or "- - - -  kcal /  kJ"
    bool workEnabled = false; // the work and leisure groups (age above 11)
    BmiMarker marker;
    int normNumber = 0;
    QString note; // the age lay outside the norm bands
};

// Steps 1 to 9 in their order: rate × weight, BMI correction by sex, age correction, work and
// leisure additions, or the sick rate instead; then the norm number by the personal bands.
PersonalResult ComputePersonalEnergy(const PersonInputs &inputs);

// Work and leisure choices count for persons of 12 years and more only.
bool WorkAndLeisureAllowed(const PersonInputs &inputs);

// "OK": refuses a person under 11 years, under 20 kg or under 100 cm ("Personuppgifter ej
// godkända."); otherwise the standard row (energy to selenium, into the SelectedStandardNorm as
// well), the energy and protein, fat, carbohydrate and the fat kinds from the ideal energy
// distribution; caption and kind "personnorm".
BuilderOutcome InstallPersonalNorm(const PersonInputs &inputs, const QList<StandardNormRow> &standardRows,
                                   const MealSettings &settings, ActiveNorm &norm);

// The ".pers" file: 20 lines (sex, age, weight, height, work, leisure, healthy rate, health,
// sick level, special rate, ten "dummy").
Status WritePersonalFile(const QString &path, const PersonInputs &inputs);
// A line that should hold a choice and does not ends the reading (what was read stays).
Status ReadPersonalFile(const QString &path, PersonInputs &inputs);
