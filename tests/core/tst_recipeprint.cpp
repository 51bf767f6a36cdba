// The recipe printout (units stepped up, weights in g or kg, scaled to the wanted portions), the
// cookbook's gram totals and empty row, and ".recept" files read into a meal, including damaged
// and oversized ones.
#include "calc/RowEditing.h"
#include "recipes/Cookbook.h"
#include "recipes/RecipeFile.h"
#include "recipes/RecipePrint.h"

#include <QTest>
#include <QtEndian>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<Computation> emptyComputation()
{
    auto comp = std::make_unique<Computation>();
    ClearComputation(*comp, true);
    return comp;
}

void putRow(MealRow &row, const QString &name, float grams, float portion, const QString &unit)
{
    RowEditing::ClearRow(row);
    row.code.assign(QStringLiteral("1"));
    row.name.assign(name);
    row.grams = grams;
    row.portionGrams = portion;
    row.unitText.assign(unit);
}

// One record in the documented ".recept" layout.
QByteArray record(const QByteArray &code, const QByteArray &name, float grams, int timeSlot = 96)
{
    QByteArray r(RecipeFile::RecordSize, '\0');
    auto text = [&r](int at, const QByteArray &t) {
        r[at] = char(t.size());
        std::memcpy(r.data() + at + 1, t.constData(), std::size_t(t.size()));
    };
    auto single = [&r](int at, float v) {
        quint32 bits;
        std::memcpy(&bits, &v, sizeof bits);
        qToLittleEndian(bits, r.data() + at);
    };
    text(0, code);
    text(82, name);
    text(163, "g");
    single(180, 100.0f);
    single(280, grams);
    qToLittleEndian(qint32(timeSlot), r.data() + 320);
    for (int j = 0; j < 72; ++j)
        single(324 + 4 * j, float(j));
    return r;
}

QByteArray fileOf(int records)
{
    QByteArray data = record("header", "", 0);
    for (int i = 0; i < records; ++i)
        data += record("1" + QByteArray::number(i), "Mat " + QByteArray::number(i), 10.0f * (i + 1));
    return data;
}

} // namespace

class TestRecipePrint : public QObject {
    Q_OBJECT
private slots:
    void unitsStepUp_data()
    {
        QTest::addColumn<float>("amount");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("danish");
        QTest::addColumn<QString>("printed");
        // 4 tsk for 4 portions printed for 8: 8 tsk is above 2.9 and becomes msk, no further step.
        QTest::newRow("8 tsk") << 8.0f << "tsk" << false << " 2.67 msk";
        QTest::newRow("8 tsk, Danish") << 8.0f << "tsk" << true << " 2.67 spsk";
        // 20 msk doubled to 40 msk is 6.00 dl.
        QTest::newRow("40 msk") << 40.0f << "msk" << false << " 6.00 dl";
        QTest::newRow("2.9 tsk stays") << 2.9f << "tsk" << false << " 2.90 tsk";
        QTest::newRow("12 dl to l") << 12.0f << "dl" << false << " 1.20 l";
        QTest::newRow("st unchanged") << 3.0f << "st" << false << " 3.00 st";
    }
    void unitsStepUp()
    {
        QFETCH(float, amount);
        QFETCH(QString, unit);
        QFETCH(bool, danish);
        QFETCH(QString, printed);
        QCOMPARE(RecipePrint::AmountInUnit(amount, unit, danish), printed);
    }

    void weights_data()
    {
        QTest::addColumn<float>("grams");
        QTest::addColumn<bool>("trailingBlank");
        QTest::addColumn<QString>("printed");
        QTest::newRow("1200 g row") << 1200.0f << true << "1.20 kg ";
        QTest::newRow("950 g total") << 950.0f << false << "950 g";
        QTest::newRow("998.6 g rounds") << 998.6f << false << "999 g";
        QTest::newRow("999 g is kg") << 999.0f << false << "1.00 kg";
    }
    void weights()
    {
        QFETCH(float, grams);
        QFETCH(bool, trailingBlank);
        QFETCH(QString, printed);
        QCOMPARE(RecipePrint::WeightText(grams, trailingBlank), printed);
    }

