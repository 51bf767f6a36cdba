// The research export read back by a real client: pandas.read_csv without options must give
// numbers for every nutrient column, the right rows, the names as they were written and empty
// fields where a value is not known; the numbers are the program's own, and a cancelled export
// leaves the target folder as it was.
#include "base/TextFile.h"
#include "base/TextTable.h"
#include "reports/ResearchExport.h"
#include "reports/StatisticsFile.h"
#include "support/DietFiles.h"
#include "support/FakeFoodLookup.h"
#include "support/ReadExport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const NutrientCatalogue &catalogue()
{
    static const NutrientCatalogue c = *LoadNutrientCatalogue(QStringLiteral(VELMORA_PROGRAM_DIR));
    return c;
}

const QString kTricky = QStringLiteral("Gröt, \"havre\"; ÅÄÖ æø");

// X: 10 g protein per 100 g; Y: 10 g fat and 1.005 mg vitamin C (a half at the last decimal
// written); the tricky name: 3 g protein and 7 g carbohydrate. Other nutrients are unknown.
FakeFoodLookup &foods()
{
    static FakeFoodLookup lookup = [] {
        FakeFoodLookup f;
        f.add(FoodRegister::Brasol100, makeFood(QStringLiteral("X"), QStringLiteral("Xfood"), 10, 0, 0));
        FoodRecord y = makeFood(QStringLiteral("Y"), QStringLiteral("Yfood"), 0, 10, 0);
        y.nutrients[Nutrient::index(28)] = 1.005f;
        f.add(FoodRegister::Brasol100, y);
        f.add(FoodRegister::Brasol100, makeFood(QStringLiteral("T"), kTricky, 3, 0, 7));
        return f;
    }();
    return lookup;
}

// A food line with a clock time, in the current layout.
QStringList withTime(QStringList lines, const QString &code, const QString &time)
{
    const qsizetype at = lines.indexOf(code);
    lines[at + 1] += u'&' + time;
    return lines;
}

struct Exported {
    bool ok = false;
    QString message;
    QStringList skipped;
};

Exported exportFolder(const QString &folder, const QString &target, const QList<int> &nutrients)
{
    static TextTable texts;
    ResearchExportRun run({folder, Statistics::ComputationFilesIn(folder), target, nutrients, catalogue(),
                           texts, MealSettings{}, ActiveNorm{}, 2900, foods()});
    Exported out;
    if (Status s = run.start(); !s) {
        out.message = s.message;
        return out;
    }
    while (run.next() != ResearchExportRun::Step::Finished) {
    }
    out.skipped = run.skippedFiles();
    const Status s = run.finish();
    out.ok = s.ok;
    out.message = s.message;
    return out;
}

// Every file under the folder with its bytes, hidden ones too.
QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        out.insert(QDir(folder).relativeFilePath(path),
                   f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<dir>"));
    }
    return out;
}

const QString kSubject = QStringLiteral("Åsa, \"Ö\";æø");

// Three Computations: the tricky subject with two eaten days and one empty, a whole-day file,
// and a file whose first line is no number.
void writeStudy(const QString &folder)
{
    QStringList tricky = dietFileLines({{0, 0, QStringLiteral("X"), 200},
                                        {0, 0, QStringLiteral("T"), 55.5},
                                        {0, 3, QStringLiteral("Y"), 120},
                                        {2, 1, QStringLiteral("Y"), 100}});
    tricky = withTime(tricky, QStringLiteral("T"), QStringLiteral("7,5"));
    QVERIFY(TextFile::writeLines(QDir(folder).filePath(kSubject + QStringLiteral(".diet")), tricky).ok);
    QVERIFY(TextFile::writeLines(QDir(folder).filePath(QStringLiteral("b.diet")),
                                 withTime(dietFileLines({{1, 0, QStringLiteral("T"), 100}}, true),
                                          QStringLiteral("T"), QStringLiteral("12:05")))
                .ok);
    QVERIFY(
        TextFile::writeLines(QDir(folder).filePath(QStringLiteral("c.diet")), {QStringLiteral("trasig")}).ok);
}

} // namespace

