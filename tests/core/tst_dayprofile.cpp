// The 24-hour view's bars, insulin suggestions and glucose points.
#include "analyses/DayProfile.h"
#include "base/TextTable.h"

#include <QTest>
#include <memory>

namespace {

// Builds the inputs ComputeDayProfile reads: per-quarter-hour sums, the sums of day 0 (`day` stays
// 0 in every test), a nutrient catalogue with names, units and decimals for kcal and carbohydrate,
// and a text table for labels.
struct Fixture {
    std::unique_ptr<CalculationResults> results = std::make_unique<CalculationResults>();
    NutrientCatalogue catalogue;
    TextTable texts;
    int day = 0;

    Fixture()
    {
        catalogue.DisplayName[Nutrient::EnergyKcal] = QStringLiteral("kcal");
        catalogue.UnitName[Nutrient::EnergyKcal] = QStringLiteral("kcal");
        catalogue.Decimals[Nutrient::EnergyKcal] = 0;
        catalogue.UnitName[Nutrient::Carbohydrate] = QStringLiteral("g");
        catalogue.Decimals[Nutrient::Carbohydrate] = 1;
        // Zeroes every slot, including slot 96, which later tests use for food without a clock
        // time, so that eat's += starts from nothing.
        for (auto &slot : results->TimeSlotSums)
            slot.fill(0);
        results->DaySums[day].fill(0);
    }
    // Food eaten in a quarter-hour, as the recalculation sums it.
    void eat(int slot, int nutrient, float amount)
    {
        // eat adds the amount to both the slot and the day total, so the day total stays the sum
        // of the slots. The percentages are taken against that total: 200 in slot 30 and 600 in
        // slot 48 give a day of 800, so 25% and 75%.
        results->TimeSlotSums[slot][Nutrient::index(nutrient)] += amount;
        results->DaySums[day][Nutrient::index(nutrient)] += amount;
    }
    DayProfileInput input(int nutrient = Nutrient::EnergyKcal)
    {
        // Leaves slotCarbRatio and glucose as DayProfileInput sets them by default; tests that
        // want doses or a glucose curve set in.slotCarbRatio or in.glucose on the returned value.
        return {results->TimeSlotSums, results->DaySums[day], nutrient, catalogue, texts};
    }
};

QString dec(double v, int decimals)
{
    // Expected numbers are formatted with the default QLocale, the same as the code under test, so
    // the tests do not fix a decimal separator.
    return QLocale().toString(v, 'f', decimals);
}

} // namespace

class TestDayProfile : public QObject {
    Q_OBJECT
private slots:
    // x is the slot in hours (30 / 4 = 7.5), height is the slot's share of the day in percent, and
    // the mark uses kcal's unit with 0 decimals. With no ratios and no readings given, there are
    // no dose bars and no curve.
    void eachQuarterHourShowsItsShareOfTheDay()
    {
        Fixture f;
        f.eat(30, Nutrient::EnergyKcal, 200); // 7.30
        f.eat(48, Nutrient::EnergyKcal, 600); // 12.00
        const DayProfile p = ComputeDayProfile(f.input());
        QCOMPARE(p.food.size(), 2);
        QCOMPARE(p.food[0].x, 7.5);
        QCOMPARE(p.food[0].height, 25.0);
        QCOMPARE(p.food[0].mark, QStringLiteral("200 kcal = 25%"));
        QCOMPARE(p.food[1].x, 12.0);
        QCOMPARE(p.food[1].height, 75.0);
        QCOMPARE(p.food[1].mark, QStringLiteral("600 kcal = 75%"));
        // SlotPercent is indexed by slot number, not by bar order.
        QCOMPARE(p.SlotPercent[30], 25.0f);
        QCOMPARE(p.SlotPercent[48], 75.0f);
        QVERIFY(p.insulin.isEmpty());
        QVERIFY(p.glucose.isEmpty());
    }

    // Bars come in slot order, so the untimed slot 96 is last and stands at x = 96 / 4 = 24. Its
    // height is 150 of 200, so 75.
    void rowsWithoutAClockTimeStandAt24()
    {
        Fixture f;
        f.eat(96, Nutrient::EnergyKcal, 150);
        f.eat(4, Nutrient::EnergyKcal, 50);
        const DayProfile p = ComputeDayProfile(f.input());
        QCOMPARE(p.food.size(), 2);
        QCOMPARE(p.food[1].slot, 96);
        QCOMPARE(p.food[1].x, 24.0);
        QCOMPARE(p.food[1].height, 75.0);
    }

    // Carbohydrate has 1 decimal and unit "g", so the amount 20.25 is printed with one decimal.
    // The percent (20.25 of 81 = 25) is printed as a whole number.
    void theMarkUsesTheNutrientsDecimalsAndUnit()
    {
        Fixture f;
        f.eat(32, Nutrient::Carbohydrate, 20.25f);
        f.eat(40, Nutrient::Carbohydrate, 60.75f);
        const DayProfile p = ComputeDayProfile(f.input(Nutrient::Carbohydrate));
        QCOMPARE(p.food[0].mark, dec(20.25, 1) + QStringLiteral(" g = 25%"));
    }

