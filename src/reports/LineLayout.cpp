#include "reports/LineLayout.h"

#include <cmath>

namespace LineLayout {

QString fixed(double value, int width, int decimals, QChar point)
{
    if (!std::isfinite(value))
        value = 0;
    QString text = QString::number(value, 'f', decimals);
    // A small negative amount rounds to "-0.0"; the printout shows it as zero.
    if (text.startsWith(u'-')) {
        bool allZero = true;
        for (qsizetype i = 1; i < text.size() && allZero; ++i)
            allZero = text.at(i) == u'0' || text.at(i) == u'.';
        if (allZero)
            text.remove(0, 1);
    }
    if (point != u'.')
        text.replace(u'.', point);
    return padLeft(text, width);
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
        line += cell(c);
        ++onLine;
    }
    lines.append(line);
    return lines;
}

} // namespace LineLayout
