// The derived norms' computations on the delivered standard norms: the cases where a slip in a
// band, a factor or a rounding gives a dietitian a wrong norm.
#include "base/NumberText.h"
#include "food/NutrientCatalogue.h"
#include "norms/ActivityNorm.h"
#include "norms/HarrisNorm.h"
#include "norms/KetogenicNorm.h"
#include "norms/NormBands.h"
#include "norms/NormCompanions.h"
#include "norms/OwnEnergyNorm.h"
#include "norms/PerKgNorm.h"
#include "norms/PerKgTable.h"
#include "norms/PersonalNorm.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

constexpr int kJ = 0, kcal = 1, protein = 4, fat = 5, carbohydrate = 6, calcium = 19;

QList<StandardNormRow> standardRows()
{
    // Reads the delivered standard norm rows from the program folder in its portable layout.
    return StandardNormRows(Places::portable(QStringLiteral(VELMORA_PROGRAM_DIR)));
}

const StandardNormRow &standardRow(int number)
{
    // The rows are read once into a function static. A missing row stops the whole run through
    // qFatal instead of failing one test.
    static const QList<StandardNormRow> rows = standardRows();
    const StandardNormRow *row = FindStandardRow(rows, number);
    if (!row)
        qFatal("the delivered norms lack row %d", number);
    return *row;
}

const NutrientCatalogue &catalogue()
{
    // The catalogue is loaded once and shared by every test that formats norm cells.
    static const NutrientCatalogue c = *LoadNutrientCatalogue(QStringLiteral(VELMORA_PROGRAM_DIR));
    return c;
}

// Age and weight are given as text, as the builders parse what the user typed.
ActivityInputs person(Sex sex, const QString &age, const QString &weight)
{
    ActivityInputs in;
    in.sex = sex;
    in.age = age;
    in.weight = weight;
    return in;
}

} // namespace

