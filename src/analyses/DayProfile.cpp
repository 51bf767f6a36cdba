/*
 * Turns one day's quarter-hour sums into the 24-hour view. Food bars give each slot's share of the
 * day's total of the chosen nutrient. Insulin bars, when slot factors are given, come from each
 * slot's carbohydrates divided by its factor. Glucose points come from the given readings. The
 * input is only read, and labels use the given locale without group separators.
 */
#include "analyses/DayProfile.h"

#include <algorithm>

namespace {

constexpr int Untimed = CalculationResults::TimeSlots - 1; // the rows without a clock time

QString fixed(const QLocale &locale, double value, int decimals)
{
    // The catalogue's decimals are clamped to 0 to 9 before formatting.
    return locale.toString(value, 'f', std::clamp(decimals, 0, 9));
}

} // namespace

DayProfile ComputeDayProfile(const DayProfileInput &in, const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    DayProfile out;
    // An invalid nutrient gives an empty profile, so the sums are never indexed with it.
    if (!Nutrient::isValid(in.nutrient))
        return out;
    const int j = Nutrient::index(in.nutrient);
    const float dayTotal = in.daySums[j];
    const QString unit = in.catalogue.UnitName[in.nutrient];
    const int decimals = in.catalogue.Decimals[in.nutrient];
    for (int s = 0; s < CalculationResults::TimeSlots; ++s) {
        const float a = in.timeSlotSums[s][j];
        // Skips a slot with almost nothing and a day whose total is too small to divide by; the
        // negated test also skips NaN. Example: 50 kcal of a 2000 kcal day gives 2.5%. A skipped
        // slot keeps SlotPercent 0.
        if (!(a >= 0.0001f && dayTotal > 0.001f))
            continue;
        out.SlotPercent[s] = a * 100.0f / dayTotal;
        const QString mark = fixed(l, a, decimals) + u' ' + unit + QStringLiteral(" = ") +
                             fixed(l, out.SlotPercent[s], 0) + u'%';
        // The bar stands at x = s / 4 hours: slot 30 is at 7.5, and the untimed slot 96 is at 24.
        out.food.append({s, s / 4.0, double(out.SlotPercent[s]), mark});
    }

    if (in.slotCarbRatio) {
        const int carbs = Nutrient::index(Nutrient::Carbohydrate);
        const int doseDecimals = in.catalogue.Decimals[Nutrient::Carbohydrate];
        const QString insulinUnit = in.texts.text(u"program.DayProfileInsulinMark");
        const QString checkFactor = in.texts.text(u"program.DayProfileCheckFactor");
        for (int s = 0; s < Untimed; ++s) {
            const float c = in.timeSlotSums[s][carbs];
            const float ratio = (*in.slotCarbRatio)[s];
            if (!(c >= 0.0001f && IsUsableFactor(ratio)))
                continue;
            // Example: 60 g of carbohydrate at a factor of 10 gives a dose of 6, drawn 6 *
            // insulinScale high (24 with the default scale).
            const float dose = c / ratio;
            const bool large = IsLargeDose(dose);
            // The bar stands a quarter-hour before the food: the dose is taken before eating. For
            // food eaten in the day's first quarter-hour that would be before the axis: it stands at 0.
            out.insulin.append(
                {s, std::max(0, s - 1) / 4.0, double(dose * in.insulinScale),
                 fixed(l, dose, doseDecimals) + insulinUnit + (large ? checkFactor : QString()), large});
        }
        const float untimed = in.timeSlotSums[Untimed][carbs];
        // Below 0.5 g the zero-decimal text would read 0, so no untimed note is made.
        if (untimed >= 0.5f)
            out.untimedCarbs = in.texts.text(u"program.DayProfileUntimedCarbs").arg(fixed(l, untimed, 0));
    }

    if (in.glucose) {
        const QString glucoseUnit = in.texts.text(u"program.DayProfileGlucoseMark");
        for (const DiabetesReading &r : *in.glucose)
            out.glucose.append({r.hours, r.value / 0.2, r.label + glucoseUnit});
    }
    return out;
}

int DayProfileNutrientOfItem(int item)
{
    if (item < 0 || item >= DayProfileListSize)
        return -1;
    // Items 0 to 2 are the first three nutrients; later items step over nutrient 18, so item 3 is
    // nutrient 19.
    return item < 3 ? Nutrient::First + item : item + 16;
}

int DayProfileItemOfNutrient(int nutrient)
{
    if (!Nutrient::isValid(nutrient) || nutrient == 18)
        return -1;
    // The reverse of DayProfileNutrientOfItem: nutrient 19 gives item 3.
    return nutrient < 18 ? nutrient - Nutrient::First : nutrient - 16;
}
