// The fat composition, the salt reading, the day-colour legend, the day names and the days chart
// of one meal: what the small analysis views show, from a recalculated Computation.
#include "analyses/DayColours.h"
#include "analyses/DaysChartMeal.h"
#include "analyses/FatComposition.h"
#include "analyses/Salt.h"
#include "app/ProgramState.h"
#include "calc/RowEditing.h"

#include <QLocale>
#include <QTest>

namespace {

int ix(int number)
{
    return Nutrient::index(number);
}

FoodRecord food(const QString &name, std::initializer_list<std::pair<int, float>> values)
{
    FoodRecord r;
    r.code = name;
    r.name = name;
    r.unit = QStringLiteral("port");
    r.portionGrams = 100;
    r.nutrients.fill(0);
    for (auto [n, v] : values)
        r.nutrients[ix(n)] = v;
    return r;
}

void put(ProgramState &s, int day, int meal, int row, const FoodRecord &f, float grams)
{
    MealRow &r = s.computation->row(day, meal, row);
    RowEditing::FillRowFromFood(r, f);
    r.grams = grams;
}

const FatLabels kLabels{QStringLiteral("Mättat"),      QStringLiteral("Enkelomättat"),
                        QStringLiteral("Fleromättat"), QStringLiteral("Övrigt fett"),
                        QStringLiteral("Omega3"),      QStringLiteral("Omega6")};

// 100 g giving 10 000 kJ by the energy factors: 60 g fat (2 220 kJ) and carbohydrate for the rest.
FoodRecord tenThousandKilojoules(float saturated, float mono, float poly)
{
    return food(QStringLiteral("Dagen"), {{Nutrient::Fat, 60},
                                          {Nutrient::Carbohydrate, 7780.0f / 17.0f},
                                          {Nutrient::EnergyKJ, 10000},
                                          {Nutrient::Saturated, saturated},
                                          {Nutrient::Monounsaturated, mono},
                                          {Nutrient::Polyunsaturated, poly}});
}

} // namespace

class TestFatSaltDays : public QObject {
    Q_OBJECT
private slots:
    // Numbers as an English or Swedish desktop would show them differ only in the decimal sign.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void fatBarsCarryGramsInTheLabelsAndEnergySharesAsValues()
    {
        ProgramState s;
        put(s, 0, 1, 1, tenThousandKilojoules(20, 25, 10), 100);
        Recalculate(s);
        const FatUnit day = FatUnitOf(*s.results, 1, 0, 0);
        const QList<FatPoint> bars = FatBars(day, kLabels);
        QCOMPARE(bars.size(), 3);
        QCOMPARE(bars[0].label, QStringLiteral("Mättat") + QStringLiteral("    20.0") + u'g');
        QCOMPARE(bars[1].label, QStringLiteral("Enkelomättat    25.0g"));
        QCOMPARE(bars[2].label, QStringLiteral("Fleromättat    10.0g"));
        // 20 g x 37 kJ of 10 000 kJ
        QCOMPARE(qRound(bars[0].value * 100), 740);
        QCOMPARE(qRound(bars[1].value * 100), 925);
        QCOMPARE(qRound(bars[2].value * 100), 370);

        // The pie: the rest of the fat's 22.2 % is "Övrigt fett".
        const QList<FatPoint> pie = FatPie(day, kLabels);
        QCOMPARE(pie.size(), 4);
        QCOMPARE(pie[3].label, QStringLiteral("Övrigt fett"));
        QCOMPARE(qRound(pie[3].value * 100), 185);

        // The meal mode shows the meal, the period mode the period: the same single day here,
        // while breakfast holds nothing.
        QCOMPARE(FatUnitOf(*s.results, 0, 0, 0).shares[EnergyShare::Saturated], 0.0f);
        QCOMPARE(FatUnitOf(*s.results, 0, 0, 1).shares[EnergyShare::Saturated], bars[0].value);
        QCOMPARE(FatUnitOf(*s.results, 2, 0, 0).shares[EnergyShare::Saturated], bars[0].value);
    }

    void otherFatIsNeverNegative()
    {
        ProgramState s;
        // Fatty acids measured apart from the fat can add up to more than it.
        put(s, 0, 0, 1, tenThousandKilojoules(30, 25, 10), 100);
        Recalculate(s);
        const QList<FatPoint> pie = FatPie(FatUnitOf(*s.results, 1, 0, 0), kLabels);
        QCOMPARE(pie[3].value, 0.0f);
    }

