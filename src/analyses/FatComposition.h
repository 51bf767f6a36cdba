#pragma once

#include "calc/CalculationResults.h"

#include <QList>
#include <QString>

// What the fat-composition window charts for the meal, the day or the period the main window
// shows: the energy shares of saturated, monounsaturated and polyunsaturated fat, and omega-3 and
// omega-6 with their ratio.

// The sums (grams) and energy shares (%) of one unit: display mode 0 the meal, 1 the day,
// 2 the period average.
struct FatUnit {
    NutrientVector sums{};
    EnergyShares shares{};
};
FatUnit FatUnitOf(const CalculationResults &results, int displayMode, int day, int meal);

struct FatPoint {
    QString label;
    float value = 0;
};

// The labels of the three fats, of the rest of the fat and of the omega fatty acids ("Mättat",
// "Enkelomättat", "Fleromättat", "Övrigt fett", "Omega3", "Omega6" in Swedish).
struct FatLabels {
    QString saturated, monounsaturated, polyunsaturated, other, omega3, omega6;
};

// A gram amount in a label: one decimal, right-aligned in eight characters.
QString FatGrams(float grams);

// Three bars: each fat with its grams in the label and its energy share as the value.
QList<FatPoint> FatBars(const FatUnit &unit, const FatLabels &labels);

// Four slices: the three fats' shares and the rest of the fat share, never below 0.
QList<FatPoint> FatPie(const FatUnit &unit, const FatLabels &labels);

// Omega-3 (C18:3, C20:5, C22:5, C22:6) and omega-6 (C18:2, C20:4) with their grams in the
// labels and their energy shares as values, and omega-6 / omega-3 (0 when omega-3 is 0.01 g or
// less, where the ratio means nothing).
struct OmegaChart {
    float omega3 = 0, omega6 = 0; // grams
    QList<FatPoint> bars;
    float ratio = 0;
    QString ratioLabel;
};
OmegaChart OmegaCharts(const FatUnit &unit, const FatLabels &labels);
