#pragma once

#include "food/NutrientCatalogue.h"
#include "norms/ActiveNorm.h"
#include "norms/NormBuilderState.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// Which standard norm row (`normer`) a derived norm builds on, by sex and whole years of age.
// Each builder has its own table of age bands; an age outside them takes the nearest band and
// says so, so that a norm is never built on a row silently chosen for another age.

struct AgeBand {
    int from;
    int to;
    int man;
    int woman;
};

enum class BandTable {
    Activity,  // activities: 10–13 … 75–110, below 10 the children's rows 24 and 25
    OwnEnergy, // own energy and per kg body weight: 2–5 → 24, 6–9 → 25, then 10–13 … 75–110
    Harris,    // energy estimation: 10–13 … 75–110
    Personal,  // personal norm: 11–14, 15–18, 19–30, 31–60, 61–75, 76–110
    Ketogenic, // ketogenic diet: men 0–14, 15–18, …, 76–110; women 0–13, 14–17, …, 75–110
};

const QList<AgeBand> &AgeBands(BandTable table);

struct BandChoice {
    int number = 0;
    // Empty when the age lies inside a band; otherwise which band was used instead.
    QString note;
};

BandChoice ChooseNormNumber(BandTable table, Sex sex, int age);

// The row with that number, or null.
const StandardNormRow *FindStandardRow(const QList<StandardNormRow> &rows, int number);

// Takes the values at indices `first` to `last` (NutrientVector order) of the standard row with
// that number. Returns a note when the table has no such row (the values then stay as they
// were), else an empty text.
QString TakeStandardValues(const QList<StandardNormRow> &rows, int number, NutrientVector &into, int first,
                           int last);

// The energy per day of a norm being built and the grams of its energy givers.
struct EnergyGivers {
    float kcal = 0;
    float protein = 0;
    float fat = 0;
    float carbohydrate = 0;
};

// The day norm a builder shows before it is installed: the standard row with that number gives
// the values at indices 0 to 50 of the builders' OwnNormPreview, `givers` (when given) the energy
// (kcal and kJ) and the energy givers, and the preview fills the norm grid row. Returns the
// note of TakeStandardValues.
QString FillNormPreview(NormBuilderState &builders, const QList<StandardNormRow> &rows, int number,
                        const std::optional<EnergyGivers> &givers, NormGridRow &cells,
                        const NutrientCatalogue &catalogue);

// A norm built on a person's energy per day (the activities, the personal norm): the standard row
// with that number becomes the SelectedStandardNorm and gives the values at indices 0 to 50; the
// energy, protein, fat, carbohydrate and the three kinds of fat follow `kcal` and the ideal energy
// distribution; the caption names the person ("Kvinna 45 år, 70 kg.  2100 kcal/dag"). Returns a
// note when the table has no such row (its values then stay as they were), else an empty text.
QString BuildEnergyNorm(ActiveNorm &norm, const QList<StandardNormRow> &rows, int number, float kcal,
                        const std::array<float, 6> &ideal, Sex sex, const QString &age,
                        const QString &weight);

// Age rounded to whole years as the activity window does (halves to the even number).
int RoundAge(float age);

// A whole number in plain notation ("7", " 12", "-3"), as the windows ask the age to be typed.
bool IsWholeNumber(const QString &text, int *value = nullptr);
// A number in plain notation with a decimal point ("20", "20.5"); a decimal comma is refused.
bool IsPlainNumber(const QString &text, double *value = nullptr);

// The main window's title for a norm whose caption does not begin with it: "Norm: " + caption.
QString NormTitle(const QString &caption);

// "Man " or "Kvinna ".
QString SexText(Sex sex);
// "Man" or "Kvinna": the first line of every companion file.
QString SexWord(Sex sex);
Sex SexFromWord(const QString &line);

// A value as a norm grid shows it: fixed notation with the nutrient's decimals.
QString NormCellText(const NutrientCatalogue &catalogue, int index, float value);
// The 72 values of a norm grid row (the spare columns stay as they were).
void FillNormCells(NormGridRow &cells, const NutrientCatalogue &catalogue, const NutrientVector &values);
// The 72 values of a norm grid row as the installing command reads them (TextToNumber).
NutrientVector NormCellValues(const NormGridRow &cells);
