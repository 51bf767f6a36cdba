#pragma once

#include "diabetes/DiabetesEntries.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <span>

// The hours of a clock text as typed in the diabetes grids: "8.30", "8,30" and "8:30" are
// 8 h 30 min, that is 8.5. Leading blanks are dropped; the first comma, or when there is none
// the first colon, is the decimal point; a text that is no number gives 0.
double ClockToHours(QStringView text);

// One counted row of a day's glucose or insulin entries.
struct DiabetesReading {
    double hours = 0; // ClockToHours of the clock text
    float value = 0;  // mmol/l or insulin units
    QString label;    // the value as the 24-hour view labels it (OneDecimalText)
};

namespace DiabetesReadings {
// A grid shows 29 rows; no more are looked at.
constexpr int MaxRows = 29;
// Readings closer together than this (6 minutes) are one reading: only the first counts.
constexpr double MinimumStepHours = 0.1;
} // namespace DiabetesReadings

// The readings of a day from its grid rows in order (row 1 first): a row counts when its value
// text is not empty and its clock lies more than 6 minutes after the reading counted before it
// (the first after 00:06). A row without a clock, or one out of order, is therefore left out.
QList<DiabetesReading> CountedReadings(std::span<const DiabetesEntries::Pair> rows,
                                       const QLocale &locale = QLocale());
// The same over a day's kept entries (rows 1 to 20).
QList<DiabetesReading> RecomputeGlucose(const DiabetesEntries &entries, int day,
                                        const QLocale &locale = QLocale());
QList<DiabetesReading> RecomputeInsulin(const DiabetesEntries &entries, int day,
                                        const QLocale &locale = QLocale());

// A value rounded to three significant digits and written with one decimal in the locale's
// form, never cut: 5.8 "5.8", 500 / 60 "8.3", 12.34 "12.3".
QString OneDecimalText(double value, const QLocale &locale = QLocale());
