#pragma once

#include <QString>
#include <QStringView>

// The ranges within which the norm builders accept what is typed. Outside them a builder refuses
// with a message rather than build a norm: the equations would give negative or absurd energy
// needs (a weight of -200 kg gave -1,036 kcal a day, an age of 500 years -1,196).
struct InputRange {
    float low;
    float high;
    const char16_t *message; // the text id of the refusal, with the limits as %1 and %2
};

namespace InputLimits {
inline constexpr InputRange Age{0, 120, u"normbuilders.RangeAge"};
inline constexpr InputRange Weight{1, 400, u"normbuilders.RangeWeight"};
inline constexpr InputRange Height{40, 250, u"normbuilders.RangeHeight"};
// Physical activity levels run from about 1.2 (bedridden) to about 2.4 (heavy work or sport).
inline constexpr InputRange ActivityFactor{1.0f, 2.5f, u"normbuilders.RangeActivityFactor"};
inline constexpr InputRange DayEnergy{100, 10000, u"normbuilders.RangeDayEnergy"};
inline constexpr InputRange EnergyPercent{0, 100, u"normbuilders.RangeEnergyPercent"};
inline constexpr InputRange KcalPerKg{1, 200, u"normbuilders.RangeKcalPerKg"};
inline constexpr InputRange ProteinPerKg{0, 10, u"normbuilders.RangeProteinPerKg"};
inline constexpr InputRange KetogenicRatio{0.5f, 10, u"normbuilders.RangeKetogenicRatio"};
} // namespace InputLimits

// Empty when `text` is a number (with a decimal point or comma) within the range; else the
// message, such as "Vikten ska vara ett tal mellan 1 och 400 kg.".
QString OutsideRange(QStringView text, const InputRange &range);