class TestResearchExport : public QObject {
    Q_OBJECT
private slots:
    void pandasReadsEveryFileAsWritten()
    {
        QTemporaryDir data;
        writeStudy(data.path());
        const QString target = data.filePath(QStringLiteral("export/ut"));
        const Exported run = exportFolder(data.path(), target, {15, 19, 20, 21, 28});
        QVERIFY2(run.ok, qPrintable(run.message));
        QCOMPARE(run.skipped, QStringList{QStringLiteral("c.diet")});

        const QJsonObject read = readExportWithPandas(target);
        QVERIFY(!read.isEmpty());
        const QStringList nutrients{QStringLiteral("n15_energi"), QStringLiteral("n19_protein"),
                                    QStringLiteral("n20_fett"), QStringLiteral("n21_kolhydrat"),
                                    QStringLiteral("n28_vit_c")};
        // Rows: five food rows on three eaten days of two subjects.
        const std::pair<const char *, int> rows[] = {
            {"foods", 5}, {"days", 3}, {"subjects", 2}, {"missing", 3}, {"codebook", 9 + 5}};
        for (const auto &[file, count] : rows) {
            const QJsonObject f = read[QLatin1String(file)].toObject();
            QVERIFY2(f[u"rows"].toInt() == count, file);
            const QStringList numeric = jsonStrings(f[u"numeric"]);
            for (const QString &column : jsonStrings(f[u"columns"]))
                if (column.startsWith(u'n') && column.size() > 1 && column[1].isDigit())
                    QVERIFY2(numeric.contains(column), qPrintable(file + QStringLiteral(": ") + column));
        }
        QCOMPARE(jsonStrings(read[u"foods"][u"columns"]),
                 QStringList({QStringLiteral("subject"), QStringLiteral("day"), QStringLiteral("meal"),
                              QStringLiteral("meal_name"), QStringLiteral("time"), QStringLiteral("code"),
                              QStringLiteral("food"), QStringLiteral("grams")}) +
                     nutrients);
        QVERIFY(jsonStrings(read[u"foods"][u"numeric"]).contains(QStringLiteral("grams")));
        QCOMPARE(jsonStrings(read[u"subjects"][u"columns"]),
                 QStringList({QStringLiteral("subject"), QStringLiteral("eaten_days")}) + nutrients);

        // Names with ",", quotes, ";" and Nordic letters come back as they were.
        QCOMPARE(jsonStrings(read[u"subject_names"]), QStringList({QStringLiteral("b"), kSubject}));
        QCOMPARE(jsonStrings(read[u"food_names"]),
                 QStringList({kTricky, QStringLiteral("Xfood"), QStringLiteral("Yfood")}));
        QCOMPARE(read[u"eaten_days"][kSubject].toInt(), 2);
        // The program's meal names; whole-day mode names its only meal as the program does.
        QVERIFY(jsonStrings(read[u"meal_names"]).contains(QStringLiteral("Frukost")));
        QVERIFY(jsonStrings(read[u"meal_names"]).contains(QStringLiteral("Hela dagen")));
        QCOMPARE(jsonStrings(read[u"times"]),
                 QStringList({QStringLiteral("07:50"), QStringLiteral("12:05")}));

        // Unknown stays empty, and missing.csv counts the rows without a value.
        const QJsonObject empty = read[u"empty_in_foods"].toObject();
        QCOMPARE(empty[u"n15_energi"].toInt(), 0);
        QCOMPARE(empty[u"n28_vit_c"].toInt(), 3); // X and the tricky food twice
        QCOMPARE(read[u"missing_sums"][u"n28_vit_c"].toInt(), 3);

        // foods.csv summed per subject and day meets days.csv.
        QVERIFY2(read[u"sum_check"].toDouble() <= 1.0,
                 qPrintable(QString::number(read[u"sum_check"].toDouble())));
        QCOMPARE(read[u"days_without_foods"].toInt(), 0);
        QCOMPARE(jsonStrings(read[u"codebook_columns"]).mid(9), nutrients);
        QCOMPARE(read[u"nutrient_numbers"].toArray().size(), 5);
    }

