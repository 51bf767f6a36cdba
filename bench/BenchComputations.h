#pragma once

#include "app/ProgramState.h"
#include "calc/RowEditing.h"
#include "food/FoodLookup.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

// Computations as users have them, from the delivered registers of the program folder.

// The codes of a register table, read on a connection of the benchmark's own.
inline QStringList registerCodes(const QString &programDir, const QString &table, const QString &notIn = {})
{
    QStringList codes;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-codes"));
        db.setDatabaseName(programDir + QStringLiteral("/register.sqlite"));
        if (!db.open())
            qFatal("cannot open register.sqlite");
        QSqlQuery q(db);
        QString sql = QStringLiteral("SELECT Kod FROM %1").arg(table);
        if (!notIn.isEmpty())
            sql += QStringLiteral(" WHERE Kod NOT IN (SELECT Kod FROM %1)").arg(notIn);
        if (!q.exec(sql))
            qFatal("cannot read the codes");
        while (q.next())
            codes.append(q.value(0).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-codes"));
    return codes;
}

// Fills `days` days of nine meals with `rows` rows each: national foods drawn from the whole
// table with `random`, one row in twenty a food found only in the 2005 edition, each row with a
// time.
inline void fillComputation(Computation &computation, FoodLookup &foods, const QString &programDir, int days,
                            int rows, QRandomGenerator &random)
{
    static const QStringList national = registerCodes(programDir, QStringLiteral("brasol100"));
    static const QStringList older =
        registerCodes(programDir, QStringLiteral("brasol2005"), QStringLiteral("brasol100"));
    ClearComputation(computation, true);
    for (int d = 0; d < days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m)
            for (int r = 1; r <= rows; ++r) {
                const bool old = !older.isEmpty() && random.bounded(20) == 0;
                const QStringList &from = old ? older : national;
                const QString code = from[random.bounded(int(from.size()))];
                const auto found = foods.FindFood(code, LookupChain::OpenComputation);
                if (!found)
                    qFatal("a register code was not found");
                MealRow &row = computation.row(d, m, r);
                RowEditing::FillRowFromFood(row, found->record);
                row.grams = float(5 + random.bounded(400)) + 0.5f;
                row.timeText.assign(
                    QStringLiteral("%1:%2").arg(6 + m * 2).arg(15 * (r % 4), 2, 10, QLatin1Char('0')));
            }
}

// The program's Computation filled as above, the same every run.
inline void fillFromRegisters(ProgramState &state, FoodLookup &foods, const QString &programDir, int days,
                              int rows)
{
    QRandomGenerator random(20261211);
    fillComputation(*state.computation, foods, programDir, days, rows, random);
}
