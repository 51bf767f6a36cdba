/*
 * Tests the conversions between text and numbers. TextToNumber accepts a decimal comma or point,
 * leading blanks, a sign and an exponent, and gives 0 for other text or for a value a float cannot
 * hold. PointToComma and FixedNumber format numbers for display.
 */
#include "base/NumberText.h"

#include <QTest>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("expected");
        QTest::newRow("comma") << "12,5" << 12.5f;
        QTest::newRow("point") << "12.5" << 12.5f;
        QTest::newRow("blank-led comma") << "   0,25" << 0.25f;
        // Anything after the number, even a single blank, makes the whole text count as 0.
        QTest::newRow("unit behind") << "12,5 g" << 0.0f;
        QTest::newRow("trailing blank") << "12 " << 0.0f;
        QTest::newRow("thousands separator") << "1,000.5" << 0.0f;
        QTest::newRow("two commas") << "2,5,1" << 0.0f;
        QTest::newRow("empty") << "" << 0.0f;
        QTest::newRow("blanks only") << "   " << 0.0f;
        QTest::newRow("letters") << "abc" << 0.0f;
        // The exponent works with either decimal mark: 1,5e2 gives 150.
        QTest::newRow("exponent") << "1,5e2" << 150.0f;
        QTest::newRow("negative exponent") << "25E-1" << 2.5f;
        QTest::newRow("bare exponent") << "1e" << 0.0f;
        QTest::newRow("negative") << "-3,5" << -3.5f;
        QTest::newRow("plus sign") << "+4" << 4.0f;
        QTest::newRow("leading point") << ".5" << 0.5f;
        QTest::newRow("trailing comma") << "7," << 7.0f;
        QTest::newRow("sign only") << "-" << 0.0f;
        // Only spaces count as leading blanks, so a tab makes the text unreadable.
        QTest::newRow("tab is not a blank") << "\t5" << 0.0f;
        // Beyond a float the number would be infinity and make every sum it enters infinite.
        QTest::newRow("beyond a float") << "1.5e55" << 0.0f;
        QTest::newRow("beyond a float, negative") << "-1,5e55" << 0.0f;
        QTest::newRow("beyond a double") << "1e400" << 0.0f;
        // 3.5e38 lies just above the largest float of about 3.4028e38, so it gives 0 while the
        // largest float itself passes.
        QTest::newRow("just beyond a float") << "3.5e38" << 0.0f;
        QTest::newRow("largest float") << "3.4028234e38" << 3.4028234e38f;
        // An underflow to zero is treated as unreadable, giving 0 rather than a tiny number.
        QTest::newRow("below the smallest float") << "1e-60" << 0.0f;
    }
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(float, expected);
        QCOMPARE(TextToNumber(text), expected);
    }

    void pointToComma_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Leading blanks are dropped and only the first point becomes a comma.
        QTest::newRow("decimal") << "  12.50"
                                 << "12,50";
        QTest::newRow("only first point") << "1.2.3"
                                          << "1,2.3";
        QTest::newRow("integer") << "  7"
                                 << "7";
    }
    void pointToComma()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(PointToComma(text), expected);
    }

    void fixedNumberIsRightAlignedWithDecimalPoint()
    {
        // 12.345 rounds to 12.35 and is padded on the left to 8 characters.
        QCOMPARE(FixedNumber(12.345, 8, 2), QStringLiteral("   12.35"));
        QCOMPARE(FixedNumber(250, 6, 1), QStringLiteral(" 250.0"));
        // A number wider than its field is not cut: 123456 in width 3 keeps all six digits.
        QCOMPARE(FixedNumber(123456.0, 3, 0), QStringLiteral("123456"));
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
