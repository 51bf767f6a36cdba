/*
 * Turns the sodium of the calculation results into grams of salt, for either one day or the
 * period's daily average. It then gives the bar's position and the memo's lines from that reading.
 */
#include "analyses/Salt.h"

#include "analyses/AnalysisNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
// 2000 mg of sodium gives 2000 * 0.0025 = 5 g of salt.
constexpr float SaltPerMgSodium = 0.0025f;
}

SaltReading ReadSalt(const CalculationResults &results, int displayMode, int day)
{
    const int na = Nutrient::index(Nutrient::Sodium);
    SaltReading r;
    // Only display mode 2 reads the period; any other mode reads the given day.
    r.period = displayMode == 2;
    if (r.period) {
        r.grams = results.PeriodAverage[na] * SaltPerMgSodium;
        r.missing = results.PeriodMissing[na];
    } else {
        r.grams = results.DaySums[day][na] * SaltPerMgSodium;
        r.missing = results.DayMissing[day][na];
    }
    return r;
}

int SaltBarValue(const SaltReading &reading)
{
    // Rounded to the nearest gram, e.g. 6.5 gives 7, and held between 0 and 20.
    return std::clamp(int(std::lround(reading.grams)), 0, 20);
}

QStringList SaltMemoLines(const SaltReading &reading, const SaltTexts &texts)
{
    QString line =
        (reading.period ? texts.dayAverage : texts.thisDay) + ShownNumber(reading.grams, 1) + texts.gram;
    // The count of foods lacking sodium is added only when there is at least one.
    if (reading.missing >= 1)
        line += QStringLiteral("    ") + QString::number(reading.missing) + texts.withoutSodium;
    return {texts.advice, line};
}
