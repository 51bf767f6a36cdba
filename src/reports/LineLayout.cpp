#include "reports/LineLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace LineLayout {

void appendFixed(QString &line, double value, int width, int decimals, QChar point)
{
    static constexpr double scales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    decimals = std::clamp(decimals, 0, 9);
    // Rounded half away from zero, as people round (12.25 g is 12.3); the amounts are floats, whose
    // scaled value is exact. Past 1e15 there is no amount of any food.
    double scaled = std::round(value * scales[decimals]);
    if (!std::isfinite(scaled) || std::abs(scaled) >= 1e15)
        scaled = 0;
    const bool negative = scaled < 0; // a small negative amount rounds to 0, never "-0.0"
    char digits[24];
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(std::abs(scaled)));
    int count = int(end - digits);
    // At least one digit before the decimal point.
    const int leadingZeros = std::max(0, decimals + 1 - count);
    const int length = int(negative) + leadingZeros + count + (decimals > 0 ? 1 : 0);
    if (length < width)
        line.append(QString(width - length, u' '));
    if (negative)
        line.append(u'-');
    const int integerDigits = leadingZeros + count - decimals;
    for (int i = 0; i < leadingZeros + count; ++i) {
        if (i == integerDigits)
            line.append(point);
        line.append(QLatin1Char(i < leadingZeros ? '0' : digits[i - leadingZeros]));
    }
}

QString fixed(double value, int width, int decimals, QChar point)
{
    QString text;
    text.reserve(std::max(width, 12));
    appendFixed(text, value, width, decimals, point);
    return text;
}

QString padRight(const QString &text, int width)
{
    if (text.size() >= width)
        return text;
    return text + QString(width - text.size(), u' ');
}

QString padLeft(const QString &text, int width)
{
    if (text.size() >= width)
        return text;
    return QString(width - text.size(), u' ') + text;
}

QString cell(const QString &text)
{
    return padLeft(text, CellWidth);
}

void appendCell(QString &line, const QString &text)
{
    if (text.size() < CellWidth)
        line.append(QString(CellWidth - text.size(), u' '));
    line.append(text);
}

QString labelField(const QString &label)
{
    // A label as long as the field would push the values out of their columns (a day name may
    // have 100 characters): it is cut, and "..." shows that it was, with a blank before the cells.
    if (label.size() < LabelWidth)
        return padRight(label, LabelWidth);
    return label.left(LabelWidth - 4) + QStringLiteral("... ");
}

QStringList block(const QString &label, const QStringList &cells)
{
    QStringList lines;
    QString line = labelField(label);
    int onLine = 0;
    for (const QString &c : cells) {
        if (onLine == CellsPerLine) {
            lines.append(line);
            line = QString(LabelWidth, u' ');
            onLine = 0;
        }
        appendCell(line, c);
        ++onLine;
    }
    lines.append(line);
    return lines;
}

QStringList headingBlock(const QString &label, const QStringList &names)
{
    QStringList lines;
    for (qsizetype first = 0; first < names.size() || first == 0; first += CellsPerLine) {
        const QStringList row = names.mid(first, CellsPerLine);
        const QString start = first == 0 ? labelField(label) : QString(LabelWidth, u' ');
        const bool fits =
            std::all_of(row.begin(), row.end(), [](const QString &n) { return n.size() < CellWidth; });
        if (fits) {
            QString line = start;
            for (const QString &name : row)
                appendCell(line, name);
            lines.append(line);
            continue;
        }
        // Each name ends at its cell's right edge; a name that would touch the text before it on
        // its line (only next to a long label) moves right.
        QString staggered[2] = {start, QString(LabelWidth, u' ')};
        for (qsizetype i = 0; i < row.size(); ++i) {
            QString &line = staggered[i % 2];
            qsizetype used = line.size();
            while (used > 0 && line.at(used - 1) == u' ')
                --used;
            const qsizetype edge = LabelWidth + (i + 1) * CellWidth;
            const qsizetype at = std::max(edge - row[i].size(), used + (used > 0 ? 1 : 0));
            line.resize(used);
            line.append(QString(at - used, u' '));
            line.append(row[i]);
        }
        lines.append(staggered[0]);
        if (!staggered[1].trimmed().isEmpty())
            lines.append(staggered[1]);
    }
    return lines;
}

} // namespace LineLayout
