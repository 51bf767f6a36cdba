#pragma once

#include <QString>
#include <QStringView>

// The ranges within which the norm builders accept what is typed. Outside them a builder refuses
// with a message rather than build a norm: the equations would give negative or absurd energy
// needs (a weight of -200 kg gave -1,036 kcal a day, an age of 500 years -1,196).
struct InputRange {
    float low;
    float high;
    const char *what; // the start of the message: "Vikten"
    const char *unit; // after the upper limit: "kg"; may be empty
};

namespace InputLimits {
inline constexpr InputRange Age{0, 120, "Åldern", "år"};
inline constexpr InputRange Weight{1, 400, "Vikten", "kg"};
inline constexpr InputRange Height{40, 250, "Längden", "cm"};
// Physical activity levels run from about 1.2 (bedridden) to about 2.4 (heavy work or sport).
inline constexpr InputRange ActivityFactor{1.0f, 2.5f, "Aktivitetsfaktorn", ""};
inline constexpr InputRange DayEnergy{100, 10000, "Energin", "kcal/dag"};
inline constexpr InputRange EnergyPercent{0, 100, "Energiandelen", "%"};
inline constexpr InputRange KcalPerKg{1, 200, "Energin per kg", "kcal/kg"};
inline constexpr InputRange ProteinPerKg{0, 10, "Proteinet per kg", "g/kg"};
inline constexpr InputRange KetogenicRatio{0.5f, 10, "Den ketogena kvoten", ""};
} // namespace InputLimits

// Empty when `text` is a number (with a decimal point or comma) within the range; else the
// message, such as "Vikten ska vara ett tal mellan 1 och 400 kg.".
QString OutsideRange(QStringView text, const InputRange &range);