class TestNormBuilders : public QObject {
    Q_OBJECT
private slots:
    void theBasalRateTakesTheBandOfTheRoundedAge_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("age");
        QTest::addColumn<float>("weight");
        QTest::addColumn<float>("bmr");
        QTest::addColumn<bool>("outside");
        QTest::newRow("woman 35, 60 kg") << 0 << "35" << 60.0f << 1351.0f << false;
        // 18.5 rounds to 18 and takes the 11–18 formula: 17.5 × 70 + 651 = 1876 kcal.
        QTest::newRow("man 18.5 is 18: the 11-18 formula")
            << 1 << "18.5" << 70.0f << 17.5f * 70 + 651 << false;
        QTest::newRow("man 19") << 1 << "19" << 70.0f << 15.3f * 70 + 679 << false;
        QTest::newRow("girl 3") << 0 << "3" << 14.0f << 61.0f * 14 - 51 << false;
        // Ages outside every band use the nearest band's formula and add a note: woman 111 gives
        // 10.5 × 60 + 596 = 1226 kcal, and age −1 gives 60.9 × 10 − 54 = 555 kcal.
        QTest::newRow("woman 111: the oldest band, said") << 0 << "111" << 60.0f << 10.5f * 60 + 596 << true;
        QTest::newRow("age -1: the youngest band, said") << 1 << "-1" << 10.0f << 60.9f * 10 - 54 << true;
    }
    void theBasalRateTakesTheBandOfTheRoundedAge()
    {
        QFETCH(int, sex);
        QFETCH(QString, age);
        QFETCH(float, weight);
        QFETCH(float, bmr);
        QFETCH(bool, outside);
        const BmrResult r = ComputeBMR(Sex(sex), RoundAge(TextToNumber(age)), weight);
        QVERIFY(qAbs(r.bmr - bmr) < 0.01f);
        // A nonempty note marks exactly the out-of-range cases.
        QCOMPARE(!r.note.isEmpty(), outside);
    }

    void theActivityNormIsBuiltOnTheStandardRowOfItsOwnBands()
    {
        ActivityInputs in = person(Sex::Woman, QStringLiteral("35"), QStringLiteral("60"));
        ActiveNorm norm;
        // With no activities the day's energy equals the basal rate. So kcal is 1351 and kJ is
        // 1351 × 4.184 = 5652.584. Nutrients other than energy, such as calcium, are copied from
        // standard row 14.
        const ActivityResult r = ComputeActivityNorm(in, standardRows(), MealSettings{}, norm);
        QCOMPARE(r.bmr, 1351.0f);
        QCOMPARE(norm.values[kcal], 1351.0f);
        QVERIFY(qAbs(norm.values[kJ] - 5652.6f) < 0.05f);
        QCOMPARE(norm.SelectedStandardNorm.number, 14);
        QCOMPARE(norm.values[calcium], standardRow(14).values[calcium]);
        QCOMPARE(norm.NormCaption, QStringLiteral("Kvinna 35 år, 60 kg.  1351 kcal/dag"));
        QCOMPARE(norm.NormKind, QStringLiteral("aktivnorm"));
        // Protein from the ideal distribution: 15 % of 5652.6 kJ at 17 kJ/g.
        QVERIFY(qAbs(norm.values[protein] - 15 * 5652.584f / 1700) < 0.01f);

        // 18.5 is 18 years: the norm row of 18-30, while the basal rate used the 11-18 formula.
        ActivityInputs young = person(Sex::Man, QStringLiteral("18.5"), QStringLiteral("70"));
        // The same norm object is reused. Age 18 selects row 3 for the nutrients, while energy
        // stays 1876 kcal from the 11–18 formula.
        ComputeActivityNorm(young, standardRows(), MealSettings{}, norm);
        QCOMPARE(norm.SelectedStandardNorm.number, 3);
        QCOMPARE(norm.values[kcal], 17.5f * 70 + 651);
        // Amino acids (index 51 on) are not the activity norm's to change.
        norm.values[60] = 7;
        ComputeActivityNorm(young, standardRows(), MealSettings{}, norm);
        QCOMPARE(norm.values[60], 7.0f);
    }

    void activitiesAddTheirExtraEnergyPerMinute()
    {
        // A man of 25 with a basal rate of 1440 kcal (15.3 w + 679 = 1440): 1 kcal a minute.
        ActivityInputs in = person(Sex::Man, QStringLiteral("25"), QString::number(761.0 / 15.3, 'f', 6));
        // AddActivity returns the row it filled, and the factor may be written with a point or a
        // comma.
        QCOMPARE(AddActivity(in, {QStringLiteral("Sova (1.0)"), QStringLiteral("1.0")}), 0);
        QCOMPARE(AddActivity(in, {QStringLiteral("Löpning (3,5)"), QStringLiteral("3,5")}), 1);
        const ActivityResult r = ComputeActivity(in);
        // Rate is (factor − 1) × basal per minute: sleep at 1.0 adds 0, and running at 3.5 adds
        // 2.5 kcal a minute.
        QCOMPARE(QString::number(double(r.rate[0]), 'f', 2), QStringLiteral("0.00"));
        QCOMPARE(QString::number(double(r.rate[1]), 'f', 2), QStringLiteral("2.50"));
        // 75 kcal at 2.5 a minute is 30 minutes. With 1380 minutes left, the two rows hold 60
        // minutes between them.
        QCOMPARE(qRound(r.extra[1]), 75);
        QCOMPARE(qRound(r.dayEnergyTotal), 1440 + 75);
        QCOMPARE(r.minutesLeft, 1440 - 60);
    }

    void minutesNeverGoBelowZeroAndTheDayMayBeOverfull()
    {
        ActivityInputs in = person(Sex::Woman, QStringLiteral("35"), QStringLiteral("60"));
        AddActivity(in, {QStringLiteral("Gå (3.0)"), QStringLiteral("3.0")});
        in.rows[0].minutes = QStringLiteral("20");
        // Minutes clamp at 0 (20 − 30 → "0") and then grow normally (0 + 15 → "15").
        QVERIFY(AdjustMinutes(in, 0, -30));
        QCOMPARE(in.rows[0].minutes, QStringLiteral("0"));
        QVERIFY(AdjustMinutes(in, 0, 15));
        QCOMPARE(in.rows[0].minutes, QStringLiteral("15"));
        // A row without an activity cannot be adjusted: the call returns false and leaves the
        // field empty.
        QVERIFY(!AdjustMinutes(in, 1, 5)); // an empty row has no rate
        QCOMPARE(in.rows[1].minutes, QString());

        in.rows[0].minutes = QStringLiteral("1500");
        // 1500 minutes overfill the day: minutes left go negative (1440 − 1500 = −60) instead of
        // being clamped, and the extra energy is still summed.
        const ActivityResult r = ComputeActivity(in);
        QCOMPARE(r.minutesLeft, -60);
        QVERIFY(r.activityTotal > 0); // still summed
    }

    void deletingARowMovesTheRestUp()
    {
        ActivityInputs in = person(Sex::Woman, QStringLiteral("35"), QStringLiteral("60"));
        for (const char *name : {"A (2)", "B (3)", "C (4)"})
            AddActivity(in, {QString::fromLatin1(name), QStringLiteral("2")});
        // Deleting row 0 shifts B and C up one place and empties the row after them.
        DeleteActivityRow(in, 0);
        QCOMPARE(in.rows[0].activity, QStringLiteral("B (3)"));
        QCOMPARE(in.rows[1].activity, QStringLiteral("C (4)"));
        QVERIFY(in.rows[2].isEmpty());
    }

    void theNormRowFollowsEachBuildersOwnBands_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("outside");
        const int activity = int(BandTable::Activity), own = int(BandTable::OwnEnergy),
                  personal = int(BandTable::Personal), keto = int(BandTable::Ketogenic),
                  harris = int(BandTable::Harris);
        // Each builder has its own band table from sex and whole age to a standard row number. The
        // same age can therefore pick different rows, as girl and boy 14 do in the ketogenic table
        // (12 and 1).
        QTest::newRow("own: 4 years, either sex") << own << 1 << 4 << 24 << false;
        QTest::newRow("own: 7 years") << own << 0 << 7 << 25 << false;
        // Ages below or above a table take its nearest band and a note, so 1 year takes the 2–5
        // row (24) and 120 takes 75–110 (6).
        QTest::newRow("own: 1 year takes 2-5") << own << 0 << 1 << 24 << true;
        QTest::newRow("activity: man 74") << activity << 1 << 74 << 5 << false;
        QTest::newRow("activity: woman 75") << activity << 0 << 75 << 16 << false;
        QTest::newRow("harris: 120 takes 75-110") << harris << 1 << 120 << 6 << true;
        QTest::newRow("person: man 11") << personal << 1 << 11 << 1 << false;
        // Band limits are inclusive at the top: 75 still belongs to 61–75.
        QTest::newRow("person: man 75 is 61-75") << personal << 1 << 75 << 5 << false;
        QTest::newRow("keto: boy 14") << keto << 1 << 14 << 1 << false;
        QTest::newRow("keto: girl 14") << keto << 0 << 14 << 12 << false;
        QTest::newRow("keto: woman 75") << keto << 0 << 75 << 16 << false;
        QTest::newRow("keto: man 75") << keto << 1 << 75 << 5 << false;
        QTest::newRow("keto: girl 3 takes the 2-5 row") << keto << 0 << 3 << 24 << false;
        QTest::newRow("keto: boy 8 takes the 6-9 row") << keto << 1 << 8 << 25 << false;
        QTest::newRow("keto: girl 10") << keto << 0 << 10 << 11 << false;
        QTest::newRow("keto: boy 10") << keto << 1 << 10 << 1 << false;
        QTest::newRow("keto: 1 year takes 2-5") << keto << 1 << 1 << 24 << true;
    }
    void theNormRowFollowsEachBuildersOwnBands()
    {
        QFETCH(int, table);
        QFETCH(int, sex);
        QFETCH(int, age);
        QFETCH(int, number);
        QFETCH(bool, outside);
        const BandChoice c = ChooseNormNumber(BandTable(table), Sex(sex), age);
        QCOMPARE(c.number, number);
        QCOMPARE(!c.note.isEmpty(), outside);
    }

    void ownEnergyPreviewsTheDefaultsOnRow14()
    {
        NormBuilderState b;
        OwnEnergyInputs &in = b.own;
        // Default inputs are a woman of 50 at 2180 kcal on row 14, giving 2180 × 4.184 = 9121.1
        // kJ. At 15 % protein and 17 kJ/g that is 80.5 g, at 30 % fat and 37 kJ/g 74.0 g, and at
        // 55 % carbohydrate 295.1 g, so the shares sum to "100%".
        const BuilderOutcome r = RefreshOwnNormPreview(in, b, standardRows(), catalogue());
        QVERIFY(r.ok);
        const NutrientVector &p = b.OwnNormPreview;
        QVERIFY(qAbs(p[kJ] - 9121.1f) < 0.05f);
        QVERIFY(qAbs(p[protein] - 80.5f) < 0.05f);
        QVERIFY(qAbs(p[fat] - 74.0f) < 0.05f);
        QVERIFY(qAbs(p[carbohydrate] - 295.1f) < 0.05f);
        QCOMPARE(p[calcium], standardRow(14).values[calcium]);
        QCOMPARE(OwnEnergySumText(in), QStringLiteral("100%"));
        // The sex text ends in a space, which gives the double space in the installed caption.
        QCOMPARE(b.SexText, QStringLiteral("Kvinna "));
        // The grid shows the catalogue's decimals, and "OK" installs what the grid shows.
        QCOMPARE(in.cells[protein], NormCellText(catalogue(), protein, p[protein]));
        MealSettings settings;
        ActiveNorm norm;
        InstallOwnEnergyNorm(in, b, settings, norm);
        QCOMPARE(norm.NormCaption, QStringLiteral("Norm: Kvinna  50 år 2180 kcal/dag"));
        QCOMPARE(norm.values[protein], TextToNumber(in.cells[protein]));
        QCOMPARE(norm.NormKind, QStringLiteral("egennorm"));
        QCOMPARE(settings.IdealEnergyDistribution[1], 30.0f);
        QVERIFY(qAbs(settings.IdealEnergyDistribution[3] - 12.501f) < 0.001f);
    }

    void ownEnergyForAChildAndForABadAge()
    {
        NormBuilderState b;
        b.own.age = QStringLiteral("4");
        b.own.sex = Sex::Man;
        QVERIFY(RefreshOwnNormPreview(b.own, b, standardRows(), catalogue()).ok);
        // A man of 4 takes row 24, the 2–5 row of this builder.
        QCOMPARE(b.OwnNormPreview[calcium], standardRow(24).values[calcium]);
        QCOMPARE(b.SexText, QStringLiteral("Man "));

        b.own.age = QStringLiteral("1");
        const BuilderOutcome baby = RefreshOwnNormPreview(b.own, b, standardRows(), catalogue());
        // Age 1 is still previewed, on the youngest band, but with a note that the norm is for
        // ages 2 and up.
        QVERIFY(baby.note.contains(QStringLiteral("endast för åldrar 2 år och uppåt")));

        const NutrientVector before = b.OwnNormPreview;
        const NormGridRow cells = b.own.cells;
        b.own.age = QStringLiteral("4a");
        // An age that is not a whole number is refused, and the earlier preview and grid cells are
        // left exactly as they were.
        const BuilderOutcome bad = RefreshOwnNormPreview(b.own, b, standardRows(), catalogue());
        QVERIFY(!bad.ok);
        QCOMPARE(bad.message, QStringLiteral("Skriv ålder som ett heltal."));
        QCOMPARE(b.OwnNormPreview, before);
        QCOMPARE(b.own.cells, cells);
    }

    void aNewStandardRowFollowsTheHighestNumber()
    {
        QList<StandardNormRow> rows{{3, {}, {}}, {25, {}, {}}, {7, {}, {}}};
        NormGridRow cells;
        cells[kcal] = QStringLiteral("1800");
        // The new row's number is one above the highest (25), whatever the list order, and its
        // values are parsed from the grid texts.
        const StandardNormRow row = NewStandardRow(rows, QStringLiteral("Min norm"), cells);
        QCOMPARE(row.number, 26);
        QCOMPARE(row.values[kcal], 1800.0f);
    }

    void harrisBenedictForTheManOf40()
    {
        HarrisInputs in;
        in.sex = Sex::Man;
        in.age = QStringLiteral("40");
        in.weight = QStringLiteral("80");
        in.height = QStringLiteral("180");
        in.factor = QStringLiteral("1.4");
        // 66.5 + 1096 + 900 − 272 = 1790.5 kcal, times factor 1.4, is 2506.7 and shows as "2507".
        // BMI is 80 / 1.8² = 24.69 and shows as 24.7.
        const HarrisResult r = ComputeHarrisBenedict(in);
        QVERIFY(qAbs(r.energy - 2506.7f) < 0.01f);
        QCOMPARE(r.energyText, QStringLiteral("2507"));
        QCOMPARE(r.bmiText, QStringLiteral("BMI 24.7"));

        MealSettings settings;
        ActiveNorm norm;
        // Installing uses the shown text, so kcal is 2507 and kJ is 2507 × 4.184. The nutrients
        // come from row 4, this builder's band for a man of 40.
        QVERIFY(InstallHarrisNorm(in, r.energyText, standardRows(), settings, norm).ok);
        QCOMPARE(norm.values[kcal], 2507.0f); // the shown, rounded value
        QVERIFY(qAbs(norm.values[kJ] - 2507 * 4.184f) < 0.01f);
        QCOMPARE(norm.values[calcium], standardRow(4).values[calcium]);
        QCOMPARE(norm.NormCaption, QStringLiteral("Norm: Harris Benedict, Man  40 år 2507 kcal per dag"));
        QCOMPARE(norm.NormKind, QStringLiteral("harrisnorm"));

        in.kiloJoules = true;
        // With kiloJoules set, the shown energy is 2506.7 × 4.184 rounded to a whole number.
        const HarrisResult kj = ComputeHarrisBenedict(in);
        QCOMPARE(kj.energyText, QString::number(2506.7 * 4.184, 'f', 0));

        in.height = QStringLiteral("100");
        // A height of 100 cm yields no result: both texts become "- - -", and installing that text
        // is refused.
        const HarrisResult low = ComputeHarrisBenedict(in);
        QCOMPARE(low.energyText, QStringLiteral("- - -"));
        QCOMPARE(low.bmiText, QStringLiteral("- - -"));
        const BuilderOutcome refused = InstallHarrisNorm(in, low.energyText, standardRows(), settings, norm);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.message, QStringLiteral("Uppgifterna ej korrekt ifyllda."));
        // A fractional age is refused even when the energy text is valid.
        in.age = QStringLiteral("40,5");
        QCOMPARE(InstallHarrisNorm(in, r.energyText, standardRows(), settings, norm).message,
                 QStringLiteral("Skriv ålder som ett heltal."));
    }

    // Worked examples of the three equations (kcal per day):
    // - Harris-Benedict: the man of 40 years, 80 kg, 180 cm: 66.5 + 1096 + 900 − 272 = 1790.5.
    // - Mifflin-St Jeor (Am J Clin Nutr 1990;51:241-7, the abstract's simplified equations): a woman
    //   of 28 years, 65 kg, 165 cm: 650 + 1031.25 − 140 − 161 = 1380.25; a man of 40 years, 80 kg,
    //   180 cm: 800 + 1125 − 200 + 5 = 1730.
    // - Henry (Public Health Nutr 2005;8:1133-52), weight and height: a man of 40 years, 80 kg,
    //   1.80 m (30–60 y): 0.0476 × 80 + 2.26 × 1.8 − 0.574 = 7.302 MJ = 1745.2 kcal; a woman of 25
    //   years, 60 kg, 1.65 m (18–30 y): 0.0433 × 60 + 2.57 × 1.65 − 1.180 = 5.6585 MJ = 1352.4 kcal.
    void theEquationsGiveTheirWorkedExamples_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("sex");
        QTest::addColumn<float>("age");
        QTest::addColumn<float>("weight");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("kcal");
        const int hb = int(EnergyEquation::HarrisBenedict), mifflin = int(EnergyEquation::MifflinStJeor),
                  henry = int(EnergyEquation::Henry);
        QTest::newRow("Harris-Benedict man") << hb << 1 << 40.0f << 80.0f << 180.0f << 1790.5f;
        QTest::newRow("Mifflin woman") << mifflin << 0 << 28.0f << 65.0f << 165.0f << 1380.25f;
        QTest::newRow("Mifflin man") << mifflin << 1 << 40.0f << 80.0f << 180.0f << 1730.0f;
        QTest::newRow("Henry man 30-60") << henry << 1 << 40.0f << 80.0f << 180.0f << 1745.2f;
        QTest::newRow("Henry woman 18-30") << henry << 0 << 25.0f << 60.0f << 165.0f << 1352.4f;
        // At exactly 60 the Henry equation switches to the 60+ coefficients: 0.0478 × 80 + 2.26 ×
        // 1.8 − 1.07 = 6.822 MJ ≈ 1630.5 kcal.
        QTest::newRow("Henry man at 60 takes the 60+ band")
            << henry << 1 << 60.0f << 80.0f << 180.0f
            << (0.0478f * 80 + 2.26f * 1.8f - 1.07f) * 1000 / 4.184f;
    }
    void theEquationsGiveTheirWorkedExamples()
    {
        QFETCH(int, equation);
        QFETCH(int, sex);
        QFETCH(float, age);
        QFETCH(float, weight);
        QFETCH(float, height);
        QFETCH(float, kcal);
        const float got = RestingEnergy(EnergyEquation(equation), Sex(sex), age, weight, height);
        // A tolerance of 0.1 kcal absorbs float rounding, and the printed value shows the result
        // on failure.
        QVERIFY2(qAbs(got - kcal) < 0.1f, qPrintable(QString::number(got)));
    }

    void theChosenEquationIsInTheCaption()
    {
        HarrisInputs in;
        in.sex = Sex::Man;
        in.age = QStringLiteral("40");
        in.weight = QStringLiteral("80");
        in.height = QStringLiteral("180");
        // With a factor of 1 the energy is the bare Mifflin-St Jeor value of 1730. The caption
        // names the chosen equation where Harris Benedict stood.
        in.factor = QStringLiteral("1");
        in.equation = EnergyEquation::MifflinStJeor;
        const HarrisResult r = ComputeHarrisBenedict(in);
        QCOMPARE(r.energyText, QStringLiteral("1730"));
        MealSettings settings;
        ActiveNorm norm;
        InstallHarrisNorm(in, r.energyText, standardRows(), settings, norm);
        QCOMPARE(norm.NormCaption, QStringLiteral("Norm: Mifflin-St Jeor, Man  40 år 1730 kcal per dag"));
    }
};

QTEST_GUILESS_MAIN(TestNormBuilders)
#include "tst_normbuilders.moc"
