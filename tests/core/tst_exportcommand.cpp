// velmora-cli export as a researcher's script runs it on the delivered registers: the five files
// read back with pandas, their numbers against the program's own (velmora-cli sums), a damaged
// file named and skipped, and the exit status of each outcome.
#include "base/CsvReader.h"
#include "base/TextFile.h"
#include "support/DietFiles.h"
#include "support/ReadExport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds one velmora-cli run; status stays -1 unless the process exits normally, so a crash can
// never match an expected status of 0, 1 or 2.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs velmora-cli from the program folder with the command first and the arguments after it, in
// workingDir so that relative paths such as "." and "ut" resolve there; it waits at most 120
// seconds.
Run cli(const QString &workingDir, const QString &command, const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"), QStringList{command} + args);
    p.waitForFinished(120000);
    // The output streams are read only after the wait and decoded as UTF-8, which the Swedish
    // summary lines and kSubject need.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A subject name with a comma, double quotes, a semicolon and non-ASCII letters, so both the file
// name and the CSV quoting of the export are exercised.
const QString kSubject = QStringLiteral("Åsa, \"Ö\";æø");

// kalle: three eaten days of banana (553) and milk (1 is a food of the national table too);
// the tricky name in the oldest layout; a file that is no Computation.
void writeStudy(const QString &folder, bool withDamaged)
{
    const QDir dir(folder);
    // A failing QVERIFY here returns only from writeStudy, and the calling test then fails on its
    // own later checks.
    QVERIFY(TextFile::writeLines(dir.filePath(QStringLiteral("kalle.diet")),
                                 dietFileLines({{0, 0, QStringLiteral("553"), 120},
                                                {0, 0, QStringLiteral("1"), 250},
                                                {0, 2, QStringLiteral("553"), 80},
                                                {2, 1, QStringLiteral("553"), 60},
                                                {4, 8, QStringLiteral("1"), 33.3}}))
                .ok);
    QVERIFY(TextFile::writeLines(dir.filePath(kSubject + QStringLiteral(".diet")),
                                 oldLayoutLines({{1, 0, QStringLiteral("553"), 100}}))
                .ok);
    // The damaged file holds a single line of plain text and no Computation, so the export has to
    // skip it and name it.
    if (withDamaged)
        QVERIFY(TextFile::writeLines(dir.filePath(QStringLiteral("trasig.diet")),
                                     {QStringLiteral("ingen beräkning")})
                    .ok);
}

// The rows of a file the tool wrote, by their first two fields.
QHash<QString, QStringList> rowsOf(const QString &path, const QStringList &keys)
{
    // Returns an empty hash when the file cannot be parsed, so every later lookup gives an empty
    // list and the checks on it fail.
    QHash<QString, QStringList> rows;
    const auto parsed = Csv::readFile(path, u',');
    if (!parsed)
        return rows;
    const QStringList heading = parsed->first();
    for (const QStringList &row : parsed->mid(1)) {
        QStringList key;
        for (const QString &k : keys)
            key << row[heading.indexOf(k)];
        // The key joins the key fields with "/", for example "kalle/1" for subject and day, which
        // is how the sums lines are looked up below.
        rows.insert(key.join(u'/'), row);
    }
    // The heading sits in the same hash under the key "heading", beside the data rows.
    rows.insert(QStringLiteral("heading"), heading);
    return rows;
}

} // namespace