    // The day's kcal total is zero here, so no bar is made for the requested nutrient, and no
    // share of zero is taken.
    void aDayWithoutTheNutrientDrawsNothing()
    {
        Fixture f;
        f.eat(30, Nutrient::Carbohydrate, 40);
        QVERIFY(ComputeDayProfile(f.input(Nutrient::EnergyKcal)).food.isEmpty());
    }

    // HourlyFactors row 9 is hour 8, so slot 32 (8.00) gets ratio 10 and a dose of 60 / 10 = 6
    // units. The height is dose × 4, the default scale. The bar is drawn at 8.00 − 0.25 = 7.75 but
    // keeps slot 32.
    void suggestedInsulinStandsAQuarterHourBeforeTheFood()
    {
        Fixture f;
        f.eat(32, Nutrient::Carbohydrate, 60); // 8.00
        f.eat(32, Nutrient::EnergyKcal, 240);
        HourlyFactors factors;
        factors[9] = QStringLiteral("10"); // hour 8
        const SlotCarbRatio ratios = LoadSlotCarbRatio(factors);
        DayProfileInput in = f.input();
        in.slotCarbRatio = &ratios;
        const DayProfile p = ComputeDayProfile(in);
        QCOMPARE(p.insulin.size(), 1);
        QCOMPARE(p.insulin[0].slot, 32);
        QCOMPARE(p.insulin[0].x, 7.75);
        QCOMPARE(p.insulin[0].height, 6.0 * 4);
        QCOMPARE(p.insulin[0].mark, dec(6, 1) + QStringLiteral(" IE"));

        // "Skala +": the bar grows by a tenth, the label keeps the dose.
        in.insulinScale = 4.0f * 1.1f;
        // The scale 4.4 only changes the height (6 × 4.4 = 26.4); the mark still states the 6-unit
        // dose.
        const DayProfile scaled = ComputeDayProfile(in);
        QVERIFY(std::abs(scaled.insulin[0].height - 6 * 4.4) < 1e-4);
        QCOMPARE(scaled.insulin[0].mark, p.insulin[0].mark);
    }

    // An empty text, a zero or a word in hour 8's row all leave slot 32 without a ratio.
    void aQuarterHourWithoutFactorGetsNoInsulin_data()
    {
        QTest::addColumn<QString>("factor");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("no number") << "tio";
    }
    // Only the 12.00 meal gets a dose, 30 / 15 = 2 units, which is a bar of 2 × 4.
    void aQuarterHourWithoutFactorGetsNoInsulin()
    {
        QFETCH(QString, factor);
        Fixture f;
        f.eat(32, Nutrient::Carbohydrate, 60);
        f.eat(48, Nutrient::Carbohydrate, 30);
        HourlyFactors factors;
        factors[9] = factor;                // 8.00
        factors[13] = QStringLiteral("15"); // 12.00
        const SlotCarbRatio ratios = LoadSlotCarbRatio(factors);
        DayProfileInput in = f.input();
        in.slotCarbRatio = &ratios;
        const DayProfile p = ComputeDayProfile(in);
        QCOMPARE(p.insulin.size(), 1);
        QCOMPARE(p.insulin[0].slot, 48);
        QCOMPARE(p.insulin[0].height, 2.0 * 4);
    }

    // Slot 96 has no hour and so no ratio; only the 23.00 meal (row 24, 20 g / 10) gets a dose.
    // The untimed 13.3 g is reported in untimedCarbs as a whole number, "13", and the text puts "
    // g" right after it.
    void foodWithoutAClockTimeGetsNoDoseButIsSaidApart()
    {
        Fixture f;
        f.eat(96, Nutrient::Carbohydrate, 13.3f); // no clock time
        f.eat(92, Nutrient::Carbohydrate, 20);    // 23.00
        HourlyFactors factors;
        factors[24] = QStringLiteral("10"); // hour 23
        const SlotCarbRatio ratios = LoadSlotCarbRatio(factors);
        DayProfileInput in = f.input();
        in.slotCarbRatio = &ratios;
        const DayProfile p = ComputeDayProfile(in);
        QCOMPARE(p.insulin.size(), 1);
        QCOMPARE(p.insulin[0].slot, 92);
        QCOMPARE(p.untimedCarbs, f.texts.text(u"program.DayProfileUntimedCarbs").arg(QStringLiteral("13")));
        QVERIFY(p.untimedCarbs.contains(QStringLiteral("13 g")));
        // Without suggestions there is nothing to say apart.
        QVERIFY(ComputeDayProfile(f.input()).untimedCarbs.isEmpty());
    }

