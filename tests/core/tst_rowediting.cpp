/*
 * Tests for the row-editing helpers of one meal: reading typed times into slots, copying a time
 * down the rows, gram and count arithmetic, deleting and inserting rows, undo snapshots, replacing
 * a food code everywhere, unit lists, the recent-food lists, typed codes, free-text rows and the
 * settings file. Each test builds its own Computation, MealRow or RecentFoodLists, so no state
 * passes from one test to the next. The data-driven tests pair a _data function, which fills a
 * table of rows, with a test of the same name that fetches each row and compares.
 */
#include "calc/Computation.h"
#include "calc/RowEditing.h"
#include "calc/TimeSlot.h"
#include "food/FoodPairList.h"
#include "norms/SettingsFile.h"
#include "support/FakeFoodLookup.h"
#include "support/TestSupport.h"

#include <QTest>
#include <memory>

using namespace RowEditing;

class TestRowEditing : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a typed time with the slot TimeToSlot must give. The ordinary rows fit slot =
    // hour × 4 + minutes / 15: "7:45" gives 28 + 3 = 31 and "8,5" reads as 8:50, giving 32 + 3 =
    // 35. Colon, comma and point are all accepted as the separator.
    void timeToSlot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slot");
        QTest::newRow("colon") << "7:45" << 31;
        QTest::newRow("comma") << "7,45" << 31;
        QTest::newRow("point") << "7.45" << 31;
        QTest::newRow("whole hour") << "12" << 48;
        // An hour past 24 is expected in slot 0.
        QTest::newRow("past midnight") << "25:10" << 0;
        // Empty, letter and negative texts all give 96, the same slot a row with no time shows in
        // the copy-down test below.
        QTest::newRow("empty") << "" << 96;
        QTest::newRow("leading blanks") << "  8,30" << 34;
        QTest::newRow("one decimal is tens of minutes") << "8,5" << 35;
        QTest::newRow("14.59") << "14.59" << 59;
        // Sixty minutes do not carry into the next hour: "9.60" is expected in slot 36, the same
        // as 9:00.
        QTest::newRow("60 minutes") << "9.60" << 36;
        QTest::newRow("letters") << "kl 8" << 96;
        QTest::newRow("negative") << "-3" << 96;
    }
    void timeToSlot()
    {
        QFETCH(QString, text);
        QFETCH(int, slot);
        QCOMPARE(TimeToSlot(text), slot);
    }

    void timeIsCopiedDownFromTheEditedRow()
    {
        auto c = std::make_unique<Computation>();
        MealRows &rows = c->currentMeal();
        // Setting row 3's time must fill that row and every row below it with the text and its
        // slot.
        SetTimeFrom(rows, 3, QStringLiteral("8,30"));
        // The row above the edited one keeps slot 96 and an empty text, so the copy goes only
        // downward.
        QCOMPARE(rows[2].timeSlot, 96);
        QVERIFY(rows[2].timeText.isEmpty());
        // Rows 3, 4 and 199 cover the edited row, the next one and the last one, so the copy
        // reaches the end of the meal.
        for (int r : {3, 4, 199}) {
            QCOMPARE(rows[r].timeText.toString(), QStringLiteral("8,30"));
            QCOMPARE(rows[r].timeSlot, 34);
        }
    }

    void countTimesPortion()
    {
        MealRow row;
        // The sixth argument of makeFood is the portion size: the row starts at 120 g, one
        // portion.
        FillRowFromFood(row, makeFood(QStringLiteral("1"), QStringLiteral("Bröd"), 8, 3, 45, 120));
        QCOMPARE(row.grams, 120.0f);
        // SetCount multiplies the portion by the count: 2.5 × 120 = 300 g.
        SetCount(row, 2.5f);
        QCOMPARE(row.grams, 300.0f);
        // With no portion size the count has nothing to multiply, and grams become 0 whatever the
        // count.
        row.portionGrams = 0;
        SetCount(row, 3);
        QCOMPARE(row.grams, 0.0f);
    }

    void gramStep()
    {
        MealRow row;
        row.portionGrams = 120;
        // The step is a tenth of the portion, 120 → 12 g.
        QCOMPARE(GramStep(row), 12.0f);
        // A portion of 0.3 g would give a step of 0.03 g; the test expects 10 g instead.
        row.portionGrams = 0.3f;
        QCOMPARE(GramStep(row), 10.0f);
    }

    void deletingRow199OfAFullMealEmptiesIt()
    {
        auto c = std::make_unique<Computation>();
        MealRows &rows = c->currentMeal();
        // Rows 1 to 199 each get a food whose code is its row number, so a shifted row can be told
        // by its code.
        for (int r = 1; r <= 199; ++r)
            FillRowFromFood(rows[r], makeFood(QString::number(r), QStringLiteral("F%1").arg(r), 1, 1, 1));
        // With every row from 1 to 199 taken, FirstFreeRow is expected to return 199.
        QCOMPARE(FirstFreeRow(rows), 199);
        // Deleting the last row empties it and leaves the row above as it was.
        DeleteRow(rows, 199);
        QVERIFY(rows[199].isEmpty());
        QCOMPARE(rows[198].code.toString(), QStringLiteral("198"));
        // Deleting row 1 moves each row below up by one: row 1 now holds code 2, row 197 holds
        // 198, and row 198, the old home of the emptied 199, is empty.
        DeleteRow(rows, 1);
        QCOMPARE(rows[1].code.toString(), QStringLiteral("2"));
        QCOMPARE(rows[197].code.toString(), QStringLiteral("198"));
        QVERIFY(rows[198].isEmpty());
        QCOMPARE(FirstFreeRow(rows), 198);
    }

    void insertMovesRowsDownAndDropsRow199()
    {
        auto c = std::make_unique<Computation>();
        MealRows &rows = c->currentMeal();
        for (int r = 1; r <= 199; ++r)
            FillRowFromFood(rows[r], makeFood(QString::number(r), QStringLiteral("F%1").arg(r), 1, 1, 1));
        // Inserting at row 5 returns 5 as the row to fill and shifts rows 5 onward down by one.
        QCOMPARE(PrepareTargetRow(rows, 5, true), 5);
        QCOMPARE(rows[6].code.toString(), QStringLiteral("5"));
        // The shift pushes row 198 into 199, so the food that was in row 199 is dropped.
        QCOMPARE(rows[199].code.toString(), QStringLiteral("198"));
        // Without insert mode and no row given, the full meal is expected to hand back row 199.
        QCOMPARE(PrepareTargetRow(rows, 0, false), 199);
    }

    void undoTwiceRedoes()
    {
        auto c = std::make_unique<Computation>();
        FillRowFromFood(c->row(0, 0, 1),
                        makeFood(QStringLiteral("1"), QStringLiteral("Bröd"), 8, 3, 45, 120));
        // The snapshot holds the 120 g row before the edit to 300 g.
        TakeUndoSnapshot(*c);
        c->row(0, 0, 1).grams = 300;
        // The first swap restores the snapshot and keeps the current state in its place, so a
        // second swap brings 300 g back; undo pressed twice acts as redo.
        SwapUndoSnapshot(*c);
        QCOMPARE(c->row(0, 0, 1).grams, 120.0f);
        SwapUndoSnapshot(*c);
        QCOMPARE(c->row(0, 0, 1).grams, 300.0f);
    }

    void replaceCodeEverywhere()
    {
        auto c = std::make_unique<Computation>();
        FillRowFromFood(c->row(0, 0, 1),
                        makeFood(QStringLiteral("ORANGE"), QStringLiteral("Apelsin"), 1, 0, 9));
        FillRowFromFood(c->row(3, 5, 7),
                        makeFood(QStringLiteral("ORANGE"), QStringLiteral("Apelsin"), 1, 0, 9));
        FillRowFromFood(c->row(3, 5, 8),
                        makeFood(QStringLiteral("ORANGE2"), QStringLiteral("Apelsin"), 1, 0, 9));
        // Two rows in different meals hold "ORANGE" exactly, and the return value counts them.
        QCOMPARE(ReplaceCodeEverywhere(*c, QStringLiteral("ORANGE"), QStringLiteral("APPLE")), 2);
        QCOMPARE(c->row(3, 5, 7).code.toString(), QStringLiteral("APPLE"));
        // "ORANGE2" only begins with the searched code, and the test expects it left alone, so
        // codes are matched whole.
        QCOMPARE(c->row(3, 5, 8).code.toString(), QStringLiteral("ORANGE2"));
        // Only the code is replaced; the row keeps its food name.
        QCOMPARE(c->row(3, 5, 7).name.toString(), QStringLiteral("Apelsin"));
    }

    void unitListOfADecilitreUnit()
    {
        MealRow row;
        FoodRecord f = makeFood(QStringLiteral("1"), QStringLiteral("Mjöl"), 10, 1, 70);
        // The food's first unit is decilitres of 60 g, and 12 % of it is waste.
        f.unitNames[0] = QStringLiteral("dl");
        f.unitGrams[0] = 60;
        f.wastePercent = 12;
        FillRowFromFood(row, f);
        const QStringList list = UnitListEntries(row);
        // The list starts with the food's name, then the weight per unit: 60 g/dl, and from it 9 g
        // per tablespoon and 3 g per teaspoon, as 1 msk is 0.15 dl and 1 tsk is 0.05 dl. Then come
        // the waste percentage and a note on the edible part.
        QCOMPARE(list, (QStringList{QStringLiteral("Mjöl"), QStringLiteral(" 60 g/dl"),
                                    QStringLiteral("  9 g/msk"), QStringLiteral("  3 g/tsk"),
                                    QStringLiteral(" 12 % avfall"), QStringLiteral("Vikt avser ätlig del")}));
        // Passing true asks for the other spelling of the tablespoon, "spsk", in the same place.
        QCOMPARE(UnitListEntries(row, true).at(2), QStringLiteral("  9 g/spsk"));
        // The name line and the waste line are not units, and ApplyUnitEntry rejects them by
        // returning false.
        QVERIFY(!ApplyUnitEntry(row, list.at(0)));
        QVERIFY(!ApplyUnitEntry(row, list.at(4)));
        // Choosing the tablespoon line sets the row's unit, makes 9 g the portion and sets the row
        // to one portion, 9 g.
        QVERIFY(ApplyUnitEntry(row, list.at(2)));
        QCOMPARE(row.unitText.toString(), QStringLiteral("msk"));
        QCOMPARE(row.portionGrams, 9.0f);
        QCOMPARE(row.grams, 9.0f);
    }

    void recentListsKeepForty()
    {
        RecentFoodLists recent;
        // Forty-five distinct names go to meal type 4, which the counts below show lands in the
        // snacks list as well as the all list.
        for (int i = 0; i < 45; ++i)
            RememberRecentFood(recent, 4, QStringLiteral("Mat %1").arg(i, 2, 10, QChar(u'0')),
                               QStringLiteral("Mat{%1}100@g").arg(i));
        // Both lists keep the newest 40, and the breakfast list, never chosen, stays empty.
        QCOMPARE(recent.all.count(), 40);
        QCOMPARE(recent.snacks.count(), 40);
        QCOMPARE(recent.breakfast.count(), 0);
        // The first five, numbers 0 to 4, are the ones dropped, so the oldest kept twin is number
        // 5.
        QCOMPARE(recent.snacks.twins.at(0), QStringLiteral("Mat{5}100@g"));
        // Remembering a name already in the list does not add it again, and the count stays at 40.
        RememberRecentFood(recent, 4, QStringLiteral("Mat 44"), QStringLiteral("x"));
        QCOMPARE(recent.all.count(), 40);
    }

    // The meal-type lists an opened file fills can hold thousands of names; choosing a food
    // costs each list one name, not all but the last 40.
    void aLongListLosesOneNamePerFoodChosen()
    {
        RecentFoodLists recent;
        // A breakfast list far longer than 40 is built by addSorted alone, as an opened file would
        // fill it.
        for (int i = 0; i < 2054; ++i)
            recent.breakfast.addSorted(QStringLiteral("Mat %1").arg(i, 4, 10, QChar(u'0')),
                                       QStringLiteral("Mat{%1}100@g").arg(i));
        // Ägg, chosen for breakfast, pushes out the oldest name ("Mat 0000") and is added at the
        // end, so the count stays at 2054.
        RememberRecentFood(recent, 0, QStringLiteral("Ägg"), QStringLiteral("Ägg{9}1@st"));
        QCOMPARE(recent.breakfast.count(), 2054);
        QCOMPARE(recent.breakfast.shown.first(), QStringLiteral("Mat 0001"));
        QCOMPARE(recent.breakfast.twins.last(), QStringLiteral("Ägg{9}1@st"));
        // Ost, chosen for lunch, still costs the breakfast list one name, while lunch gets its
        // first entry.
        RememberRecentFood(recent, 1, QStringLiteral("Ost"), QStringLiteral("Ost{8}1@st"));
        QCOMPARE(recent.breakfast.count(), 2053);
        QCOMPARE(recent.lunch.count(), 1);
    }

    void nationalCodeForm()
    {
        // A two-digit code gets an underscore after its first digit; letters are upper-cased.
        QCOMPARE(NationalCodeForm(QStringLiteral("12")), QStringLiteral("1_2"));
        QCOMPARE(NationalCodeForm(QStringLiteral("ab3")), QStringLiteral("AB3"));
    }

    void typedCodesAreTriedPlainThenInTheOlderForm()
    {
        // TypedCodeCandidates gives the typed code first and the national form second, and only
        // when the two differ.
        QCOMPARE(TypedCodeCandidates(QStringLiteral("123")), QStringList({"123", "1_23"}));
        // The outer blanks are trimmed before the candidates are made, and "5" has no second form.
        QCOMPARE(TypedCodeCandidates(QStringLiteral(" 5 ")), QStringList{"5"});
        QCOMPARE(TypedCodeCandidates(QStringLiteral("AB3")), QStringList{"AB3"});
        QCOMPARE(TypedCodeCandidates(QStringLiteral("ab3")), QStringList({"ab3", "AB3"}));
        // A code of blanks only leaves nothing to try and gives an empty list.
        QCOMPARE(TypedCodeCandidates(QStringLiteral("  ")), QStringList{});
    }

    void aFreeTextIsToldByTheKeptCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("freeText");
        QTest::newRow("short") << QStringLiteral("Kl 8: frukost") << true;
        QTest::newRow("no colon") << QStringLiteral("frukost") << false;
        // A colon at position 81 still counts, and one at position 82 does not, so the limit is 81
        // kept characters.
        QTest::newRow("colon as the 81st") << QString(80, u'a') + u':' << true;
        QTest::newRow("colon as the 82nd") << QString(81, u'a') + u':' << false;
        // "≥" is kept as ">=", two characters of the 81.
        QTest::newRow("widened before the colon") << QStringLiteral("≥") + QString(79, u'a') + u':' << false;
    }

    void aFreeTextIsToldByTheKeptCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(bool, freeText);
        QCOMPARE(IsFreeText(typed), freeText);
        // The same rule as a row read back from a file.
        MealRow row;
        // SetTextRow must store the row so that its own isFreeText check gives the same answer as
        // IsFreeText on the typed text.
        SetTextRow(row, typed);
        QCOMPARE(row.isFreeText(), freeText);
    }

    void settingsFileRoundTrip()
    {
        TemporaryProgramFolder folder;
        const QString path = folder.filePath(SettingsFile::fileName());
        // Fifteen cells, written as they are and read back unchanged, including an empty cell and
        // decimals with both comma and point.
        QStringList cells{"50", "50", "50", "0", "0", "0", "0", "0", "0", "12,5", "12.5", "", "1", "2", "3"};
        QVERIFY(SettingsFile::write(path, cells).ok);
        auto read = SettingsFile::read(path);
        QVERIFY(read.ok());
        QCOMPARE(*read, cells);
        MealSettings s;
        SettingsFile::apply(s, *read);
        // A meal share of "50" is applied as 0.5, while its text is kept as typed.
        QCOMPARE(s.MealShares[0], 0.5f);
        QCOMPARE(s.MealShareTexts[0], QStringLiteral("50"));
        // "12,5" and "12.5" both give 12.5, and the empty cell gives 0.
        QCOMPARE(s.IdealEnergyDistribution[0], 12.5f);
        QCOMPARE(s.IdealEnergyDistribution[1], 12.5f);
        QCOMPARE(s.IdealEnergyDistribution[2], 0.0f);
        // Reading a file that is not in the folder must report failure.
        QVERIFY(!SettingsFile::read(folder.filePath(QStringLiteral("missing.para"))).ok());
    }

    // A line the file lacks, or one holding no number, keeps its default; an empty line is a
    // cleared cell.
    void aShortOrDamagedSettingsFileKeepsTheDefaults_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("cells");
        // The fifteen cells a read is expected to return when the file gives no usable value for
        // them.
        const QStringList defaults{"25", "30", "30", "15", "0",    "0",   "0", "0",
                                   "0",  "15", "30", "55", "12.5", "7.5", "10"};
        QStringList oneLine = defaults;
        oneLine[0] = QStringLiteral("10");
        QTest::newRow("one line") << QStringList{"10"} << oneLine;
        QStringList nineLines = defaults;
        nineLines[0] = QStringLiteral("40");
        QTest::newRow("only the meal shares")
            << QStringList{"40", "30", "30", "15", "0", "0", "0", "0", "0"} << nineLines;
        // A line of control and non-ASCII bytes, and one of symbols, hold no number, so cells 0
        // and 11 keep their defaults; the other lines already equal the defaults.
        QTest::newRow("damaged lines")
            << QStringList{"\x01\x7f\xc3", "30", "30",  "15",   "0",   "0", "0", "0", "0",
                           "15",           "30", "¤#!", "12.5", "7.5", "10"}
            << defaults;
        QStringList cleared = defaults;
        // The empty fourth line clears that cell instead of keeping the default of 15.
        cleared[3] = QString();
        // The tenth line is kept as read, leading blank included, because it begins with a blank
        // before a number.
        cleared[9] = QStringLiteral(" 14,5");
        QTest::newRow("cleared cell, blank before a number")
            << QStringList{"25", "30", "30", "", "0", "0", "0", "0", "0", " 14,5"} << cleared;
    }

    void aShortOrDamagedSettingsFileKeepsTheDefaults()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, cells);
        TemporaryProgramFolder folder;
        // The lines are written directly, without SettingsFile::write, so the test sees how read
        // handles files it did not produce.
        folder.writeText(SettingsFile::fileName(), lines);
        const auto read = SettingsFile::read(folder.filePath(SettingsFile::fileName()));
        QVERIFY(read.ok());
        QCOMPARE(*read, cells);
    }
};

// Runs the test class without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestRowEditing)
#include "tst_rowediting.moc"
