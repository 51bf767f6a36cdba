#pragma once

#include "calc/CalculationResults.h"
#include "calc/Computation.h"

#include <QString>
#include <QStringList>
#include <array>

// The legend of the main window's days chart: each eaten day's name in the colour of its bars,
// marked " *" while it is counted in the period.
namespace DayColours {

// The text of each day: empty for a day of 10 kJ or less, otherwise its name, followed by " *"
// when the day is included in the period.
std::array<QString, ComputationSize::Days> Texts(const Computation &computation,
                                                 const CalculationResults &results);

// The colour index 1 to 9 of legend row r (1 to 21; row 0 is the heading): the colour of the
// bars of day r - 1, which repeat every nine days.
inline int ColourIndex(int row)
{
    return (row - 1) % 9 + 1;
}

// A row is drawn bold when its day is counted in the period.
inline bool Bold(const QString &text)
{
    return text.contains(u'*');
}

} // namespace DayColours

// The day names typed in the day-name window: an empty (or blank) cell gives the day back its
// default name ("Dag " + its number). Texts beyond 21 are ignored.
void ApplyDayNames(Computation &computation, const QStringList &names);
