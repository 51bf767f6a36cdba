// velmora-cli foodgroups and toplist on the delivered registers, run as a script runs them.
#include "base/NumberText.h"
#include "base/TextFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one tool run: the exit status (-1 until set), standard output as a list of lines, and
// standard error as one text.
struct Run {
    int status = -1;
    QStringList out;
    QString err;
};

// Starts the command-line tool from the build's program folder with `workingDir` as its current
// folder, waits up to two minutes and collects the outcome. Relative file names in `args`, such as
// "g.diet", are therefore resolved inside the test's temporary folder.
Run cli(const QString &workingDir, const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"), args);
    p.waitForFinished(120000);
    // Splitting with SkipEmptyParts drops the empty piece after the final newline, so the tests
    // can count output lines exactly.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(p.readAllStandardError())};
}

// A Computation file with (day, meal, code, grams) rows.
struct Row {
    // Zero-based day and meal indexes; a row whose day is outside 0..20 or whose meal is outside
    // 0..8 is never written by dietFile.
    int day, meal;
    const char *code;
    double grams;
};
// Builds the lines of a diet file: three header lines, nine filler lines, then for each of 21 days
// × 9 meals the rows of that meal as a code line and an amount line, and a closing marker. For
// example, {0, 1, "551", 150} gives "551" and "150.0/0@g" just before "*0/1".
QStringList dietFile(const QList<Row> &rows)
{
    QStringList lines{"199", "2026-12-12", "flera maltider"};
    // Nine filler lines, so the first meal starts after twelve lines.
    for (int i = 0; i < 9; ++i)
        lines << "reserv";
    for (int d = 0; d < 21; ++d)
        for (int m = 0; m < 9; ++m) {
            // Every meal scans all rows, so rows of one meal keep the order in which they were
            // given.
            for (const Row &r : rows)
                if (r.day == d && r.meal == m)
                    lines << QString::fromLatin1(r.code) << QStringLiteral("%1/0@g").arg(r.grams, 0, 'f', 1);
            // Each meal gets its marker even when empty, so the file always holds 189 markers.
            lines << QStringLiteral("*%1/%2").arg(d).arg(m);
        }
    return lines;
}

} // namespace

class TestAnalysesCommand : public QObject {
    Q_OBJECT
private slots:
    // Day indexes 0 and 2 appear as days "1" and "3", and the day with no food gets no line. The
    // average line covers only the listed days: group 1 is (30 + 70) / 2 = 50.0 and group 8 is
    // (150 + 0) / 2 = 75.0, not a sum divided over all 21 days.
    void foodGroupsPerDayAndTheAverage()
    {
        QTemporaryDir dir;
        // Cheese (group 1) and an orange (group 8) on day 1, cheese on day 3.
        TextFile::writeLines(dir.filePath(QStringLiteral("g.diet")),
                             dietFile({{0, 0, "96", 30}, {0, 1, "551", 150}, {2, 0, "96", 70}}));
        const Run r = cli(dir.path(), {QStringLiteral("foodgroups"), QStringLiteral("g.diet")});
        QCOMPARE(r.status, 0);
        // Header, two day lines and the average line.
        QCOMPARE(r.out.size(), 4);
        QCOMPARE(r.out[0], QStringLiteral("dag;1;2;3;4;5;6;7;8;9;10;11"));
        QCOMPARE(r.out[1], QStringLiteral("1;30.0;0.0;0.0;0.0;0.0;0.0;0.0;150.0;0.0;0.0;0.0"));
        QCOMPARE(r.out[2], QStringLiteral("3;70.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0"));
        QCOMPARE(r.out[3], QStringLiteral("medel;50.0;0.0;0.0;0.0;0.0;0.0;0.0;75.0;0.0;0.0;0.0"));
    }

    void aMissingFileIsReported()
    {
        QTemporaryDir dir;
        const Run r = cli(dir.path(), {QStringLiteral("foodgroups"), QStringLiteral("saknas.diet")});
        // A file that cannot be read gives status 1, unlike the status 2 of a wrong call in
        // topListRefusesAnUnofferedNutrient.
        QCOMPARE(r.status, 1);
        QVERIFY(!r.err.isEmpty());
    }

    // `choice` is passed as the value of --register. `portion` says whether every line must end in
    // " g)" and whether small amounts are allowed.
    void topListHighestFirst_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("portion");
        QTest::newRow("per 100 g") << QStringLiteral("national") << false;
        QTest::newRow("per portion") << QStringLiteral("portion") << true;
    }
    void topListHighestFirst()
    {
        QFETCH(QString, choice);
        QFETCH(bool, portion);
        QTemporaryDir dir;
        const Run r = cli(dir.path(), {QStringLiteral("toplist"), QStringLiteral("28"),
                                       QStringLiteral("--register"), choice});
        QCOMPARE(r.status, 0);
        // Requires a long list so that the ordering check below covers many lines.
        QVERIFY(r.out.size() > 100);
        // Starts above any amount, so the first line always passes the ordering check.
        double previous = 1e30;
        for (const QString &line : r.out) {
            // The amount in a width of 10 with two decimals, then the unit and the name.
            const double amount = line.left(10).trimmed().toDouble();
            // Per 100 g above 0.011; a portion may hold less than that.
            QVERIFY2(amount <= previous && (portion || amount > 0.011), qPrintable(line));
            // Index 10 is the first character after the ten-wide amount column and must be a
            // blank.
            QCOMPARE(line.at(10), u' ');
            // A line ends in " g)" exactly when the portion register was chosen, and never
            // otherwise.
            QCOMPARE(line.endsWith(QStringLiteral(" g)")), portion);
            // Only Swedish foods with the country letter S.
            QVERIFY2(!line.contains(u"/No") && !line.contains(u"/Dk"), qPrintable(line));
            // Amounts equal to the previous one pass, because the check uses <=.
            previous = amount;
        }
    }

    // Each row is a call the tool must refuse: a nutrient number it does not offer, a nutrient
    // given as letters, or an unknown register.
    void topListRefusesAnUnofferedNutrient_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("water") << QStringList{QStringLiteral("toplist"), QStringLiteral("17")};
        QTest::newRow("letters") << QStringList{QStringLiteral("toplist"), QStringLiteral("fett")};
        QTest::newRow("register") << QStringList{QStringLiteral("toplist"), QStringLiteral("28"),
                                                 QStringLiteral("--register"), QStringLiteral("x")};
    }
    void topListRefusesAnUnofferedNutrient()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const Run r = cli(dir.path(), args);
        // Refusals use status 2 and write nothing to standard output.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAnalysesCommand)
#include "tst_analysescommand.moc"
