/*
 * Tests the food lists kept beside a Computation: copying and pasting a meal or a day, the recent
 * foods per meal, the favourites, and the list of earlier Computation files stored in a folder.
 * The helpers fill and codeAt set and read one row of ProgramState's Computation by day, meal and
 * row. Started with --program, the same executable runs as a helper program instead of the tests.
 * One test starts two such copies, each of which loads, changes and stores the lists, and then
 * checks that the stored files hold both programs' changes.
 */
#include "app/ProgramState.h"
#include "base/TextFile.h"
#include "calc/RowEditing.h"
#include "files/FoodLists.h"

#include "files/ComputationFiles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

void fill(ProgramState &s, int day, int meal, int row, const QString &code)
{
    // Rows of a meal are numbered from 1. fill gives a row a code, a name built from that code and
    // 100 grams, which is all the paste tests look at.
    MealRow &r = s.computation->row(day, meal, row);
    r.code.assign(code);
    r.name.assign(QStringLiteral("Mat ") + code);
    r.grams = 100;
}

QString codeAt(const ProgramState &s, int day, int meal, int row)
{
    return s.computation->row(day, meal, row).code.toString();
}

// Builds the twin string kept beside each shown name; for example, Gröt gives Gröt{gröt}100@g.
QString twinOf(const QString &name)
{
    return name + QStringLiteral("{") + name.toLower() + QStringLiteral("}100@g");
}

// main checks argv[1] against this to run runProgram instead of the tests.
const char *const kProgramMode = "--program";

// One program's use of the lists: reads them at its start, adds a favourite and opens a
// Computation, removes a favourite, says "started", and stores the lists when told to close
// (a line on its input).
int runProgram(const QString &folder, const QString &added, const QString &removed, const QString &opened)
{
    ProgramState s;
    FoodLists::LoadLists(s.files, s.recent, folder);
    FoodLists::AddFavourite(s.files, added, twinOf(added));
    // A name not in the list has index -1, so the second helper, given an empty name, removes
    // nothing.
    if (const qsizetype at = s.files.favourites.shown.indexOf(removed); at >= 0)
        FoodLists::RemoveFavourite(s.files, int(at));
    ComputationFiles::RememberEarlier(s.files, opened);
    // stdout is a pipe to the test and would otherwise stay buffered, leaving the test waiting for
    // started until its deadline.
    std::fputs("started\n", stdout);
    std::fflush(stdout);
    std::string line;
    // Blocks until the test writes a line or closes the helper's input, so the lists are stored
    // only when the test chooses.
    std::getline(std::cin, line);
    const QStringList faults = FoodLists::StoreLists(s.files, folder);
    // Exit code 2 tells the test that StoreLists reported at least one file it could not write.
    return faults.isEmpty() ? 0 : 2;
}

} // namespace

class TestFoodLists : public QObject {
    Q_OBJECT
private slots:
    void aPastedMealFollowsTheLastFilledRowAndKeepsTheRowsAfterAGap()
    {
        ProgramState s;
        for (int r = 1; r <= 3; ++r)
            fill(s, 0, 0, r, QStringLiteral("10%1").arg(r));
        // Nothing has been copied yet, so PasteMeal reports false.
        QVERIFY(!FoodLists::PasteMeal(*s.computation, s.files));
        FoodLists::CopyMeal(*s.computation, s.files);
        s.computation->CurrentMeal = 1;
        fill(s, 0, 1, 1, QStringLiteral("201"));
        fill(s, 0, 1, 2, QStringLiteral("202"));
        fill(s, 0, 1, 7, QStringLiteral("207")); // after a gap: kept
        // The three copied rows go after row 7, the last filled row, into rows 8 to 10. The empty
        // row 3 stays empty (an empty row reads as code 0), and row 11 is left as it was.
        QVERIFY(FoodLists::PasteMeal(*s.computation, s.files));
        QCOMPARE(codeAt(s, 0, 1, 2), QStringLiteral("202"));
        QCOMPARE(codeAt(s, 0, 1, 3), QStringLiteral("0"));
        QCOMPARE(codeAt(s, 0, 1, 7), QStringLiteral("207"));
        QCOMPARE(codeAt(s, 0, 1, 8), QStringLiteral("101"));
        QCOMPARE(codeAt(s, 0, 1, 10), QStringLiteral("103"));
        QCOMPARE(codeAt(s, 0, 1, 11), QStringLiteral("0"));
        // PasteMeal marks the Computation as changed.
        QVERIFY(s.files.ComputationChanged);
        // The undo snapshot holds the meal as it was.
        QCOMPARE(s.computation->UndoSnapshot[0][1][8].code.toString(), QStringLiteral("0"));
    }

