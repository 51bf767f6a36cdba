#include "diabetes/CarbFactors.h"

#include "base/NumberText.h"
#include "diabetes/DiabetesReadings.h"

SlotCarbRatio LoadSlotCarbRatio(const HourlyFactors &factors)
{
    SlotCarbRatio ratio{};
    // In increasing hours, each hour writes its four quarters and the first quarter of the next
    // hour, which that hour then overwrites: so hour 23 is left holding slot 96.
    for (int h = 0; h < 24; ++h) {
        const float f = TextToNumber(factors[h + 1]);
        for (int s = 4 * h; s <= 4 * h + 4; ++s)
            ratio[s] = f;
    }
    return ratio;
}

void FillFactorsDown(HourlyFactors &factors, int row)
{
    if (row < 1 || row > DiabetesEntries::FactorRows)
        return;
    for (int r = row + 1; r <= DiabetesEntries::FactorRows; ++r)
        factors[r] = factors[row];
}

std::optional<QString> CarbFactorBy500Rule(QStringView numerator, QStringView dailyDose,
                                           const QLocale &locale)
{
    const float dose = TextToNumber(dailyDose);
    if (!(dose > 1.0f))
        return std::nullopt;
    return OneDecimalText(double(TextToNumber(numerator)) / double(dose), locale);
}