class TestExportCommand : public QObject {
    Q_OBJECT
private slots:
    void aFolderWithADamagedFileExportsTheRestAndNamesIt()
    {
        QTemporaryDir dir;
        writeStudy(dir.path(), true);
        // A relative target is taken from where the tool was started.
        const Run run = cli(dir.path(), QStringLiteral("export"),
                            {QStringLiteral("."), QStringLiteral("--out"), QStringLiteral("ut"),
                             QStringLiteral("--selection"), QStringLiteral("all")});
        // Status 1 means the export finished but skipped a file; 0 (a clean export) and 2 (wrong
        // arguments) are checked by the other tests.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("trasig.diet")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("3 av 3")), qPrintable(run.err));
        // Only the last line of stdout is the summary, so the lines printed before it do not
        // matter here.
        QCOMPARE(run.out.trimmed().split(u'\n').last(), QStringLiteral("2 filer exporterade, 1 överhoppade"));

        const QString target = dir.filePath(QStringLiteral("ut"));
        const QJsonObject read = readExportWithPandas(target);
        QVERIFY(!read.isEmpty());
        QCOMPARE(jsonStrings(read[u"subject_names"]), QStringList({QStringLiteral("kalle"), kSubject}));
        // Six food rows: kalle's five plus the one row of kSubject; the four day rows are kalle's
        // three eaten days plus kSubject's one.
        QCOMPARE(read[u"foods"][u"rows"].toInt(), 6);
        QCOMPARE(read[u"days"][u"rows"].toInt(), 4);
        QCOMPARE(read[u"missing"][u"rows"].toInt(), 4);
        // The codebook describes the 72 nutrient columns plus nine other entries.
        QCOMPARE(read[u"codebook"][u"rows"].toInt(), 9 + 72);
        // pandas reads every nutrient column of the four tables as numbers.
        for (const char *file : {"foods", "days", "subjects", "missing"}) {
            const QStringList numeric = jsonStrings(read[QLatin1String(file)][u"numeric"]);
            // Exactly 72 columns named n<number>_, for example n15_energi, must be read as numbers
            // in each table.
            QCOMPARE(numeric.filter(QRegularExpression(QStringLiteral("^n\\d+_"))).size(), 72);
            // subjects.csv has one row per subject and so no day column, hence its exception.
            QVERIFY(numeric.contains(QStringLiteral("day")) || file == QByteArrayView("subjects"));
        }
        QVERIFY(jsonStrings(read[u"foods"][u"numeric"]).contains(QStringLiteral("grams")));
        QVERIFY2(read[u"sum_check"].toDouble() <= 1.0,
                 qPrintable(QString::number(read[u"sum_check"].toDouble())));
        // Three eaten days, matching kalle's three days in writeStudy.
        QCOMPARE(read[u"eaten_days"][u"kalle"].toInt(), 3);

        // The day sums and the average are the program's own, as the main window shows them.
        const Run sums = cli(dir.path(), QStringLiteral("sums"), {QStringLiteral("kalle.diet")});
        QCOMPARE(sums.status, 0);
        const auto days = rowsOf(QDir(target).filePath(QStringLiteral("days.csv")),
                                 {QStringLiteral("subject"), QStringLiteral("day")});
        const auto subjects =
            rowsOf(QDir(target).filePath(QStringLiteral("subjects.csv")), {QStringLiteral("subject")});
        const QStringList heading = days[QStringLiteral("heading")];
        int compared = 0;
        // The first line of the sums output is skipped as its heading; each remaining line is
        // split on semicolons, and its first field is a day, "medel" or "dagar".
        for (const QString &line : sums.out.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
            const QStringList program = line.split(u';');
            if (program[0] == u"dagar") {
                // The "dagar" line is compared with column 1 of the subject's row, which the other
                // test shows is eaten_days.
                QCOMPARE(subjects[QStringLiteral("kalle")][1], program[1]);
                continue;
            }
            // "medel" is checked against kalle's row in subjects.csv, and every other line against
            // the days.csv row keyed kalle/<day>.
            const QStringList exported = program[0] == u"medel" ? subjects[QStringLiteral("kalle")]
                                                                : days[QStringLiteral("kalle/") + program[0]];
            QVERIFY2(!exported.isEmpty(), qPrintable(line));
            for (int n = 15; n <= 86; ++n) {
                // Both from one float: the export's decimals against the three of sums.
                const double a = exported[heading.size() - 72 + n - 15].toDouble();
                // In the sums line nutrient n is field n - 14, so n = 15 is field 1, just after
                // the day.
                const double b = program[n - 14].toDouble();
                // The allowance is 0.0051 plus a millionth of b; for example b = 1000 allows a
                // difference of 0.0061.
                QVERIFY2(qAbs(a - b) <= 0.0051 + 1e-6 * qAbs(b),
                         qPrintable(QStringLiteral("%1 %2: %3 %4").arg(program[0]).arg(n).arg(a).arg(b)));
                ++compared;
            }
        }
        // Kalle's three days and the average, 72 values each; the "dagar" line adds nothing to the
        // count.
        QCOMPARE(compared, 4 * 72);
    }

    void aReadableFolderExitsWithZero()
    {
        QTemporaryDir dir;
        writeStudy(dir.path(), false);
        // The target lies two levels down a path that does not exist yet, so the export has to
        // create its parent folders.
        const QString target = dir.filePath(QStringLiteral("ny/ut"));
        const Run run =
            cli(dir.path(), QStringLiteral("export"), {dir.path(), QStringLiteral("--out"), target});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.trimmed(), QStringLiteral("2 filer exporterade, 0 överhoppade"));
        // Without a selection file the program's default nutrients, in catalogue order.
        const auto subjects =
            rowsOf(QDir(target).filePath(QStringLiteral("subjects.csv")), {QStringLiteral("subject")});
        // Only the first four heading columns are fixed: the two subject columns, then the first
        // two nutrients.
        QCOMPARE(subjects[QStringLiteral("heading")].mid(0, 4),
                 QStringList({QStringLiteral("subject"), QStringLiteral("eaten_days"),
                              QStringLiteral("n15_energi"), QStringLiteral("n16_kcal")}));
    }

    // Each row is one faulty export call; all of them must end in status 2 with nothing written.
    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no target") << QStringList{QStringLiteral(".")};
        QTest::newRow("no folder") << QStringList{QStringLiteral("--out"), QStringLiteral("ut")};
        // "--out" is the last argument, so it has no name after it.
        QTest::newRow("target without a name") << QStringList{QStringLiteral("."), QStringLiteral("--out")};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("."), QStringLiteral("--out"),
                                                       QStringLiteral("ut"), QStringLiteral("--type")};
        // "finns-inte" does not exist in the fresh temporary folder.
        QTest::newRow("missing folder")
            << QStringList{QStringLiteral("finns-inte"), QStringLiteral("--out"), QStringLiteral("ut")};
        QTest::newRow("missing selection file")
            << QStringList{QStringLiteral("."), QStringLiteral("--out"), QStringLiteral("ut"),
                           QStringLiteral("--selection"), QStringLiteral("saknas.nvval")};
    }
    void wrongArguments()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        writeStudy(dir.path(), false);
        const Run run = cli(dir.path(), QStringLiteral("export"), args);
        QCOMPARE(run.status, 2);
        QVERIFY(!run.err.isEmpty());
        // No "ut" folder may appear, so every one of these faults must be caught before anything
        // is written.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("ut"))));
    }
};

// Runs the slots under a console application, with no GUI.
QTEST_GUILESS_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