    void pastingIntoAFullMealOverwritesTheLastRow()
    {
        ProgramState s;
        fill(s, 0, 0, 1, QStringLiteral("101"));
        FoodLists::CopyMeal(*s.computation, s.files);
        s.computation->CurrentMeal = 2;
        // With rows 1 to 199 filled, there is no free row after the last filled one.
        for (int r = 1; r <= 199; ++r)
            fill(s, 0, 2, r, QStringLiteral("9"));
        // The single copied row then overwrites row 199, the last one, while row 198 keeps its own
        // food.
        FoodLists::PasteMeal(*s.computation, s.files);
        QCOMPARE(codeAt(s, 0, 2, 198), QStringLiteral("9"));
        QCOMPARE(codeAt(s, 0, 2, 199), QStringLiteral("101"));
    }

    void aDayIsCopiedWhole()
    {
        ProgramState s;
        fill(s, 0, 0, 1, QStringLiteral("101"));
        fill(s, 0, 8, 4, QStringLiteral("108"));
        // The day clipboard starts empty.
        QVERIFY(!s.files.DayClipboardFull);
        FoodLists::CopyDay(*s.computation, s.files);
        s.computation->CurrentDay = 5;
        fill(s, 5, 3, 1, QStringLiteral("555"));
        // PasteDay replaces the whole current day: row 1 of meal 3, which only day 5 had, is
        // cleared, while day 0 keeps its rows.
        FoodLists::PasteDay(*s.computation, s.files);
        QCOMPARE(codeAt(s, 5, 0, 1), QStringLiteral("101"));
        QCOMPARE(codeAt(s, 5, 8, 4), QStringLiteral("108"));
        QCOMPARE(codeAt(s, 5, 3, 1), QStringLiteral("0"));
        QCOMPARE(codeAt(s, 0, 0, 1), QStringLiteral("101"));
    }

    void recentFoodsKeepTheLast40ByName()
    {
        ProgramState s;
        s.computation->CurrentMeal = 1;
        // Adds 41 distinct names, Mat 00 to Mat 40. The list keeps 40, so Mat 00 falls out.
        for (int i = 0; i < 41; ++i) {
            const QString name = QStringLiteral("Mat %1").arg(i, 2, 10, QLatin1Char('0'));
            RowEditing::RememberRecentFood(s.recent, s.computation->CurrentMeal, name, twinOf(name));
        }
        // Mat 05 is already in the list, so remembering it again adds no 41st entry. The count
        // stays 40 and Mat 01 heads the list.
        RowEditing::RememberRecentFood(s.recent, s.computation->CurrentMeal, QStringLiteral("Mat 05"),
                                       twinOf(QStringLiteral("Mat 05")));
        QCOMPARE(s.recent.all.count(), 40);
        QCOMPARE(s.recent.all.shown.first(), QStringLiteral("Mat 01"));
        // Meal 1 has its own list, lunch, which fills in the same way. The breakfast list, which
        // belongs to another meal, stays empty.
        QCOMPARE(s.recent.lunch.count(), 40);
        QCOMPARE(s.recent.all.twins.first(), twinOf(QStringLiteral("Mat 01")));
        QVERIFY(s.recent.breakfast.shown.isEmpty());
    }