    void theBytesAreWhatStatisticsProgramsReadWithoutOptions()
    {
        QTemporaryDir data;
        writeStudy(data.path());
        const QString target = data.filePath(QStringLiteral("ut"));
        QVERIFY(exportFolder(data.path(), target, {15, 28}).ok);
        QFile f(QDir(target).filePath(QStringLiteral("foods.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!bytes.contains('\r'));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.first(),
                 QByteArray("subject,day,meal,meal_name,time,code,food,grams,n15_energi,n28_vit_c"));
        const auto lineWith = [&](const QByteArray &start, const QByteArray &part) {
            for (const QByteArray &line : lines)
                if (line.startsWith(start) && line.contains(part))
                    return line;
            return QByteArray();
        };
        const QByteArray subject = QStringLiteral("\"Åsa, \"\"Ö\"\";æø\",").toUtf8();
        // Energy with its 0 decimals plus two; the tricky food's vitamin C unknown; the names quoted.
        QCOMPARE(lineWith(subject, ",T,"),
                 (subject + QStringLiteral("1,1,Frukost,07:50,T,\"Gröt, \"\"havre\"\"; ÅÄÖ æø\",55.5,%1,")
                                .arg(ResearchExport::decimalText(55.5f * 0.01f * 170.0f, 2))
                                .toUtf8()));
        // 1.005 mg per 100 g at 120 g is 1.206 mg: vitamin C has 0 decimals, so two are written.
        QCOMPARE(lineWith(subject, ",120.0,"), subject + "1,4,Mellanmål1,,Y,Yfood,120.0,444.00,1.21");
        // Lines end with LF and the file with one.
        QVERIFY(bytes.endsWith("\n") && !bytes.endsWith("\n\n"));
    }

    void numbersAreRoundedHalfAwayFromZero_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("a half as written, not as stored") << 1.005f << 2 << QStringLiteral("1.01");
        QTest::newRow("half up") << 2.5f << 0 << QStringLiteral("3");
        QTest::newRow("half away from zero below zero") << -2.5f << 0 << QStringLiteral("-3");
        QTest::newRow("a carry through nines") << 9.995f << 2 << QStringLiteral("10.00");
        QTest::newRow("decimals filled, no group separator") << 12345.0f << 2 << QStringLiteral("12345.00");
        QTest::newRow("no sign on a zero") << -0.001f << 2 << QStringLiteral("0.00");
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 2 << QString();
    }
    void numbersAreRoundedHalfAwayFromZero()
    {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(ResearchExport::decimalText(value, decimals), text);
    }

    void nutrientColumnNames_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("column");
        QTest::newRow("energy") << 15 << QStringLiteral("n15_energi");
        QTest::newRow("a dash") << 28 << QStringLiteral("n28_vit_c");
        QTest::newRow("a colon") << 58 << QStringLiteral("n58_c18_2");
        QTest::newRow("a Swedish letter") << 36 << QStringLiteral("n36_jarn");
    }
    void nutrientColumnNames()
    {
        QFETCH(int, number);
        QFETCH(QString, column);
        QCOMPARE(ResearchExport::nutrientColumn(number, catalogue().ShortName[number]), column);
    }

