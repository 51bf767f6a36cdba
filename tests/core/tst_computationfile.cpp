#include "app/ProgramState.h"
#include "base/TextCodec.h"
#include "base/TextFile.h"
#include "calc/Recalculate.h"
#include "calc/RowEditing.h"
#include "calc/TimeSlot.h"
#include "files/ComputationFile.h"
#include "files/ComputationFiles.h"
#include "food/SwedishOrder.h"
#include "support/FakeFoodLookup.h"

#include <QFile>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

FoodRecord nationalMilk()
{
    FoodRecord f = makeFood(QStringLiteral("101"), QStringLiteral("Mjölk fett 3%"), 3.4f, 3.0f, 4.8f, 200,
                            QStringLiteral("glas"));
    f.unitNames = {QStringLiteral("dl"), QStringLiteral("msk"), QString(), QString()};
    f.unitGrams = {100, 15, 0, 0};
    f.kgPrice = 12.5f;
    return f;
}

// A program state with a few foods in the registers.
struct Fixture {
    FakeFoodLookup foods;
    ProgramState state;
    QTemporaryDir dir;

    Fixture()
    {
        foods.add(FoodRegister::Brasol100, nationalMilk());
        foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("2208"), QStringLiteral("Bröd"), 9, 4, 45,
                                                    30, QStringLiteral("skiva")));
        foods.add(FoodRegister::Brasol2005, makeFood(QStringLiteral("777"), QStringLiteral("Gammal ost"), 25,
                                                     28, 0, 20, QStringLiteral("skiva")));
        foods.add(FoodRegister::Fabrikant, makeFood(QStringLiteral("F12"), QStringLiteral("Fabriksbar"), 5,
                                                    10, 60, 50, QStringLiteral("bar")));
        foods.addArticleNumber(QStringLiteral("A-5550"), QStringLiteral("2208"));
        state.foods = &foods;
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    MealRow &put(int day, int meal, int row, const QString &code, float grams, float portion,
                 const QString &unit, const QString &time = {})
    {
        MealRow &r = state.computation->row(day, meal, row);
        auto found = foods.FindFood(code, LookupChain::OpenComputation);
        r.code.assign(code);
        r.name.assign(found ? found->record.name : code);
        if (found) {
            r.nutrients = found->record.nutrients;
            r.kgPrice = found->record.kgPrice;
        }
        r.unitText.assign(unit);
        r.portionGrams = portion;
        r.grams = grams;
        r.timeText.assign(time);
        r.timeSlot = TimeToSlot(time);
        return r;
    }
    ComputationFiles::OpenOutcome reopen(const QString &file)
    {
        ClearComputation(*state.computation, true);
        return ComputationFiles::Open(DocumentOf(state), file);
    }
    const MealRow &row(int day, int meal, int r) const { return state.computation->row(day, meal, r); }
};

// Processor time of this process in milliseconds: unlike the clock on the wall, it does not
// grow when other work shares the machine.
qint64 cpuMs()
{
    return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

QStringList readAll(const QString &path)
{
    auto lines = TextFile::readLines(path);
    return lines ? *lines : QStringList();
}

// A current-layout file with the given food lines in day 1, breakfast, and the rest empty.
QStringList fileWith(const QStringList &breakfast)
{
    QStringList lines{QStringLiteral("199"), QStringLiteral("2026-01-01"), QStringLiteral("flera maltider")};
    for (int i = 0; i < 9; ++i)
        lines << QStringLiteral("reserv");
    lines << breakfast;
    for (int d = 0; d < 21; ++d)
        for (int m = 0; m < 9; ++m)
            if (d || m)
                lines << QStringLiteral("*%1/%2").arg(d).arg(m);
    lines.insert(12 + breakfast.size(), QStringLiteral("*0/0"));
    lines.removeAll(QString()); // keeps the helper's sequence simple
    return lines;
}

} // namespace