    void printoutForEightOfFourPortions()
    {
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        putRow(rows[1], QStringLiteral("Salt/Dk salt"), 20, 5, QStringLiteral("tsk")); // 4 tsk
        putRow(rows[2], QStringLiteral("Mjölk"), 300, 15, QStringLiteral("msk"));      // 20 msk
        putRow(rows[3], QStringLiteral("Potatis"), 600, 100, QStringLiteral("port"));
        NutrientVector sums{};
        sums[Nutrient::index(Nutrient::EnergyKJ)] = 4000;
        sums[Nutrient::index(Nutrient::Protein)] = 40;
        EnergyShares shares{};
        shares[EnergyShare::Protein] = 16.4f;
        const RecipePrintInput input{rows,
                                     QStringLiteral("Gröt"),
                                     4,
                                     8,
                                     false,
                                     QStringLiteral("230"),
                                     QStringLiteral("Koka.\nServera."),
                                     sums,
                                     shares,
                                     QStringLiteral("Extra")};
        const RecipePrintout out = RecipePrint::Make(input);
        QCOMPARE(out.portionsHeading, QStringLiteral("8 port."));
        QCOMPARE(out.rows[0].food, QStringLiteral("Salt"));
        QCOMPARE(out.rows[0].gram1, QStringLiteral(" 2.67 msk"));
        QCOMPARE(out.rows[0].gram2, QStringLiteral("40 g "));
        QCOMPARE(out.rows[1].gram1, QStringLiteral(" 6.00 dl"));
        QCOMPARE(out.rows[2].gram1, QString()); // "port" has no household amount
        QCOMPARE(out.rows[2].gram2, QStringLiteral("1.20 kg "));
        QCOMPARE(out.rows[4].food, QStringLiteral("Vikt"));
        QCOMPARE(out.rows[4].gram2, QStringLiteral("1.84 kg"));
        QCOMPARE(out.rows[5].food, QStringLiteral("Vikt/port:   230 g"));
        QCOMPARE(out.rows[8].food, QStringLiteral("Arbetsgång"));
        QCOMPARE(out.rows[9].food, QStringLiteral("Koka."));
        QCOMPARE(out.rows[10].food, QStringLiteral("Servera."));
        // Nutrients per portion of the recipe as written (4 portions).
        QVERIFY(out.rows[12].food.startsWith(QStringLiteral("Näring/port:   kJ 1000  kcal 0  Prot 10g")));
        QVERIFY(out.rows[13].food.contains(QStringLiteral("Prot 16%")));
        QCOMPARE(out.rows.back().food, QStringLiteral("Extra"));
    }

    void weightPerPortion_data()
    {
        QTest::addColumn<float>("total");
        QTest::addColumn<QString>("portions");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("perPortion");
        QTest::newRow("4 portions") << 800.0f << "4"
                                    << "Gram tot/per port: 800 / 200"
                                    << "200";
        QTest::newRow("empty portions") << 950.0f << ""
                                        << "Gram totalt: 950"
                                        << "-";
        QTest::newRow("zero portions") << 950.0f << "0"
                                       << "Gram totalt: 950"
                                       << "-";
        QTest::newRow("3 portions round") << 1000.0f << "3"
                                          << "Gram tot/per port: 1000 / 333"
                                          << "333";
    }
    void weightPerPortion()
    {
        QFETCH(float, total);
        QFETCH(QString, portions);
        QFETCH(QString, label);
        QFETCH(QString, perPortion);
        const Cookbook::GramTotals t = Cookbook::TotalsOf(total, portions, QStringLiteral("Gram totalt: "),
                                                          QStringLiteral("Gram tot/per port: "));
        QCOMPARE(t.label, label);
        QCOMPARE(t.weightPerPortion, perPortion);
    }

