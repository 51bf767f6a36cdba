#pragma once

#include "diabetes/DiabetesEntries.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The carbohydrate factors of the 24-hour view and the meal ratios of the counting window are
// the same quantity: grams of carbohydrate one insulin unit covers. A dose is suggested only from
// a factor within these limits: one outside them is far more likely a slip ("0,05" for 5, a
// misplaced exponent) than a prescription, and its suggestion would be off many times over.
namespace DoseLimits {
constexpr float MinFactor = 1.0f;
constexpr float MaxFactor = 150.0f;
// A suggestion above this many units for one quarter-hour or one meal is flagged for checking.
constexpr float LargeDose = 25.0f;
} // namespace DoseLimits

enum class FactorCheck {
    None,      // nothing typed: no suggestion, nothing to point out
    Usable,    // a number within the limits
    OutOfRange // typed, but no number within the limits: no suggestion, and the user is told
};
FactorCheck CheckFactor(QStringView text);
// The factor a text gives when it is usable, else 0.
float UsableFactor(QStringView text);
bool IsUsableFactor(float factor);
bool IsLargeDose(float dose);

// The carbohydrate factor of each quarter-hour of the day: slots 0 to 95 are 00:00 to 23:45,
// slot 96 holds the rows without a clock time.
using SlotCarbRatio = std::array<float, 97>;
using HourlyFactors = std::array<QString, DiabetesEntries::FactorRows + 1>; // rows 1 to 24: hours 0 to 23

// Each hour's usable factor for its four quarter-hours (0 where there is none). Slot 96 has no
// factor: food eaten at an unknown time gives no dose suggestion.
SlotCarbRatio LoadSlotCarbRatio(const HourlyFactors &factors);

// "Fyll i underliggande rader automatiskt": the factor of `row` into every row below it.
void FillFactorsDown(HourlyFactors &factors, int row);

// The 500 rule: the numerator (usually 500) divided by the daily insulin dose, with one decimal
// and at most three significant digits (500 and 60 give 8.3). Nothing when the daily dose is 1 or
// less or the numerator is not above 0: the field then shows no factor rather than an old one.
std::optional<QString> CarbFactorBy500Rule(QStringView numerator, QStringView dailyDose,
                                           const QLocale &locale = QLocale());
