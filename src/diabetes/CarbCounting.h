#pragma once

#include "diabetes/CarbFactors.h"
#include "diabetes/DiabetesEntries.h"

#include <QLocale>
#include <QString>
#include <array>

// One row of the carbohydrate-counting grid: a meal of the day (rows 1 to 9) or the whole day
// (row 10).
struct CarbCountingRow {
    QString carbsText; // "Kolh. g": whole grams, empty below 0.1 g
    float dose = 0;    // carbohydrates / ratio in insulin units; 0 without a usable ratio
    QString doseText;  // "Insulindos": one decimal, empty when it is 0.0
    QString barLabel;  // the row's short label, a blank and the dose text
    FactorCheck ratio = FactorCheck::None;
    bool largeDose = false; // a meal's dose above DoseLimits::LargeDose (the whole day is not one dose)
};

struct CarbCounting {
    static constexpr int Meals = 9;
    static constexpr int Rows = DiabetesEntries::CountingRows; // 9 meals and the whole day
    std::array<CarbCountingRow, Rows + 1> rows;                // row 0 unused
    // The chart is shown exactly when some row has a dose.
    bool showChart = false;
    bool anyRatioOutOfRange = false;
    bool anyLargeDose = false;
};

// Each meal's insulin dose by the carbohydrate method: its carbohydrates divided by the
// carbohydrate ratio typed for it ("1:10" is typed as 10). `ratioTexts` are the typed ratios of
// rows 1 to 10; `shortLabels` the bar labels of rows 1 to 10 ("Frukost", ..., "Mm6", "Dagen").
CarbCounting ComputeCarbCounting(const std::array<float, CarbCounting::Meals> &mealCarbs, float dayCarbs,
                                 const std::array<QString, CarbCounting::Rows + 1> &ratioTexts,
                                 const std::array<QString, CarbCounting::Rows + 1> &shortLabels,
                                 const QLocale &locale = QLocale());
