// "Näringstoppen": the foods of a register ordered by one nutrient, and its printout.
#include "analyses/TopList.h"
#include "base/NumberText.h"
#include "base/TextFile.h"
#include "food/FoodRegisters.h"
#include "food/RegisterRows.h"
#include "support/RegisterFixture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a Food from a name, an amount per 100 g and a portion in grams. The braces follow the
// struct's order of name, portion and value, which differs from the argument order.
TopList::Food food(const QString &name, float value, float portion = 100)
{
    return {name, portion, value};
}

// Cuts each printed line at column 14. The name starts there when the amount is right-aligned in
// 10 characters and the unit has two characters, as mg and µg do.
QStringList names(const QStringList &lines)
{
    QStringList n;
    for (const QString &l : lines)
        n << l.mid(14); // after "    123.45 mg "
    return n;
}

} // namespace

// Tests the nutrient top list: which nutrients and registers it offers, how foods are filtered,
// scaled and ordered into printed lines, how foods are read from the registers, and how a printout
// is cut to the number of rows the user asks for.
class TestTopList : public QObject {
    Q_OBJECT
private slots:
    void nutrientNumbering()
    {
        // NutrientOfItem maps a list position to a nutrient number. Positions 0 and 1 give 15 and
        // 16, then 17 and 18 are skipped, so 2 gives 19 and the last position, 69, gives 86. Any
        // position outside 0–69 gives 0. The range 15–86 holds 72 numbers, and without the two
        // skipped ones that leaves 70.
        QCOMPARE(TopList::NutrientOfItem(0), 15);
        QCOMPARE(TopList::NutrientOfItem(1), 16);
        QCOMPARE(TopList::NutrientOfItem(2), 19);
        QCOMPARE(TopList::NutrientOfItem(69), 86);
        QCOMPARE(TopList::NutrientOfItem(70), 0);
        QCOMPARE(TopList::NutrientOfItem(-1), 0);
        QCOMPARE(TopList::Nutrients().size(), 70);
        QVERIFY(!TopList::Nutrients().contains(17));
        QVERIFY(!TopList::Nutrients().contains(18));
        // Each list choice reads its own register.
        QCOMPARE(TopList::RegisterOf(TopList::NationalPerPortion), FoodRegister::Brasol100);
        QCOMPARE(TopList::RegisterOf(TopList::Own), FoodRegister::Egna);
        QCOMPARE(TopList::RegisterOf(TopList::Manufacturers), FoodRegister::Fabrikant);
        QCOMPARE(TopList::RegisterOf(TopList::Dabas), FoodRegister::Dabas);
    }

    // With perPortion false each amount is listed per 100 g as it stands: two decimals
    // right-aligned in 10 columns, then the unit and the name.
    void per100gHighestFirst()
    {
        // RESERV is left out even though it has the highest amount. The cut-off for too small
        // amounts lies between 0.011 and 0.012, so Precis för lite is left out.
        const std::vector<TopList::Food> foods{
            food(QStringLiteral("Apelsin"), 50),       food(QStringLiteral("Paprika röd"), 140),
            food(QStringLiteral("RESERV"), 900),       food(QStringLiteral("Banan"), 10.5f),
            food(QStringLiteral("Nypon"), 140),        food(QStringLiteral("Precis för lite"), 0.011f),
            food(QStringLiteral("Precis nog"), 0.012f)};
        const QStringList lines = TopList::Lines(foods, false, true, QStringLiteral("mg"), {});
        // Paprika röd comes before Nypon at the same 140.00, since a descending order by the rest
        // of the line puts P before N.
        QCOMPARE(lines.first(), QStringLiteral("    140.00 mg Paprika röd"));
        // Equal amounts follow the rest of the line, descending.
        QCOMPARE(names(lines), (QStringList{QStringLiteral("Paprika röd"), QStringLiteral("Nypon"),
                                            QStringLiteral("Apelsin"), QStringLiteral("Banan"),
                                            QStringLiteral("Precis nog")}));
        QCOMPARE(lines.last(), QStringLiteral("      0.01 mg Precis nog"));
    }

