// The advice for the period's intake: which of the 32 texts each of the eight nutrients gets
// against the norm.
#include "app/IntakeAdvice.h"

#include <QTest>

namespace {

AdviceTexts numberedTexts()
{
    AdviceTexts texts;
    for (int n = 1; n <= AdviceTextCount; ++n)
        texts[std::size_t(n - 1)] = QStringList{QStringLiteral("text %1").arg(n)};
    return texts;
}

} // namespace

class TestIntakeAdvice : public QObject {
    Q_OBJECT
private slots:
    void eachNutrientGetsTheTextOfItsLevel_data()
    {
        QTest::addColumn<int>("nutrient");
        QTest::addColumn<float>("percent");
        QTest::addColumn<int>("text");
        // The four levels of energy, at and beside their limits.
        QTest::newRow("energy 60 %: very low") << int(Nutrient::EnergyKcal) << 60.0f << 1;
        QTest::newRow("energy 75 %: low") << int(Nutrient::EnergyKcal) << 75.0f << 2;
        QTest::newRow("energy 100 %: good") << int(Nutrient::EnergyKcal) << 100.0f << 3;
        QTest::newRow("energy 110 %: still good") << int(Nutrient::EnergyKcal) << 110.0f << 3;
        QTest::newRow("energy 125 %: high") << int(Nutrient::EnergyKcal) << 125.0f << 4;
        // Each nutrient finds its own four texts.
        QTest::newRow("protein 50 %") << int(Nutrient::Protein) << 50.0f << 5;
        QTest::newRow("fat 120 %") << int(Nutrient::Fat) << 120.0f << 12;
        QTest::newRow("carbohydrate 80 %") << int(Nutrient::Carbohydrate) << 80.0f << 14;
        QTest::newRow("fibre 95 %") << int(Nutrient::Fibre) << 95.0f << 19;
        // Vitamin C three times the recommendation is still good; iron below half very low.
        QTest::newRow("vitamin C 300 %") << int(Nutrient::VitaminC) << 300.0f << 23;
        QTest::newRow("iron 40 %") << int(Nutrient::Iron) << 40.0f << 25;
        QTest::newRow("calcium 300 %") << int(Nutrient::Calcium) << 300.0f << 32;
    }
    void eachNutrientGetsTheTextOfItsLevel()
    {
        QFETCH(int, nutrient);
        QFETCH(float, percent);
        QFETCH(int, text);
        NutrientVector norm{}, intake{};
        norm.fill(0.0f);
        intake.fill(0.0f);
        const int j = Nutrient::index(nutrient);
        norm[j] = 80.0f;
        intake[j] = 80.0f * percent / 100.0f;
        const std::vector<IntakeAdvice> advice = AdviceForIntake(intake, norm, numberedTexts());
        QCOMPARE(advice.size(), std::size_t(1));
        QCOMPARE(advice[0].nutrient, nutrient);
        QCOMPARE(advice[0].textNumber, text);
        QCOMPARE(advice[0].text, QStringList{QStringLiteral("text %1").arg(text)});
        QVERIFY(std::abs(advice[0].percent - percent) < 0.01);
    }

    void allEightInTheTextsOrderWhenTheNormHasThem()
    {
        NutrientVector norm{}, intake{};
        norm.fill(100.0f);
        intake.fill(0.0f);
        const std::vector<IntakeAdvice> advice = AdviceForIntake(intake, norm, numberedTexts());
        QCOMPARE(advice.size(), std::size_t(8));
        // Nothing eaten is very low for every one of them.
        for (std::size_t k = 0; k < advice.size(); ++k)
            QCOMPARE(advice[k].textNumber, int(k) * 4 + 1);
    }
};

QTEST_GUILESS_MAIN(TestIntakeAdvice)
#include "tst_intakeadvice.moc"