    void omegaRatio_data()
    {
        QTest::addColumn<float>("omega3");
        QTest::addColumn<float>("omega6");
        QTest::addColumn<float>("ratio");
        QTest::newRow("ordinary") << 2.0f << 10.0f << 5.0f;
        QTest::newRow("0.01 g omega-3 means no ratio") << 0.01f << 10.0f << 0.0f;
        QTest::newRow("none") << 0.0f << 10.0f << 0.0f;
        QTest::newRow("above the axis") << 0.5f << 15.0f << 30.0f;
    }
    void omegaRatio()
    {
        QFETCH(float, omega3);
        QFETCH(float, omega6);
        QFETCH(float, ratio);
        FatUnit unit;
        // Omega-3 spread over C18:3 and C22:6, omega-6 over C18:2 and C20:4.
        unit.sums[ix(59)] = omega3 / 2;
        unit.sums[ix(63)] = omega3 / 2;
        unit.sums[ix(58)] = omega6 - 1;
        unit.sums[ix(60)] = 1;
        unit.shares[EnergyShare::Omega3] = 1.5f;
        unit.shares[EnergyShare::Omega6] = 6.0f;
        const OmegaChart c = OmegaCharts(unit, kLabels);
        QCOMPARE(c.ratio, ratio);
        QCOMPARE(c.bars.size(), 2);
        QVERIFY2(c.bars[0].label.startsWith(QStringLiteral("Omega3")), qPrintable(c.bars[0].label));
        QCOMPARE(c.bars[1].label, QStringLiteral("Omega6") + FatGrams(omega6) + u'g');
        QCOMPARE(c.bars[0].value, 1.5f);
        QCOMPARE(c.bars[1].value, 6.0f);
    }

    void saltOfTheDayAndOfThePeriod()
    {
        ProgramState s;
        // 2 000 mg sodium is 5 g salt; the second day's bread has no sodium value.
        put(s, 0, 0, 1, food(QStringLiteral("Korv"), {{Nutrient::EnergyKJ, 1000}, {Nutrient::Sodium, 2000}}),
            100);
        FoodRecord bread =
            food(QStringLiteral("Bröd"), {{Nutrient::EnergyKJ, 1000}, {Nutrient::Sodium, 1200}});
        put(s, 1, 0, 1, bread, 100);
        bread.nutrients[ix(Nutrient::Sodium)] = -1;
        bread.name = bread.code = QStringLiteral("Bröd utan natrium");
        put(s, 1, 0, 2, bread, 100);
        Recalculate(s);

        const SaltTexts texts{QStringLiteral("Råd."), QStringLiteral("Medel: "), QStringLiteral("Dag: "),
                              QStringLiteral(" gram."), QStringLiteral(" saknar natrium.")};
        const SaltReading day = ReadSalt(*s.results, 1, 0);
        QVERIFY(!day.period);
        QCOMPARE(day.grams, 5.0f);
        QCOMPARE(day.missing, 0);
        QCOMPARE(SaltBarValue(day), 5);
        QCOMPARE(SaltMemoLines(day, texts),
                 (QStringList{QStringLiteral("Råd."), QStringLiteral("Dag: 5.0 gram.")}));

        // The days mode: the average of 5 g and 3 g, and the one food without sodium.
        const SaltReading period = ReadSalt(*s.results, 2, 0);
        QVERIFY(period.period);
        QCOMPARE(period.grams, 4.0f);
        QCOMPARE(period.missing, 1);
        QCOMPARE(SaltMemoLines(period, texts).at(1), QStringLiteral("Medel: 4.0 gram.    1 saknar natrium."));

        // The meal mode reads the current day, as the day mode does.
        s.computation->CurrentDay = 1;
        const SaltReading second = ReadSalt(*s.results, 0, 1);
        QCOMPARE(second.grams, 3.0f);
        QCOMPARE(second.missing, 1);
        QCOMPARE(SaltMemoLines(second, texts).at(1), QStringLiteral("Dag: 3.0 gram.    1 saknar natrium."));
    }

    void saltBarStaysOnItsScale_data()
    {
        QTest::addColumn<float>("grams");
        QTest::addColumn<int>("bar");
        QTest::newRow("rounded down") << 6.4f << 6;
        QTest::newRow("rounded up") << 6.5f << 7;
        QTest::newRow("beyond the scale") << 31.0f << 20;
    }
    void saltBarStaysOnItsScale()
    {
        QFETCH(float, grams);
        QFETCH(int, bar);
        SaltReading r;
        r.grams = grams;
        QCOMPARE(SaltBarValue(r), bar);
    }

