// The norms built from body measures: the personal norm with its BMI, the norms per kg body weight
// and the ketogenic diet.
#include "base/NumberText.h"
#include "food/NutrientCatalogue.h"
#include "norms/KetogenicNorm.h"
#include "norms/NormBands.h"
#include "norms/NormCompanions.h"
#include "norms/NormTable.h"
#include "norms/PerKgNorm.h"
#include "norms/PerKgTable.h"
#include "norms/PersonalNorm.h"
#include "norms/StandardNorms.h"

#include <QTemporaryDir>
#include <QTest>

// Lets PersonInputs serve as a data column for QFETCH.
Q_DECLARE_METATYPE(PersonInputs)

namespace {

// Column indexes into the norm `values` and `cells` arrays, as these tests use them.
constexpr int kJ = 0, kcal = 1, protein = 4, fat = 5, carbohydrate = 6, calcium = 19, iron = 21;

// Loads the delivered standard norm rows once, on first use, and shares them with every test.
const QList<StandardNormRow> &standardRows()
{
    static const QList<StandardNormRow> rows = StandardNormRows(Places::portable(QStringLiteral(VELMORA_PROGRAM_DIR)));
    return rows;
}

// A missing row stops the whole test run with qFatal instead of failing a single test.
const StandardNormRow &standardRow(int number)
{
    const StandardNormRow *row = FindStandardRow(standardRows(), number);
    if (!row)
        qFatal("the delivered norms lack row %d", number);
    return *row;
}

const NutrientCatalogue &catalogue()
{
    // Loaded once; the loader's result is dereferenced directly.
    static const NutrientCatalogue c = *LoadNutrientCatalogue(QStringLiteral(VELMORA_PROGRAM_DIR));
    return c;
}

// Sets only sex and the typed age, weight and height; every other input keeps its default.
PersonInputs healthy(Sex sex, const QString &age, const QString &weight, const QString &height)
{
    PersonInputs in;
    in.sex = sex;
    in.age = age;
    in.weight = weight;
    in.height = height;
    return in;
}

// The per-kg row of the worked example: protein 1.5, fat 2.1, carbohydrate 8 g per kg.
StandardNormRow childRow()
{
    StandardNormRow row;
    row.number = 3;
    row.name = QStringLiteral("Barn, egen");
    row.values[protein] = 1.5f;
    row.values[fat] = 2.1f;
    row.values[carbohydrate] = 8.0f;
    // Must run after the three energy givers are set, because kJ and kcal are derived from them
    // (see perKgEnergyFollowsItsEnergyGivers).
    PerKgTable::RecomputePerKgEnergy(row);
    return row;
}

// The protein per kg is typed with a decimal comma. Only the energy per kg differs between tests.
KetoInputs girl(const QString &kcalPerKg)
{
    KetoInputs in;
    in.age = QStringLiteral("8");
    in.weight = QStringLiteral("25");
    in.kcalPerKg = kcalPerKg;
    in.proteinPerKg = QStringLiteral("1,5");
    in.ratio = QStringLiteral("4");
    in.meals = QStringLiteral("4");
    return in;
}

} // namespace