    void anEmptyRowIsInsertedAndRow199Drops()
    {
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        for (int r = 1; r <= 199; ++r)
            putRow(rows[r], QString::number(r), float(r), 1, QStringLiteral("g"));
        Cookbook::InsertEmptyRow(rows, 3);
        QVERIFY(rows[3].isEmpty());
        QCOMPARE(rows[2].name.toString(), QStringLiteral("2"));
        QCOMPARE(rows[4].name.toString(), QStringLiteral("3"));
        QCOMPARE(rows[199].name.toString(), QStringLiteral("198"));
    }

    void aRecipeFileIsReadAfterItsHeader()
    {
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        putRow(rows[1], QStringLiteral("Redan här"), 50, 1, QStringLiteral("g"));
        const RecipeFile::Import read = RecipeFile::ReadIntoMeal(fileOf(3), rows);
        QCOMPARE(read.firstRow, 2);
        QCOMPARE(read.rowsRead, 3);
        QCOMPARE(read.rowsLeftOut, 0);
        QVERIFY(read.problem.isEmpty());
        QCOMPARE(rows[1].name.toString(), QStringLiteral("Redan här"));
        QCOMPARE(rows[2].code.toString(), QStringLiteral("10"));
        QCOMPARE(rows[4].name.toString(), QStringLiteral("Mat 2"));
        QCOMPARE(rows[4].grams, 30.0f);
        QCOMPARE(rows[4].nutrients[5], 5.0f);
        QVERIFY(rows[5].isEmpty());
    }

    void damagedRecipeFilesKeepTheRowsReadBefore_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("rowsRead");
        QByteArray tooLong = fileOf(3);
        tooLong[2 * RecipeFile::RecordSize + 82] = char(200); // name length beyond its 80 characters
        QTest::newRow("length byte beyond its field") << tooLong << 1;
        QTest::newRow("cut inside the third record") << fileOf(3).left(3 * RecipeFile::RecordSize + 100) << 2;
        QByteArray badSlot = fileOf(2);
        badSlot += record("99", "Fel tid", 1, 500);
        QTest::newRow("quarter-hour out of range") << badSlot << 2;
        QTest::newRow("shorter than a header") << QByteArray(100, 'x') << 0;
        // Amounts a row cannot hold: below zero, or so large that the sums overflow.
        QTest::newRow("grams 3.0e38") << fileOf(1) + record("99", "Stor", 3.0e38f) << 1;
        QTest::newRow("negative grams") << fileOf(1) + record("99", "Minus", -500) << 1;
        QByteArray hugeProtein = fileOf(2);
        {
            const float v = 1e38f;
            quint32 bits;
            std::memcpy(&bits, &v, sizeof bits);
            qToLittleEndian(bits, hugeProtein.data() + 2 * RecipeFile::RecordSize + 324 + 4 * 5);
        }
        QTest::newRow("a nutrient of 1e38") << hugeProtein << 1;
    }
    void damagedRecipeFilesKeepTheRowsReadBefore()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, rowsRead);
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        const RecipeFile::Import read = RecipeFile::ReadIntoMeal(data, rows);
        QCOMPARE(read.rowsRead, rowsRead);
        QVERIFY(!read.problem.isEmpty());
        for (int r = 1; r <= rowsRead; ++r)
            QVERIFY(!rows[r].isEmpty());
        QVERIFY(rows[rowsRead + 1].isEmpty());
    }

    void aRecipeFileLargerThanTheFreeRowsStopsAtRow199()
    {
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        for (int r = 1; r <= 195; ++r)
            putRow(rows[r], QString::number(r), 1, 1, QStringLiteral("g"));
        const MealRow nextMealFirst = comp->Rows[0][1][1];
        const RecipeFile::Import read = RecipeFile::ReadIntoMeal(fileOf(10), rows);
        QCOMPARE(read.rowsRead, 4);
        QCOMPARE(read.rowsLeftOut, 6);
        QCOMPARE(rows[199].name.toString(), QStringLiteral("Mat 3"));
        QVERIFY(std::memcmp(&comp->Rows[0][1][1], &nextMealFirst, sizeof(MealRow)) == 0);
    }
};

QTEST_GUILESS_MAIN(TestRecipePrint)
#include "tst_recipeprint.moc"
