// The statistics file over a folder of Computations: the four kinds, read from real files.
#include "base/NumberText.h"
#include "base/TextFile.h"
#include "base/TextTable.h"
#include "reports/StatisticsRun.h"
#include "support/DietFiles.h"
#include "support/FakeFoodLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Loaded once from the program folder and shared by every test. The optional is dereferenced, so
// the installed catalogue must load.
const NutrientCatalogue &catalogue()
{
    static const NutrientCatalogue c = *LoadNutrientCatalogue(QStringLiteral(VELMORA_PROGRAM_DIR));
    return c;
}

// Title columns carry these display names, so expected title lines are built from the same
// catalogue.
QString name(int n)
{
    return catalogue().DisplayName[n];
}

// X: 10 g protein (170 kJ) per 100 g; Y: 10 g fat (370 kJ); Z: 12.5 g protein and 0.1 g
// carbohydrate (214.2 kJ); W: 10 g fat with fatty acids. Vitamin C is unknown in every one.
FakeFoodLookup &foods()
{
    // Built once on first use, so every run, including the one behind OneThreadLookup, sees the
    // same four foods.
    static FakeFoodLookup lookup = [] {
        FakeFoodLookup f;
        f.add(FoodRegister::Brasol100, makeFood(QStringLiteral("X"), QStringLiteral("Xfood"), 10, 0, 0));
        f.add(FoodRegister::Brasol100, makeFood(QStringLiteral("Y"), QStringLiteral("Yfood"), 0, 10, 0));
        f.add(FoodRegister::Brasol100,
              makeFood(QStringLiteral("Z"), QStringLiteral("Zfood"), 12.5f, 0, 0.1f));
        FoodRecord w = makeFood(QStringLiteral("W"), QStringLiteral("Wfood"), 0, 10, 0);
        // W's fatty acids give the daily-averages test its omega values: omega-3 = 1 + 0.5 = 1.5 g
        // and omega-6 = 2 g.
        w.nutrients[Nutrient::index(58)] = 2;    // C18:2
        w.nutrients[Nutrient::index(59)] = 1;    // C18:3
        w.nutrients[Nutrient::index(61)] = 0.5f; // C20:5
        f.add(FoodRegister::Brasol100, w);
        return f;
    }();
    return lookup;
}

struct Folder {
    // The directory and every file written in it go away with the Folder.
    QTemporaryDir dir;
    void write(const QString &file, const QStringList &lines) const
    {
        // QVERIFY returns only from write, marking the test failed while the caller carries on.
        QVERIFY(TextFile::writeLines(dir.filePath(file), lines).ok);
    }
    QString path() const { return dir.path(); }
};

// Two Computations: a.diet with named days (two eaten days), b.diet with one.
void writeTwoFiles(const Folder &folder)
{
    // Entries are day, meal, code and grams, as the expected lines show. Day 0 meal 0 comes out as
    // Måndag, Frukost; meal 2 as Middag; day 2 meal 1 as Onsdag, Lunch.
    folder.write(QStringLiteral("a.diet"), dietFileLines({{0, 0, QStringLiteral("X"), 200},
                                                          {0, 2, QStringLiteral("Y"), 100},
                                                          {2, 1, QStringLiteral("X"), 100}}));
    // Three named days plus "Dag 4" to "Dag 21", twenty-one lines in all. b.diet has no such file
    // and shows its day 1 as "Dag 2".
    QStringList days{QStringLiteral("Måndag"), QStringLiteral("Tisdag"), QStringLiteral("Onsdag")};
    for (int d = 3; d < 21; ++d)
        days << QStringLiteral("Dag %1").arg(d + 1);
    folder.write(QStringLiteral("a.dnamn"), days);
    folder.write(QStringLiteral("b.diet"), dietFileLines({{1, 0, QStringLiteral("Z"), 100}}));
}

Statistics::Options options(Statistics::Kind kind)
{
    Statistics::Options o;
    o.kind = kind;
    // In the expected lines, nutrient 15 gives the kJ column and 19 the protein grams; 28 is 0 in
    // every line. For example, a.diet's Monday gives 200 g X = 340 kJ plus 100 g Y = 370 kJ,
    // written 710 and 20,0.
    o.nutrients = {15, 19, 28};
    return o;
}

struct Outcome {
    // The lines of statistik.skv after the run, empty when it could not be read.
    QStringList lines;
    // Unreadable files in the order the run reported them.
    QStringList unreadable;
    // Whether finish() reported success. It stays false when the run never started or was
    // cancelled.
    bool written = false;
};