    void dayColourLegend()
    {
        ProgramState s;
        const FoodRecord meal = food(QStringLiteral("Mat"), {{Nutrient::EnergyKJ, 1000}});
        put(s, 0, 0, 1, meal, 100);                                                   // 1 000 kJ
        put(s, 1, 0, 1, food(QStringLiteral("Te"), {{Nutrient::EnergyKJ, 10}}), 100); // 10 kJ: not eaten
        put(s, 9, 2, 1, meal, 50);                                                    // day 10
        s.computation->DayNames[9] = QStringLiteral("Tisdag");
        s.computation->DayIncluded[0] = false;
        Recalculate(s);
        const auto texts = DayColours::Texts(*s.computation, *s.results);
        QCOMPARE(texts[0], QStringLiteral("Dag 1"));
        QCOMPARE(texts[1], QString());
        QCOMPARE(texts[9], QStringLiteral("Tisdag *"));
        QVERIFY(!DayColours::Bold(texts[0]));
        QVERIFY(DayColours::Bold(texts[9]));
        // Day 10 has the colour of day 1, as its bars do.
        QCOMPARE(DayColours::ColourIndex(10), 1);
        QCOMPARE(DayColours::ColourIndex(1), 1);
        QCOMPARE(DayColours::ColourIndex(9), 9);
        QCOMPARE(DayColours::ColourIndex(21), 3);
    }

    void dayNames()
    {
        ProgramState s;
        QStringList names;
        for (int d = 1; d <= 21; ++d)
            names << QStringLiteral("Namn %1").arg(d);
        names[2] = QString();
        names[4] = QStringLiteral("   ");
        ApplyDayNames(*s.computation, names);
        QCOMPARE(s.computation->DayNames[0], QStringLiteral("Namn 1"));
        QCOMPARE(s.computation->DayNames[2], QStringLiteral("Dag 3"));
        QCOMPARE(s.computation->DayNames[4], QStringLiteral("Dag 5"));
        QCOMPARE(s.computation->DayNames[20], QStringLiteral("Namn 21"));
        // A name as long as ".dnamn" keeps it.
        ApplyDayNames(*s.computation, {QString(150, u'x')});
        QCOMPARE(s.computation->DayNames[0].size(), 100);
        QCOMPARE(s.computation->DayNames[1], QStringLiteral("Dag 2"));
    }

    void daysChartOfOneMeal()
    {
        ProgramState s;
        // Lunch (share 0.30) gives 30 % of the protein need on day 1 and 15 % on day 2; day 3 is
        // left out of the period.
        s.norm.values.fill(100);
        const FoodRecord f =
            food(QStringLiteral("Fisk"), {{Nutrient::EnergyKJ, 500}, {Nutrient::Protein, 30}});
        put(s, 0, 1, 1, f, 100);
        put(s, 1, 1, 1, f, 50);
        put(s, 2, 1, 1, f, 100);
        s.computation->DayIncluded[2] = false;
        Recalculate(s);
        QCOMPARE(s.results->IncludedEatenDays, 2);
        const int p = ix(Nutrient::Protein);
        const int lunch = 1;
        // Each day's part: its % of need / eaten days / the lunch share.
        QCOMPARE(qRound(DaysChartMeal::DayValue(*s.results, s.settings, lunch, 0, p) * 10), 500);
        QCOMPARE(qRound(DaysChartMeal::DayValue(*s.results, s.settings, lunch, 1, p) * 10), 250);
        // The label: the average lunch is 75 % of lunch's part of the need, 22.5 g of protein.
        QCOMPARE(qRound(DaysChartMeal::Percent(*s.results, *s.computation, s.settings, lunch, p)), 75);
        QCOMPARE(DaysChartMeal::Amount(*s.results, lunch, p), 22.5f);
        // A meal that should give nothing of the day shows nothing.
        QCOMPARE(DaysChartMeal::DayValue(*s.results, s.settings, 5, 0, p), 0.0f);
        QCOMPARE(DaysChartMeal::Title(s.texts, *s.computation, lunch),
                 QStringLiteral("Näring för Lunch under perioden i % av behovet."));
    }
};

QTEST_GUILESS_MAIN(TestFatSaltDays)
#include "tst_fatsaltdays.moc"
