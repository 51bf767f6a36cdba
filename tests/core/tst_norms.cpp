/*
 * Checks the norm tables and the active norm built from them. The delivered CSV rows must each be
 * consistent in energy, the built table must match the CSV row for row, and storing a row replaces
 * the row with the same number. Rows reach an ActiveNorm through TakeStandardNorm, LoadDefaultNorm
 * or ChooseStandardNorm, which set its caption, kind and values. CheckNormEnergy and
 * RefreshIdealEnergyFromNorm then read that norm. The norm file is written as text lines and read
 * back, and a damaged file must leave the previous norm whole.
 */
#include "base/TextFile.h"
#include "norms/NormTable.h"
#include "norms/StandardNorms.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a row numbered 40 with only energy, protein, fat, carbohydrate and fibre set; the other
// nutrients keep StandardNormRow's defaults. Values are placed by Nutrient::index, not by nutrient
// number.
StandardNormRow normWith(float kj, float kcal, float protein, float fat, float carbohydrate, float fibre = 0)
{
    StandardNormRow row;
    row.number = 40;
    row.name = QStringLiteral("Provnorm");
    row.values[Nutrient::index(Nutrient::EnergyKJ)] = kj;
    row.values[Nutrient::index(Nutrient::EnergyKcal)] = kcal;
    row.values[Nutrient::index(Nutrient::Protein)] = protein;
    row.values[Nutrient::index(Nutrient::Fat)] = fat;
    row.values[Nutrient::index(Nutrient::Carbohydrate)] = carbohydrate;
    row.values[Nutrient::index(Nutrient::Fibre)] = fibre;
    return row;
}

QString csvPath()
{
    // Reads the CSV in the source tree, the file the table is built from, rather than a copy of
    // it.
    return QStringLiteral(VELMORA_SOURCE_DIR "/data/sources/norms/normer.csv");
}

} // namespace

