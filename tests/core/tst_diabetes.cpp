// Blood glucose, insulin, carbohydrate counting and the hourly carbohydrate factors.
#include "diabetes/CarbCounting.h"
#include "diabetes/CarbFactors.h"
#include "diabetes/DiabetesEntries.h"
#include "diabetes/DiabetesReadings.h"

#include <QTest>
#include <vector>

namespace {

// Turns typed clock/value pairs into the row vector that CountedReadings takes.
std::vector<DiabetesEntries::Pair> rowsOf(const QList<QPair<QString, QString>> &typed)
{
    std::vector<DiabetesEntries::Pair> rows;
    for (const auto &[clock, value] : typed)
        rows.push_back({clock, value});
    return rows;
}

// Uses one decimal and the default locale, matching how the labels under test are expected to
// print.
QString dec(double v, int decimals = 1)
{
    return QLocale().toString(v, 'f', decimals);
}

// Labels for the counting rows. Row 0 is empty, rows 1–9 are the meals and row 10 is the whole
// day, so meals[i] shows up in rows[i + 1].
const std::array<QString, 11> kShortLabels = {QString(), "Frukost", "Lunch", "Middag", "Mm1",  "Mm2",
                                              "Mm3",     "Mm4",     "Mm5",   "Mm6",    "Dagen"};

} // namespace

