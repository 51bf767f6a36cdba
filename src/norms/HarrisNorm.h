#pragma once

#include "base/Result.h"
#include "norms/ActiveNorm.h"
#include "norms/BuilderOutcome.h"
#include "norms/MealSettings.h"
#include "norms/NormBuilderState.h"

#include <QList>

// Energy need from a resting-rate equation times an activity factor, and the norm built on it
// (NormKind "harrisnorm"): the standard row for sex and age with that energy and protein, fat
// and carbohydrate from the ideal energy distribution.
//
// The equations (kcal per day; W kg, H cm, A years):
// - Harris JA, Benedict FG. A biometric study of basal metabolism in man. Carnegie Institution of
//   Washington, publication 279, 1919: men 66.5 + 13.7 W + 5.0 H − 6.8 A, women 655.1 + 9.6 W +
//   1.8 H − 4.7 A (the rounded coefficients the window's help text gives).
// - Mifflin MD, St Jeor ST, Hill LA, Scott BJ, Daugherty SA, Koh YO. A new predictive equation
//   for resting energy expenditure in healthy individuals. Am J Clin Nutr 1990;51:241-7: the
//   abstract's sex-separated form, men 10 W + 6.25 H − 5 A + 5, women 10 W + 6.25 H − 5 A − 161.
// - Henry CJK. Basal metabolic rate studies in humans: measurement and development of new
//   equations (the Oxford equations). Public Health Nutr 2005;8(7A):1133-52: weight and height
//   (in m) by age band, MJ per day, converted with 4.184 kJ per kcal. The coefficients are those
//   of two independent published transcriptions of the paper's table (the paper's own table was
//   not read).

// One of the equations, kcal per day. Henry's bands are 0–3, 3–10, 10–18, 18–30, 30–60 and 60+
// years, each including its lower limit.
float RestingEnergy(EnergyEquation equation, Sex sex, float age, float weight, float heightCm);

// The equation's name in the caption and the window ("Harris Benedict", "Mifflin-St Jeor",
// "Henry (Oxford)"), and its word on line 6 of the ".harris" file and on the command line
// ("harris", "mifflin", "henry"; anything else reads as Harris-Benedict).
QString EquationName(EnergyEquation equation);
QString EquationWord(EnergyEquation equation);
EnergyEquation EquationFromWord(const QString &word, bool *known = nullptr);

struct HarrisResult {
    bool valid = false; // age > 9, weight > 9, height > 100 and factor > 0.9
    float energy = 0;   // resting rate × factor, in the chosen unit
    QString energyText; // whole number, or "- - -"
    bool bmiValid = false;
    float bmi = 0;
    QString bmiText; // "BMI 24.7", or "- - -"
};

// The message for the first of age, weight, height and activity factor outside its range
// (InputLimits), or empty.
QString HarrisInputsRefusal(const HarrisInputs &inputs);

// Every key release in the input grid and a click in either radio group. No energy from inputs
// outside their ranges.
HarrisResult ComputeHarrisBenedict(const HarrisInputs &inputs);

// "OK": refuses an age that is no whole number, inputs outside their ranges and an energy field
// without a number; installs
// the shown energy (so the rounded number) on the standard row's 72 values. The
// SelectedStandardNorm stays.
BuilderOutcome InstallHarrisNorm(const HarrisInputs &inputs, const QString &energyText,
                                 const QList<StandardNormRow> &standardRows, const MealSettings &settings,
                                 ActiveNorm &norm);

// The ".harris" file: sex, age, weight, height, factor, the equation word, nine "dummy".
Status WriteHarrisFile(const QString &path, const HarrisInputs &inputs);
Status ReadHarrisFile(const QString &path, HarrisInputs &inputs);
