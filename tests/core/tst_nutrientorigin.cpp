// "Näring per livsmedel": which foods give the weight or a nutrient, and how the bars are paged.
#include "analyses/NutrientOrigin.h"
#include "app/ProgramState.h"
#include "calc/RowEditing.h"

#include <QLocale>
#include <QTest>

namespace {

// Turns a nutrient number into its position in a food's nutrient array.
int ix(int number)
{
    return Nutrient::index(number);
}

// Each food is a 100-gram portion with only kJ and protein set; the tests below pass -1 to mark a
// value as unknown.
FoodRecord food(const QString &name, float kj, float protein)
{
    FoodRecord r;
    // The code is built from the name, so two foods with one name share a code unless it is
    // changed afterwards.
    r.code = QStringLiteral("c-") + name;
    r.name = name;
    r.unit = QStringLiteral("port");
    r.portionGrams = 100;
    r.nutrients.fill(0);
    r.nutrients[ix(Nutrient::EnergyKJ)] = kj;
    r.nutrients[ix(Nutrient::Protein)] = protein;
    return r;
}

// Grams are set after FillRowFromFood, so the row's weight is the one given here whatever the fill
// chose.
void put(ProgramState &s, int day, int meal, int row, const FoodRecord &f, float grams)
{
    MealRow &r = s.computation->row(day, meal, row);
    RowEditing::FillRowFromFood(r, f);
    r.grams = grams;
}

// Only kJ and protein are named, with 0 and 1 decimals; these arrays are indexed by nutrient
// number.
NutrientCatalogue catalogue()
{
    NutrientCatalogue c;
    c.DisplayName[Nutrient::EnergyKJ] = QStringLiteral("Energi kJ");
    c.UnitName[Nutrient::EnergyKJ] = QStringLiteral("kJ");
    c.Decimals[Nutrient::EnergyKJ] = 0;
    c.DisplayName[Nutrient::Protein] = QStringLiteral("Protein g");
    c.UnitName[Nutrient::Protein] = QStringLiteral("g");
    c.Decimals[Nutrient::Protein] = 1;
    return c;
}

} // namespace

class TestNutrientOrigin : public QObject {
    Q_OBJECT
private slots:
    // The C locale keeps a point as the decimal mark in every formatted bar.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void listNumbering()
    {
        // Item 0 is the weight, and items 1 to 70 map to nutrient numbers: 1 is 15, 2 is 16 and 3
        // jumps to 19, so 17 and 18 are not offered.
        QCOMPARE(NutrientOrigin::QuantityOfItem(0), 0);
        QCOMPARE(NutrientOrigin::QuantityOfItem(1), 15);
        QCOMPARE(NutrientOrigin::QuantityOfItem(2), 16);
        QCOMPARE(NutrientOrigin::QuantityOfItem(3), 19);
        QCOMPARE(NutrientOrigin::QuantityOfItem(70), 86);
        // "Vikt" and the nutrients the list offers after it: one item each.
        QCOMPARE(NutrientOrigin::Nutrients().size(), 70);
        for (int item = 1; item <= 70; ++item)
            QCOMPARE(NutrientOrigin::QuantityOfItem(item), NutrientOrigin::Nutrients()[item - 1]);
    }

    void oneFoodInTwoMealsMakesOneBar()
    {
        ProgramState s;
        put(s, 0, 0, 1, food(QStringLiteral("Mjölk"), 270, 3.4f), 200);
        put(s, 0, 2, 4, food(QStringLiteral("Mjölk"), 270, 3.4f), 100);
        put(s, 0, 2, 5, food(QStringLiteral("Bröd"), 1000, 9), 50);
        Recalculate(s);
        // The arguments are the quantity, whether to take all days, and the current day index.
        const auto entries = NutrientOrigin::Collect(*s.computation, *s.results, Nutrient::Protein, false, 0);
        QCOMPARE(entries.size(), std::size_t(2));
        QCOMPARE(entries[0].name, QStringLiteral("Mjölk"));
        QCOMPARE(entries[0].grams, 300.0f);
        // Milk's two rows join into one entry: 200 + 100 g at 3.4 g protein per 100 g give 10.2 g.
        QCOMPARE(qRound(entries[0].amount * 100), 1020);

        const QList<NutrientOrigin::Bar> bars = NutrientOrigin::Bars(entries, Nutrient::Protein, catalogue());
        QCOMPARE(bars.size(), 2);
        // The amount is right-aligned in six characters with the nutrient's decimals, then come
        // the name, the grams in brackets and a #; the label puts the amount and unit after three
        // blanks.
        QCOMPARE(bars[0].line, QStringLiteral("  10.2;Mjölk@ (300.0g) #"));
        QCOMPARE(bars[0].label, QStringLiteral("Mjölk (300.0g)   10.2g"));
        QCOMPARE(bars[0].value, 10.2f);
        // 50 g of bread at 9 g per 100 g give 4.5 g, and the bars come largest first.
        QCOMPARE(bars[1].line, QStringLiteral("   4.5;Bröd@ (50.0g) #"));

        // The weight: no decimals, no grams in brackets, no unit.
        const auto weights = NutrientOrigin::Bars(
            NutrientOrigin::Collect(*s.computation, *s.results, 0, false, 0), 0, catalogue());
        QCOMPARE(weights[0].line, QStringLiteral("   300;Mjölk@#"));
        QCOMPARE(weights[0].label, QStringLiteral("Mjölk   300"));
    }