    void favouritesAreKeptOnceAndSurviveARestart()
    {
        QTemporaryDir dir;
        ProgramState s;
        QVERIFY(FoodLists::AddFavourite(s.files, QStringLiteral("Äpple"), twinOf(QStringLiteral("Äpple"))));
        QVERIFY(FoodLists::AddFavourite(s.files, QStringLiteral("Banan"), twinOf(QStringLiteral("Banan"))));
        // A second Banan is refused, and the shown list is ordered by name with Äpple after Banan.
        QVERIFY(!FoodLists::AddFavourite(s.files, QStringLiteral("Banan"), twinOf(QStringLiteral("Banan"))));
        QCOMPARE(s.files.favourites.shown, (QStringList{"Banan", "Äpple"}));
        s.files.EarlierComputations = {QStringLiteral("/a/b.diet")};
        // Storing, then loading into another ProgramState, must give back the favourites, their
        // twins and the earlier Computations unchanged.
        FoodLists::StoreLists(s.files, dir.path());

        ProgramState again;
        FoodLists::LoadLists(again.files, again.recent, dir.path());
        QCOMPARE(again.files.favourites.shown, s.files.favourites.shown);
        QCOMPARE(again.files.favourites.twins, s.files.favourites.twins);
        QCOMPARE(again.files.EarlierComputations, QStringList{"/a/b.diet"});

        // Removing the last favourite sticks.
        FoodLists::RemoveFavourite(again.files, 0);
        // With both removed, an empty favourites list is stored and reads back as empty rather
        // than leaving the old entries.
        FoodLists::RemoveFavourite(again.files, 0);
        QVERIFY(FoodLists::StoreLists(again.files, dir.path()).isEmpty());
        ProgramState third;
        FoodLists::LoadLists(third.files, third.recent, dir.path());
        QCOMPARE(third.files.favourites.count(), 0);
    }

    // A path with letters outside Windows-1252 comes back exactly, and lists that cannot be
    // written are named in the messages instead of being dropped without a word.
    void theListsKeepEveryPathOrSayWhy()
    {
        QTemporaryDir dir;
        ProgramState s;
        const QString odd = dir.filePath(QStringLiteral("wörk å/łódź €.diet"));
        const QString plain = dir.filePath(QStringLiteral("wörk å/kund.diet"));
        s.files.EarlierComputations = {odd, plain};
        QVERIFY(FoodLists::AddFavourite(s.files, QStringLiteral("Banan"), twinOf(QStringLiteral("Banan"))));
        QVERIFY(FoodLists::StoreLists(s.files, dir.path()).isEmpty());
        ProgramState again;
        FoodLists::LoadLists(again.files, again.recent, dir.path());
        QCOMPARE(again.files.EarlierComputations, (QStringList{odd, plain}));

        // Files that cannot be replaced (here folders of their names, which stops also a user
        // who may write anywhere).
        QFile::remove(dir.filePath(QStringLiteral("favoriter.txt")));
        QFile::remove(dir.filePath(QStringLiteral("senasteFiler.txt")));
        // The files written just before are removed first, so these mkdir calls can succeed.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("favoriter.txt")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("senasteFiler.txt")));
        const QStringList faults = FoodLists::StoreLists(s.files, dir.path());
        // There is one message per list, favourites first, and each names its file.
        QCOMPARE(faults.size(), 2);
        QVERIFY2(faults[0].contains(QStringLiteral("favoriter.txt")), qPrintable(faults[0]));
        QVERIFY2(faults[1].contains(QStringLiteral("senasteFiler.txt")), qPrintable(faults[1]));
    }

