#pragma once

#include "base/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// Computation files written line by line for tests of the readers of whole folders: a food entry
// is a code and its grams in a day and a meal (both from 0).
struct DietEntry {
    int day = 0;
    int meal = 0;
    QString code;
    double grams = 100;
};

// The current layout: header, the entries meal by meal, the 189 meal terminators.
inline QStringList dietFileLines(const QList<DietEntry> &entries, bool wholeDay = false)
{
    QStringList lines{QStringLiteral("199"), QStringLiteral("2026-12-11"),
                      wholeDay ? QStringLiteral("heldagsberakning") : QStringLiteral("flera maltider")};
    for (int i = 0; i < 9; ++i)
        lines << QStringLiteral("reserv");
    for (int d = 0; d < 21; ++d)
        for (int m = 0; m < 9; ++m) {
            for (const DietEntry &e : entries)
                if (e.day == d && e.meal == m)
                    lines << e.code << QStringLiteral("%1/100@port").arg(e.grams, 0, 'f', 1);
            lines << QStringLiteral("*%1/%2").arg(d).arg(m);
        }
    return lines;
}

// The oldest layout: 30 rows of a code and a grams line per meal, "0" for an empty row. The first
// row of the first meal is empty: its "0" is what tells the layout.
inline QStringList oldLayoutLines(const QList<DietEntry> &entries)
{
    QStringList lines;
    for (int d = 0; d < 21; ++d)
        for (int m = 0; m < 9; ++m) {
            int row = 0;
            if (d == 0 && m == 0) {
                lines << QStringLiteral("0") << QStringLiteral("0");
                ++row;
            }
            for (const DietEntry &e : entries)
                if (e.day == d && e.meal == m && row < 30) {
                    lines << e.code << QString::number(e.grams);
                    ++row;
                }
            for (; row < 30; ++row)
                lines << QStringLiteral("0") << QStringLiteral("0");
        }
    return lines;
}
