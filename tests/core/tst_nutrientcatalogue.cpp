/*
 * Tests the nutrient catalogue read from the name file nvnamn.txt. Each line holds a two-digit
 * nutrient number from 15 to 86, a name, a unit and, after a comma, the number of decimals; lines
 * starting with an asterisk are skipped. ParseNutrientCatalogue fills arrays indexed by nutrient
 * number. LoadNutrientCatalogue reads a folder's file and refuses it when nutrients are missing.
 * NamedInLanguage swaps in a language's names while keeping the units and the names the user
 * wrote.
 */
#include "base/TextFile.h"
#include "food/NutrientCatalogue.h"
#include "support/TestSupport.h"

#include <QSet>
#include <QTest>

class TestNutrientCatalogue : public QObject {
    Q_OBJECT
private slots:
    void parsesNameUnitAndDecimals()
    {
        const auto c =
            ParseNutrientCatalogue({QStringLiteral("* kommentar"), QStringLiteral("16 kcal kcal,0"),
                                    QStringLiteral("36 J{rn mg,1"), QStringLiteral("19 Protein g,1")},
                                   QStringLiteral("nvnamn.txt"));
        QVERIFY2(c.ok(), qPrintable(c.message));
        QCOMPARE(c->ShortName[16], QStringLiteral("kcal"));
        QCOMPARE(c->UnitName[16], QStringLiteral("kc")); // the unit keeps two characters
        QCOMPARE(c->DisplayName[16], QStringLiteral("kcal kcal"));
        QCOMPARE(c->DisplayName[36], QStringLiteral("Järn mg")); // "{" is the 7-bit form of "ä"
        QCOMPARE(c->Decimals[36], 1);
        QCOMPARE(c->ShortName[19], QStringLiteral("Protein"));
        QVERIFY(c->ShortName[20].isEmpty()); // a slot no line names stays empty
    }

    void namesAreCutToTwelveCharacters()
    {
        // The display name is the name, a blank and the unit, cut to twelve characters, so a long
        // name loses its unit entirely.
        const auto c =
            ParseNutrientCatalogue({QStringLiteral("42 Enkelomättadefett g,1")}, QStringLiteral("f"));
        QVERIFY(c.ok());
        QCOMPARE(c->ShortName[42], QStringLiteral("Enkelomättad"));
        QCOMPARE(c->DisplayName[42], QStringLiteral("Enkelomättad"));
    }

    void laterLineOverridesEarlier()
    {
        // Both lines name nutrient 20, and the second replaces both the name and the decimals.
        const auto c = ParseNutrientCatalogue({QStringLiteral("20 Fett g,1"), QStringLiteral("20 Lipid g,2")},
                                              QStringLiteral("f"));
        QVERIFY(c.ok());
        QCOMPARE(c->ShortName[20], QStringLiteral("Lipid"));
        QCOMPARE(c->Decimals[20], 2);
    }

    void commentLinesOnlyLeaveEveryNameEmpty()
    {
        // Comments alone parse without error; the missing-nutrient check is left to
        // LoadNutrientCatalogue, whose test below refuses such a file.
        const auto c =
            ParseNutrientCatalogue({QStringLiteral("* a"), QStringLiteral("*b")}, QStringLiteral("f"));
        QVERIFY(c.ok());
        for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
            QVERIFY(c->DisplayName[n].isEmpty());
    }

    void badLinesNameFileAndLine_data()
    {
        QTest::addColumn<QString>("line");
        // Each case breaks one part of the layout: the two-digit number, the range 15 to 86, the
        // blank before the unit, the comma or the single decimal digit; an empty line is an error
        // too.
        QTest::newRow("not a number") << "ab Fett g,1";
        QTest::newRow("one digit") << "5 Fett g,1";
        QTest::newRow("below 15") << "14 Avfall %,1";
        QTest::newRow("above 86") << "87 Extra4 -,1";
        QTest::newRow("no blank") << "20 Fett,1";
        QTest::newRow("no comma") << "20 Fett g";
        QTest::newRow("decimals not a digit") << "20 Fett g,x";
        QTest::newRow("empty line") << "";
    }
    void badLinesNameFileAndLine()
    {
        QFETCH(QString, line);
        const auto c =
            ParseNutrientCatalogue({QStringLiteral("* rubrik"), QStringLiteral("19 Protein g,1"), line},
                                   QStringLiteral("/prog/nvnamn.txt"));
        QVERIFY(!c.ok());
        QVERIFY(c.message.startsWith(QStringLiteral("Fel i namnfilen nvnamn.txt")));
        QVERIFY2(c.message.contains(QStringLiteral("/prog/nvnamn.txt, rad 3")), qPrintable(c.message));
    }

    void missingFileNamesTheFile()
    {
        // TemporaryProgramFolder gives a copy of the program files, and removing the name file
        // must give an error naming it.
        TemporaryProgramFolder folder;
        folder.remove(QStringLiteral("nvnamn.txt"));
        const auto c = LoadNutrientCatalogue(folder.path());
        QVERIFY(!c.ok());
        QVERIFY(c.message.contains(QStringLiteral("nvnamn.txt")));
    }