    void currentDayOrAllDays()
    {
        ProgramState s;
        put(s, 0, 0, 1, food(QStringLiteral("Gröt"), 300, 3), 250);
        // Day 3 holds one porridge and an egg; taking all days adds day 0's porridge, for 500 g.
        put(s, 3, 1, 1, food(QStringLiteral("Gröt"), 300, 3), 250);
        put(s, 3, 1, 2, food(QStringLiteral("Ägg"), 600, 12), 60);
        Recalculate(s);
        const auto today = NutrientOrigin::Collect(*s.computation, *s.results, 0, false, 3);
        QCOMPARE(today.size(), std::size_t(2));
        QCOMPARE(today[0].grams, 250.0f);
        const auto all = NutrientOrigin::Collect(*s.computation, *s.results, 0, true, 3);
        QCOMPARE(all[0].grams, 500.0f);
    }

    void unknownValuesAreNotListedAndDoNotSubtract()
    {
        ProgramState s;
        // A food whose values are all unknown gives no bar at all.
        put(s, 0, 1, 3, food(QStringLiteral("Okänd"), -1, -1), 100);
        put(s, 0, 1, 1, food(QStringLiteral("Soppa"), 200, 2), 300);
        // The same name with an unknown value elsewhere must not take from the known amount.
        FoodRecord soupUnknown = food(QStringLiteral("Soppa"), -1, -1);
        soupUnknown.code = QStringLiteral("other-soup");
        put(s, 0, 1, 2, soupUnknown, 300);
        Recalculate(s);
        const auto entries =
            NutrientOrigin::Collect(*s.computation, *s.results, Nutrient::EnergyKJ, false, 0);
        const auto bars = NutrientOrigin::Bars(entries, Nutrient::EnergyKJ, catalogue());
        QCOMPARE(bars.size(), 1);
        // Both soup rows add their 300 g to the grams, but only the known row's 300 × 200/100 =
        // 600 kJ counts; kJ has no decimals, so the grams have none either.
        QVERIFY(bars[0].line.endsWith(QStringLiteral(";Soppa@ (600g) #")));
        QCOMPARE(bars[0].value, 600.0f);
    }

    void aMealWithoutEnergyIsSkipped()
    {
        ProgramState s;
        put(s, 0, 0, 1, food(QStringLiteral("Vatten"), 0, 0), 500);
        put(s, 0, 1, 1, food(QStringLiteral("Vatten"), 0, 0), 300);
        put(s, 0, 1, 2, food(QStringLiteral("Smörgås"), 900, 8), 80);
        Recalculate(s);
        const auto entries = NutrientOrigin::Collect(*s.computation, *s.results, 0, false, 0);
        // Breakfast (water only) is not looked at; lunch's water is.
        QCOMPARE(entries.size(), std::size_t(2));
        // Lunch's water ranks first by weight, 300 g against 80 g of sandwich.
        QCOMPARE(entries[0].grams, 300.0f);
    }

    void amountsSortByValueNotByText()
    {
        // Over all days an amount can outgrow its six characters; it still ranks by its value.
        const std::vector<NutrientOrigin::Entry> entries{{QStringLiteral("Liten"), 10, 6000},
                                                         {QStringLiteral("Stor"), 10, 5000000},
                                                         {QStringLiteral("Noll"), 10, 0.1f}};
        // Five million must rank above six thousand even though its text is wider, and the 0.1 kJ
        // entry gives no bar.
        const auto bars = NutrientOrigin::Bars(entries, Nutrient::EnergyKJ, catalogue());
        QCOMPARE(bars.size(), 2);
        QVERIFY(bars[0].line.contains(QStringLiteral("Stor")));
        QVERIFY(bars[1].line.contains(QStringLiteral("Liten")));
    }

    void pageSize_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("perPage");
        // The rows imply that a height of 280 holds ten bars; when a split would leave a lone line
        // on the last page, one bar fewer per page is used.
        QTest::newRow("11 lines on 10: 9 + 2") << 280 << 11 << 9;
        QTest::newRow("21 lines on 10: 9 + 9 + 3") << 280 << 21 << 9;
        QTest::newRow("10 lines on 10: one page") << 280 << 10 << 10;
        QTest::newRow("31 lines on 10: 10 + 10 + 10 + 1 would leave one") << 280 << 31 << 9;
        QTest::newRow("fewer lines than room") << 560 << 7 << 7;
        // 294 holds 10.5 bars, which rounds to 11.
        QTest::newRow("rounded to the nearest bar") << 294 << 40 << 11;
        QTest::newRow("a low chart still shows a bar") << 20 << 2 << 1;
        // With no lines, or too little height for one bar, a page still holds one.
        QTest::newRow("no lines") << 280 << 0 << 1;
    }
    void pageSize()
    {
        QFETCH(int, height);
        QFETCH(int, lines);
        QFETCH(int, perPage);
        QCOMPARE(NutrientOrigin::PageSize(height, lines), perPage);
    }
};

QTEST_GUILESS_MAIN(TestNutrientOrigin)
#include "tst_nutrientorigin.moc"
