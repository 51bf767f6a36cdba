/*
 * Builds the days-chart legend texts from each day's energy and inclusion, and stores typed day
 * names into the Computation, using each day's default name for a blank cell.
 */
#include "analyses/DayColours.h"

namespace DayColours {

std::array<QString, ComputationSize::Days> Texts(const Computation &computation,
                                                 const CalculationResults &results)
{
    std::array<QString, ComputationSize::Days> texts;
    const int kj = Nutrient::index(Nutrient::EnergyKJ);
    for (int d = 0; d < ComputationSize::Days; ++d) {
        // The day's kJ sum decides whether it was eaten: a day of exactly 10 kJ keeps an empty
        // text, which Bold then treats as a plain row.
        if (results.DaySums[d][kj] > 10.0f)
            texts[d] =
                computation.DayNames[d] + (computation.DayIncluded[d] ? QStringLiteral(" *") : QString());
    }
    return texts;
}

} // namespace DayColours

void ApplyDayNames(Computation &computation, const QStringList &names)
{
    for (int d = 0; d < ComputationSize::Days; ++d) {
        // Names past the end of the list count as blank, so a short list resets the remaining days
        // to their default names.
        const QString name = d < names.size() ? names[d] : QString();
        computation.DayNames[d] =
            name.trimmed().isEmpty() ? DefaultDayName(d) : name.left(100); // as ".dnamn" is read
    }
}
