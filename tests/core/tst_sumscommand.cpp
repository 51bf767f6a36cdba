/*
 * Tests the "sums" command of velmora-cli: diet records are written into a temporary folder, the
 * tool is run there as a separate process, and its semicolon-separated stdout is parsed line by
 * line. The header helper builds a synthetic record of three opening lines, nine reserve lines and
 * 21 days of 9 meals, each meal closed by a "*day/meal" marker with its food lines (code, then
 * amount) placed before it. deliveredFoods reads food codes and energy values from the
 * register.sqlite next to the program. One test therefore checks a day sum against the delivered
 * tables rather than fixed numbers.
 */
#include "base/TextFile.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stdout arrives already split into lines, with empty lines dropped, so the trailing newline adds
// no element.
struct Run {
    int status = -1;
    QStringList out;
    QString err;
};

// Runs the command-line tool from the given folder, as a script would.
Run sums(const QString &workingDir, const QString &file)
{
    // Relative file names given to the tool resolve against this folder. The run is given up to
    // one minute.
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"), {QStringLiteral("sums"), file});
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(p.readAllStandardError())};
}

QStringList header(int foodsInDay1, int foodsInDay3)
{
    // The same 199 is the per-meal limit used when many foods are placed in the test below.
    QStringList lines{"199", "2026-12-11", "flera maltider"};
    for (int i = 0; i < 9; ++i)
        lines << "reserv";
    for (int d = 0; d < 21; ++d)
        for (int m = 0; m < 9; ++m) {
            // Food lines are appended before the marker of their meal, so they belong to the meal
            // that marker closes.
            if (d == 0 && m == 0)
                for (int i = 0; i < foodsInDay1; ++i)
                    lines << "553"
                          << "100.0/120@st";
            if (d == 2 && m == 1)
                for (int i = 0; i < foodsInDay3; ++i)
                    lines << "553"
                          << "300.0/120@st";
            lines << QStringLiteral("*%1/%2").arg(d).arg(m);
        }
    return lines;
}

// A food of the delivered registers: its code and its energy (kJ per 100 g, unknown as 0).
struct RegisterFood {
    QString code;
    double kilojoules = 0;
};

// The first `count` foods of a table in storage order; with `notIn`, only codes that table lacks.
QList<RegisterFood> deliveredFoods(const QString &table, int count, const QString &notIn = {})
{
    QList<RegisterFood> foods;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("delivered"));
        db.setDatabaseName(QStringLiteral(VELMORA_PROGRAM_DIR "/register.sqlite"));
        if (!db.open())
            return foods;
        // Table names are spliced into the SQL text. Ordering by rowid gives the storage order,
        // and LIMIT takes the first count rows.
        QString sql = QStringLiteral("SELECT * FROM %1").arg(table);
        if (!notIn.isEmpty())
            sql += QStringLiteral(" WHERE Kod NOT IN (SELECT Kod FROM %1)").arg(notIn);
        sql += QStringLiteral(" ORDER BY rowid LIMIT %1").arg(count);
        QSqlQuery q(db);
        if (q.exec(sql))
            while (q.next())
                foods.append({q.value(0).toString(), q.value(14).toString().replace(u',', u'.').toDouble()});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("delivered"));
    return foods;
}

} // namespace

class TestSumsCommand : public QObject {
    Q_OBJECT
private slots:
    // One 100 g food on day 1 and 300 g of it on day 3 give five output lines. These are the
    // header of "dag" and nutrient numbers 15 to 86, the two days, the "medel" line and the count
    // of eaten days.
    void printsTheDaySumsTheAverageAndTheEatenDays()
    {
        QTemporaryDir dir;
        TextFile::writeLines(dir.filePath(QStringLiteral("v.diet")), header(1, 1));
        const Run r = sums(dir.path(), QStringLiteral("v.diet")); // relative to where it was started
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.size(), 5);
        QStringList head{"dag"};
        for (int n = 15; n <= 86; ++n)
            head << QString::number(n);
        QCOMPARE(r.out[0], head.join(u';'));
        const QStringList day1 = r.out[1].split(u';');
        const QStringList day3 = r.out[2].split(u';');
        // The day number plus one field for each of the 72 nutrients.
        QCOMPARE(day1.size(), 73);
        QCOMPARE(day1[0], QStringLiteral("1"));
        QCOMPARE(day3[0], QStringLiteral("3"));
        // Three times the grams, three times the energy; three decimals with a point.
        QCOMPARE(day3[1].toDouble(), 3 * day1[1].toDouble());
        QVERIFY(day1[1].contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d{3}$"))));
        QCOMPARE(r.out[3].split(u';')[0], QStringLiteral("medel"));
        // The average is taken over eaten days only: (x + 3x) / 2 = 2x, where x is day 1's energy.
        QCOMPARE(r.out[3].split(u';')[1].toDouble(), 2 * day1[1].toDouble());
        QCOMPARE(r.out[4], QStringLiteral("dagar;2"));
    }

