// velmora-cli statistics as a researcher's script runs it: the file it writes, an unreadable file
// reported and gone past, and the exit status of wrong arguments.
#include "base/TextFile.h"
#include "support/DietFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run of the tool gives back: its exit status and both output streams, each decoded as
// UTF-8.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Starts velmora-cli from the build's program folder with "statistics" as the first argument and
// the test's arguments after it. The working directory is set so that relative paths such as "."
// resolve inside the test's folder. The exit code and outputs are read once the process has ended
// or the two-minute wait has run out.
Run statistics(const QString &workingDir, const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"),
            QStringList{QStringLiteral("statistics")} + args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestStatisticsCommand : public QObject {
    Q_OBJECT
private slots:
    // One diet file with two foods that land on two different days, and one file whose single line
    // is no diet record. The run must finish with status 0, name the bad file on stderr, and still
    // write the statistics file for the good one.
    void aFolderGivesItsFileAndAnUnreadableFileIsReported()
    {
        QTemporaryDir dir;
        // 553 is a banana of the national table.
        QVERIFY(TextFile::writeLines(
                    dir.filePath(QStringLiteral("kalle.diet")),
                    dietFileLines({{0, 0, QStringLiteral("553"), 120}, {2, 4, QStringLiteral("553"), 60}}))
                    .ok);
        // A one-line file is enough to be unreadable as a diet record. It lies in the same folder,
        // so the command meets it while walking the folder.
        QVERIFY(TextFile::writeLines(dir.filePath(QStringLiteral("trasig.diet")),
                                     {QStringLiteral("ingen beräkning")})
                    .ok);
        // A relative folder is taken from where the tool was started.
        const Run run =
            statistics(dir.path(), {QStringLiteral("."), QStringLiteral("--type"), QStringLiteral("1"),
                                    QStringLiteral("--selection"), QStringLiteral("all")});
        // Status 0 although one file failed: an unreadable file is reported and skipped, not fatal
        // to the run.
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains(QStringLiteral("Kan inte läsa filen:   trasig.diet")), qPrintable(run.err));
        // The count covers both files found in the folder, the unreadable one included.
        QVERIFY(run.err.contains(QStringLiteral("2/2 filer")));
        // Stdout carries the path of the written statistik.skv inside the given folder. Both sides
        // go through cleanPath so a "./" in the tool's path does not make the comparison fail.
        QCOMPARE(QDir::cleanPath(run.out.trimmed()),
                 QDir::cleanPath(dir.filePath(QStringLiteral("statistik.skv"))));
        const QStringList lines = *TextFile::readLines(dir.filePath(QStringLiteral("statistik.skv")));
        // A header line plus one line per day that has food. The day between the two foods has
        // none and gets no line.
        QCOMPARE(lines.size(), 3);
        // The header's separator count is pinned to 2 + 72, so adding or dropping a column fails
        // here.
        QCOMPARE(lines[0].count(u';'), 2 + 72);
        QVERIFY(lines[1].startsWith(QStringLiteral("kalle.diet;Dag 1;")));
        QVERIFY(lines[2].startsWith(QStringLiteral("kalle.diet;Dag 3;")));
    }

    // Each row pairs an argument list with the expected exit status. Arguments that are missing or
    // out of range give 2; a folder or selection file that does not exist gives 1.
    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("no folder") << QStringList{QStringLiteral("--type"), QStringLiteral("1")} << 2;
        QTest::newRow("unknown kind")
            << QStringList{QStringLiteral("."), QStringLiteral("--type"), QStringLiteral("4")} << 2;
        QTest::newRow("no kind") << QStringList{QStringLiteral(".")} << 2;
        // Rows that test something else carry a valid --type, so they fail only for the reason
        // named in the row.
        const QStringList kind{QStringLiteral("--type"), QStringLiteral("3")};
        QTest::newRow("nutrient outside the list")
            << QStringList{QStringLiteral("."), QStringLiteral("--nutrient"), QStringLiteral("71")} + kind
            << 2;
        QTest::newRow("missing folder") << QStringList{QStringLiteral("finns-inte")} + kind << 1;
        QTest::newRow("missing selection file")
            << QStringList{QStringLiteral("."), QStringLiteral("--selection"),
                           QStringLiteral("saknas.nvval")} +
                   kind
            << 1;
    }
    // Runs in an empty temporary folder. Every row must fail with its status, print something on
    // stderr, and leave no statistik.skv behind.
    void wrongArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QTemporaryDir dir;
        const Run run = statistics(dir.path(), args);
        QCOMPARE(run.status, status);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("statistik.skv"))));
    }
};

QTEST_GUILESS_MAIN(TestStatisticsCommand)
#include "tst_statisticscommand.moc"