class TestComputationFile : public QObject {
    Q_OBJECT
private slots:
    void saveThenOpenGivesTheSameRows()
    {
        Fixture f;
        f.put(0, 0, 1, QStringLiteral("101"), 250, 200, QStringLiteral("dl"), QStringLiteral("08:30"));
        f.put(0, 0, 2, QStringLiteral("2208"), 20, 30, QStringLiteral("skiva"));
        f.put(3, 2, 1, QStringLiteral("F12"), 50, 50, QStringLiteral("bar"));
        f.put(20, 8, 1, QStringLiteral("Egen sallad: grönsaker"), 120, 60, QStringLiteral("port"),
              QStringLiteral("7,45"));
        f.state.settings.WholeDayMode = true;
        f.state.files.ComputationChanged = true;
        const auto saved = ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("vecka.txt")),
                                                  QStringLiteral("2026-12-11"));
        QVERIFY(saved.saved);
        QVERIFY(saved.messages.isEmpty());
        QCOMPARE(saved.fileName, f.path(QStringLiteral("vecka.diet")));
        QVERIFY(!f.state.files.ComputationChanged);
        const auto before = std::make_unique<RowSet>(f.state.computation->Rows);

        f.state.settings.WholeDayMode = false;
        const auto opened = f.reopen(saved.fileName);
        QVERIFY2(opened.opened, qPrintable(opened.messages.join(u'\n')));
        QCOMPARE(opened.dateText, QStringLiteral("2026-12-11"));
        QVERIFY(f.state.settings.WholeDayMode);
        for (int d = 0; d < 21; ++d)
            for (int m = 0; m < 9; ++m)
                for (int r = 1; r <= 199; ++r) {
                    const MealRow &a = (*before)[d][m][r];
                    const MealRow &b = f.row(d, m, r);
                    QCOMPARE(b.code.toString(), a.code.toString());
                    if (a.isEmpty())
                        continue;
                    QCOMPARE(b.name.toString(), a.name.toString());
                    QCOMPARE(b.unitText.toString(), a.unitText.toString());
                    QCOMPARE(b.grams, a.grams);
                    QCOMPARE(b.portionGrams, a.portionGrams);
                    QCOMPARE(b.timeText.toString(), a.timeText.toString());
                    QCOMPARE(b.timeSlot, a.timeSlot);
                    QCOMPARE(b.nutrients, a.nutrients);
                }
        QCOMPARE(f.row(0, 0, 1).timeSlot, 34);
        QCOMPARE(f.row(20, 8, 1).timeSlot, 31);
        QCOMPARE(f.row(0, 0, 1).unitName1.toString(), QStringLiteral("dl"));
        QCOMPARE(f.row(0, 0, 1).kgPrice, 12.5f);
    }

    void saveThenOpenGivesTheSameSums()
    {
        Fixture f;
        f.put(0, 0, 1, QStringLiteral("101"), 250, 200, QStringLiteral("dl"));
        f.put(0, 2, 1, QStringLiteral("2208"), 60, 30, QStringLiteral("skiva"));
        f.put(6, 4, 1, QStringLiteral("777"), 20, 20, QStringLiteral("skiva"));
        f.put(6, 4, 2, QStringLiteral("F12"), 50, 50, QStringLiteral("bar"));
        Recalculate(f.state);
        const auto days = f.state.results->DaySums;
        const auto average = f.state.results->PeriodAverage;
        const QString file =
            ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("s")), QStringLiteral("x"))
                .fileName;
        QVERIFY(f.reopen(file).opened);
        Recalculate(f.state);
        QCOMPARE(f.state.results->DaySums, days);
        QCOMPARE(f.state.results->PeriodAverage, average);
        QCOMPARE(f.state.results->IncludedEatenDays, 2);
    }

    void aFreeTextBeginningWithAStarKeepsTheMealsInPlace()
    {
        Fixture f;
        f.put(0, 0, 1, QStringLiteral("*Soppa: hemlagad"), 300, 300, QStringLiteral("tallrik"));
        f.put(0, 1, 1, QStringLiteral("101"), 200, 200, QStringLiteral("glas"));
        f.state.computation->DayNames[0] = QStringLiteral("Måndag\nmed fest");
        f.state.files.DayNamesSet = true;
        const QString file =
            ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("stj")), QStringLiteral("x"))
                .fileName;
        QVERIFY(f.reopen(file).opened);
        QCOMPARE(f.row(0, 0, 1).code.toString(), QStringLiteral("*Soppa: hemlagad"));
        QCOMPARE(f.row(0, 0, 1).name.toString(), QStringLiteral("*Soppa: hemlagad"));
        QCOMPARE(f.row(0, 1, 1).code.toString(), QStringLiteral("101"));
        QCOMPARE(f.state.computation->DayNames[0], QStringLiteral("Måndag med fest"));
        QCOMPARE(f.state.computation->DayNames[1], DefaultDayName(1));
    }

    // What the writer writes, the reader takes: a free-text row, unit or time holding a control
    // character (pasted, or imported from a recipe file) is saved as a blank, and the rows after
    // it are opened again too.
    void aControlCharacterInARowIsSavedAsABlank_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("unit");
        QTest::newRow("in a free text") << QStringLiteral("Kaffe\x01svart: mugg") << QStringLiteral("mugg");
        QTest::newRow("escape and tab") << QStringLiteral("Sallad\x1b\tgrön: skål") << QStringLiteral("skål");
        QTest::newRow("in a unit") << QStringLiteral("Te: kopp") << QStringLiteral("ko\x7fp\x02");
    }
    void aControlCharacterInARowIsSavedAsABlank()
    {
        QFETCH(QString, code);
        QFETCH(QString, unit);
        Fixture f;
        f.put(0, 0, 1, code, 200, 200, unit);
        f.put(0, 0, 2, QStringLiteral("101"), 250, 200, QStringLiteral("glas"));
        const QString file =
            ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("ctl")), QStringLiteral("x")).fileName;
        const auto opened = f.reopen(file);
        QVERIFY2(opened.opened, qPrintable(opened.messages.join(u'\n')));
        QString expected = code;
        for (QChar &c : expected)
            if (c.unicode() < 32 && c != u'\t')
                c = u' ';
        QCOMPARE(f.row(0, 0, 1).code.toString(), expected);
        QCOMPARE(f.row(0, 0, 2).code.toString(), QStringLiteral("101"));
    }

    // An amount in a file that no row can hold is taken as the nearest one it can: never below
    // zero (subtracted from every sum), never so large that the sums overflow.
    void amountsFromAFileStayInRange()
    {
        Fixture f;
        const QString file = f.path(QStringLiteral("udda.diet"));
        QVERIFY(TextFile::writeLines(file, fileWith({"101", "-50.0/200@glas", "101", "3.0e38/200@glas", "101",
                                                      "250.0/200@glas"}))
                    .ok);
        QVERIFY(f.reopen(file).opened);
        QCOMPARE(f.row(0, 0, 1).grams, 0.0f);
        QCOMPARE(f.row(0, 0, 2).grams, RowEditing::MaxRowGrams);
        QCOMPARE(f.row(0, 0, 3).grams, 250.0f);
        Recalculate(f.state);
        QVERIFY(std::isfinite(f.state.results->PeriodAverage[0]));
    }

    void theFileLooksAsDocumented()
    {
        Fixture f;
        f.put(0, 0, 1, QStringLiteral("101"), 250, 250, QStringLiteral("port"), QStringLiteral("08:30"));
        f.put(0, 0, 2, QStringLiteral("2208"), 20, 12.6f, QStringLiteral("skiva"));
        const QStringList lines =
            ComputationFile::Lines(*f.state.computation, false, f.state.diabetes, QStringLiteral("d"));
        QCOMPARE(lines.mid(0, 4), (QStringList{"199", "d", "flera maltider", "reserv"}));
        QCOMPARE(lines.mid(12, 6),
                 (QStringList{"101", "250.0/250@port&08:30", "2208", "20.0/13@skiva", "*0/0", "*0/1"}));
        QVERIFY(lines.contains(QStringLiteral("*20/8")));
    }

    void anEmptyComputationHasAllTerminatorsAndNoGlucoseLines()
    {
        Fixture f;
        const QStringList lines =
            ComputationFile::Lines(*f.state.computation, false, f.state.diabetes, QStringLiteral("d"));
        QCOMPARE(lines.size(), 12 + 189 + 10 + 24);
        int terminators = 0;
        for (const QString &l : lines)
            terminators += QRegularExpression(QStringLiteral("^\\*\\d+/\\d+$")).match(l).hasMatch() ? 1 : 0;
        QCOMPARE(terminators, 189);
        QCOMPARE(lines[12 + 189], QStringLiteral("*kolhydratkvotmaltid/1//"));
        QCOMPARE(lines.last(), QStringLiteral("*kolhkvot/24//"));
        QVERIFY(!lines.join(u'|').contains(QStringLiteral("glukos")));
    }

    void diabetesLinesSurviveAndDoNotShiftMeals()
    {
        Fixture f;
        f.state.diabetes.glucose[2][1] = {QStringLiteral("07:00"), QStringLiteral("5,4")};
        f.state.diabetes.glucose[2][2] = {QStringLiteral("12:00"), QStringLiteral("7,1")};
        f.state.diabetes.insulin[0][1] = {QStringLiteral("07:05"), QStringLiteral("4")};
        f.state.diabetes.carbohydrateRatio[3] = QStringLiteral("12");
        f.state.diabetes.carbohydrateFactor[24] = QStringLiteral("9");
        f.put(1, 1, 1, QStringLiteral("101"), 200, 200, QStringLiteral("glas"));
        const auto saved = ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("d.diet")),
                                                  QStringLiteral("x"));
        f.state.diabetes.clear();
        QVERIFY(f.reopen(saved.fileName).opened);
        QCOMPARE(f.state.diabetes.glucose[2][2].value, QStringLiteral("7,1"));
        QCOMPARE(f.state.diabetes.insulin[0][1].clock, QStringLiteral("07:05"));
        QCOMPARE(f.state.diabetes.carbohydrateRatio[3], QStringLiteral("12"));
        QCOMPARE(f.state.diabetes.carbohydrateFactor[24], QStringLiteral("9"));
        QCOMPARE(f.row(1, 1, 1).code.toString(), QStringLiteral("101"));
    }

    void unitsComeFromTheFileForNationalFoodsOnly()
    {
        Fixture f;
        f.put(0, 1, 1, QStringLiteral("101"), 300, 12.6f, QStringLiteral("dl"));
        f.put(0, 1, 2, QStringLiteral("F12"), 100, 80, QStringLiteral("låda"));
        const auto saved = ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("u.diet")),
                                                  QStringLiteral("x"));
        QVERIFY(f.reopen(saved.fileName).opened);
        QCOMPARE(f.row(0, 1, 1).unitText.toString(), QStringLiteral("dl"));
        QCOMPARE(f.row(0, 1, 1).portionGrams, 13.0f);
        QCOMPARE(f.row(0, 1, 2).unitText.toString(), QStringLiteral("bar"));
        QCOMPARE(f.row(0, 1, 2).portionGrams, 50.0f);
        QCOMPARE(f.row(0, 1, 2).unitName1.toString(), QString());
    }

    // "Byt alla" rebuilds the rows as opening the saved file would: saving and opening again
    // changes nothing, whichever register the new food comes from.
    void replacingAllGivesTheRowsAnOpenGives_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<float>("portion");
        QTest::newRow("national") << int(FoodRegister::Brasol100) << "dl" << 100.0f;
        QTest::newRow("older national") << int(FoodRegister::Brasol2005) << "dl" << 100.0f;
        QTest::newRow("manufacturer") << int(FoodRegister::Fabrikant) << "ask" << 40.0f;
        QTest::newRow("own") << int(FoodRegister::Egna) << "ask" << 40.0f;
        QTest::newRow("dabas") << int(FoodRegister::Dabas) << "ask" << 40.0f;
    }

    void replacingAllGivesTheRowsAnOpenGives()
    {
        QFETCH(int, source);
        QFETCH(QString, unit);
        QFETCH(float, portion);
        Fixture f;
        f.foods.add(FoodRegister(source), makeFood(QStringLiteral("N9"), QStringLiteral("Ny mat"), 4, 5, 6,
                                                   40, QStringLiteral("ask")));
        f.put(0, 0, 1, QStringLiteral("101"), 250, 100, QStringLiteral("dl"), QStringLiteral("8,00"));
        f.put(2, 3, 1, QStringLiteral("101"), 50, 100, QStringLiteral("dl"));
        QCOMPARE(RowEditing::ReplaceFoodEverywhere(*f.state.computation, f.foods, QStringLiteral("101"),
                                                   QStringLiteral("N9")),
                 2);
        QCOMPARE(f.row(0, 0, 1).unitText.toString(), unit);
        QCOMPARE(f.row(0, 0, 1).portionGrams, portion);
        QCOMPARE(f.row(0, 0, 1).grams, 250.0f);
        QCOMPARE(f.row(0, 0, 1).timeText.toString(), QStringLiteral("8,00"));
        const MealRow replaced = f.row(2, 3, 1);
        const auto saved = ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("byt.diet")),
                                                  QStringLiteral("x"));
        QVERIFY(f.reopen(saved.fileName).opened);
        QCOMPARE(f.row(2, 3, 1).name.toString(), replaced.name.toString());
        QCOMPARE(f.row(2, 3, 1).unitText.toString(), replaced.unitText.toString());
        QCOMPARE(f.row(2, 3, 1).portionGrams, replaced.portionGrams);
        QCOMPARE(f.row(2, 3, 1).grams, replaced.grams);
    }

    // "Byt alla" to a code that opening does not find (a recipe line, a product of a table not
    // loaded) changes nothing: a row never holds a code that disagrees with its contents and
    // vanishes at the next open.
    void replacingAllByACodeNoRegisterHoldsChangesNothing()
    {
        Fixture f;
        f.put(0, 0, 1, QStringLiteral("101"), 250, 100, QStringLiteral("dl"));
        const MealRow before = f.row(0, 0, 1);
        QCOMPARE(RowEditing::ReplaceFoodEverywhere(*f.state.computation, f.foods, QStringLiteral("101"),
                                                   QStringLiteral("receptallm5")),
                 -1);
        QCOMPARE(f.row(0, 0, 1).code.toString(), QStringLiteral("101"));
        QCOMPARE(f.row(0, 0, 1).name.toString(), before.name.toString());
        const auto saved =
            ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("ba.diet")), QStringLiteral("x"));
        QVERIFY(f.reopen(saved.fileName).opened);
        QCOMPARE(f.row(0, 0, 1).code.toString(), QStringLiteral("101"));
    }

    void codesAreFoundThroughArticleNumbersAndTheOlderNationalTable()
    {
        Fixture f;
        const QString file = f.path(QStringLiteral("a.diet"));
        TextFile::writeLines(file,
                             fileWith({"A-5550", "60.0/30@skiva", "777", "40/20@skiva", "999", "10/10@g", "0",
                                       "5/5@g", "Fri text: soppa", "300/300@tallrik&12"}));
        const auto opened = f.reopen(file);
        QVERIFY2(opened.opened, qPrintable(opened.messages.join(u'\n')));
        QCOMPARE(f.row(0, 0, 1).code.toString(), QStringLiteral("2208"));
        QCOMPARE(f.row(0, 0, 1).name.toString(), QStringLiteral("Bröd"));
        QCOMPARE(f.row(0, 0, 2).name.toString(), QStringLiteral("Gammal ost"));
        QCOMPARE(f.row(0, 0, 2).grams, 40.0f);
        QVERIFY(f.row(0, 0, 3).isEmpty()); // removed from the registers: an empty row at its place
        QVERIFY(f.row(0, 0, 4).isEmpty());
        QCOMPARE(f.row(0, 0, 5).name.toString(), QStringLiteral("Fri text: soppa"));
        QCOMPARE(f.row(0, 0, 5).code.toString(), QStringLiteral("Fri text: soppa"));
        QCOMPARE(f.row(0, 0, 5).grams, 300.0f);
        QCOMPARE(f.row(0, 0, 5).timeSlot, 48);
    }

    void theOldestLayoutIsRead()
    {
        Fixture f;
        QStringList lines;
        for (int d = 0; d < 21; ++d)
            for (int m = 0; m < 9; ++m)
                for (int r = 1; r <= 30; ++r) {
                    if (d == 0 && m == 0 && r == 2) {
                        lines << "101"
                              << "150";
                    } else if (d == 1 && m == 2 && r == 1) {
                        lines << "4711"
                              << "10";
                    } else if (d == 1 && m == 2 && r == 3) {
                        lines << "777"
                              << "10"; // the older national table is not in this chain
                    } else {
                        lines << "0"
                              << "0";
                    }
                }
        const QString file = f.path(QStringLiteral("gammal.diet"));
        TextFile::writeLines(file, lines);
        const auto opened = f.reopen(file);
        QVERIFY(opened.opened);
        QVERIFY(opened.oldLayout);
        QCOMPARE(f.row(0, 0, 2).name.toString(), QStringLiteral("Mjölk fett 3%"));
        QCOMPARE(f.row(0, 0, 2).grams, 150.0f);
        QCOMPARE(f.row(0, 0, 2).unitText.toString(), QStringLiteral("glas"));
        QCOMPARE(f.row(0, 0, 2).nutrients[Nutrient::index(28)], 0.0f); // unknown counts as 0 here
        QCOMPARE(opened.missingFoods, (QStringList{"dag=2 maltid=3 rad=1 Livsmedel med nr 4711 finns ej.",
                                                   "dag=2 maltid=3 rad=3 Livsmedel med nr 777 finns ej."}));
    }

    void malformedFilesEndInAMessageAndKeepWhatWasRead_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("rowsKept");
        QStringList tooMany;
        for (int i = 0; i < 205; ++i)
            tooMany << "101"
                    << "10/10@g";
        QTest::newRow("more than 199 in a meal") << fileWith(tooMany) << 199;
        QStringList afterLastDay = fileWith({"101", "10/10@g"});
        afterLastDay << "2208"
                     << "10/10@g";
        QTest::newRow("food after day 21") << afterLastDay << 1;
        QTest::newRow("truncated in the header") << QStringList{"199", "x", "flera maltider", "reserv"} << 0;
        QStringList truncated = fileWith({"101", "10/10@g", "2208", "20/20@g"}).mid(0, 40);
        QTest::newRow("truncated in the meals") << truncated << 2;
        QStringList codeWithoutAmounts = fileWith({}).mid(0, 14);
        codeWithoutAmounts << "101";
        QTest::newRow("code without amounts") << codeWithoutAmounts << 0;
        QStringList garbage =
            fileWith({"101", "10/10@g", QString::fromLatin1("\x01\x02\x7f\x03garbage"), "x"});
        QTest::newRow("binary garbage") << garbage << 1;
        QStringList overlong = fileWith({"101", "10/10@g", QString(100000, u'9'), "10/10@g"});
        QTest::newRow("overlong line") << overlong << 1;
        QTest::newRow("not a number first") << QStringList{"PK\x03\x04", "x"} << 0;
        QTest::newRow("empty file") << QStringList{} << 0;
        QStringList oldShort{"0", "0", "101", "10"};
        QTest::newRow("oldest layout truncated") << oldShort << 1;
    }
    void malformedFilesEndInAMessageAndKeepWhatWasRead()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, rowsKept);
        Fixture f;
        const QString file = f.path(QStringLiteral("bad.diet"));
        TextFile::writeLines(file, lines);
        const auto opened = f.reopen(file);
        QVERIFY(!opened.opened);
        QCOMPARE(opened.messages.size(), 1);
        QVERIFY2(opened.messages.first().startsWith(QStringLiteral("Kan ej öppna beräkningen")),
                 qPrintable(opened.messages.first()));
        int filled = 0;
        for (const auto &day : f.state.computation->Rows)
            for (const auto &meal : day)
                for (int r = 1; r <= 199; ++r)
                    filled += meal[r].isEmpty() ? 0 : 1;
        QCOMPARE(filled, rowsKept);
    }

    // The byte limit alone does not bound the memory: a file of line ends just under it was once
    // split into 64 million empty lines (2 GB) and, with a "0" first, opened as an oldest-layout
    // file of empty rows. The reader stops at its line limit while it reads.
    void aFileOfLineEndsIsRefusedWithoutBeingHeld()
    {
        Fixture f;
        const QString file = f.path(QStringLiteral("radslut.diet"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write("0\r\n"), qint64(3));
            const QByteArray block(1024 * 1024, '\n');
            for (qint64 left = ComputationFile::MaxFileBytes - 3; left > 0; left -= block.size())
                QCOMPARE(out.write(block.constData(), std::min(left, qint64(block.size()))),
                         std::min(left, qint64(block.size())));
        }
        QCOMPARE(QFileInfo(file).size(), ComputationFile::MaxFileBytes);

        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const auto opened = f.reopen(file);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);

        QVERIFY(!opened.opened);
        QCOMPARE(
            opened.messages,
            QStringList{QStringLiteral("Kan ej öppna beräkningen\nFilen %1 har för många rader (över %2)")
                            .arg(file)
                            .arg(ComputationFile::MaxLines)});
        QVERIFY(opened.missingFoods.isEmpty());
        for (const auto &day : f.state.computation->Rows)
            for (const auto &meal : day)
                for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r)
                    QVERIFY(meal[r].isEmpty());
        // Peak memory (kB): the lines up to the limit, not the file's 64 million.
        QVERIFY2(after.ru_maxrss - before.ru_maxrss < 200 * 1024,
                 qPrintable(QStringLiteral("%1 MB more").arg((after.ru_maxrss - before.ru_maxrss) / 1024)));
    }

    // A line longer than any line of a Computation ends the reading where it stands; the rows
    // before it stay, as in any damaged file.
    void aLineTooLongEndsTheReadingAndKeepsTheRowsBefore()
    {
        Fixture f;
        const QString file = f.path(QStringLiteral("lang.diet"));
        QStringList lines = fileWith({"101", "10/10@g", "2208", "20/20@g",
                                      QString(ComputationFile::MaxLineLength + 1, u'9'), "30/30@g"});
        QVERIFY(TextFile::writeLines(file, lines));
        const auto opened = f.reopen(file);
        QVERIFY(!opened.opened);
        QCOMPARE(opened.messages,
                 QStringList{QStringLiteral("Kan ej öppna beräkningen\nRad 17 i filen %1 är för lång "
                                            "(över %2 tecken)")
                                 .arg(file)
                                 .arg(ComputationFile::MaxLineLength)});
        QCOMPARE(f.row(0, 0, 1).code.toString(), QStringLiteral("101"));
        QCOMPARE(f.row(0, 0, 2).code.toString(), QStringLiteral("2208"));
        QVERIFY(f.row(0, 0, 3).isEmpty());
    }

    // Free-text codes are cut to the 81 characters a row keeps. Only those are encoded: a file
    // of long free-text lines once took seconds, a character at a time, to encode what was then
    // thrown away.
    void longFreeTextLinesCostNoMoreThanTheirKeptStart()
    {
        Fixture f;
        QString text = QStringLiteral("Fri text: ");
        while (text.size() < ComputationFile::MaxLineLength)
            text += QStringLiteral("grönsakssoppa ≥ ");
        text.truncate(ComputationFile::MaxLineLength);
        // Every meal full: 37,611 rows of the longest line a Computation file may hold.
        QStringList lines = fileWith({}).mid(0, ComputationFile::HeaderLines);
        for (int d = 0; d < ComputationSize::Days; ++d)
            for (int m = 0; m < ComputationSize::Meals; ++m) {
                for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r)
                    lines << text << QStringLiteral("300/0@port");
                lines << QStringLiteral("*%1/%2").arg(d).arg(m);
            }

        MealSettings settings;
        DiabetesEntries diabetes;
        QString dateText;
        const qint64 start = cpuMs();
        const Status read = ComputationFile::ReadComputationBody(
            lines, {*f.state.computation, settings, diabetes, f.foods}, dateText);
        const qint64 ms = cpuMs() - start;
        QVERIFY2(read.ok, qPrintable(read.message));
        const QString kept = TextCodec::decode(TextCodec::encode(text).left(81));
        QCOMPARE(f.row(20, 8, 199).code.toString(), kept);
        QCOMPARE(f.row(20, 8, 199).name.toString(), kept.left(80));
        // Encoding every character took 5.7 s in an optimised build; the kept starts take a
        // fraction of a second even with the sanitizers.
        QVERIFY2(ms < 10000, qPrintable(QStringLiteral("%1 ms of processor time").arg(ms)));
    }

    // A row keeps 81 characters of its code, and a free text is a code with a ":" among them.
    // A line whose only ":" came later was once read as a free text whose kept code lacked the
    // ":", so the row vanished at the next save and open (found by fuzz_diet).
    void aFreeTextIsToldByTheCharactersARowKeeps_data()
    {
        QTest::addColumn<QString>("codeLine");
        QTest::addColumn<QString>("kept"); // empty: no row
        const QString a79(79, u'a');
        QTest::newRow("\":\" as the 81st character") << a79 + "b:" << a79 + "b:";
        QTest::newRow("\":\" within, text cut") << a79 + ":bc" << a79 + ":b";
        QTest::newRow("\":\" only as the 82nd") << a79 + "bc:"
                                                << "";
        QTest::newRow("after a leading \"*\"") << " *" + a79 + "bc: soppa"
                                               << "";
    }
    void aFreeTextIsToldByTheCharactersARowKeeps()
    {
        QFETCH(QString, codeLine);
        QFETCH(QString, kept);
        Fixture f;
        const QString file = f.path(QStringLiteral("fri.diet"));
        QVERIFY(TextFile::writeLines(file, fileWith({codeLine, "300/0@port", "101", "10/10@g"})));
        QVERIFY(f.reopen(file).opened);
        const auto rowsRead = [&] {
            QStringList codes;
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r)
                if (!f.row(0, 0, r).isEmpty())
                    codes << f.row(0, 0, r).code.toString();
            return codes;
        };
        const QStringList expected = kept.isEmpty() ? QStringList{"101"} : QStringList{kept, "101"};
        QCOMPARE(rowsRead(), expected);
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), file, QStringLiteral("x")).saved);
        QVERIFY(f.reopen(file).opened);
        QCOMPARE(rowsRead(), expected);
    }

    void aFailedSaveKeepsTheOldFile()
    {
        Fixture f;
        f.put(0, 0, 1, QStringLiteral("101"), 250, 200, QStringLiteral("glas"));
        const QString file = f.path(QStringLiteral("full.diet"));
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), file, QStringLiteral("första")).saved);
        const QByteArray old = [&] {
            QFile in(file);
            in.open(QIODevice::ReadOnly);
            return in.readAll();
        }();

        for (int r = 1; r <= 199; ++r)
            f.put(5, 5, r, QStringLiteral("2208"), 20, 30, QStringLiteral("skiva"));
        // A disk that fills up half-way through the write: files may grow to 4 kB only.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto outcome = ComputationFiles::Save(DocumentOf(f.state), file, QStringLiteral("andra"));
        setrlimit(RLIMIT_FSIZE, &saved);

        QVERIFY(!outcome.saved);
        QCOMPARE(outcome.messages.size(), 1);
        QVERIFY(outcome.messages[0].startsWith(QStringLiteral("Kan ej spara beräkningen\n")));
        QVERIFY2(outcome.messages[0].contains(file), qPrintable(outcome.messages[0]));
        // A file that was not written is not offered among the earlier Computations.
        QCOMPARE(f.state.files.EarlierComputations, QStringList{file});
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), old);
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).filter(QStringLiteral("full.diet")).size(), 1);
    }

    // One save replaces the ".diet" file and its companions together: a program killed at any
    // moment of a save leaves the previous save or the new one, never rows of one with the
    // norm, notes or day names of the other; what a killed save left is gone after the next.
    void aSaveKilledAtAnyMomentLeavesTheOldOrTheNewFiles()
    {
        Fixture f;
        const QString file = f.path(QStringLiteral("kund.diet"));
        struct Version {
            QString code;
            QString tag;
        };
        const Version versions[] = {{QStringLiteral("101"), QStringLiteral("A")},
                                    {QStringLiteral("2208"), QStringLiteral("B")}};
        const auto fill = [&](const Version &v) {
            ClearComputation(*f.state.computation, true);
            for (int d = 0; d < 21; ++d)
                for (int r = 1; r <= 60; ++r)
                    f.put(d, 0, r, v.code, 100, 100, QStringLiteral("g"));
            f.state.computation->InfoText = QStringLiteral("Anteckning ") + v.tag;
            for (int d = 0; d < 21; ++d)
                f.state.computation->DayNames[d] = QStringLiteral("Dag %1%2").arg(v.tag).arg(d);
            f.state.norm.NormCaption = QStringLiteral("Norm ") + v.tag;
        };
        fill(versions[0]);
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), file, QStringLiteral("x")).saved);

        std::srand(7);
        int killedMidway = 0;
        for (int kill = 0; kill < 40; ++kill) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // Saves the two versions in turn until it is killed.
                for (int n = 0;; ++n) {
                    fill(versions[(n + kill) % 2]);
                    ComputationFiles::Save(DocumentOf(f.state), file, QStringLiteral("x"));
                }
            }
            QTest::qSleep(5 + std::rand() % 60);
            ::kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            if (QFileInfo::exists(ComputationFile::CompanionPath(file, QStringLiteral(".sparas"))))
                ++killedMidway;

            ClearComputation(*f.state.computation, true);
            f.state.norm.NormCaption.clear();
            const auto opened = f.reopen(file);
            QVERIFY2(opened.opened, qPrintable(opened.messages.join(u'\n')));
            const QString code = f.row(5, 0, 60).code.toString();
            const auto it = std::find_if(std::begin(versions), std::end(versions),
                                         [&](const Version &v) { return v.code == code; });
            QVERIFY2(it != std::end(versions), qPrintable(code));
            QCOMPARE(f.state.norm.NormCaption, QStringLiteral("Norm ") + it->tag);
            QCOMPARE(f.state.computation->InfoText, QStringLiteral("Anteckning ") + it->tag);
            QCOMPARE(f.state.computation->DayNames[20], QStringLiteral("Dag ") + it->tag + QStringLiteral("20"));
        }
        qInfo("kills that found a save to finish: %d of 40", killedMidway);

        // What the killed saves left (whole files under temporary names) is removed by the next save
        // once it is old enough not to belong to a save still going on.
        for (const QString &name : QDir(f.dir.path()).entryList(QDir::Files)) {
            QFile leftover(f.path(name));
            leftover.open(QIODevice::ReadWrite);
            leftover.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
        fill(versions[1]);
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), file, QStringLiteral("x")).saved);
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files),
                 (QStringList{"kund.diet", "kund.dnamn", "kund.norm", "kund.txt"}));
    }

    // A save killed after its new files were all written, while it put them in place: the next
    // open finishes it, so the files read are the new ones together.
    void aSaveCutShortAfterItsFilesWereWrittenIsFinishedAtTheNextOpen()
    {
        Fixture f;
        const QString file = f.path(QStringLiteral("kund.diet"));
        f.put(0, 0, 1, QStringLiteral("101"), 250, 200, QStringLiteral("glas"));
        f.state.norm.NormCaption = QStringLiteral("Norm gammal");
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), file, QStringLiteral("x")).saved);
        // The new files, written beside the old ones, and the note that they are whole; the
        // ".diet" file is already in place, the norm not yet.
        f.put(0, 0, 1, QStringLiteral("2208"), 60, 30, QStringLiteral("skiva"));
        f.state.norm.NormCaption = QStringLiteral("Norm ny");
        const QString other = f.path(QStringLiteral("ny.diet"));
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), other, QStringLiteral("x")).saved);
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::copy(other, file));
        QVERIFY(QFile::copy(f.path(QStringLiteral("ny.norm")), f.path(QStringLiteral("kund.norm.ny"))));
        QVERIFY(TextFile::writeLines(f.path(QStringLiteral("kund.sparas")), {"+kund.diet", "+kund.norm"}).ok);

        f.state.norm.NormCaption.clear();
        QVERIFY(f.reopen(file).opened);
        QCOMPARE(f.row(0, 0, 1).code.toString(), QStringLiteral("2208"));
        QCOMPARE(f.state.norm.NormCaption, QStringLiteral("Norm ny"));
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("kund.sparas"))));
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("kund.norm.ny"))));
    }

    // What the user removed stays removed, and what the screen shows is saved: emptied notes take
    // their file away, and day names that came from the opened file are written under a new name.
    void aSaveKeepsWhatTheUserSees()
    {
        Fixture f;
        f.put(0, 0, 1, QStringLiteral("101"), 250, 200, QStringLiteral("glas"));
        f.state.computation->InfoText = QStringLiteral("Personnummer 121212-1212");
        f.state.computation->DayNames[0] = QStringLiteral("Måndag");
        f.state.files.DayNamesSet = true;
        const QString first = f.path(QStringLiteral("f.diet"));
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), first, QStringLiteral("x")).saved);

        // Another run: the names come from the file, nothing is set in this run.
        f.state.files.DayNamesSet = false;
        QVERIFY(f.reopen(first).opened);
        QCOMPARE(f.state.computation->DayNames[0], QStringLiteral("Måndag"));
        f.state.computation->InfoText.clear();
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), first, QStringLiteral("x")).saved);
        const QString second = f.path(QStringLiteral("g.diet"));
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), second, QStringLiteral("x")).saved);

        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("f.txt"))));
        QVERIFY(f.reopen(first).opened);
        QCOMPARE(f.state.computation->InfoText, QString());
        QVERIFY(f.reopen(second).opened);
        QCOMPARE(f.state.computation->DayNames[0], QStringLiteral("Måndag"));

        // Names put back to the defaults take the old names away.
        f.state.computation->DayNames[0] = DefaultDayName(0);
        QVERIFY(ComputationFiles::Save(DocumentOf(f.state), second, QStringLiteral("x")).saved);
        f.state.computation->DayNames[0] = QStringLiteral("annat");
        QVERIFY(f.reopen(second).opened);
        QCOMPARE(f.state.computation->DayNames[0], DefaultDayName(0));
    }

    void theSameFileOpenedTwiceIsListedOnceAtTheTop()
    {
        Fixture f;
        const QString a =
            ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("a")), QStringLiteral("x"))
                .fileName;
        const QString b =
            ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("b")), QStringLiteral("x"))
                .fileName;
        QCOMPARE(f.state.files.EarlierComputations, (QStringList{b, a}));
        f.reopen(a);
        f.reopen(a);
        QCOMPARE(f.state.files.EarlierComputations, (QStringList{a, b}));
    }

    void companionFilesAreWrittenAndRead()
    {
        Fixture f;
        f.state.computation->InfoText = QStringLiteral("Rad ett\nRad två");
        f.state.computation->DayNames[2] = QStringLiteral("Lördag");
        f.state.files.DayNamesSet = true;
        f.state.norm.values[Nutrient::index(Nutrient::Protein)] = 75;
        f.state.norm.NormCaption = QStringLiteral("Norm: test");
        const QString file =
            ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("k.diet")), QStringLiteral("x"))
                .fileName;
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("k.txt"))));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("k.dnamn"))));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("k.norm"))));
        f.state.norm.values.fill(100);
        f.state.norm.NormCaption.clear();
        f.reopen(file);
        QCOMPARE(f.state.computation->InfoText, QStringLiteral("Rad ett\nRad två"));
        QCOMPARE(f.state.computation->DayNames[2], QStringLiteral("Lördag"));
        QCOMPARE(f.state.norm.values[Nutrient::index(Nutrient::Protein)], 75.0f);
        QCOMPARE(f.state.norm.NormCaption, QStringLiteral("Norm: test"));

        const auto removed = ComputationFiles::Delete(file);
        QVERIFY(removed.ok());
        QCOMPARE(*removed, file + QStringLiteral(" borttagen"));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("k.norm"))));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("k.dnamn")))); // kept, as always
    }

    void mealTypeListsAreBuiltFromAnOpenedComputation()
    {
        Fixture f;
        f.put(0, 1, 1, QStringLiteral("101"), 200, 200, QStringLiteral("glas"));
        f.put(4, 1, 3, QStringLiteral("2208"), 30, 30, QStringLiteral("skiva"));
        f.put(6, 1, 1, QStringLiteral("101"), 100, 200, QStringLiteral("glas"));
        f.put(2, 5, 1, QStringLiteral("F12"), 50, 50, QStringLiteral("bar"));
        // A free-text row is no food: chosen from a list it would be looked up by its text.
        RowEditing::SetTextRow(f.state.computation->row(0, 1, 2), QStringLiteral("Kl 12: lunch"));
        RowEditing::SetTextRow(f.state.computation->row(0, 0, 1), QStringLiteral("Kl 8: frukost"));
        const QString file =
            ComputationFiles::Save(DocumentOf(f.state), f.path(QStringLiteral("m")), QStringLiteral("x"))
                .fileName;
        f.reopen(file);
        ComputationFiles::RebuildMealTypeLists(*f.state.computation, f.state.recent);
        QCOMPARE(f.state.recent.lunch.shown, (QStringList{"Bröd", "Mjölk fett 3%"}));
        QCOMPARE(f.state.recent.lunch.twins[1], QStringLiteral("Mjölk fett 3%{101}200@glas"));
        QCOMPARE(f.state.recent.snacks.shown, (QStringList{"Fabriksbar"}));
        QVERIFY(f.state.recent.breakfast.shown.isEmpty());
    }

    // The lists are gathered and sorted once; they must be the lists that adding the rows one by
    // one in name order gives: the first row of a name wins, Swedish order, no trimming.
    void mealTypeListsAreThoseOfRowByRowInsertion()
    {
        Fixture f;
        const QStringList names{"Ägg",   "ägg", "Apelsin",   "Åkerbär",   "Zucchini", "Öl",  "Ål",
                                "Ärter", "Ost", "10 nötter", "Écrevisse", "Übermat",  "ost", "Ost "};
        int n = 0;
        for (int d = 0; d < ComputationSize::Days; d += 3)
            for (int m = 0; m < ComputationSize::Meals; ++m)
                for (int r = 1 + d % 2; r <= 7; r += 2, ++n) {
                    MealRow &row = f.state.computation->row(d, m, r);
                    row.code.assign(QString::number(1000 + n));
                    row.name.assign(names[(n * 5 + m) % names.size()]);
                    row.grams = float(n % 9) * 12.5f;
                    row.unitText.assign(n % 2 ? QStringLiteral("port") : QStringLiteral("g"));
                }
        ComputationFiles::RebuildMealTypeLists(*f.state.computation, f.state.recent);

        ProgramState byRow;
        for (int d = 0; d < ComputationSize::Days; ++d)
            for (int m = 0; m < ComputationSize::Meals; ++m)
                for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                    const MealRow &row = f.row(d, m, r);
                    if (row.isEmpty())
                        continue;
                    ComputationFiles::AddToMealTypeList(byRow.recent, m, row.name.toString(),
                                                        row.name.toString() + u'{' + row.code.toString() +
                                                            u'}' + QString::number(std::llround(row.grams)) +
                                                            u'@' + row.unitText.toString());
                }
        for (int m : {0, 1, 2, 3}) {
            QCOMPARE(f.state.recent.forMeal(m).shown, byRow.recent.forMeal(m).shown);
            QCOMPARE(f.state.recent.forMeal(m).twins, byRow.recent.forMeal(m).twins);
        }
        QCOMPARE(f.state.recent.snacks.count(), names.size());
    }

    // A full Computation of 37,611 different foods: one by one, each insertion searched the list
    // so far (1.5 s in an optimised build); gathered and sorted once it is a fraction of that.
    void mealTypeListsOfAFullComputationOfDifferentFoods()
    {
        Fixture f;
        // Every row its own name, in no order (7919 is prime to 37,611).
        int n = 0;
        for (int d = 0; d < ComputationSize::Days; ++d)
            for (int m = 0; m < ComputationSize::Meals; ++m)
                for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r, ++n) {
                    MealRow &row = f.state.computation->row(d, m, r);
                    row.code.assign(QString::number(n + 1)); // "0" would be an empty row
                    row.name.assign(
                        QStringLiteral("Livsmedel %1").arg((n * 7919) % 37611, 5, 10, QChar(u'0')));
                    row.grams = 100;
                }
        const qint64 start = cpuMs();
        ComputationFiles::RebuildMealTypeLists(*f.state.computation, f.state.recent);
        const qint64 ms = cpuMs() - start;
        QCOMPARE(f.state.recent.breakfast.count() + f.state.recent.lunch.count() +
                     f.state.recent.dinner.count() + f.state.recent.snacks.count(),
                 37611);
        QVERIFY(std::is_sorted(f.state.recent.snacks.shown.cbegin(), f.state.recent.snacks.shown.cend(),
                               SwedishLess));
        QVERIFY2(ms < 10000, qPrintable(QStringLiteral("%1 ms of processor time").arg(ms)));
    }
};

QTEST_GUILESS_MAIN(TestComputationFile)
#include "tst_computationfile.moc"