    // The bar a quarter hour before slot 0 would fall at −0.25; it is placed at 0 instead. The
    // dose is 26 / 10 = 2.6.
    void aDoseForTheFirstQuarterHourStandsOnTheAxis()
    {
        Fixture f;
        f.eat(0, Nutrient::Carbohydrate, 26); // 00:05
        HourlyFactors factors;
        factors[1] = QStringLiteral("10"); // hour 0
        const SlotCarbRatio ratios = LoadSlotCarbRatio(factors);
        DayProfileInput in = f.input();
        in.slotCarbRatio = &ratios;
        const DayProfile p = ComputeDayProfile(in);
        QCOMPARE(p.insulin.size(), 1);
        QCOMPARE(p.insulin[0].x, 0.0);
        QCOMPARE(p.insulin[0].mark, dec(2.6, 1) + QStringLiteral(" IE"));
    }

    // With ratio 10, 250 g gives 25 units and no warning, while 300 g gives 30 units, sets warning
    // and adds the check-factor text to the mark.
    void aLargeSuggestionAsksForTheFactorToBeChecked_data()
    {
        QTest::addColumn<float>("carbs");
        QTest::addColumn<bool>("large");
        QTest::newRow("25 units") << 250.0f << false;
        QTest::newRow("30 units") << 300.0f << true;
    }
    void aLargeSuggestionAsksForTheFactorToBeChecked()
    {
        QFETCH(float, carbs);
        QFETCH(bool, large);
        Fixture f;
        f.eat(48, Nutrient::Carbohydrate, carbs);
        HourlyFactors factors;
        factors[13] = QStringLiteral("10");
        const SlotCarbRatio ratios = LoadSlotCarbRatio(factors);
        DayProfileInput in = f.input();
        in.slotCarbRatio = &ratios;
        const DayProfile p = ComputeDayProfile(in);
        QCOMPARE(p.insulin.size(), 1);
        QCOMPARE(p.insulin[0].warning, large);
        const QString dose = dec(carbs / 10, 1) + QStringLiteral(" IE");
        QCOMPARE(p.insulin[0].mark, large ? dose + f.texts.text(u"program.DayProfileCheckFactor") : dose);
    }

    // The clock and the value may use a comma ("18,15", "6,4"). Each point's y is the value / 0.2:
    // 5.8 → 29, 7.2 → 36, 6.4 → 32. The 123e9 row still makes a fourth point.
    void theGlucoseCurveUsesTheReadingsAndTheirLabels()
    {
        Fixture f;
        const std::vector<DiabetesEntries::Pair> rows = {{QStringLiteral("7.30"), QStringLiteral("5.8")},
                                                         {QStringLiteral("12.00"), QStringLiteral("7.2")},
                                                         {QStringLiteral("18,15"), QStringLiteral("6,4")},
                                                         {QStringLiteral("21.00"), QStringLiteral("123e9")}};
        const QList<DiabetesReading> readings = CountedReadings(rows);
        DayProfileInput in = f.input();
        in.glucose = &readings;
        const DayProfile p = ComputeDayProfile(in);
        QCOMPARE(p.glucose.size(), 4);
        const double heights[3] = {29, 36, 32};
        for (int k = 0; k < 3; ++k)
            QVERIFY(std::abs(p.glucose[k].y - heights[k]) < 1e-4);
        QVERIFY(std::abs(p.glucose[2].x - 18.25) < 1e-5);
        QCOMPARE(p.glucose[0].mark, dec(5.8, 1) + QStringLiteral(" mmol"));
        // A number is never cut to fit a label: a cut one reads many times too small.
        QLocale plain;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        // The label is the full number with one decimal and no group separators.
        QCOMPARE(p.glucose[3].mark, plain.toString(123e9, 'f', 1) + QStringLiteral(" mmol"));
    }

    // The list has 71 items for nutrients 15 to 86 with 18 left out: items 0–2 are 15–17 and items
    // 3–70 are 19–86. Indexes outside the list give −1 both ways, and every item maps back to
    // itself.
    void theListLeavesOutNutrient18()
    {
        QCOMPARE(DayProfileListSize, 71);
        QCOMPARE(DayProfileNutrientOfItem(0), 15);
        QCOMPARE(DayProfileNutrientOfItem(1), 16);
        QCOMPARE(DayProfileNutrientOfItem(2), 17);
        QCOMPARE(DayProfileNutrientOfItem(3), 19);
        QCOMPARE(DayProfileNutrientOfItem(70), 86);
        QCOMPARE(DayProfileNutrientOfItem(71), -1);
        QCOMPARE(DayProfileNutrientOfItem(-1), -1);
        for (int item = 0; item < DayProfileListSize; ++item)
            QCOMPARE(DayProfileItemOfNutrient(DayProfileNutrientOfItem(item)), item);
        QCOMPARE(DayProfileItemOfNutrient(18), -1);
    }
};

// Runs the slots without a GUI application. The .moc include supplies the Q_OBJECT code for a
// class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDayProfile)
#include "tst_dayprofile.moc"