    // A name file that leaves nutrients out would leave their headings and bar labels blank:
    // the program refuses it and says which numbers are missing, runs of them as "from-to".
    void aFileMissingNutrientsIsRefusedWithTheirNumbers_data()
    {
        QTest::addColumn<QList<int>>("leftOut");
        QTest::addColumn<QString>("named");
        QTest::newRow("one") << QList<int>{36} << "36";
        QTest::newRow("a run and the last") << QList<int>{40, 41, 42, 43, 44, 45, 86} << "40-45, 86";
        QTest::newRow("the first two") << QList<int>{15, 16} << "15-16";
        QList<int> all;
        for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
            all << n;
        QTest::newRow("every one (only comments)") << all << "15-86";
    }
    void aFileMissingNutrientsIsRefusedWithTheirNumbers()
    {
        QFETCH(QList<int>, leftOut);
        QFETCH(QString, named);
        TemporaryProgramFolder folder;
        const QString path = folder.filePath(QStringLiteral("nvnamn.txt"));
        QStringList lines = *TextFile::readLines(path);
        // Lines are matched by their first two characters read as a number, and comment lines are
        // kept whatever follows the asterisk.
        lines.removeIf([&](const QString &line) {
            return !line.startsWith(u'*') && leftOut.contains(line.left(2).toInt());
        });
        QVERIFY(TextFile::writeLines(path, lines));
        const auto c = LoadNutrientCatalogue(folder.path());
        QVERIFY(!c.ok());
        // Missing numbers are listed in rising order, each unbroken run as first-last, separated
        // by a comma and a blank; 40 to 45 and 86 give 40-45, 86.
        QCOMPARE(
            c.message,
            QStringLiteral("Fel i namnfilen nvnamn.txt\n%1: näringsämnesnummer %2 saknas.").arg(path, named));
    }

    void deliveredFileNamesAll72Nutrients()
    {
        const auto c = LoadNutrientCatalogue(QStringLiteral(VELMORA_PROGRAM_DIR));
        QVERIFY2(c.ok(), qPrintable(c.message));
        QSet<QString> shortNames;
        for (int n = Nutrient::First; n <= Nutrient::Last; ++n) {
            QVERIFY2(!c->DisplayName[n].isEmpty(), qPrintable(QString::number(n)));
            QVERIFY(!c->UnitName[n].isEmpty());
            shortNames.insert(c->ShortName[n]);
        }
        // With 72 distinct short names, one for each nutrient from 15 to 86, no two bars share a
        // label.
        QCOMPARE(shortNames.size(), 72); // every bar label tells its nutrient apart
        QCOMPARE(c->DisplayName[36], QStringLiteral("Järn mg"));
        // The delivered file must come through with the micro sign in the unit.
        QCOMPARE(c->UnitName[22], QStringLiteral("µg"));
    }

    // The delivered names in each language: every one of them tells its nutrient apart and
    // fits the twelve characters of a row heading with its unit.
    void everyLanguageNamesAll72NutrientsApart_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("iron");
        QTest::addColumn<QString>("fat");
        QTest::newRow("sv") << int(Language::Swedish) << "Järn mg" << "Fett";
        QTest::newRow("en") << int(Language::English) << "Iron mg" << "Fat";
        QTest::newRow("da") << int(Language::Danish) << "Jern mg" << "Fedt";
        QTest::newRow("no") << int(Language::Norwegian) << "Jern mg" << "Fett";
    }
    void everyLanguageNamesAll72NutrientsApart()
    {
        QFETCH(int, language);
        QFETCH(QString, iron);
        QFETCH(QString, fat);
        const auto file = LoadNutrientCatalogue(QStringLiteral(VELMORA_PROGRAM_DIR));
        QVERIFY2(file.ok(), qPrintable(file.message));
        const TextTable texts;
        // The names come from a default TextTable in the chosen language, while the units come
        // from the file.
        const NutrientCatalogue c = NamedInLanguage(*file, texts, Language(language));
        QSet<QString> shortNames;
        for (int n = Nutrient::First; n <= Nutrient::Last; ++n) {
            shortNames.insert(c.ShortName[n]);
            // The unit is not cut away.
            QVERIFY2(c.DisplayName[n].endsWith(u' ' + file->DisplayName[n].section(u' ', -1)),
                     qPrintable(c.DisplayName[n]));
            // The unit column itself is copied from the file in every language.
            QCOMPARE(c.UnitName[n], file->UnitName[n]);
        }
        QCOMPARE(shortNames.size(), 72);
        QCOMPARE(c.DisplayName[36], iron);
        QCOMPARE(c.ShortName[20], fat);
    }

    // A name the user gave in nvnamn.txt is the user's in every language.
    void aNameTheUserGaveStaysInEveryLanguage()
    {
        auto file = LoadNutrientCatalogue(QStringLiteral(VELMORA_PROGRAM_DIR));
        QVERIFY(file.ok());
        // Giving slot 84 a name of its own stands for a line the user wrote; slot 85 keeps the
        // delivered name and so still changes with the language.
        file->ShortName[84] = QStringLiteral("Koffein");
        file->DisplayName[84] = QStringLiteral("Koffein mg");
        const TextTable texts;
        const NutrientCatalogue english = NamedInLanguage(*file, texts, Language::English);
        QCOMPARE(english.DisplayName[84], QStringLiteral("Koffein mg"));
        QCOMPARE(english.ShortName[85], QStringLiteral("Extra2"));
        QCOMPARE(NamedInLanguage(*file, texts, Language::Danish).ShortName[85], QStringLiteral("Ekstra2"));
    }
};

QTEST_GUILESS_MAIN(TestNutrientCatalogue)
#include "tst_nutrientcatalogue.moc"
