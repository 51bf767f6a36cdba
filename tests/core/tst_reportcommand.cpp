// velmora-cli report: a saved Computation printed to a file from the command line.
#include "base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one run of the command; status stays -1 only if the returned value is never filled
// from a process.
struct Run {
    int status = -1;
    QString err;
};

// Runs velmora-cli with "report" put before the given arguments, in workingDir so that relative
// input and output paths such as "v.diet" or "ut/alla.pdf" resolve inside the test's temporary
// directory; waits at most 120 s, then returns the exit code and stderr.
Run report(const QString &workingDir, const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"), QStringList{QStringLiteral("report")} + args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// Two days of a delivered food: breakfast and lunch on day 1, dinner on day 3.
void writeComputation(const QString &path)
{
    // Three header lines and nine "reserv" lines, then one marker line "*d/m" for each of the 21 ×
    // 9 = 189 meal slots; the slots (0,0), (0,1) and (2,2) first get one row, food "553" with
    // "150.0/120@st", so only days 1 and 3 have food.
    QStringList lines{"199", "2026-12-11", "flera maltider"};
    for (int i = 0; i < 9; ++i)
        lines << "reserv";
    for (int d = 0; d < 21; ++d)
        for (int m = 0; m < 9; ++m) {
            if ((d == 0 && m < 2) || (d == 2 && m == 2))
                lines << "553"
                      << "150.0/120@st";
            lines << QStringLiteral("*%1/%2").arg(d).arg(m);
        }
    TextFile::writeLines(path, lines);
}

// Gives an empty list when TextFile::readLines yields nothing, so a missing output file fails the
// caller's isEmpty check instead of dereferencing an empty result.
QStringList readLines(const QString &path)
{
    auto lines = TextFile::readLines(path);
    return lines ? *lines : QStringList();
}

} // namespace

class TestReportCommand : public QObject {
    Q_OBJECT
private slots:
    void writesTheReportTextOfTheChosenDay()
    {
        QTemporaryDir dir;
        writeComputation(dir.filePath(QStringLiteral("v.diet")));
        // Day scope in text format to dag.txt; the input and output names are relative to dir.
        const Run r =
            report(dir.path(), {QStringLiteral("v.diet"), QStringLiteral("--scope"), QStringLiteral("day"),
                                QStringLiteral("--format"), QStringLiteral("txt"), QStringLiteral("-o"),
                                QStringLiteral("dag.txt")});
        // On failure the command's stderr is shown as the message.
        QVERIFY2(r.status == 0, qPrintable(r.err));
        const QStringList lines = readLines(dir.filePath(QStringLiteral("dag.txt")));
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines[0], QString()); // record 0
        // Breakfast, lunch and the day summary: two form feeds.
        QCOMPARE(lines.filter(QStringLiteral("\f")).size(), 2);
        // Two meal sums and one day sum, matching the two meals of day 1 and the summary group.
        QCOMPARE(lines.filter(QStringLiteral("* SUMMA *")).size(), 2);
        QCOMPARE(lines.filter(QStringLiteral("* Dagsumma *")).size(), 1);
        // Expects an energy bar line in the raw bar form "!Energi <n> kJ ?<percent>&<n> kJ@".
        QVERIFY(!lines.filter(QRegularExpression(QStringLiteral("^!Energi \\d+ kJ \\?\\d+&\\d+ kJ@$")))
                     .isEmpty());
    }

    void writesAPdfOfAllDaysWithEveryNutrient()
    {
        // Fails instead of skipping, so a missing pdftotext cannot pass unnoticed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext is missing (scripts/test installs poppler-utils)");
        QTemporaryDir dir;
        writeComputation(dir.filePath(QStringLiteral("v.diet")));
        const QString out = dir.filePath(QStringLiteral("ut/alla.pdf"));
        // The output directory is created first; the command is only asked to write the file
        // inside it.
        QDir().mkpath(dir.filePath(QStringLiteral("ut")));
        const Run r = report(dir.path(),
                             {QStringLiteral("v.diet"), QStringLiteral("--scope"), QStringLiteral("all"),
                              QStringLiteral("--detail"), QStringLiteral("2"), QStringLiteral("--selection"),
                              QStringLiteral("all"), QStringLiteral("--pies"), QStringLiteral("--heading"),
                              QStringLiteral("Studie 4"), QStringLiteral("--format"), QStringLiteral("pdf"),
                              QStringLiteral("-o"), QStringLiteral("ut/alla.pdf")});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QProcess p;
        // pdftotext writes the text of the PDF to stdout ("-"), keeping the page layout.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), out, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *expected : {"Dag 1", "Dag 3", "Sammanställning", "Studie 4", "* Dagsumma *", "Serin",
                                     "Energifördelning, IDEAL"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Day 2 has no rows in this Computation, so its heading must not appear in the all-days
        // printout.
        QVERIFY(!text.contains(QStringLiteral("Dag 2")));
    }

    // Each row gives the arguments, text that stderr must contain, and the expected exit status.
    void refusesWhatItCannotDo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status"); // 2: a wrong call, 1: a call that failed
        // A valid format and output, so that each row is wrong only in the argument it adds.
        const QStringList tail{QStringLiteral("--format"), QStringLiteral("txt"), QStringLiteral("-o"),
                               QStringLiteral("x.txt")};
        QTest::newRow("day 22") << (QStringList{"v.diet", "--day", "22"} + tail) << "--day" << 2;
        QTest::newRow("meal 0") << (QStringList{"v.diet", "--meal", "0"} + tail) << "--meal" << 2;
        QTest::newRow("detail 4") << (QStringList{"v.diet", "--detail", "4"} + tail) << "--detail" << 2;
        QTest::newRow("unknown format")
            << QStringList{"v.diet", "--format", "doc", "-o", "x.doc"} << "--format" << 2;
        QTest::newRow("no output") << QStringList{"v.diet", "--format", "txt"} << "-o" << 2;
        QTest::newRow("unknown option") << (QStringList{"v.diet", "--farg"} + tail) << "--farg" << 2;
        // A missing input file is a call that failed (1), not a wrong call (2).
        QTest::newRow("missing file") << (QStringList{"saknas.diet"} + tail) << "saknas.diet" << 1;
        QTest::newRow("missing selection")
            << (QStringList{"v.diet", "--selection", "saknas.nvval"} + tail) << "saknas.nvval" << 1;
        // A path under /proc that cannot be created, so writing fails after the arguments are
        // accepted.
        QTest::newRow("unwritable output")
            << QStringList{"v.diet", "--format", "pdf", "-o", "/proc/velmora/x.pdf"}
            << "Cannot write the printout" << 1;
    }
    void refusesWhatItCannotDo()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(int, status);
        QTemporaryDir dir;
        writeComputation(dir.filePath(QStringLiteral("v.diet")));
        const Run r = report(dir.path(), args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // A refused run must leave no x.txt behind.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.txt"))));
    }
};

// Runs without a GUI application object; the tests only start processes and read files.
QTEST_GUILESS_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
