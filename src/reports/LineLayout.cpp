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

QStringList block(const QString &label, const QStringList &cells)
{
    QStringList lines;
    QString line = padRight(label, LabelWidth);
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

} // namespace LineLayout
