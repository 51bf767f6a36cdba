#include "analyses/DayProfile.h"

#include <algorithm>

namespace {

QString fixed(const QLocale &locale, double value, int decimals)
{
    return locale.toString(value, 'f', std::clamp(decimals, 0, 9));
}

} // namespace

DayProfile ComputeDayProfile(const DayProfileInput &in, const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    DayProfile out;
    if (!Nutrient::isValid(in.nutrient))
        return out;
    const int j = Nutrient::index(in.nutrient);
    const float dayTotal = in.daySums[j];
    const QString unit = in.catalogue.UnitName[in.nutrient];
    const int decimals = in.catalogue.Decimals[in.nutrient];
    for (int s = 0; s < CalculationResults::TimeSlots; ++s) {
        const float a = in.timeSlotSums[s][j];
        if (!(a >= 0.0001f && dayTotal > 0.001f))
            continue;
        out.SlotPercent[s] = a * 100.0f / dayTotal;
        const QString mark = fixed(l, a, decimals) + u' ' + unit + QStringLiteral(" = ") +
                             fixed(l, out.SlotPercent[s], 0) + u'%';
        out.food.append({s, s / 4.0, double(out.SlotPercent[s]), mark});
    }

    if (in.slotCarbRatio) {
        const int carbs = Nutrient::index(Nutrient::Carbohydrate);
        const int doseDecimals = in.catalogue.Decimals[Nutrient::Carbohydrate];
        const QString insulinUnit = in.texts.text(u"program.DayProfileInsulinMark");
        for (int s = 0; s < CalculationResults::TimeSlots; ++s) {
            const float c = in.timeSlotSums[s][carbs];
            const float ratio = (*in.slotCarbRatio)[s];
            if (!(c >= 0.0001f && ratio >= 0.001f))
                continue;
            const float dose = c / ratio;
            // The bar stands a quarter-hour before the food: the dose is taken before eating.
            out.insulin.append({s, (s - 1) / 4.0, double(dose * in.insulinScale),
                                fixed(l, dose, doseDecimals) + insulinUnit});
        }
    }

    if (in.glucose) {
        const QString glucoseUnit = in.texts.text(u"program.DayProfileGlucoseMark");
        for (const DiabetesReading &r : *in.glucose)
            out.glucose.append({r.hours, r.value / 0.2, (r.label + glucoseUnit).left(17)});
    }
    return out;
}

int DayProfileNutrientOfItem(int item)
{
    if (item < 0 || item >= DayProfileListSize)
        return -1;
    return item < 3 ? Nutrient::First + item : item + 16;
}

int DayProfileItemOfNutrient(int nutrient)
{
    if (!Nutrient::isValid(nutrient) || nutrient == 18)
        return -1;
    return nutrient < 18 ? nutrient - Nutrient::First : nutrient - 16;
}
