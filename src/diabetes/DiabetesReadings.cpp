/*
 * Turns typed clock texts into hours and a day's grid rows into the readings the 24-hour view
 * draws. Readings are taken in row order, and each must come more than 6 minutes after the one
 * before. Values are labelled with one decimal after rounding to three significant digits.
 */
#include "diabetes/DiabetesReadings.h"

#include "base/NumberText.h"

#include <cmath>

double ClockToHours(QStringView text)
{
    QString s = text.toString();
    // A comma is chosen before a colon. "8:30" becomes "8.30", which is 8 + 0.30 × 100 / 60 = 8.5.
    const qsizetype comma = s.indexOf(u',');
    if (comma >= 0)
        s[comma] = u'.';
    else if (const qsizetype colon = s.indexOf(u':'); colon >= 0)
        s[colon] = u'.';
    // TextToNumber drops the leading blanks and gives 0 for anything that is no number.
    const double x = TextToNumber(s);
    const double whole = std::trunc(x);
    // The decimals are taken as minutes, so "8.75" gives 8 + 0.75 × 100 / 60 = 9.25.
    return whole + (x - whole) * 100.0 / 60.0;
}

QList<DiabetesReading> CountedReadings(std::span<const DiabetesEntries::Pair> rows, const QLocale &locale)
{
    QList<DiabetesReading> readings;
    double last = 0;
    // At most 29 rows are looked at, even when the span is longer.
    const std::size_t n = std::min<std::size_t>(rows.size(), DiabetesReadings::MaxRows);
    for (std::size_t i = 0; i < n; ++i) {
        const DiabetesEntries::Pair &row = rows[i];
        if (row.value.isEmpty())
            continue;
        const double t = ClockToHours(row.clock);
        // `last` starts at 0, so a row without a clock (0 hours) or at 00:06 or earlier is
        // skipped. After 8.00, "8.05" gives 8.083, which is not above 8.1 and is skipped.
        if (!(t > last + DiabetesReadings::MinimumStepHours))
            continue;
        const float value = TextToNumber(row.value);
        readings.append({t, value, OneDecimalText(value, locale)});
        last = t;
    }
    return readings;
}

namespace {
std::span<const DiabetesEntries::Pair> keptRows(const DiabetesEntries::DayPairs &day)
{
    // Leaves the 20 rows 1 to 20.
    return std::span<const DiabetesEntries::Pair>(day).subspan(1); // row 0 is unused
}
} // namespace

QList<DiabetesReading> RecomputeGlucose(const DiabetesEntries &entries, int day, const QLocale &locale)
{
    if (day < 0 || day >= DiabetesEntries::Days)
        return {};
    return CountedReadings(keptRows(entries.glucose[day]), locale);
}

QList<DiabetesReading> RecomputeInsulin(const DiabetesEntries &entries, int day, const QLocale &locale)
{
    if (day < 0 || day >= DiabetesEntries::Days)
        return {};
    return CountedReadings(keptRows(entries.insulin[day]), locale);
}

QString OneDecimalText(double value, const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    double rounded = value;
    if (value != 0 && std::isfinite(value)) {
        // The step keeps three significant digits. For 8.333 the step is 0.01, giving 8.33 and
        // "8.3"; for 1234.5 the step is 10, giving 1230 and "1230.0".
        const double step = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 2);
        rounded = std::round(value / step) * step;
    }
    return l.toString(rounded, 'f', 1);
}
