#pragma once

#include "diabetes/DiabetesEntries.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The carbohydrate factor of each quarter-hour of the day: slots 0 to 95 are 00:00 to 23:45,
// slot 96 holds the rows without a clock time.
using SlotCarbRatio = std::array<float, 97>;
using HourlyFactors = std::array<QString, DiabetesEntries::FactorRows + 1>; // rows 1 to 24: hours 0 to 23

// Each hour's factor for its four quarter-hours; the last hour also covers slot 96.
SlotCarbRatio LoadSlotCarbRatio(const HourlyFactors &factors);

// "Fyll i underliggande rader automatiskt": the factor of `row` into every row below it.
void FillFactorsDown(HourlyFactors &factors, int row);

// The 500 rule: the numerator (usually 500) divided by the daily insulin dose, with one decimal
// and at most three significant digits (500 and 60 give 8.3). Nothing for a daily dose of 1 or less.
std::optional<QString> CarbFactorBy500Rule(QStringView numerator, QStringView dailyDose,
                                           const QLocale &locale = QLocale());