// A whole run as the command-line tool does it: an unreadable file goes on with what was read.
Outcome runOver(const QString &folder, const Statistics::Options &o, bool goOnAfterUnreadable = true,
                FoodLookup &lookup = foods())
{
    static TextTable texts;
    Outcome out;
    // Every run gets the folder's Computation files, default meal settings and an empty active
    // norm, and the same date text. That date appears in the Sources headings expected below.
    StatisticsRun run({folder, Statistics::ComputationFilesIn(folder), o, catalogue(), texts, MealSettings{},
                       ActiveNorm{}, 2900, lookup, QStringLiteral("2026-12-11")});
    if (!run.start())
        return out;
    // next() is called until Finished. An Unreadable step stops there until the caller either
    // cancels or includes the file.
    for (;;) {
        const auto step = run.next();
        if (step == StatisticsRun::Step::Finished)
            break;
        if (step == StatisticsRun::Step::Unreadable) {
            out.unreadable << run.currentFile();
            if (!goOnAfterUnreadable) {
                // Cancelling returns before finish(), so `written` stays false and the earlier
                // output file is not read.
                run.cancel();
                return out;
            }
            // Includes whatever the file gave before it failed, then the loop goes on with the
            // next step.
            run.includeAnyway();
        }
    }
    out.written = run.finish().ok;
    // Read even when finish() failed. A missing file leaves the lines empty.
    if (auto lines = TextFile::readLines(QDir(folder).filePath(QStringLiteral("statistik.skv"))))
        out.lines = *lines;
    return out;
}

QString titleLine(const QString &start)
{
    // Each of the three nutrient names is followed by ";", so every title and data line ends in a
    // semicolon.
    return start + name(15) + u';' + name(19) + u';' + name(28) + u';';
}