    void theListsAreReadFromTheProgramFolder()
    {
        QTemporaryDir dir;
        // senaste.txt holds the recent foods as pairs of lines, a name followed by its twin.
        TextFile::writeLines(dir.filePath(QStringLiteral("senaste.txt")), {"Gröt", "Gröt{12}250@port", "Te"});
        QStringList earlier;
        for (int i = 0; i < 60; ++i)
            earlier << QStringLiteral("/f%1.diet").arg(i);
        // The earlier Computations are read from senastefiler.txt, a lower-case name.
        TextFile::writeLines(dir.filePath(QStringLiteral("senastefiler.txt")), earlier);
        ProgramState s;
        FoodLists::LoadLists(s.files, s.recent, dir.path());
        QCOMPARE(s.recent.all.shown, QStringList{"Gröt"}); // the unpaired last line is dropped
        // All 60 earlier paths are read, but the stored file holds 51 lines, so the list is cut
        // when it is stored.
        QCOMPARE(s.files.EarlierComputations.size(), 60);
        FoodLists::StoreLists(s.files, dir.path());
        QCOMPARE(TextFile::readLines(dir.filePath(QStringLiteral("senastefiler.txt")))->size(), 51);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("senasteFiler.txt"))));
    }

    // Two programs on one user's data, each with its own changes to the lists: whichever closes
    // last, both programs' additions and removals are in the files.
    void listsOfTwoProgramsAreMergedAtClosing_data()
    {
        QTest::addColumn<bool>("firstClosesFirst");
        QTest::newRow("first closes first") << true;
        QTest::newRow("second closes first") << false;
    }
    void listsOfTwoProgramsAreMergedAtClosing()
    {
        QFETCH(bool, firstClosesFirst);
        QTemporaryDir dir;
        const QString folder = dir.path();
        // Both helpers start from these two favourites and one earlier Computation.
        QVERIFY(TextFile::writeLines(QDir(folder).filePath(QStringLiteral("favoriter.txt")),
                                     {QStringLiteral("Gröt"), twinOf(QStringLiteral("Gröt")), QStringLiteral("Ost"),
                                      twinOf(QStringLiteral("Ost"))}));
        QVERIFY(TextFile::writeLines(QDir(folder).filePath(QStringLiteral("senasteFiler.txt")),
                                     {QStringLiteral("/data/gammal.diet")}));
        // The helpers are this same executable in --program mode. The first adds Äpple, removes
        // Gröt and opens anna.diet; the second adds Banan, removes nothing and opens bo.diet.
        QProcess programs[2];
        const QStringList args[2] = {
            {QString::fromLatin1(kProgramMode), folder, QStringLiteral("Äpple"), QStringLiteral("Gröt"),
             QStringLiteral("/data/anna.diet")},
            {QString::fromLatin1(kProgramMode), folder, QStringLiteral("Banan"), QString(),
             QStringLiteral("/data/bo.diet")}};
        for (int i = 0; i < 2; ++i) {
            // The helpers' errors go to the test's own error output, while their standard output
            // is read for the started line.
            programs[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            programs[i].start(QCoreApplication::applicationFilePath(), args[i]);
            QVERIFY(programs[i].waitForStarted());
            // Each helper must report started before the next one starts, so both have loaded the
            // original files and made their changes before either stores. Waiting is capped at 60
            // seconds.
            const QDeadlineTimer deadline(60 * 1000);
            while (!programs[i].canReadLine() && !deadline.hasExpired())
                programs[i].waitForReadyRead(100);
            QCOMPARE(programs[i].readLine().trimmed(), QByteArray("started"));
        }
        // order gives which helper receives the close line first. Each helper is waited for before
        // the next, so the second one stores over files the first has already written.
        const int order[2] = {firstClosesFirst ? 0 : 1, firstClosesFirst ? 1 : 0};
        for (int i : order) {
            programs[i].write("close\n");
            programs[i].closeWriteChannel();
            QVERIFY(programs[i].waitForFinished(60 * 1000));
            QCOMPARE(programs[i].exitCode(), 0);
        }

        ProgramState after;
        // LoadLists returns its messages, and none are expected. The favourites show Gröt removed
        // by the first helper and Äpple and Banan added by the two, whatever the closing order.
        QVERIFY(FoodLists::LoadLists(after.files, after.recent, folder).isEmpty());
        QCOMPARE(after.files.favourites.shown,
                 (QStringList{QStringLiteral("Banan"), QStringLiteral("Ost"), QStringLiteral("Äpple")}));
        QCOMPARE(after.files.favourites.twins.value(2), twinOf(QStringLiteral("Äpple")));
        // The one closing last has its Computation first; nothing of the other is lost.
        const QString last = firstClosesFirst ? QStringLiteral("/data/bo.diet") : QStringLiteral("/data/anna.diet");
        const QString other = firstClosesFirst ? QStringLiteral("/data/anna.diet") : QStringLiteral("/data/bo.diet");
        QCOMPARE(after.files.EarlierComputations, (QStringList{last, other, QStringLiteral("/data/gammal.diet")}));
    }

};

int main(int argc, char *argv[])
{
    // The QCoreApplication is made first because the merge test needs applicationFilePath to start
    // the helpers.
    QCoreApplication app(argc, argv);
    // Exactly six arguments with --program first make this run a helper. The folder and
    // Computation path are decoded as local 8-bit, the food names as UTF-8.
    if (argc == 6 && qstrcmp(argv[1], kProgramMode) == 0)
        return runProgram(QString::fromLocal8Bit(argv[2]), QString::fromUtf8(argv[3]), QString::fromUtf8(argv[4]),
                          QString::fromLocal8Bit(argv[5]));
    TestFoodLists test;
    // Without the helper arguments, the test object runs with the usual QTest command line.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_foodlists.moc"