class TestNorms : public QObject {
    Q_OBJECT
private slots:
    void everyDeliveredNormIsConsistentInItsEnergy()
    {
        const auto rows = NormTable::readCsv(csvPath());
        QVERIFY2(rows.ok(), qPrintable(rows.message));
        // The listed numbers must all be present, including 18, which the default-norm rule looks
        // for; a missing one is named in the failure.
        QVERIFY(rows->size() >= 15);
        for (int needed : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 18, 24, 25})
            QVERIFY2(
                std::any_of(rows->begin(), rows->end(), [&](const auto &r) { return r.number == needed; }),
                qPrintable(QString::number(needed)));
        for (const StandardNormRow &row : *rows) {
            ActiveNorm norm;
            // Each row must pass with no warning at all, so a row whose kJ disagrees with its kcal
            // or with its energy givers fails with its number and the warnings.
            TakeStandardNorm(norm, row);
            const QStringList warnings = CheckNormEnergy(norm);
            QVERIFY2(warnings.isEmpty(),
                     qPrintable(QString::number(row.number) + u' ' + warnings.join(u'\n')));
        }
    }

    void theBuiltTableHoldsTheDeliveredRows()
    {
        const auto fromCsv = NormTable::readCsv(csvPath());
        // The comparison runs index by index, so the built table must keep the CSV order as well
        // as its contents.
        const auto fromTable = NormTable::load(deliveredFile(NormTable::fileName()));
        QVERIFY2(fromTable.ok(), qPrintable(fromTable.message));
        QCOMPARE(fromTable->size(), fromCsv->size());
        for (int i = 0; i < fromCsv->size(); ++i) {
            QCOMPARE(fromTable->at(i).number, fromCsv->at(i).number);
            QCOMPARE(fromTable->at(i).name, fromCsv->at(i).name);
            QCOMPARE(fromTable->at(i).values, fromCsv->at(i).values);
        }
    }

    void aStoredRowReplacesItsNumber()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("n.sqlite"));
        // Storing with an existing number (40) overwrites that row in place, and a new number (41)
        // adds a row after it, giving two rows in all.
        QVERIFY(NormTable::create(db, {normWith(8400, 2000, 80, 70, 280)}));
        StandardNormRow changed = normWith(9000, 2150, 80, 70, 280);
        changed.name = QStringLiteral("Ändrad");
        QVERIFY(NormTable::store(db, changed));
        StandardNormRow added = changed;
        added.number = 41;
        QVERIFY(NormTable::store(db, added));
        const auto rows = NormTable::load(db);
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(0).name, QStringLiteral("Ändrad"));
        // values[0] holds the kJ here, so the stored change to 9000 must be the one read back.
        QCOMPARE(rows->at(0).values[0], 9000.0f);
        QCOMPARE(rows->at(1).number, 41);
    }

    void theDefaultNormIsNumber18OrTheFirstRow()
    {
        StandardNormRow first = normWith(1, 1, 1, 1, 1);
        first.number = 3;
        StandardNormRow eighteen = normWith(8800, 2103, 78, 70, 270);
        eighteen.number = 18;
        // A 100-character name checks the cut: the selected row's name and the caption keep only
        // 80 characters of it.
        eighteen.name = QString(100, u'x');
        ActiveNorm norm;
        QVERIFY(LoadDefaultNorm(norm, {first, eighteen}));
        QCOMPARE(norm.SelectedStandardNorm.number, 18);
        QCOMPARE(norm.SelectedStandardNorm.name.size(), 80);
        QCOMPARE(norm.NormCaption, QStringLiteral("Norm: ") + QString(80, u'x'));
        QCOMPARE(norm.NormKind, QStringLiteral("standardnorm"));
        QCOMPARE(norm.values[0], 8800.0f);
        // Without row 18 the first row in the list is taken; an empty list loads nothing and
        // returns false.
        QVERIFY(LoadDefaultNorm(norm, {first}));
        QCOMPARE(norm.SelectedStandardNorm.number, 3);
        QVERIFY(!LoadDefaultNorm(norm, {}));
    }

    void energyWarnings_data()
    {
        QTest::addColumn<float>("kj");
        QTest::addColumn<float>("kcal");
        QTest::addColumn<QStringList>("expected");
        // 8710 equals 80×17 + 70×37 + 280×17, the sum from protein, fat and carbohydrate; the
        // message puts the norm's name and three blanks first.
        const QString givers =
            QStringLiteral("Provnorm   För stor skillnad mellan kJ (8400) och energigivare (8710). "
                           "Om du ändrat normen kolla den, kontakta annars Brantvik Analys");
        // 2000 kcal lies near 8400 kJ, so only the energy givers' 8710 draws a warning.
        QTest::newRow("kcal agrees, givers do not") << 8400.0f << 2000.0f << QStringList{givers};
        // With 1940 kcal the kcal warning comes first and the energy-giver warning second, and the
        // comparison needs that order.
        QTest::newRow("both disagree")
            << 8400.0f << 1940.0f
            << QStringList{
                   QStringLiteral("För stor skillnad mellan kJ (8400) och kcal (1940). Om du ändrat normen "
                                  "kolla den, kontakta annars Brantvik Analys"),
                   givers};
        // 8700 kJ lies close to both the givers' 8710 and 2070 kcal, so no warning is given.
        QTest::newRow("consistent") << 8700.0f << 2070.0f << QStringList{};
    }
    void energyWarnings()
    {
        QFETCH(float, kj);
        QFETCH(float, kcal);
        QFETCH(QStringList, expected);
        ActiveNorm norm;
        TakeStandardNorm(norm, normWith(kj, kcal, 80, 70, 280));
        QCOMPARE(CheckNormEnergy(norm), expected);
    }

    void choosingANormGivesItsCaptionAndOnceTheKetogenicReminder()
    {
        ActiveNorm norm;
        // Starting from the ketogenic kind makes the choice add its reminder; the choice then
        // changes the kind, so choosing the same row again shows only the chosen-norm line.
        norm.NormKind = QStringLiteral("ketogennorm");
        const StandardNormRow row = normWith(8700, 2070, 80, 70, 280);
        QStringList shown = ChooseStandardNorm(norm, row);
        // The caption joins the name, three blanks and the kcal per day.
        QCOMPARE(norm.NormCaption, QStringLiteral("Norm: Provnorm   2070 kcal/dag"));
        QCOMPARE(shown.first(), QStringLiteral("Vald Norm: Provnorm   2070 kcal/dag"));
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.last().startsWith(QStringLiteral("Om du räknat på ketogen kost")));
        QCOMPARE(norm.NormKind, QStringLiteral("standarnorm"));
        shown = ChooseStandardNorm(norm, row);
        QCOMPARE(shown.size(), 1);
    }

    void theIdealEnergyDistributionFollowsTheNorm()
    {
        ActiveNorm norm;
        // Protein 75, fat 70, carbohydrate 260 and fibre 25 must give shares that round to 15, 31
        // and 54, with the three further slots checked to one decimal.
        TakeStandardNorm(norm, normWith(8400, 2000, 75, 70, 260, 25));
        MealSettings settings;
        QVERIFY(RefreshIdealEnergyFromNorm(norm, settings));
        const auto &ideal = settings.IdealEnergyDistribution;
        QCOMPARE(qRound(ideal[0]), 15);
        QCOMPARE(qRound(ideal[1]), 31);
        QCOMPARE(qRound(ideal[2]), 54);
        QCOMPARE(QString::number(ideal[3], 'f', 1), QStringLiteral("12.7"));
        QCOMPARE(QString::number(ideal[4], 'f', 1), QStringLiteral("7.6"));
        QCOMPARE(QString::number(ideal[5], 'f', 1), QStringLiteral("10.2"));

        // With every energy giver at zero no share can be formed, so the refresh returns false and
        // the previous distribution stays as it was.
        TakeStandardNorm(norm, normWith(8400, 2000, 0, 0, 0, 0));
        const MealSettings before = settings;
        QVERIFY(!RefreshIdealEnergyFromNorm(norm, settings));
        QCOMPARE(settings.IdealEnergyDistribution, before.IdealEnergyDistribution);
    }

    void theNormFileKeepsKindCaptionAndValues_data()
    {
        QTest::addColumn<QString>("kind");
        // perKgRead says whether the callback sees a first value of 100 during the read; only the
        // per-kilogram kind does.
        QTest::addColumn<bool>("perKgRead");
        QTest::newRow("standard") << "standarnorm" << false;
        QTest::newRow("activity") << "aktivnorm" << false;
        QTest::newRow("per kg") << "kgkroppsviktnorm" << true;
        // A kind the code does not know must still come back as the same text.
        QTest::newRow("unknown text") << "något annat" << false;
    }
    void theNormFileKeepsKindCaptionAndValues()
    {
        QFETCH(QString, kind);
        QFETCH(bool, perKgRead);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.norm"));
        ActiveNorm norm;
        TakeStandardNorm(norm, normWith(8700.5f, 2070, 80, 70, 280));
        norm.values[71] = 1.2344f;
        norm.NormKind = kind;
        // A 90-character name makes the caption longer than the 80 characters kept for the row
        // name, yet the caption must come back whole.
        norm.NormCaption = QStringLiteral("Norm: ") + QString(90, u'n') + QStringLiteral("   2070 kcal/dag");
        QVERIFY(WriteNormFile(path, norm));
        const QStringList lines = *TextFile::readLines(path);
        QCOMPARE(lines.size(), 84);
        QCOMPARE(lines[0], QStringLiteral("reserv"));
        QCOMPARE(lines[10], kind);
        QCOMPARE(lines[12], QStringLiteral("8700.500"));
        QCOMPARE(lines[83], QStringLiteral("1.234"));

        ActiveNorm back;
        bool perKg = false;
        // The callback runs during the read, so for the per-kilogram kind it sees 100, although
        // the norm ends with 8700.5 once the read is done.
        QVERIFY(ReadNormFile(path, back, [&] { perKg = back.values[0] == 100.0f; }));
        QCOMPARE(perKg, perKgRead);
        QCOMPARE(back.NormKind, kind);
        QCOMPARE(back.NormCaption, norm.NormCaption);
        // The row name is cut to 80 characters even though the caption is kept whole.
        QCOMPARE(back.SelectedStandardNorm.name.size(), 80);
        QCOMPARE(back.values[0], 8700.5f);
        QCOMPARE(back.SelectedStandardNorm.values[4], 80.0f);
    }

    // A norm file that is not whole (cut short, random bytes, a value that is no number) is
    // refused whole with a message naming it: the norm stays the one that was active, instead
    // of taking some values of another person's norm.
    void aDamagedNormFileIsRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("content");
        ActiveNorm men;
        TakeStandardNorm(men, normWith(11000, 2629, 97.1f, 96.6f, 339.7f));
        men.NormCaption = QStringLiteral("Norm: Män 31-60 år   2629 kcal/dag");
        QTemporaryDir dir;
        const QString whole = dir.filePath(QStringLiteral("hel.norm"));
        // A file written by WriteNormFile is the starting point, so each damaged case differs from
        // a valid file in one way.
        QVERIFY(WriteNormFile(whole, men));
        QFile in(whole);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QTest::newRow("cut in a value line") << bytes.left(200);
        // Searching back from size-3 skips the final CRLF, so the cut keeps everything up to the
        // line break before the last value and drops that value line.
        QTest::newRow("cut before the last value") << bytes.left(bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2);
        QByteArray noise;
        // A fixed seed gives the same random bytes on every run.
        std::srand(3);
        for (int i = 0; i < 3000; ++i)
            noise.append(char(std::rand() % 256));
        QTest::newRow("random bytes") << noise;
        QByteArray text = bytes;
        // 97.100 is the protein value as written with three decimals; replacing it with text or
        // with 1e39, beyond a float, must fail the whole read.
        text.replace("97.100", "mycket");
        QTest::newRow("a value that is text") << text;
        QByteArray huge = bytes;
        huge.replace("97.100", "1e39");
        QTest::newRow("a value beyond any norm") << huge;
        QByteArray shortFile;
        for (int i = 0; i < 10; ++i)
            shortFile += "reserv\r\n";
        // Ten reserve lines, a kind and a caption are followed by only four values, one of them
        // with a decimal comma.
        shortFile += "egennorm\r\nNorm: egen\r\n9000\r\n2150,5\r\n";
        QTest::newRow("four lines of values") << shortFile;
    }
    void aDamagedNormFileIsRefusedWhole()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("skadad.norm"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        ActiveNorm norm;
        TakeStandardNorm(norm, normWith(8800, 2100, 70, 70, 250));
        norm.NormCaption = QStringLiteral("Norm: Kvinnor 31-60 år");
        const ActiveNorm before = norm;
        QString fault;
        // A damaged file still returns true but fills fault with a message naming the file in
        // native separators; only a file that cannot be found returns false.
        QVERIFY(ReadNormFile(path, norm, {}, &fault));
        QVERIFY2(fault.contains(QDir::toNativeSeparators(path)), qPrintable(fault));
        QCOMPARE(norm.NormCaption, before.NormCaption);
        QCOMPARE(norm.NormKind, before.NormKind);
        // Caption, kind and every value must equal the norm held before the read.
        QCOMPARE(norm.values, before.values);
        QVERIFY(!ReadNormFile(dir.filePath(QStringLiteral("saknas.norm")), norm));
    }
};

QTEST_GUILESS_MAIN(TestNorms)
#include "tst_norms.moc"