class TestBodyNorms : public QObject {
    Q_OBJECT
private slots:
    void personalEnergyFollowsStepsOneToNine_data()
    {
        QTest::addColumn<PersonInputs>("in");
        QTest::addColumn<float>("energy");
        QTest::addColumn<QString>("shown");
        PersonInputs woman40 = healthy(Sex::Woman, "40", "65", "170");
        // 140 × 65 / 4.184 = 2174.95. BMI 65 / 1.7² = 22.5 needs no correction, and subtracting
        // 300 gives 1874.95, shown as 1875 kcal and 1874.95 × 4.184 ≈ 7845 kJ.
        QTest::newRow("woman 40: no correction, -150 -150") << woman40 << 1874.9f << "1875 kcal / 7845 kJ";
        PersonInputs woman25 = healthy(Sex::Woman, "25", "65", "170");
        // 2174.95 × 1.1 = 2392.45, then minus 300 gives 2092.45.
        QTest::newRow("woman 25: age x 1.1 before the additions")
            << woman25 << 2092.4f << "2092 kcal / 8755 kJ";
        PersonInputs bedridden = healthy(Sex::Man, "5", "70", "");
        bedridden.sick = true;
        bedridden.sickLevel = 0;
        bedridden.work = 3;
        QTest::newRow("sick, bedridden: whatever the age or work")
            << bedridden << 2007.6f << "2008 kcal / 8400 kJ";
        PersonInputs special = healthy(Sex::Woman, "40", "50", "160");
        special.sick = true;
        special.sickLevel = 3;
        special.specialBmr = QStringLiteral("180");
        // The special rate times the weight gives the kJ directly: 180 × 50 = 9000 kJ, or 2151
        // kcal.
        QTest::newRow("sick, special rate") << special << 180 * 50 / 4.184f << "2151 kcal / 9000 kJ";
        // Without a height, or for an 11-year-old, the energy is 0 and the text shows dashes with
        // empty numbers.
        QTest::newRow("no height: nothing")
            << healthy(Sex::Woman, "40", "65", "") << 0.0f << "- - - -  kcal /  kJ";
        QTest::newRow("a child of 11: nothing")
            << healthy(Sex::Man, "11", "40", "150") << 0.0f << "- - - -  kcal /  kJ";
    }
    void personalEnergyFollowsStepsOneToNine()
    {
        QFETCH(PersonInputs, in);
        QFETCH(float, energy);
        QFETCH(QString, shown);
        const PersonalResult r = ComputePersonalEnergy(in);
        // The expectations are rounded to one decimal, hence the 0.06 tolerance.
        QVERIFY2(qAbs(r.energy - energy) < 0.06f, qPrintable(QString::number(r.energy)));
        QCOMPARE(r.energyText, shown);
    }

    void theBmiCorrectionDependsOnSex_data()
    {
        QTest::addColumn<float>("bmi");
        QTest::addColumn<float>("manFactor");
        QTest::addColumn<float>("womanFactor");
        // 19.5 lies below the man's bound only, and 24.5 above the woman's bound only. 22 lies
        // within both.
        QTest::newRow("19.5: only the man gets more") << 19.5f << 1.1f << 1.0f;
        QTest::newRow("24.5: only the woman gets less") << 24.5f << 1.0f << 0.9f;
        QTest::newRow("22: neither") << 22.0f << 1.0f << 1.0f;
    }
    void theBmiCorrectionDependsOnSex()
    {
        QFETCH(float, bmi);
        QFETCH(float, manFactor);
        QFETCH(float, womanFactor);
        // Chooses the weight that gives the wanted BMI at 170 cm, typed with a point and four
        // decimals. For example, 19.5 × 2.89 gives "56.3550".
        const QString weight = QString::number(bmi * 1.7 * 1.7, 'f', 4);
        for (Sex sex : {Sex::Man, Sex::Woman}) {
            const PersonInputs in = healthy(sex, "40", weight, "170");
            const float uncorrected = 140 * TextToNumber(weight) / 4.184f;
            const float factor = sex == Sex::Man ? manFactor : womanFactor;
            // Sedentary and almost inactive subtract 150 each after the correction.
            QVERIFY(qAbs(ComputePersonalEnergy(in).energy - (uncorrected * factor - 300)) < 0.05f);
        }
    }