    // With perPortion true each amount is scaled to the portion, and the portion is shown after
    // the name. Glas gives 10 × 200 / 100 = 20.00 g and Halv gram gives 100 × 0.5 / 100 = 0.50 g.
    // A food with no portion is left out, and so is the 0.4 g tablet, while 0.5 g is kept.
    void perPortion()
    {
        const std::vector<TopList::Food> foods{
            food(QStringLiteral("Tablett"), 100, 0.4f), food(QStringLiteral("Halv gram"), 100, 0.5f),
            food(QStringLiteral("Utan portion"), 100, 0), food(QStringLiteral("Glas"), 10, 200)};
        const QStringList lines = TopList::Lines(foods, true, true, QStringLiteral("g"), {});
        // The expected portion text is built with FixedNumber, the same way the list writes it.
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("     20.00 g Glas (200 g)"),
                              QStringLiteral("      0.50 g Halv gram (%1 g)").arg(FixedNumber(0.5, 0, 0))}));
    }

    void orderedAsTheAmountsAreShown()
    {
        // 0.5 x 35 / 100 lies just below 0.175 and shows as 0.17: it must follow the 0.18 whatever
        // the names (a real portion of oat porridge stood above a 0.18 in the national table).
        const std::vector<TopList::Food> foods{food(QStringLiteral("Öl"), 0.5f, 35),
                                               food(QStringLiteral("Bröd"), 0.18f, 100)};
        const QStringList lines = TopList::Lines(foods, true, true, QStringLiteral("mg"), {});
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].endsWith(QStringLiteral("Bröd (100 g)")), qPrintable(lines.join(u'|')));
        // The second line must start with the amount right-aligned as 0.17, which confirms the
        // rounding that decides the order.
        QVERIFY2(lines[1].startsWith(QStringLiteral("      0.17")), qPrintable(lines[1]));
    }

    // A name ending in " /No" or " /Dk" marks a Norwegian or Danish food, and a name without a
    // mark is a Swedish food; the three flags choose which countries are listed. With all three
    // on, the equal amounts sort by name descending: Ost /No, Ost /Dk, Ost.
    void countryRule_data()
    {
        QTest::addColumn<bool>("swedish");
        QTest::addColumn<bool>("norwegian");
        QTest::addColumn<bool>("danish");
        QTest::addColumn<QStringList>("listed");
        const QString se = QStringLiteral("Ost"), no = QStringLiteral("Ost /No"),
                      dk = QStringLiteral("Ost /Dk");
        QTest::newRow("Swedish") << true << false << false << QStringList{se};
        QTest::newRow("Norwegian") << false << true << false << QStringList{no};
        QTest::newRow("all") << true << true << true << QStringList{no, dk, se};
        QTest::newRow("none") << false << false << false << QStringList{};
    }
    void countryRule()
    {
        QFETCH(bool, swedish);
        QFETCH(bool, norwegian);
        QFETCH(bool, danish);
        QFETCH(QStringList, listed);
        const std::vector<TopList::Food> foods{food(QStringLiteral("Ost"), 20),
                                               food(QStringLiteral("Ost /No"), 20),
                                               food(QStringLiteral("Ost /Dk"), 20)};
        QCOMPARE(
            names(TopList::Lines(foods, false, true, QStringLiteral("mg"), {swedish, norwegian, danish})),
            listed);
        // The other registers have no countries.
        QCOMPARE(TopList::Lines(foods, false, false, QStringLiteral("g"), {false, false, false}).size(), 3);
    }

    // Foods are put into a fixture register and read back by ReadFoods, which takes a table name
    // and a nutrient number. Field numbers count from 1; field 3 holds the portion and field 28
    // the nutrient used here.
    void readsTheRegistersThroughTheirOwnFieldNames()
    {
        RegisterFixture fixture;
        QVERIFY2(fixture.ok(), qPrintable(fixture.error()));
        FoodRegisters registers;
        QVERIFY(registers.openFiles(fixture.registerFile(), fixture.ownFile()).ok);
        QVERIFY(putFood(registers, FoodRegister::Brasol100, QStringLiteral("1"), QStringLiteral("Lax"),
                        {{3, 125.0}, {28, 2.0}})
                    .ok);
        QVERIFY(
            putFood(registers, FoodRegister::Brasol100, QStringLiteral("2"), QStringLiteral("Torsk"), {}).ok);
        // The Dabas amount is stored as text with a decimal comma and must read as 30.5.
        QVERIFY(putFood(registers, FoodRegister::Dabas, QStringLiteral("dab1"), QStringLiteral("Juice"),
                        {{28, QStringLiteral("30,5")}})
                    .ok);
        QVERIFY(putFood(registers, FoodRegister::Egna, QStringLiteral("egna1"), QStringLiteral("Min sallad"),
                        {{28, 12.0}})
                    .ok);
        auto national =
            TopList::ReadFoods(registers.database().connection(), QStringLiteral("brasol100"), 28);
        QVERIFY2(national.ok(), qPrintable(national.message));
        QCOMPARE(national->size(), std::size_t(2));
        QCOMPARE(national->at(0).name, QStringLiteral("Lax"));
        QCOMPARE(national->at(0).portion, 125.0f);
        QCOMPARE(national->at(0).value, 2.0f);
        QCOMPARE(national->at(1).value, 0.0f); // unknown is never listed
        auto dabas = TopList::ReadFoods(registers.database().connection(), QStringLiteral("dabas"), 28);
        QVERIFY2(dabas.ok(), qPrintable(dabas.message));
        QCOMPARE(dabas->at(0).value, 30.5f);
        // The own register is read through the table name the registers report for it.
        auto own = TopList::ReadFoods(registers.database().connection(),
                                      registers.table(FoodRegister::Egna).tableName(), 28);
        QVERIFY2(own.ok(), qPrintable(own.message));
        QCOMPARE(own->at(0).name, QStringLiteral("Min sallad"));

        // The national table as the user sees it: a food changed, one deleted, one added.
        RegisterRow salmon = **registers.row(FoodRegister::Brasol100, QStringLiteral("1"));
        // A row is indexed from 0, so field 28 sits at position 27.
        salmon[28 - 1] = QStringLiteral("5");
        QVERIFY(registers.storeRow(FoodRegister::Brasol100, QStringLiteral("1"), salmon).ok);
        QVERIFY(registers.removeRow(FoodRegister::Brasol100, QStringLiteral("2")).ok);
        RegisterRow added = RegisterRows::emptyRow();
        added[0] = QStringLiteral("u1");
        added[1] = QStringLiteral("Min fisk");
        added[28 - 1] = QStringLiteral("7");
        // Storing with an empty key adds a new row, keyed u1, instead of changing an existing one.
        QVERIFY(registers.storeRow(FoodRegister::Brasol100, QString(), added).ok);
        // A fresh read must show the change, the removal and the addition: Min fisk at 7 above Lax
        // at 5, with Torsk gone.
        auto seen = TopList::ReadFoods(registers.database().connection(), QStringLiteral("brasol100"), 28);
        QVERIFY2(seen.ok(), qPrintable(seen.message));
        QCOMPARE(names(TopList::Lines(*seen, false, true, QStringLiteral("µg"), {})),
                 (QStringList{"Min fisk", "Lax"}));
        QCOMPARE(TopList::Lines(*seen, false, true, QStringLiteral("µg"), {}).at(1).trimmed(),
                 QStringLiteral("5.00 µg Lax"));
    }

    // Each row pairs the user's answer with the number of list lines printed. A number above the
    // 40 lines prints them all, blanks around a number are allowed, and zero or a negative number
    // prints none. Text that is not a number gives no printout, marked -1.
    void printout_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("written"); // -1: no file
        QTest::newRow("all") << QStringLiteral("9999") << 40;
        QTest::newRow("three highest") << QStringLiteral("3") << 3;
        QTest::newRow("blanks around") << QStringLiteral(" 3 ") << 3;
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        QTest::newRow("negative") << QStringLiteral("-5") << 0;
        QTest::newRow("letters") << QStringLiteral("tre") << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void printout()
    {
        QFETCH(QString, answer);
        QFETCH(int, written);
        QStringList lines;
        // Forty lines, from 400 mg down to 10 mg, with the amount right-aligned in 10 characters.
        for (int i = 40; i >= 1; --i)
            lines << QStringLiteral("%1 mg Livsmedel %2").arg(i * 10, 10).arg(i);
        const auto n = TopList::RowCountAnswer(answer);
        QCOMPARE(n.has_value(), written >= 0);
        if (!n)
            return;
        // The printout is a blank line, the heading, another blank line, and then the first n
        // lines of the list.
        const QStringList out = TopList::PrintoutLines(QStringLiteral("Näringsämne C-vitamin mg"), lines, *n);
        QCOMPARE(out.size(), 3 + written);
        QCOMPARE(out[0], QString());
        QCOMPARE(out[1], QStringLiteral("Näringsämne C-vitamin mg"));
        QCOMPARE(out[2], QString());
        QCOMPARE(out.mid(3), lines.mid(0, written));

        // Written as every text file of the program: Windows-1252, CR LF.
        QTemporaryDir dir;
        const QString path = dir.filePath(TopList::PrintoutFileName());
        QVERIFY(TextFile::writeLines(path, out).ok);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file starts with the blank line's CR LF, then the heading in single bytes, then CR
        // LF twice.
        QVERIFY(bytes.startsWith("\r\nN\xe4rings\xe4mne C-vitamin mg\r\n\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestTopList)
#include "tst_toplist.moc"