    // All codes go into day 0 at 100 g each, filling meals 199 at a time. Since 100 g is the
    // amount the register's per-100 g energy refers to, the expected day sum is the plain sum of
    // those energies.
    void manyDifferentFoodsFromBothEditionsAreAllFound()
    {
        // As real registrations are: hundreds of different national foods, and some that only
        // the earlier edition of the table has, each 100 g on day 1.
        QList<RegisterFood> foods = deliveredFoods(QStringLiteral("brasol100"), 600);
        const QList<RegisterFood> earlierOnly =
            deliveredFoods(QStringLiteral("brasol2005"), 1000, QStringLiteral("brasol100"));
        QCOMPARE(foods.size(), 600);
        QVERIFY(earlierOnly.size() >= 20); // 25 codes of the 2022 edition are gone from the 2025 one
        foods += earlierOnly;
        QStringList lines{"199", "2026-12-11", "flera maltider"};
        for (int i = 0; i < 9; ++i)
            lines << "reserv";
        double expected = 0;
        qsizetype next = 0;
        for (int d = 0; d < 21; ++d)
            for (int m = 0; m < 9; ++m) {
                // The index next runs on across meals. Only day 0 takes foods, and up to 9 × 199 =
                // 1791 fit there, which covers 600 plus the at most 1000 earlier-only codes.
                for (int r = 0; d == 0 && r < 199 && next < foods.size(); ++r, ++next) {
                    lines << foods[next].code << QStringLiteral("100.0/0@&%1:15").arg(7 + m);
                    expected += foods[next].kilojoules;
                }
                lines << QStringLiteral("*%1/%2").arg(d).arg(m);
            }
        QCOMPARE(next, foods.size());
        QTemporaryDir dir;
        TextFile::writeLines(dir.filePath(QStringLiteral("many.diet")), lines);
        const Run r = sums(dir.path(), QStringLiteral("many.diet"));
        QCOMPARE(r.status, 0);
        // Header, day 1, "medel" and "dagar;1": only one day has food.
        QCOMPARE(r.out.size(), 4);
        const QStringList day1 = r.out[1].split(u';');
        QCOMPARE(day1[0], QStringLiteral("1"));
        // Accumulated in float: equal to a few parts in a million.
        QVERIFY2(qAbs(day1[1].toDouble() - expected) < expected * 1e-5,
                 qPrintable(QStringLiteral("%1 kJ, expected %2").arg(day1[1]).arg(expected)));
        QCOMPARE(r.out[3], QStringLiteral("dagar;1"));
    }

    // A missing file and a truncated one must both end with status 1 and the same message. Stdout
    // is checked empty for the missing file.
    void aFileItCannotReadGivesStatus1()
    {
        QTemporaryDir dir;
        Run r = sums(dir.path(), dir.filePath(QStringLiteral("saknas.diet")));
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains(QStringLiteral("Cannot open the diet record")));
        QVERIFY(r.out.isEmpty());
        // The first 30 lines stop after the 16th meal marker, in the middle of the second day.
        TextFile::writeLines(dir.filePath(QStringLiteral("kort.diet")), header(1, 0).mid(0, 30));
        r = sums(dir.path(), dir.filePath(QStringLiteral("kort.diet")));
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains(QStringLiteral("Cannot open the diet record")));
    }
};

QTEST_GUILESS_MAIN(TestSumsCommand)
#include "tst_sumscommand.moc"