    void theBmiMarkerStaysOnItsScale_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        // Each weight divided by 1.7² gives its BMI: 115.6 → 40, 43.35 → 15, 53.465 → 18.5, 72.25
        // → 25.
        QTest::newRow("BMI 40 at the right end") << "115.6"
                                                 << "170"
                                                 << "BMI 40.0" << 574;
        // BMI 15 and BMI 18.5 give the same left position, 277, so values below 18.5 do not move
        // the marker further left.
        QTest::newRow("BMI 15 at the left end") << "43.35"
                                                << "170"
                                                << "BMI 15.0" << 277;
        QTest::newRow("BMI 18.5 at the start") << "53.465"
                                               << "170"
                                               << "BMI 18.5" << 277;
        QTest::newRow("BMI 25") << "72.25"
                                << "170"
                                << "BMI 25.0" << 394;
        // Without a height the caption shows dashes and the marker sits at the left end.
        QTest::newRow("no height") << "70"
                                   << ""
                                   << "BMI - - -" << 277;
    }
    void theBmiMarkerStaysOnItsScale()
    {
        QFETCH(QString, weight);
        QFETCH(QString, height);
        QFETCH(QString, caption);
        QFETCH(int, left);
        const BmiMarker m = ShowBMI(TextToNumber(weight), TextToNumber(height));
        QCOMPARE(m.caption, caption);
        QCOMPARE(m.left, left);
    }

    void thePersonalNormIsInstalledOnlyForAcceptedPersons()
    {
        MealSettings settings;
        ActiveNorm norm;
        const PersonInputs woman = healthy(Sex::Woman, "40", "65", "170");
        // The accepted woman gets standard row 14 as her base, its iron value, and her personal
        // energy of 1874.95 kcal.
        QVERIFY(InstallPersonalNorm(woman, standardRows(), settings, norm).ok);
        QCOMPARE(norm.SelectedStandardNorm.number, 14);
        QCOMPARE(norm.values[iron], standardRow(14).values[iron]);
        QVERIFY(qAbs(norm.values[kcal] - 1874.95f) < 0.01f);
        QCOMPARE(norm.NormCaption, QStringLiteral("Kvinna 40 år, 65 kg.  1875 kcal/dag"));
        QCOMPARE(norm.NormKind, QStringLiteral("personnorm"));

        // Refused in turn for age 10, weight 19 and height 99.
        for (const PersonInputs &refused :
             {healthy(Sex::Man, "10", "40", "150"), healthy(Sex::Man, "30", "19", "150"),
              healthy(Sex::Man, "30", "70", "99")}) {
            ActiveNorm unchanged;
            const BuilderOutcome r = InstallPersonalNorm(refused, standardRows(), settings, unchanged);
            QVERIFY(!r.ok);
            QCOMPARE(r.message, QStringLiteral("Personuppgifter ej godkända."));
            // A refused person leaves the norm at its default kind.
            QCOMPARE(unchanged.NormKind, QStringLiteral("standardnorm"));
        }
        // Age 11.5 enables the groups, but work and leisure count from 12 years.
        const PersonInputs eleven = healthy(Sex::Man, "11.5", "40", "150");
        QVERIFY(ComputePersonalEnergy(eleven).workEnabled);
        QVERIFY(!WorkAndLeisureAllowed(eleven));
    }

    void perKgEnergyFollowsItsEnergyGivers()
    {
        const StandardNormRow row = childRow();
        // 1.5 × 17 + 2.1 × 37 + 8 × 17 = 239.2 kJ, stored as a whole 239.
        QCOMPARE(row.values[kJ], 239.0f);  // 25.5 + 77.7 + 136 = 239.2
        QCOMPARE(row.values[kcal], 57.0f); // 239.2 × 0.239 = 57.2
    }

    void aSevenYearOldOf20Kg()
    {
        NormBuilderState b;
        PerKgInputs &in = b.perKg;
        in.age = QStringLiteral("7");
        in.weight = QStringLiteral("20");
        const StandardNormRow row = childRow();
        QVERIFY(RefreshPerKgDayNorm(in, &row, b, standardRows(), catalogue()).ok);
        QCOMPARE(TextToNumber(in.cells[protein]), 30.0f);
        QCOMPARE(TextToNumber(in.cells[fat]), 42.0f);
        QCOMPARE(TextToNumber(in.cells[carbohydrate]), 160.0f);
        // Each value is the per-kg value × 20. The energy uses the rounded per-kg values: 239 × 20
        // = 4780 kJ and 57 × 20 = 1140 kcal, not 239.2 × 20.
        QCOMPARE(TextToNumber(in.cells[kJ]), 4780.0f);
        QCOMPARE(TextToNumber(in.cells[kcal]), 1140.0f);
        // Everything else from standard row 25 (6 to 9 years).
        QCOMPARE(in.cells[calcium], NormCellText(catalogue(), calcium, standardRow(25).values[calcium]));
        QCOMPARE(PerKgButtonCaption(row), QStringLiteral("Aktivera norm: Barn, egen"));

        ActiveNorm norm;
        // Installs the per-kg cells as the active norm and returns the message shown to the user.
        const QString message = ActivatePerKgNorm(in, norm);
        QCOMPARE(norm.values[kcal], 1140.0f);
        QCOMPARE(norm.SelectedStandardNorm.values[protein], 30.0f);
        QCOMPARE(norm.NormCaption, QStringLiteral("Norm per kg kroppsvikt: Barn, egen   1140 kcal/dag"));
        QCOMPARE(message, QStringLiteral("Normen Barn, egen vald"));
        QCOMPARE(norm.NormKind, QStringLiteral("kgkroppsviktnorm"));

        // Its protein follows the weight (here 11 % of the energy, for younger children about
        // 5 %): taken as the ideal distribution it would go into every later energy norm.
        MealSettings settings;
        const auto ideal = settings.IdealEnergyDistribution;
        // Taking the norm as the ideal distribution is refused and leaves the settings as they
        // were.
        QVERIFY(!RefreshIdealEnergyFromNorm(norm, settings));
        QCOMPARE(settings.IdealEnergyDistribution, ideal);
    }

    void theWeightMustBeTypedWithAPoint_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        // The comma is what is refused. "20.5" passes and gives protein 1.5 × 20.5.
        QTest::newRow("20,5 refused") << "7"
                                      << "20,5" << false << "Skriv vikten som ett heltal.";
        QTest::newRow("20.5 accepted") << "7"
                                       << "20.5" << true << "";
        QTest::newRow("age with a comma") << "7,5"
                                          << "20" << false << "Skriv ålder som ett heltal.";
        // An empty weight fails without a message.
        QTest::newRow("empty weight: nothing, silently") << "7"
                                                         << "" << false << "";
    }
    void theWeightMustBeTypedWithAPoint()
    {
        QFETCH(QString, age);
        QFETCH(QString, weight);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        NormBuilderState b;
        b.perKg.age = age;
        b.perKg.weight = weight;
        const StandardNormRow row = childRow();
        const BuilderOutcome r = RefreshPerKgDayNorm(b.perKg, &row, b, standardRows(), catalogue());
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.message, message);
        if (ok)
            QCOMPARE(b.perKg.cells[protein], NormCellText(catalogue(), protein, 1.5f * 20.5f));
    }

    void theUsersPerKgRowsLieInTheirOwnFile()
    {
        QTemporaryDir dir;
        StandardNormRow delivered = childRow();
        delivered.number = 1;
        StandardNormRow free;
        free.number = 9;
        // The delivered table holds row 1 and a row 9 that is still free.
        QVERIFY(NormTable::create(dir.filePath(PerKgTable::fileName()), {delivered, free},
                                  PerKgTable::tableName())
                    .ok);
        StandardNormRow mine = free;
        mine.name = QStringLiteral("Min norm");
        mine.values[protein] = 2;
        // Stores the user's row under number 9. It has protein 2 and no fat or carbohydrate, so
        // its energy becomes 2 × 17 = 34 kJ.
        QVERIFY(PerKgTable::store(Places::portable(dir.path()), mine).ok);
        const auto rows = PerKgTable::load(Places::portable(dir.path()));
        QVERIFY(rows.ok());
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(1).name, QStringLiteral("Min norm"));
        QCOMPARE(rows->at(1).values[kJ], 34.0f); // energy recomputed on writing
        // A new delivered table (an update) keeps the user's row.
        QVERIFY(NormTable::create(dir.filePath(PerKgTable::fileName()), {delivered, free},
                                  PerKgTable::tableName())
                    .ok);
        QCOMPARE(PerKgTable::load(Places::portable(dir.path()))->at(1).name, QStringLiteral("Min norm"));
    }

    void theKetogenicGirlOf8()
    {
        NormBuilderState b;
        b.keto = girl(QStringLiteral("70"));
        KetoResult r;
        // 70 × 25 = 1750 kcal and protein 1.5 × 25 = 37.5 g. At ratio 4, fat is 4 g for every 1 g
        // of protein plus carbohydrate: 1750 / (4 × 9 + 4) = 43.75 g, so fat 175 g and
        // carbohydrate 43.75 − 37.5 = 6.25 g.
        QVERIFY(ComputeKetogenic(b.keto, b, standardRows(), catalogue(), &r).ok);
        QCOMPARE(r.perDay[0], 1750.0f);
        QCOMPARE(r.perDay[2], 37.5f);
        QCOMPARE(r.perDay[3], 6.25f);
        QCOMPARE(r.perDay[1], 175.0f);
        // Per meal is per day divided by the 4 meals: 1750 / 4 = 437.50 kcal and 175 / 4 = 43.75
        // g.
        QCOMPARE(KetoCellText(r.perMeal[0]), QStringLiteral("437.50"));
        QCOMPARE(KetoCellText(r.perMeal[1]), QStringLiteral("43.75"));
        QVERIFY(!r.carbohydrateNegative);
        QCOMPARE(b.OwnNormPreview[calcium], standardRow(25).values[calcium]); // children 6-9
        QCOMPARE(b.OwnNormPreview[carbohydrate], 6.25f);
        QCOMPARE(b.MealCount, 4);
        // The sex text ends in a blank, which gives the double blank in the caption below.
        QCOMPARE(b.SexText, QStringLiteral("Kvinna "));

        MealSettings settings;
        ActiveNorm norm;
        InstallKetogenicNorm(b.keto, b, settings, norm);
        QCOMPARE(norm.NormCaption,
                 QStringLiteral("Ketogen norm: 4 måltider/dag, Kvinna  8 år, 1750.00 kcal/dag"));
        QCOMPARE(norm.values[fat], TextToNumber(b.keto.cells[fat]));
        QCOMPARE(norm.NormKind, QStringLiteral("ketogennorm"));
        // With 4 meals each main-meal share is 100 / 4 = 25.
        QCOMPARE(settings.MealShareTexts[3], QStringLiteral("25"));
    }

    void tooLittleEnergyMakesTheCarbohydrateNegative()
    {
        NormBuilderState b;
        b.keto = girl(QStringLiteral("40"));
        KetoResult r;
        ComputeKetogenic(b.keto, b, standardRows(), catalogue(), &r);
        // 40 × 25 = 1000 kcal, and 1000 / 40 = 25 g for protein plus carbohydrate, so carbohydrate
        // is 25 − 37.5 = −12.5.
        QVERIFY(r.perDay[3] < 0); // 1000 / 40 - 37.5
        QVERIFY(r.carbohydrateNegative);
        QCOMPARE(b.OwnNormPreview[carbohydrate], -12.5f); // into the norm unchanged
    }

    void theMealSharesFollowTheMealCount_data()
    {
        QTest::addColumn<QString>("meals");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("count");
        QTest::newRow("3 meals: 33 each")
            << "3" << QStringList{"33", "33", "33", "0", "0", "7", "0", "0", "0"} << 3;
        // A meal count of 0, or an empty one, counts as 1, and that meal gets the whole 100.
        QTest::newRow("0 counts as 1")
            << "0" << QStringList{"100", "0", "0", "0", "0", "7", "0", "0", "0"} << 1;
        QTest::newRow("empty counts as 1")
            << "" << QStringList{"100", "0", "0", "0", "0", "7", "0", "0", "0"} << 1;
        QTest::newRow("6 meals: the first five 0, the rest kept")
            << "6" << QStringList{"0", "0", "0", "0", "0", "7", "0", "0", "0"} << 6;
    }
    void theMealSharesFollowTheMealCount()
    {
        QFETCH(QString, meals);
        QFETCH(QStringList, texts);
        QFETCH(int, count);
        NormBuilderState b;
        b.keto = girl(QStringLiteral("70"));
        b.keto.meals = meals;
        ComputeKetogenic(b.keto, b, standardRows(), catalogue());
        QCOMPARE(b.MealCount, count);
        MealSettings settings;
        settings.MealShareTexts[5] = QStringLiteral("7"); // in-between meal 3 keeps what it had
        ActiveNorm norm;
        InstallKetogenicNorm(b.keto, b, settings, norm);
        QCOMPARE(QStringList(settings.MealShareTexts.begin(), settings.MealShareTexts.end()), texts);
        // The share as a fraction: "33" becomes 0.33.
        if (count == 3)
            QCOMPARE(settings.MealShares[0], 0.33f);
    }

    void theKetogenicAgeMustBeAWholeNumber()
    {
        NormBuilderState b;
        b.keto = girl(QStringLiteral("70"));
        b.keto.age = QStringLiteral("8.5");
        const BuilderOutcome r = ComputeKetogenic(b.keto, b, standardRows(), catalogue());
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("Skriv ålder som ett heltal."));
        // The refused age leaves the preview untouched, so kcal stays at its initial 0.
        QCOMPARE(b.OwnNormPreview[kcal], 0.0f); // nothing else changed
    }
};

QTEST_GUILESS_MAIN(TestBodyNorms)
#include "tst_bodynorms.moc"
