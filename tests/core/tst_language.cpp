/*
 * Tests the program's language handling. They cover the Swedish names and fixed numbers of the
 * four languages, and the start language chosen from a country letter. They check the
 * semicolon-separated language file sprak.skv, parsed into rows that give the main window's
 * captions in one language, and the text table's per-language overrides. They also check the
 * tagged advice texts of info.txt, read into 32 slots and written back. The tests on delivered
 * files check them whole against the program's ids, the text table and a write round trip. Each
 * slot builds its own data, so no test depends on another.
 */
#include "app/AdviceTexts.h"
#include "app/Language.h"
#include "base/TextFile.h"
#include "base/TextTable.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void languageNamesAndNumbers()
    {
        QCOMPARE(LanguageName(Language::Swedish), QStringLiteral("svenska"));
        QCOMPARE(LanguageName(Language::English), QStringLiteral("engelska"));
        QCOMPARE(LanguageName(Language::Danish), QStringLiteral("danska"));
        QCOMPARE(LanguageName(Language::Norwegian), QStringLiteral("norska"));
        // The next test's data compare languages as plain ints, so the enum numbers are part of
        // the contract: Danish must stay 3, as the "D" rows expect.
        QCOMPARE(int(Language::Danish), 3);
        QCOMPARE(LanguageFromName(QStringLiteral("norska")), std::optional(Language::Norwegian));
        QVERIFY(!LanguageFromName(QStringLiteral("finska")));
    }

    void theStartLanguageFollowsTheCountryLetter_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("language"); // 0: none
        // "X" falls back to the same language as "S", while "F" and an empty letter give none.
        // Lower-case "d" shows that the letter's case does not matter.
        QTest::newRow("S") << "S" << 1;
        QTest::newRow("X") << "X" << 1;
        QTest::newRow("N") << "N" << 4;
        QTest::newRow("D") << "D" << 3;
        QTest::newRow("E") << "E" << 2;
        QTest::newRow("lower-case d") << "d" << 3;
        QTest::newRow("F") << "F" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void theStartLanguageFollowsTheCountryLetter()
    {
        QFETCH(QString, country);
        QFETCH(int, language);
        const auto start = StartLanguageOf(country);
        // A missing optional is mapped to 0 so it can be compared with the data's "none".
        QCOMPARE(start ? int(*start) : 0, language);
    }

    void aLanguageFileLineGetsItsMissingFieldsAsEmpty()
    {
        // The heading and the blank line are skipped, so the rows are ids 48, 49, 50 and 999. Id
        // 49 has only four fields, so its Danish and Norwegian texts come back empty rather than
        // failing the parse.
        const auto rows = ParseLanguageFile(
            {QStringLiteral("Nr;Kontroll;Svenska;English;Dansk;Norsk"),
             QStringLiteral("48;Ta bort rad;Ta bort rad;Delete row;Slet række;Slett rad"),
             QStringLiteral("49;no Danish;Byt alla;Replace all"), QStringLiteral(""),
             QStringLiteral("50;;Ångra;;;Angre"), QStringLiteral("999;not the program's;X;Y;Z;W")},
            QStringLiteral("sprak.skv"));
        QVERIFY2(rows.ok(), qPrintable(rows.message));
        QCOMPARE(rows->size(), 4); // the heading and the blank line are no text lines
        // Index 1 is the second text line, id 49, because the heading is not counted.
        QCOMPARE(rows->at(1).id, 49);
        QCOMPARE(rows->at(1).in(Language::English), QStringLiteral("Replace all"));
        QVERIFY(rows->at(1).in(Language::Danish).isEmpty());
        QVERIFY(rows->at(1).in(Language::Norwegian).isEmpty());

        // Of the four rows only id 48 has both a Danish text and a control: 49 and 50 are empty in
        // Danish, and 999 names no control. That is why the size is 1.
        const QHash<QString, QString> danish = MainWindowTexts(*rows, Language::Danish);
        QCOMPARE(danish.value(QStringLiteral("TForm1.Button6")), QStringLiteral("Slet række"));
        // An empty field leaves its control as it is; an id the program does not use names nothing.
        QVERIFY(!danish.contains(QStringLiteral("TForm1.ButtonBytAlla")));
        QVERIFY(!danish.contains(QStringLiteral("TForm1.ButtonAngra")));
        QCOMPARE(danish.size(), 1);
        // Id 50 has a Norwegian text, so it does reach its control, ButtonAngra, in that language.
        QCOMPARE(MainWindowTexts(*rows, Language::Norwegian).value(QStringLiteral("TForm1.ButtonAngra")),
                 QStringLiteral("Angre"));
    }

    void aLineWithoutANumberIsRefusedWithFileAndLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("a word") << "tjugo;x;Ny;New;Ny;Ny";
        QTest::newRow("a decimal") << "2.5;x;Ny;New;Ny;Ny";
        QTest::newRow("no id") << ";x;Ny;New;Ny;Ny";
    }
    void aLineWithoutANumberIsRefusedWithFileAndLine()
    {
        QFETCH(QString, line);
        // The bad line is the file's third line, counting the heading from 1, so the message must
        // name "rad 3".
        const auto rows = ParseLanguageFile(
            {QStringLiteral("Nr;Kontroll"), QStringLiteral("20;x;Ny beräkning;New;Ny;Ny"), line},
            QStringLiteral("sprak.skv"));
        QVERIFY(!rows.ok());
        QVERIFY2(rows.message.contains(QStringLiteral("sprak.skv, rad 3")), qPrintable(rows.message));
    }

    void aMissingLanguageFileIsNamed()
    {
        // A fresh temporary folder has no sprak.skv, so reading fails, and the message must still
        // name the file.
        QTemporaryDir dir;
        const auto rows = ReadLanguageFile(dir.filePath(QStringLiteral("sprak.skv")));
        QVERIFY(!rows.ok());
        QVERIFY2(rows.message.contains(QStringLiteral("sprak.skv")), qPrintable(rows.message));
    }

    // The delivered file captions every control the program has an id for, in the four
    // languages, and its Swedish texts are the window's designed ones.
    void theDeliveredLanguageFileIsWhole()
    {
        const auto rows = ReadLanguageFile(deliveredFile(QStringLiteral("sprak.skv")));
        QVERIFY2(rows.ok(), qPrintable(rows.message));
        const TextTable texts;
        QSet<int> seen;
        QStringList faults;
        // Every id is recorded as seen before the control lookup, so ids without a control, such
        // as 27, are not reported as missing.
        for (const LanguageFileRow &row : *rows) {
            seen.insert(row.id);
            const QString control = MainWindowControlOf(row.id);
            if (control.isEmpty())
                continue;
            for (Language l : {Language::Swedish, Language::English, Language::Danish, Language::Norwegian})
                if (row.in(l).isEmpty())
                    faults << QStringLiteral("%1 has no %2 text").arg(row.id).arg(LanguageName(l));
            const QString id = QStringLiteral("TForm1.") + control;
            // Swedish texts are compared only where the text table knows the id. Faults are
            // collected instead of failing at once, so one run lists them all.
            if (texts.contains(id) && texts.text(id) != row.in(Language::Swedish))
                faults << QStringLiteral("%1: \"%2\" in sprak.skv, \"%3\" in the text table")
                              .arg(id, row.in(Language::Swedish), texts.text(id));
        }
        // This is the reverse check: every id the program captions must appear in the file.
        for (int id : MainWindowTextIds())
            if (!seen.contains(id))
                faults << QStringLiteral("id %1 is missing").arg(id);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(MainWindowControlOf(27).isEmpty()); // not used
        QCOMPARE(MainWindowControlOf(48), QStringLiteral("Button6"));
    }

    // The captions sprak.skv gives have one source: the text table holds only their Swedish
    // design text, or a language's empty field there would not leave the caption unchanged.
    void theMainWindowCaptionsOfTheLanguageFileHaveNoOtherTranslation()
    {
        const auto rows = TextTable::deliveredRows();
        QVERIFY(rows.ok());
        QSet<QString> fromFile;
        for (int id : MainWindowTextIds())
            fromFile.insert(QStringLiteral("TForm1.") + MainWindowControlOf(id));
        QStringList twice;
        // Columns 2 to 4 are the translations after the id and the Swedish text. value() gives an
        // empty string for a short row, so a row lacking those columns counts as having none.
        for (const QStringList &row : *rows)
            if (fromFile.contains(row[0]) &&
                !(row.value(2).isEmpty() && row.value(3).isEmpty() && row.value(4).isEmpty()))
                twice << row[0];
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u'\n')));
    }

    void overridesComeAfterTheLanguageColumns()
    {
        TextTable texts({{"TForm1.Button6", "Ta bort rad", "", "", ""},
                         {"TFormInst.caption", "Inställningar", "Configuration", "Indstillinger", ""}});
        // The spy shows that one apply emits a single changed signal, however many entries it
        // carries.
        QSignalSpy changed(&texts, &TextTable::changed);
        QCOMPARE(texts.textAfterApplying(u"TFormInst.caption", Language::Danish),
                 QStringLiteral("Indstillinger"));
        // A known id takes the override, while an unknown id is dropped rather than added to the
        // table.
        texts.apply(Language::Danish, {{QStringLiteral("TForm1.Button6"), QStringLiteral("Slet række")},
                                       {QStringLiteral("TForm1.Unknown"), QStringLiteral("x")}});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(texts.text(u"TForm1.Button6"), QStringLiteral("Slet række"));
        QVERIFY(!texts.contains(u"TForm1.Unknown"));
        // Norwegian has no text of its own for the caption: the Danish one stays.
        QCOMPARE(texts.textAfterApplying(u"TFormInst.caption", Language::Norwegian),
                 QStringLiteral("Indstillinger"));
    }

    // --- Advice texts (info.txt) ---

    void aLineBelongsToTheTextOfItsWholeTag()
    {
        // A text's tag is "M", its number and a space. So "M1 " cannot match an "M12" line, and
        // "M1Utan blank" belongs to no text. Lines of one tag gather in file order into slot
        // number − 1.
        const AdviceTexts texts =
            AdviceTextsFromLines({QStringLiteral("M12 Tolv, rad ett"), QStringLiteral("M1 Ett"),
                                  QStringLiteral("M12 Tolv, rad två"), QStringLiteral("M1Utan blank"),
                                  QStringLiteral("X1 annat"), QStringLiteral("M32 Sist")});
        QCOMPARE(texts[0], QStringList{QStringLiteral("Ett")});
        QCOMPARE(texts[11], (QStringList{QStringLiteral("Tolv, rad ett"), QStringLiteral("Tolv, rad två")}));
        QCOMPARE(texts[31], QStringList{QStringLiteral("Sist")});
        QVERIFY(texts[1].isEmpty());
        QCOMPARE(AdviceTag(3), QStringLiteral("M3 "));
        QCOMPARE(AdviceTag(12), QStringLiteral("M12 "));
    }

    void anEmptyLineEndsAText()
    {
        AdviceTexts texts;
        // Slots 2, 11 and 20 carry tags M3, M12 and M21. Writing stops at a text's first empty
        // line, so text 21 writes nothing.
        texts[2] = {QStringLiteral("Bra energi"), QString(), QStringLiteral("tappas")};
        texts[11] = {QStringLiteral("Högt fett"), QStringLiteral("rad två")};
        texts[20] = {QString(), QStringLiteral("tappas också")};
        QCOMPARE(AdviceTextLines(texts),
                 (QStringList{QStringLiteral("M3 Bra energi"), QStringLiteral("M12 Högt fett"),
                              QStringLiteral("M12 rad två")}));
    }

    void theDeliveredAdviceTextsAreAllThereAndWriteBackTheSame()
    {
        const QString path = deliveredFile(QStringLiteral("info.txt"));
        const auto texts = ReadAdviceTexts(path);
        QVERIFY2(texts.ok(), qPrintable(texts.message));
        for (int n = 1; n <= AdviceTextCount; ++n) {
            QVERIFY2(!(*texts)[n - 1].isEmpty(), qPrintable(QStringLiteral("text %1 is empty").arg(n)));
            // A blank line inside a text would end it on writing, so the byte-for-byte round trip
            // below depends on there being none.
            for (const QString &line : (*texts)[n - 1])
                QVERIFY2(!line.trimmed().isEmpty(),
                         qPrintable(QStringLiteral("text %1 has an empty line").arg(n)));
        }
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("info.txt"));
        QVERIFY(WriteAdviceTexts(copy, *texts).ok);
        QCOMPARE(*TextFile::readLines(copy), *TextFile::readLines(path));
    }

    void aFailedSaveSaysSo()
    {
        QTemporaryDir dir;
        // The subfolder "saknas" does not exist in the fresh folder, so the save must fail with
        // its Swedish message.
        const Status s = WriteAdviceTexts(dir.filePath(QStringLiteral("saknas/info.txt")), AdviceTexts{});
        QVERIFY(!s.ok);
        QCOMPARE(s.message, QStringLiteral("Kan ej spara tips-texterna"));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