class TestDiabetes : public QObject {
    Q_OBJECT
private slots:
    // The part after '.', ',' or ':' counts as minutes, so "7.30" is 7.5 hours; leading blanks and
    // a bare hour are accepted. A comma together with a colon, two colons, a word or an empty text
    // all give 0.
    void clockTextsGiveHours_data()
    {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<double>("hours");
        QTest::newRow("point") << "7.30" << 7.5;
        QTest::newRow("whole hour") << "12.00" << 12.0;
        QTest::newRow("comma") << "18,15" << 18.25;
        QTest::newRow("colon") << "8:45" << 8.75;
        QTest::newRow("leading blanks") << "  6.30" << 6.5;
        QTest::newRow("hour only") << "9" << 9.0;
        QTest::newRow("comma wins over colon") << "7,5:10" << 0.0;
        QTest::newRow("two colons") << "8:30:15" << 0.0;
        QTest::newRow("no number") << "lunch" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void clockTextsGiveHours()
    {
        QFETCH(QString, clock);
        QFETCH(double, hours);
        // On failure the message shows the hours actually returned.
        QVERIFY2(std::abs(ClockToHours(clock) - hours) < 1e-5,
                 qPrintable(QString::number(ClockToHours(clock))));
    }

    // The readings keep their clock order and the value as typed, whether it uses a point or a
    // comma. The test derives heights as value / 0.2 (5.8 → 29) and expects one-decimal labels in
    // the current locale.
    void readingsCountInClockOrderWithOneDecimalLabels()
    {
        const auto rows = rowsOf({{"7.30", "5.8"}, {"12.00", "7.2"}, {"18,15", "6,4"}});
        const auto readings = CountedReadings(rows);
        QCOMPARE(readings.size(), 3);
        const double hours[3] = {7.5, 12, 18.25};
        const float values[3] = {5.8f, 7.2f, 6.4f};
        const double heights[3] = {29, 36, 32};
        for (int k = 0; k < 3; ++k) {
            QVERIFY(std::abs(readings[k].hours - hours[k]) < 1e-5);
            QCOMPARE(readings[k].value, values[k]);
            QVERIFY(std::abs(readings[k].value / 0.2 - heights[k]) < 1e-4);
        }
        QCOMPARE(readings[0].label, dec(5.8));
        QCOMPARE(readings[1].label, dec(7.2));
        QCOMPARE(readings[2].label, dec(6.4));
    }

    // These rows are dropped: empty clock, clock that is no time, or empty value. A reading at six
    // minutes or less after the last kept one is also dropped (7.06 after 7.00 goes; 7.07 stays),
    // and so is one earlier than it; 8.00 is compared with the kept 12.00, not with a dropped row.
    // The first reading, too, must be more than six minutes after midnight: 0.05 is dropped and
    // 0.07 kept.
    void rowsThatCannotBeReadingsAreSkipped_data()
    {
        QTest::addColumn<QStringList>("clocks");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<double>>("hours");
        QTest::newRow("no clock") << QStringList{"7.00", "", "9.00"} << QStringList{"5", "6", "7"}
                                  << QList<double>{7, 9};
        QTest::newRow("clock is no time")
            << QStringList{"7.00", "frukost"} << QStringList{"5", "6"} << QList<double>{7};
        QTest::newRow("no value") << QStringList{"7.00", "8.00"} << QStringList{"", "6"} << QList<double>{8};
        QTest::newRow("six minutes after") << QStringList{"7.00", "7.06", "7.07"}
                                           << QStringList{"5", "6", "7"} << QList<double>{7, 7 + 7 / 60.0};
        QTest::newRow("earlier than the one before")
            << QStringList{"12.00", "8.00", "13.00"} << QStringList{"5", "6", "7"} << QList<double>{12, 13};
        QTest::newRow("not after 00:06")
            << QStringList{"0.05", "0.07"} << QStringList{"5", "6"} << QList<double>{7 / 60.0};
    }
    void rowsThatCannotBeReadingsAreSkipped()
    {
        QFETCH(QStringList, clocks);
        QFETCH(QStringList, values);
        QFETCH(QList<double>, hours);
        std::vector<DiabetesEntries::Pair> rows;
        for (int i = 0; i < clocks.size(); ++i)
            rows.push_back({clocks[i], values[i]});
        const auto readings = CountedReadings(rows);
        QCOMPARE(readings.size(), hours.size());
        for (int k = 0; k < hours.size(); ++k)
            QVERIFY2(std::abs(readings[k].hours - hours[k]) < 1e-5,
                     qPrintable(QString::number(readings[k].hours)));
    }

    // Builds 35 rows ten minutes apart ("1.00", "1.10" … "6.40") with values 1 to 35. All would be
    // kept, yet only MaxRows come back, the last with value 29, so only the first 29 rows are
    // read.
    void atMost29GridRowsAreLookedAt()
    {
        std::vector<DiabetesEntries::Pair> rows;
        for (int i = 0; i < 35; ++i) // every 10 minutes from 1:00
            rows.push_back({QStringLiteral("%1.%2").arg(1 + i / 6).arg((i % 6) * 10, 2, 10, QChar(u'0')),
                            QString::number(i + 1)});
        const auto readings = CountedReadings(rows);
        QCOMPARE(readings.size(), DiabetesReadings::MaxRows);
        QCOMPARE(readings.last().value, 29.0f);
    }

    // Entries are indexed as [day][row]. Day 4 has two glucose readings; day 3 and day 21 give
    // none. The insulin clock "7.15" becomes 7.25 hours.
    void theKeptEntriesOfADayAreItsReadings()
    {
        DiabetesEntries e;
        e.glucose[4][1] = {QStringLiteral("7.30"), QStringLiteral("5.8")};
        e.glucose[4][3] = {QStringLiteral("12.00"), QStringLiteral("7.2")};
        e.insulin[4][1] = {QStringLiteral("7.15"), QStringLiteral("6")};
        QCOMPARE(RecomputeGlucose(e, 4).size(), 2);
        QCOMPARE(RecomputeGlucose(e, 3).size(), 0);
        QCOMPARE(RecomputeGlucose(e, 21).size(), 0);
        const auto insulin = RecomputeInsulin(e, 4);
        QCOMPARE(insulin.size(), 1);
        QCOMPARE(insulin[0].value, 6.0f);
        QVERIFY(std::abs(insulin[0].hours - 7.25) < 1e-5);
    }

    // The value is rounded to three significant digits and printed with one decimal: 12.34 → 12.3,
    // 123.4 → 123.0, 500 / 60 → 8.3. Thousands get no group separator, and the locale picks the
    // decimal sign.
    void oneDecimalWithThreeSignificantDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("swedish");
        QTest::newRow("reading") << 5.8 << "5.8"
                                 << "5,8";
        QTest::newRow("500 rule") << 500.0 / 60 << "8.3"
                                  << "8,3";
        QTest::newRow("two digits") << 12.34 << "12.3"
                                    << "12,3";
        QTest::newRow("three digits") << 123.4 << "123.0"
                                      << "123,0";
        QTest::newRow("thousands, no separator") << 2500.0 << "2500.0"
                                                 << "2500,0";
        QTest::newRow("zero") << 0.0 << "0.0"
                              << "0,0";
    }
    void oneDecimalWithThreeSignificantDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, c);
        QFETCH(QString, swedish);
        QCOMPARE(OneDecimalText(value, QLocale::c()), c);
        QCOMPARE(OneDecimalText(value, QLocale(QLocale::Swedish, QLocale::Sweden)), swedish);
    }

    // The factor is numerator / daily dose: 500 / 60 = 8.33 → "8.3", 450 / 45.5 = 9.89 → "9.9".
    // The dose may use a comma even under the C locale. A dose of 1, an empty, non-numeric or
    // negative dose, and a zero or negative numerator give no factor. 1e15 / 2 is printed in full
    // with one decimal.
    void theFiveHundredRule_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("dailyDose");
        QTest::addColumn<QString>("factor"); // empty: no factor, the field shows none
        QTest::newRow("500 and 60") << "500"
                                    << "60"
                                    << "8.3";
        QTest::newRow("450 and 45,5") << "450"
                                      << "45,5"
                                      << "9.9";
        QTest::newRow("a dose of 1") << "500"
                                     << "1"
                                     << "";
        QTest::newRow("no dose") << "500"
                                 << ""
                                 << "";
        QTest::newRow("dose no number") << "500"
                                        << "sex"
                                        << "";
        QTest::newRow("negative dose") << "500"
                                       << "-5"
                                       << "";
        QTest::newRow("numerator 0") << "0"
                                     << "50"
                                     << "";
        QTest::newRow("negative numerator") << "-500"
                                            << "2"
                                            << "";
        QTest::newRow("a large factor is never cut") << "1e15"
                                                     << "2"
                                                     << "500000000000000.0";
    }
    void theFiveHundredRule()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, dailyDose);
        QFETCH(QString, factor);
        const auto got = CarbFactorBy500Rule(numerator, dailyDose, QLocale::c());
        QCOMPARE(got.has_value(), !factor.isEmpty());
        if (got)
            QCOMPARE(*got, factor);
        // The same rule under Swedish prints "8,3".
        QCOMPARE(*CarbFactorBy500Rule(u"500", u"60", QLocale(QLocale::Swedish, QLocale::Sweden)),
                 QStringLiteral("8,3"));
    }

    // Breakfast (row 1) has no ratio, so it shows its 40 g and no dose. Lunch, 75 g at ratio 15,
    // gives 5.0, and the bar label is the short name, a blank and the dose. Dinner's 0.05 g gets
    // no carbs text, and its dose, 0.005, gets no dose text. The day row, 115.05 g at 12.5, gives
    // 9.2 with "115" as carbs. Some dose is shown, so showChart is set.
    void carbohydrateCountingGivesEachMealItsDose()
    {
        std::array<float, 9> meals{};
        meals[0] = 40;    // breakfast, no ratio typed
        meals[1] = 75;    // lunch at 1:15
        meals[2] = 0.05f; // dinner: nothing worth a number
        std::array<QString, 11> ratios;
        ratios[2] = QStringLiteral("15");
        ratios[3] = QStringLiteral("10");
        ratios[10] = QStringLiteral("12,5");
        const CarbCounting c = ComputeCarbCounting(meals, 115.05f, ratios, kShortLabels);
        QCOMPARE(c.rows[2].carbsText, QStringLiteral("75"));
        QCOMPARE(c.rows[2].dose, 5.0f);
        QCOMPARE(c.rows[2].doseText, dec(5.0));
        QCOMPARE(c.rows[2].barLabel, QStringLiteral("Lunch ") + dec(5.0));
        // A meal without a ratio shows its carbohydrates and no dose.
        QCOMPARE(c.rows[1].carbsText, QStringLiteral("40"));
        QCOMPARE(c.rows[1].doseText, QString());
        QCOMPARE(c.rows[1].barLabel, QStringLiteral("Frukost "));
        // Below 0.1 g no number; its dose is 0.0 and so not shown.
        QCOMPARE(c.rows[3].carbsText, QString());
        QCOMPARE(c.rows[3].doseText, QString());
        QCOMPARE(c.rows[10].carbsText, QStringLiteral("115"));
        QCOMPARE(c.rows[10].doseText, dec(9.2));
        QCOMPARE(c.rows[10].barLabel, QStringLiteral("Dagen ") + dec(9.2));
        QVERIFY(c.showChart);
    }

    // "0.1" is below the usable range, "1:10" is no number and a negative value is out of range;
    // in each case lunch gets no dose, and with no dose anywhere there is no chart.
    void noRatioNoDoseAndNoChart_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::newRow("empty") << "";
        QTest::newRow("0.1 is no ratio") << "0.1";
        QTest::newRow("text") << "1:10";
        QTest::newRow("negative") << "-10";
    }
    void noRatioNoDoseAndNoChart()
    {
        QFETCH(QString, ratio);
        std::array<float, 9> meals{};
        meals[1] = 75;
        std::array<QString, 11> ratios;
        ratios[2] = ratio;
        const CarbCounting c = ComputeCarbCounting(meals, 75, ratios, kShortLabels);
        QCOMPARE(c.rows[2].doseText, QString());
        QVERIFY(!c.showChart);
    }

    // A dose that shows as no dose draws no bar either: a sliver beside an empty dose text
    // would read as a dose too small to print.
    void aDoseBelowATenthIsNoBar()
    {
        // Only the lunch row and the day row have ratios; the day row's total is set to 7 g on its
        // own and not summed from the meals here.
        std::array<float, 9> meals{};
        meals[1] = 75;
        std::array<QString, 11> ratios;
        ratios[2] = QStringLiteral("15");
        ratios[10] = QStringLiteral("150"); // 7 g over the day: 0.047 units
        const CarbCounting c = ComputeCarbCounting(meals, 7, ratios, kShortLabels);
        QCOMPARE(c.rows[10].doseText, QString());
        // The dose itself is set to 0, not just hidden, while lunch's 75 / 15 = 5 stays.
        QCOMPARE(c.rows[10].dose, 0.0f);
        QCOMPARE(c.rows[2].dose, 5.0f);
    }

    // Row 8 is hour 7. FillFactorsDown copies it to rows 8–24 and leaves the earlier rows empty.
    // In slots, hour 7 begins at 7 × 4 = 28, so slots 28–95 get 12 and slots 0–27 get 0.
    void anHourFilledDownCoversTheRestOfTheDay()
    {
        HourlyFactors factors;
        factors[8] = QStringLiteral("12"); // hour 7
        FillFactorsDown(factors, 8);
        for (int r = 1; r <= 24; ++r)
            QCOMPARE(factors[r], r < 8 ? QString() : QStringLiteral("12"));
        const SlotCarbRatio ratio = LoadSlotCarbRatio(factors);
        for (int s = 0; s < 96; ++s)
            QCOMPARE(ratio[s], s < 28 ? 0.0f : 12.0f);
    }

    // Row h + 1 holds hour h, and it covers slots 4h to 4h + 3; so slot s gets ratio s / 4 + 1
    // (slot 50 → 13).
    void eachHourCoversItsQuartersAndTheRowsWithoutTimeHaveNoFactor()
    {
        HourlyFactors factors;
        for (int h = 0; h < 24; ++h)
            factors[h + 1] = QString::number(h + 1);
        const SlotCarbRatio ratio = LoadSlotCarbRatio(factors);
        for (int s = 0; s < 96; ++s)
            QCOMPARE(ratio[s], float(s / 4 + 1));
        QCOMPARE(ratio[96], 0.0f); // when such food is eaten is unknown: no dose for it
    }

    // One rule for the hourly factors of the 24-hour view and the meal ratios of the counting
    // window: a dose is suggested from 1 to 150 g per unit; outside that nothing, and the typed
    // text is pointed out.
    void aFactorOutsideTheLimitsSuggestsNothingInEitherWindow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("check");
        QTest::addColumn<float>("factor");
        // FactorCheck values are compared as ints so they can travel in QTest data columns.
        const int none = int(FactorCheck::None), usable = int(FactorCheck::Usable),
                  outside = int(FactorCheck::OutOfRange);
        // The limits 1 and 150 are included. Blank text counts as no factor rather than out of
        // range. A comma slip such as "0,05", a tiny or huge value, zero, a negative value or a
        // word are out of range and give factor 0.
        QTest::newRow("nothing") << "" << none << 0.0f;
        QTest::newRow("blanks") << "   " << none << 0.0f;
        QTest::newRow("lowest") << "1" << usable << 1.0f;
        QTest::newRow("usual") << "10,5" << usable << 10.5f;
        QTest::newRow("highest") << "150" << usable << 150.0f;
        QTest::newRow("comma slip") << "0,05" << outside << 0.0f;
        QTest::newRow("thousandth") << "0.001" << outside << 0.0f;
        QTest::newRow("below 1") << "0.9" << outside << 0.0f;
        QTest::newRow("above 150") << "151" << outside << 0.0f;
        QTest::newRow("exponent") << "1e30" << outside << 0.0f;
        QTest::newRow("zero") << "0" << outside << 0.0f;
        QTest::newRow("negative") << "-10" << outside << 0.0f;
        QTest::newRow("no number") << "tio" << outside << 0.0f;
    }
    void aFactorOutsideTheLimitsSuggestsNothingInEitherWindow()
    {
        QFETCH(QString, typed);
        QFETCH(int, check);
        QFETCH(float, factor);
        QCOMPARE(int(CheckFactor(typed)), check);

        HourlyFactors factors;
        factors[13] = typed; // hour 12
        // Row 13 is hour 12, so it sets slot 12 × 4 = 48.
        QCOMPARE(LoadSlotCarbRatio(factors)[48], factor);

        std::array<float, 9> meals{};
        meals[1] = 72;
        std::array<QString, 11> ratios;
        ratios[2] = typed;
        const CarbCounting c = ComputeCarbCounting(meals, 72, ratios, kShortLabels);
        // The meal ratio is checked by the same rule. Only an out-of-range text sets
        // anyRatioOutOfRange, and a usable ratio gives 72 / factor (10.5 → about 6.86), shown as
        // dose text.
        QCOMPARE(int(c.rows[2].ratio), check);
        QCOMPARE(c.anyRatioOutOfRange, check == int(FactorCheck::OutOfRange));
        QCOMPARE(c.rows[2].dose, factor > 0 ? 72 / factor : 0.0f);
        QCOMPARE(c.rows[2].doseText.isEmpty(), factor == 0);
    }

    // With ratio 10, 250 g gives exactly 25 units and is not flagged; 251 g (25.1) and 720 g are.
    // So the limit is strictly above 25.
    void aMealDoseAbove25UnitsIsFlagged_data()
    {
        QTest::addColumn<float>("carbs");
        QTest::addColumn<bool>("large");
        QTest::newRow("25 units") << 250.0f << false;
        QTest::newRow("25.1 units") << 251.0f << true;
        QTest::newRow("72 units") << 720.0f << true;
    }
    void aMealDoseAbove25UnitsIsFlagged()
    {
        QFETCH(float, carbs);
        QFETCH(bool, large);
        std::array<float, 9> meals{};
        meals[0] = carbs;
        std::array<QString, 11> ratios;
        ratios[1] = QStringLiteral("10");
        // Ratio 1 makes the day row's dose equal to the grams (up to 720), far above 25, yet that
        // row is never flagged.
        ratios[10] = QStringLiteral("1"); // the whole day is no single dose: never flagged
        const CarbCounting c = ComputeCarbCounting(meals, carbs, ratios, kShortLabels);
        QCOMPARE(c.rows[1].largeDose, large);
        QCOMPARE(c.anyLargeDose, large);
        QVERIFY(!c.rows[10].largeDose);
        QVERIFY(!c.rows[1].doseText.isEmpty());
    }

    // clearDays empties the glucose and insulin entries of the days but keeps the meal ratios and
    // hourly factors.
    void aNewComputationKeepsTheRatiosAndFactors()
    {
        DiabetesEntries e;
        e.glucose[0][1] = {QStringLiteral("7.00"), QStringLiteral("5")};
        e.insulin[20][20] = {QStringLiteral("22.00"), QStringLiteral("8")};
        e.carbohydrateRatio[2] = QStringLiteral("15");
        e.carbohydrateFactor[8] = QStringLiteral("10");
        e.clearDays();
        QVERIFY(e.glucose[0][1].clock.isEmpty() && e.glucose[0][1].value.isEmpty());
        QVERIFY(e.insulin[20][20].clock.isEmpty());
        QCOMPARE(e.carbohydrateRatio[2], QStringLiteral("15"));
        QCOMPARE(e.carbohydrateFactor[8], QStringLiteral("10"));
    }

    // DiabetesFieldText turns '/' and line breaks into blanks, since a saved line uses '/' between
    // fields and is one line. It then cuts to maxLength when that is not −1: "12345/789" becomes
    // "12345 78".
    void aSlashCannotReachTheSavedLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("kept");
        QTest::newRow("clock") << "7/30" << 8 << "7 30";
        QTest::newRow("cut to 8") << "12345/789" << 8 << "12345 78";
        QTest::newRow("ratio not cut") << "1/10 till lunch" << -1 << "1 10 till lunch";
        QTest::newRow("line break") << "5\n8" << 8 << "5 8";
    }
    void aSlashCannotReachTheSavedLine()
    {
        QFETCH(QString, typed);
        QFETCH(int, maxLength);
        QFETCH(QString, kept);
        QCOMPARE(DiabetesFieldText(typed, maxLength), kept);
    }

    // An entry is written as "*glukos/day/clock/value/" when it has a clock or a value; an empty
    // field stays empty between slashes, and entries with neither are not written. Insulin
    // follows, then the 10 meal ratios and the 24 hourly factors, written even when empty.
    void theSavedLinesComeBackWhole()
    {
        DiabetesEntries e;
        e.glucose[0][1] = {QStringLiteral("7.30"), QStringLiteral("5.8")};
        e.glucose[0][2] = {QStringLiteral("12.00"), QStringLiteral("7,2")};
        e.glucose[3][1] = {QStringLiteral("8.00"), QString()};
        e.glucose[3][2] = {QString(), QStringLiteral("9")}; // no clock: kept, not drawn
        e.insulin[0][1] = {QStringLiteral("7.15"), QStringLiteral("6")};
        e.carbohydrateRatio[2] = QStringLiteral("15");
        e.carbohydrateFactor[8] = QStringLiteral("10");
        const QStringList lines = WriteDiabetesLines(e);
        // The lines carry no row number, so the entry rows come back from the order of the lines
        // alone.
        QCOMPARE(lines.mid(0, 5), (QStringList{"*glukos/0/7.30/5.8/", "*glukos/0/12.00/7,2/",
                                               "*glukos/3/8.00//", "*glukos/3//9/", "*insulin/0/7.15/6/"}));
        QCOMPARE(lines.size(), 5 + 10 + 24);
        QCOMPARE(lines.filter(QStringLiteral("*kolhydratkvotmaltid/")).size(), 10);
        QCOMPARE(lines.filter(QStringLiteral("*kolhkvot/")).size(), 24);
        // Meal ratio lines start at ratio 1, so ratio 2 is the second (index 6). Hourly factor
        // lines start at row 1, so row 8 comes at 5 + 10 + 7.
        QCOMPARE(lines[6], QStringLiteral("*kolhydratkvotmaltid/2/15/"));
        QCOMPARE(lines[5 + 10 + 7], QStringLiteral("*kolhkvot/8/10/"));

        DiabetesEntries back;
        DiabetesReadPosition position;
        // One DiabetesReadPosition is passed through every line in order, and ReadDiabetesLine
        // uses it to place each entry in its row.
        for (const QString &line : lines)
            ReadDiabetesLine(line, back, position);
        QCOMPARE(back.glucose[0][2].value, QStringLiteral("7,2"));
        QCOMPARE(back.glucose[3][1].clock, QStringLiteral("8.00"));
        QCOMPARE(back.glucose[3][2].clock, QString());
        QCOMPARE(back.glucose[3][2].value, QStringLiteral("9"));
        QCOMPARE(back.insulin[0][1].value, QStringLiteral("6"));
        QCOMPARE(back.carbohydrateRatio[2], QStringLiteral("15"));
        QCOMPARE(back.carbohydrateFactor[8], QStringLiteral("10"));
        // After the round trip, day 0 again yields both glucose readings.
        QCOMPARE(RecomputeGlucose(back, 0).size(), 2);
    }
};

// Runs the slots without a GUI application. The .moc include supplies the Q_OBJECT code for a
// class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDiabetes)
#include "tst_diabetes.moc"
