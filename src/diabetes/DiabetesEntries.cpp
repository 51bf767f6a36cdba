/*
 * Writes and reads the diabetes lines of a Computation file. Glucose and insulin pairs are written
 * as "*tag/day/clock/value/", and meal ratios and hourly factors as "*tag/row/text/". On reading,
 * pairs are placed in the order their lines come, not by a saved row number. A
 * DiabetesReadPosition kept over the lines counts the rows of each day from 1. DiabetesFieldText
 * clears "/" and line breaks from typed text, so a text cannot split a line.
 */
#include "diabetes/DiabetesEntries.h"

#include <algorithm>

namespace {

void appendPairs(QStringList &lines, const char *tag,
                 const std::array<DiabetesEntries::DayPairs, DiabetesEntries::Days> &days)
{
    for (int d = 0; d < DiabetesEntries::Days; ++d)
        for (int r = 1; r <= DiabetesEntries::Rows; ++r) {
            // Row 0 of each day is skipped; rows 1 to 20 are written.
            const auto &p = days[d][r];
            // A value typed without its clock time is kept too (it is not drawn until it has one).
            if (!p.clock.isEmpty() || !p.value.isEmpty())
                lines.append(
                    QStringLiteral("*%1/%2/%3/%4/").arg(QLatin1String(tag)).arg(d).arg(p.clock, p.value));
        }
}

// Glucose and insulin lines: "*glukos/day/clock/value/". A day outside 0 to 20 or a row past 20
// is dropped: the line cannot come from this program.
void readPair(const QStringList &fields, std::array<DiabetesEntries::DayPairs, DiabetesEntries::Days> &days,
              int &lastDay, int &nextRow)
{
    bool ok = false;
    const int day = fields.value(1).toInt(&ok);
    if (!ok || day < 0 || day >= DiabetesEntries::Days)
        return;
    // Rows begin again at 1 whenever the day differs from the previous pair line, also when a day
    // comes back after another day.
    if (day != lastDay)
        nextRow = 1;
    lastDay = day;
    // Lines past the 20th of a day are dropped.
    if (nextRow > DiabetesEntries::Rows)
        return;
    // The line's fields are "*tag", day, clock, value; each text is cut to 8 characters.
    days[day][nextRow] = {fields.value(2).left(DiabetesEntries::TextLength),
                          fields.value(3).left(DiabetesEntries::TextLength)};
    ++nextRow;
}

} // namespace

void DiabetesEntries::clearDays()
{
    glucose = {};
    insulin = {};
}

void DiabetesEntries::clearFactors()
{
    carbohydrateRatio = {};
    carbohydrateFactor = {};
}

bool DiabetesEntries::hasFactors() const
{
    // A text counts only when it holds more than blanks.
    const auto set = [](const QString &text) { return !text.trimmed().isEmpty(); };
    return std::any_of(carbohydrateRatio.cbegin(), carbohydrateRatio.cend(), set) ||
           std::any_of(carbohydrateFactor.cbegin(), carbohydrateFactor.cend(), set);
}

QString DiabetesFieldText(const QString &typed, qsizetype maxLength)
{
    QString text = typed;
    // "/" is the field separator of the saved line.
    text.replace(u'/', u' ');
    // Line breaks cannot come from a grid cell, but a pasted text must not split the line either.
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    // Any negative maxLength keeps the whole text.
    return maxLength < 0 ? text : text.left(maxLength);
}

QStringList WriteDiabetesLines(const DiabetesEntries &entries)
{
    QStringList lines;
    appendPairs(lines, "glukos", entries.glucose);
    appendPairs(lines, "insulin", entries.insulin);
    // These lines are written for every row, empty or not, so a file always gets 10 counting lines
    // and 24 factor lines.
    for (int n = 1; n <= DiabetesEntries::CountingRows; ++n)
        lines.append(QStringLiteral("*kolhydratkvotmaltid/%1/%2/").arg(n).arg(entries.carbohydrateRatio[n]));
    for (int n = 1; n <= DiabetesEntries::FactorRows; ++n)
        lines.append(QStringLiteral("*kolhkvot/%1/%2/").arg(n).arg(entries.carbohydrateFactor[n]));
    return lines;
}

bool ReadDiabetesLine(const QString &line, DiabetesEntries &entries, DiabetesReadPosition &position)
{
    const QStringList fields = line.split(u'/');
    if (line.contains(QStringLiteral("*glukos"))) {
        readPair(fields, entries.glucose, position.lastGlucoseDay, position.nextGlucoseRow);
        return true;
    }
    if (line.contains(QStringLiteral("*insulin"))) {
        readPair(fields, entries.insulin, position.lastInsulinDay, position.nextInsulinRow);
        return true;
    }
    bool ok = false;
    // For ratio and factor lines, field 1 is the row; a row outside its range leaves the entries
    // unchanged.
    const int row = fields.value(1).toInt(&ok);
    if (line.contains(QStringLiteral("*kolhydratkvotmaltid"))) {
        if (ok && row >= 1 && row <= DiabetesEntries::CountingRows)
            entries.carbohydrateRatio[row] = fields.value(2);
    } else if (line.contains(QStringLiteral("*kolhkvot"))) {
        if (ok && row >= 1 && row <= DiabetesEntries::FactorRows)
            entries.carbohydrateFactor[row] = fields.value(2);
    }
    // False for ratio and factor lines and for any other line.
    return false;
}