// The same foods, but a lookup that only its own thread may read (as the registers are): a run
// over it reads every file on the caller's thread, one after the other.
class OneThreadLookup : public FoodLookup {
public:
    // Answers from the same shared foods, so runs with and without this lookup differ only in how
    // files are read, never in the data.
    std::optional<FoundFood> FindFood(const QString &code, LookupChain chain) override
    {
        return foods().FindFood(code, chain);
    }
    QString CodeForArticleNumber(const QString &articleNumber) override
    {
        return foods().CodeForArticleNumber(articleNumber);
    }
};

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void numberTexts_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // A decimal comma is used; negative (unknown) values are written as a bare 0 without
        // decimals, while negative zero keeps its decimals. Rounding is to the nearest, so 709.6
        // with no decimals gives 710.
        QTest::newRow("decimal comma") << 12.5f << 1 << QStringLiteral("12,5");
        QTest::newRow("not known") << -1.0f << 1 << QStringLiteral("0");
        QTest::newRow("not known times no grams") << -0.0f << 2 << QStringLiteral("0,00");
        QTest::newRow("no decimals") << 709.6f << 0 << QStringLiteral("710");
        QTest::newRow("decimals filled") << 3.0f << 2 << QStringLiteral("3,00");
    }
    void numberTexts()
    {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(Statistics::NumberText(value, decimals), text);
    }

    void sourceNutrientItems()
    {
        // Item 0 is grams (nutrient 0), and the items map to nutrients unevenly: 1 to 15, 2 to 16,
        // 3 to 19, and 70 to 86. Item 71 lies past the end and gives -1.
        QCOMPARE(Statistics::SourceNutrientOfItem(0), 0);
        QCOMPARE(Statistics::SourceNutrientOfItem(1), 15);
        QCOMPARE(Statistics::SourceNutrientOfItem(2), 16);
        QCOMPARE(Statistics::SourceNutrientOfItem(3), 19);
        QCOMPARE(Statistics::SourceNutrientOfItem(70), 86);
        QCOMPARE(Statistics::SourceNutrientOfItem(71), -1);
    }

    void daySumsOfTwoFiles()
    {
        Folder folder;
        writeTwoFiles(folder);
        const Outcome out = runOver(folder.path(), options(Statistics::Kind::DaySums));
        QVERIFY(out.written);
        // Tisdag, on which nothing is eaten, has no line. b.diet's single eaten day keeps the
        // default name "Dag 2": 100 g Z is 214 kJ and 12,5 g protein.
        const QStringList expected{
            titleLine(QStringLiteral("Identitet;DAG;")), QStringLiteral("a.diet;Måndag;710;20,0;0;"),
            QStringLiteral("a.diet;Onsdag;170;10,0;0;"), QStringLiteral("b.diet;Dag 2;214;12,5;0;")};
        QCOMPARE(out.lines, expected);
    }

    void detailWithOnlyMealSums()
    {
        Folder folder;
        writeTwoFiles(folder);
        Statistics::Options o = options(Statistics::Kind::Detail);
        o.onlyMealSums = true;
        const Outcome out = runOver(folder.path(), o);
        // One line per eaten meal: Monday breakfast is 200 g X at 340 kJ, and Monday dinner is 100
        // g Y at 370 kJ with no protein.
        const QStringList expected{titleLine(QStringLiteral("Identitet;Dag;Måltid;kod;livsmedel;gram;")),
                                   QStringLiteral("a.diet;Måndag;Frukost;Maltidsumma;;;340;20,0;0;"),
                                   QStringLiteral("a.diet;Måndag;Middag;Maltidsumma;;;370;0,0;0;"),
                                   QStringLiteral("a.diet;Onsdag;Lunch;Maltidsumma;;;170;10,0;0;"),
                                   QStringLiteral("b.diet;Dag 2;Frukost;Maltidsumma;;;214;12,5;0;")};
        QCOMPARE(out.lines, expected);
    }

    void detailWithFoodsAndDaySums()
    {
        Folder folder;
        folder.write(QStringLiteral("a.diet"),
                     dietFileLines({{0, 0, QStringLiteral("X"), 200}, {0, 0, QStringLiteral("Z"), 100}}));
        const Outcome out = runOver(folder.path(), options(Statistics::Kind::Detail));
        // The unknown vitamin C of a food row (-1 per 100 g) is written 0.
        const QStringList expected{titleLine(QStringLiteral("Identitet;Dag;Måltid;kod;livsmedel;gram;")),
                                   QStringLiteral("a.diet;Dag 1;Frukost;X;Xfood;200;340;20,0;0;"),
                                   QStringLiteral("a.diet;Dag 1;Frukost;Z;Zfood;100;214;12,5;0;"),
                                   QStringLiteral("a.diet;Dag 1;Frukost;Maltidsumma;;;554;32,5;0;"),
                                   QStringLiteral("a.diet;Dag 1;Dagsumma;;;;554;32,5;0;")};
        QCOMPARE(out.lines, expected);
    }

    // A ";" in a file name, a day name or a free-text row stays inside its cell: every line has
    // the columns of the title line.
    void aSemicolonInANameKeepsEveryValueInItsColumn()
    {
        Folder folder;
        // The first row's code is free text holding a ";"; the lookup has no food for it, so only
        // its cell must stay whole.
        folder.write(QStringLiteral("Anna; vecka 1.diet"),
                     dietFileLines({{0, 0, QStringLiteral("Lunch: soppa; bröd"), 100}, {0, 0, QStringLiteral("X"), 200}}));
        QStringList days{QStringLiteral("Måndag; lunchdag")};
        for (int d = 1; d < 21; ++d)
            days << QStringLiteral("Dag %1").arg(d + 1);
        folder.write(QStringLiteral("Anna; vecka 1.dnamn"), days);
        // Sources is left out here because its lines have their own columns.
        for (auto kind : {Statistics::Kind::Detail, Statistics::Kind::DaySums, Statistics::Kind::DailyAverages}) {
            const Outcome out = runOver(folder.path(), options(kind));
            QVERIFY(out.lines.size() > 1);
            for (const QString &line : out.lines)
                QVERIFY2(line.count(u';') == out.lines[0].count(u';'), qPrintable(line));
            // A ";" in the file name is written as ",", so the name stays one cell.
            QVERIFY2(out.lines[1].startsWith(QStringLiteral("Anna, vecka 1.diet;")), qPrintable(out.lines[1]));
        }
        const Outcome detail = runOver(folder.path(), options(Statistics::Kind::Detail));
        QVERIFY(detail.lines.contains(
            QStringLiteral("Anna, vecka 1.diet;Måndag, lunchdag;Frukost;X;Xfood;200;340;20,0;0;")));
    }

    void dailyAveragesWithTheEnergyDistribution()
    {
        Folder folder;
        writeTwoFiles(folder);
        folder.write(QStringLiteral("w.diet"), dietFileLines({{0, 0, QStringLiteral("W"), 100}}));
        // w.diet is added beside the two files, giving four lines: the title, then a.diet, b.diet
        // and w.diet.
        const Outcome out = runOver(folder.path(), options(Statistics::Kind::DailyAverages));
        QCOMPARE(out.lines.size(), 4);
        QCOMPARE(out.lines[0],
                 titleLine(QStringLiteral("Identitet;DAG;")) +
                     QStringLiteral("OMEGA3 g;OMEGA6 g;PROT%;FETT%;KOLH%;SFA%;MUFA%;PUFA%;ALKO%;N3%;"
                                    "N6%;N6/N3;"));
        // a.diet: two eaten days, 880 kJ and 20 + 10 g protein and 10 g fat in all.
        QCOMPARE(out.lines[1], QStringLiteral("a.diet;;440;15,0;0;0;0;58,0;42,0;0;0;0;0;0;0;0;0;"));
        // Omega-3 = C18:3 + C20:5 = 1.5 g, omega-6 = C18:2 = 2 g, their ratio 1.3.
        QCOMPARE(out.lines[3], QStringLiteral("w.diet;;370;0,0;0;1,5;2,0;0;100,0;0;0;0;0;0;15,0;20,0;1,3;"));
    }

    void sourcesOfTheGramsOverAllFiles()
    {
        Folder folder;
        writeTwoFiles(folder);
        Statistics::Options o = options(Statistics::Kind::Sources);
        // Source nutrient 0 means the grams themselves, and this heading has no line with the date
        // and folder.
        o.sourceNutrient = 0;
        const Outcome out = runOver(folder.path(), o);
        // X from two meals of a.diet is one line; the grams are right-aligned in eight characters.
        const QStringList expected{
            QStringLiteral("gram;gram;Kod;Livsmedel"), QStringLiteral("     300;300;X;Xfood"),
            QStringLiteral("     100;100;Z;Zfood"), QStringLiteral("     100;100;Y;Yfood")};
        QCOMPARE(out.lines, expected);
    }

    void sourcesOfANutrientSummedOverFiles()
    {
        Folder folder;
        writeTwoFiles(folder);
        folder.write(QStringLiteral("c.diet"), dietFileLines({{4, 8, QStringLiteral("Z"), 300}}));
        Statistics::Options o = options(Statistics::Kind::Sources);
        o.sourceNutrient = 19;
        // Z adds up to 100 + 300 g from b.diet and c.diet, giving 50,0 g protein. X gives 30,0
        // from 300 g, and Y gives 0,0.
        const Outcome out = runOver(folder.path(), o);
        // The folder appears in the platform's own separators, and the date comes from the text
        // runOver passes.
        const QString heading = QStringLiteral(";;2026-12-11 Mapp ") +
                                QDir::toNativeSeparators(folder.path()) +
                                QStringLiteral(" Summa 3 registreringar");
        // Z of b.diet and c.diet: 12.5 + 37.5 g protein from 400 g; the largest first.
        const QStringList expected{
            heading, name(19) + QStringLiteral(";gram;Kod;Livsmedel"), QStringLiteral("    50,0;400;Z;Zfood"),
            QStringLiteral("    30,0;300;X;Xfood"), QStringLiteral("     0,0;100;Y;Yfood")};
        QCOMPARE(out.lines, expected);
    }

    void sourcesPerFile()
    {
        Folder folder;
        writeTwoFiles(folder);
        Statistics::Options o = options(Statistics::Kind::Sources);
        o.perFile = true;
        o.sourceNutrient = 19;
        // With a nutrient, the heading is written once. The file name leads each line, and a " ; ;
        // ;" line separates one file from the next.
        QStringList expected{QStringLiteral(";;2026-12-11 Mapp ") + QDir::toNativeSeparators(folder.path()),
                             QStringLiteral("fil;") + name(19) + QStringLiteral(";gram;Kod;Livsmedel"),
                             QStringLiteral("a.diet;    30,0;300;X;Xfood"),
                             QStringLiteral("a.diet;     0,0;100;Y;Yfood"),
                             QStringLiteral(" ; ; ;"),
                             QStringLiteral("b.diet;    12,5;100;Z;Zfood")};
        QCOMPARE(runOver(folder.path(), o).lines, expected);

        o.sourceNutrient = 0;
        // With grams, the title line is repeated before each file's lines instead of a separator.
        expected = QStringList{
            QStringLiteral("filnr;gram;gram;Kod;Livsmedel"), QStringLiteral("a.diet;     300;300;X;Xfood"),
            QStringLiteral("a.diet;     100;100;Y;Yfood"), QStringLiteral("filnr;gram;gram;Kod;Livsmedel"),
            QStringLiteral("b.diet;     100;100;Z;Zfood")};
        QCOMPARE(runOver(folder.path(), o).lines, expected);
    }

    void anEmptyFolderGivesOnlyTitles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        // The ints are cast to Statistics::Kind, and the row names give the kinds they stand for.
        QTest::newRow("day sums") << 1 << QStringList{titleLine(QStringLiteral("Identitet;DAG;"))};
        QTest::newRow("sources of the grams") << 3 << QStringList{QStringLiteral("gram;gram;Kod;Livsmedel")};
    }
    void anEmptyFolderGivesOnlyTitles()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        Folder folder;
        // An earlier run's output is present, and it must be replaced by the title alone.
        folder.write(QStringLiteral("statistik.skv"), {QStringLiteral("a line of an earlier run")});
        Statistics::Options o = options(Statistics::Kind(kind));
        o.sourceNutrient = 0;
        const Outcome out = runOver(folder.path(), o);
        QVERIFY(out.written);
        QCOMPARE(out.lines, expected);
    }

    void anUnreadableFileGoesOnWithWhatWasRead()
    {
        Folder folder;
        writeTwoFiles(folder);
        // Cut off inside day 4: the days before it are read.
        QStringList cut = dietFileLines({{0, 0, QStringLiteral("X"), 100}, {5, 0, QStringLiteral("X"), 100}});
        // Keeps the first 41 lines, ending inside day 4. Its 100 g of X on day 1 still gives
        // c.diet a line of 170 kJ.
        cut = cut.mid(0, 12 + 2 + 9 * 3);
        folder.write(QStringLiteral("c.diet"), cut);
        folder.write(QStringLiteral("d.diet"), {QStringLiteral("no Computation at all")});
        const Outcome out = runOver(folder.path(), options(Statistics::Kind::DaySums));
        QCOMPARE(out.unreadable, (QStringList{QStringLiteral("c.diet"), QStringLiteral("d.diet")}));
        // The title, a.diet's two days, b.diet's day and c.diet's day 1 make five lines; d.diet
        // adds nothing.
        QCOMPARE(out.lines.size(), 5);
        QCOMPARE(out.lines[4], QStringLiteral("c.diet;Dag 1;170;10,0;0;"));
    }

    void noAfterAnUnreadableFileWritesNothing()
    {
        Folder folder;
        writeTwoFiles(folder);
        folder.write(QStringLiteral("a0.diet"), {QStringLiteral("no Computation at all")});
        folder.write(QStringLiteral("statistik.skv"), {QStringLiteral("the earlier run")});
        const Outcome out = runOver(folder.path(), options(Statistics::Kind::DaySums), false);
        QCOMPARE(out.unreadable, QStringList{QStringLiteral("a0.diet")});
        QCOMPARE(*TextFile::readLines(folder.dir.filePath(QStringLiteral("statistik.skv"))),
                 QStringList{QStringLiteral("the earlier run")});
        // Nothing of the run is left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 5);
    }

    void aFileOfTheOldestLayoutIsIncluded()
    {
        Folder folder;
        writeTwoFiles(folder);
        // 50 g of X in the old layout gives half of X's 170 kJ and 10 g, which is 85 and 5,0.
        folder.write(QStringLiteral("c.diet"), oldLayoutLines({{0, 0, QStringLiteral("X"), 50}}));
        const Outcome out = runOver(folder.path(), options(Statistics::Kind::DaySums));
        QVERIFY(out.unreadable.isEmpty());
        QCOMPARE(out.lines.last(), QStringLiteral("c.diet;Dag 1;85;5,0;0;"));
    }

    void aWholeDayFileNamesItsMeal()
    {
        Folder folder;
        // The second argument writes a.diet as a whole-day file. Both files hold 100 g X, which is
        // 170 kJ and 10,0 g protein.
        folder.write(QStringLiteral("a.diet"), dietFileLines({{0, 0, QStringLiteral("X"), 100}}, true));
        folder.write(QStringLiteral("b.diet"), dietFileLines({{0, 0, QStringLiteral("X"), 100}}));
        Statistics::Options o = options(Statistics::Kind::Detail);
        o.onlyMealSums = true;
        const QStringList lines = runOver(folder.path(), o).lines;
        QCOMPARE(lines.value(1), QStringLiteral("a.diet;Dag 1;Hela dagen;Maltidsumma;;;170;10,0;0;"));
        // The next file is not in whole-day mode because the one before it was.
        QCOMPARE(lines.value(2), QStringLiteral("b.diet;Dag 1;Frukost;Maltidsumma;;;170;10,0;0;"));
    }

    // Files read ahead on worker threads give the file that reading them one after the other
    // gives, byte for byte: lines in the order of the file list, each file's lines together, and
    // an unreadable file reported when its turn comes.
    void filesReadOnWorkersGiveTheSameFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("perFile");
        QTest::newRow("detail") << int(Statistics::Kind::Detail) << false;
        QTest::newRow("day sums") << int(Statistics::Kind::DaySums) << false;
        QTest::newRow("daily averages") << int(Statistics::Kind::DailyAverages) << false;
        QTest::newRow("sources") << int(Statistics::Kind::Sources) << false;
        QTest::newRow("sources per file") << int(Statistics::Kind::Sources) << true;
    }
    void filesReadOnWorkersGiveTheSameFile()
    {
        QFETCH(int, kind);
        QFETCH(bool, perFile);
        Folder folder;
        const QStringList codes{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("W")};
        // Twenty-four files, each with 1 to 7 rows taken from f % 7. Files 3 and 14 are whole-day
        // files, files 0, 5, 10, 15 and 20 name a day, and f09 is cut at 30 lines. f19 is not a
        // Computation at all.
        for (int f = 0; f < 24; ++f) {
            QList<DietEntry> rows;
            for (int r = 0; r <= f % 7; ++r)
                rows.append({(f + r) % 5, r % 9, codes[(f + r) % 4], float(10 * f + r + 1)});
            QStringList lines = dietFileLines(rows, f % 11 == 3);
            const QString name = QStringLiteral("f%1").arg(f, 2, 10, QLatin1Char('0'));
            if (f == 9)
                lines = lines.mid(0, 30); // cut short: the rows before the cut count
            if (f == 19)
                lines = {QStringLiteral("no Computation at all")};
            folder.write(name + QStringLiteral(".diet"), lines);
            if (f % 5 == 0)
                folder.write(name + QStringLiteral(".dnamn"), {name + QStringLiteral(" dag 1")});
        }
        Statistics::Options o = options(Statistics::Kind(kind));
        o.perFile = perFile;
        // Only the Sources rows use this nutrient; the other kinds ignore it.
        o.sourceNutrient = 15;
        OneThreadLookup oneThread;
        // The same folder is run twice, once over the single-thread lookup and once over the
        // shared one. The comparison below requires identical lines and the same unreadable files
        // in the same order.
        const Outcome alone = runOver(folder.path(), o, true, oneThread);
        const Outcome ahead = runOver(folder.path(), o);
        QVERIFY(alone.written && ahead.written);
        // f09 is reported unreadable even though its rows before the cut still count.
        QCOMPARE(alone.unreadable, (QStringList{QStringLiteral("f09.diet"), QStringLiteral("f19.diet")}));
        QCOMPARE(ahead.unreadable, alone.unreadable);
        QVERIFY(alone.lines.size() > 5);
        QCOMPARE(ahead.lines, alone.lines);
    }

    void eachFileStartsFromAnEmptyComputation()
    {
        Folder folder;
        // a.diet fills rows that b.diet leaves empty (one after a code no register holds), and
        // names its days; b.diet has neither.
        writeTwoFiles(folder);
        // a.diet is rewritten after writeTwoFiles, so a.dnamn still names its days. On Tisdag an
        // unknown code comes before 100 g of X; it adds nothing, and the day sums 170 kJ.
        folder.write(QStringLiteral("a.diet"), dietFileLines({{0, 0, QStringLiteral("X"), 200},
                                                              {0, 2, QStringLiteral("Y"), 100},
                                                              {1, 1, QStringLiteral("NOPE"), 100},
                                                              {1, 1, QStringLiteral("X"), 100}}));
        const QStringList lines = runOver(folder.path(), options(Statistics::Kind::DaySums)).lines;
        QCOMPARE(lines.filter(QStringLiteral("a.diet")),
                 (QStringList{QStringLiteral("a.diet;Måndag;710;20,0;0;"),
                              QStringLiteral("a.diet;Tisdag;170;10,0;0;")}));
        // b.diet keeps its default day name and only its own 214 kJ. Neither a.diet's day names
        // nor its rows carry over.
        QCOMPARE(lines.filter(QStringLiteral("b.diet")),
                 QStringList{QStringLiteral("b.diet;Dag 2;214;12,5;0;")});
    }
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