    // A cancelled export leaves the target as it was, whether it held earlier files or did not
    // exist; a finished one replaces the five files and nothing else.
    void aCancelledExportLeavesTheFolderAsItWas()
    {
        QTemporaryDir data;
        writeStudy(data.path());
        const QString target = data.filePath(QStringLiteral("ut"));
        QVERIFY(QDir().mkpath(target));
        QVERIFY(TextFile::writeLines(QDir(target).filePath(QStringLiteral("foods.csv")),
                                     {QStringLiteral("äldre")})
                    .ok);
        QVERIFY(
            TextFile::writeLines(QDir(target).filePath(QStringLiteral("egen.txt")), {QStringLiteral("min")})
                .ok);
        const auto before = contents(target);
        const QString missing = data.filePath(QStringLiteral("ny/mapp"));
        for (const QString &folder : {target, missing}) {
            static TextTable texts;
            ResearchExportRun run({data.path(),
                                   Statistics::ComputationFilesIn(data.path()),
                                   folder,
                                   {15},
                                   catalogue(),
                                   texts,
                                   MealSettings{},
                                   ActiveNorm{},
                                   2900,
                                   foods()});
            QVERIFY(run.start().ok);
            QCOMPARE(run.next(), ResearchExportRun::Step::Exported);
            run.cancel();
        }
        QCOMPARE(contents(target), before);
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("ny"))));
        QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 4);

        QVERIFY(exportFolder(data.path(), target, {15}).ok);
        const auto after = contents(target);
        QStringList names = after.keys();
        QCOMPARE(names, QStringList({QStringLiteral("codebook.csv"), QStringLiteral("days.csv"),
                                     QStringLiteral("egen.txt"), QStringLiteral("foods.csv"),
                                     QStringLiteral("missing.csv"), QStringLiteral("subjects.csv")}));
        QCOMPARE(after[QStringLiteral("egen.txt")], before[QStringLiteral("egen.txt")]);
        QVERIFY(after[QStringLiteral("foods.csv")].startsWith("subject,"));
    }

    // An export replaces its five files together: a program killed at any moment of an export
    // leaves the earlier five or the new five, never some of each, and the next export finishes
    // or drops what the killed one left.
    void anExportKilledAtAnyMomentLeavesTheOldOrTheNewFiles()
    {
        QTemporaryDir data;
        writeStudy(data.path());
        // More subjects, so that the files take a while to write.
        for (int i = 0; i < 60; ++i)
            QVERIFY(TextFile::writeLines(data.filePath(QStringLiteral("p%1.diet").arg(i)),
                                         dietFileLines({{0, 0, QStringLiteral("X"), 100.0 + i},
                                                        {1, 2, QStringLiteral("Y"), 50}}))
                        .ok);
        const QString target = data.filePath(QStringLiteral("ut"));
        // The two versions differ in every file: one has the fat column, the other not.
        const QList<int> versions[] = {{15, 19}, {15, 19, 20}};
        QVERIFY(exportFolder(data.path(), target, versions[0]).ok);

        std::srand(11);
        for (int kill = 0; kill < 30; ++kill) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                for (int n = 0;; ++n)
                    exportFolder(data.path(), target, versions[(n + kill) % 2]);
            }
            QTest::qSleep(5 + std::rand() % 80);
            ::kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);

            // The next export begins by finishing or dropping what the killed one left.
            {
                static TextTable texts;
                ResearchExportRun next({data.path(), {}, target, {15}, catalogue(), texts, MealSettings{},
                                        ActiveNorm{}, 2900, foods()});
                QVERIFY(next.start().ok);
                next.cancel();
            }
            const auto files = contents(target);
            QCOMPARE(files.keys(), (QStringList{"codebook.csv", "days.csv", "foods.csv", "missing.csv",
                                                "subjects.csv"}));
            const bool withFat = files[QStringLiteral("foods.csv")].contains("n20_fett");
            for (auto it = files.begin(); it != files.end(); ++it)
                QVERIFY2(it.value().contains("n20_fett") == withFat, qPrintable(it.key()));
            // Whole files: the last row of each ends its line.
            for (auto it = files.begin(); it != files.end(); ++it)
                QVERIFY2(it.value().endsWith('\n'), qPrintable(it.key()));
        }
    }

    void aTargetThatIsAFileIsRefused()
    {
        QTemporaryDir data;
        writeStudy(data.path());
        const QString target = data.filePath(QStringLiteral("b.diet"));
        const QByteArray before = contents(data.path())[QStringLiteral("b.diet")];
        const Exported run = exportFolder(data.path(), target, {15});
        QVERIFY(!run.ok);
        QVERIFY2(run.message.contains(QStringLiteral("b.diet")), qPrintable(run.message));
        QCOMPARE(contents(data.path())[QStringLiteral("b.diet")], before);
    }
};

QTEST_GUILESS_MAIN(TestResearchExport)
#include "tst_researchexport.moc"
