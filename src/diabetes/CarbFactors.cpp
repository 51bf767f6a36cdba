/*
 * Checks typed carbohydrate factors against DoseLimits, spreads the hourly factors over
 * quarter-hour slots, copies a factor into the rows below it, and computes the 500 rule.
 */
#include "diabetes/CarbFactors.h"

#include "base/NumberText.h"
#include "diabetes/DiabetesReadings.h"

FactorCheck CheckFactor(QStringView text)
{
    // A text of blanks only is None, not OutOfRange. A text that is no number gives 0, which is
    // below MinFactor, so it is OutOfRange.
    if (text.trimmed().isEmpty())
        return FactorCheck::None;
    return IsUsableFactor(TextToNumber(text)) ? FactorCheck::Usable : FactorCheck::OutOfRange;
}

float UsableFactor(QStringView text)
{
    const float f = TextToNumber(text);
    return IsUsableFactor(f) ? f : 0.0f;
}

bool IsUsableFactor(float factor)
{
    return factor >= DoseLimits::MinFactor && factor <= DoseLimits::MaxFactor;
}

bool IsLargeDose(float dose)
{
    return dose > DoseLimits::LargeDose;
}

SlotCarbRatio LoadSlotCarbRatio(const HourlyFactors &factors)
{
    SlotCarbRatio ratio{};
    for (int h = 0; h < 24; ++h) {
        // Row h + 1 holds hour h. Slot 96 keeps the 0 from the value-initialised array.
        const float f = UsableFactor(factors[h + 1]);
        for (int s = 4 * h; s < 4 * h + 4; ++s)
            ratio[s] = f;
    }
    return ratio;
}

void FillFactorsDown(HourlyFactors &factors, int row)
{
    // A row outside 1 to 24 is ignored; row 24 has no row below it.
    if (row < 1 || row > DiabetesEntries::FactorRows)
        return;
    for (int r = row + 1; r <= DiabetesEntries::FactorRows; ++r)
        factors[r] = factors[row];
}

std::optional<QString> CarbFactorBy500Rule(QStringView numerator, QStringView dailyDose,
                                           const QLocale &locale)
{
    const float dose = TextToNumber(dailyDose);
    const float top = TextToNumber(numerator);
    // The negated comparisons also turn away a NaN.
    if (!(dose > 1.0f) || !(top > 0.0f))
        return std::nullopt;
    return OneDecimalText(double(top) / double(dose), locale);
}
