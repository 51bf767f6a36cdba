/*
 * Checks TextTable, the table of user-visible texts looked up by id in four languages, together
 * with the messages the core gives in the language set for it. A default TextTable is built from
 * the delivered rows and starts in Swedish. apply() switches the language and emits changed, and
 * text() looks an id up and keeps the previous language's text where the new one has none. One
 * test scans the program's sources so that no id read by name is missing from the table. Faulty
 * table files are refused by parseRows with a message naming the file and the fault.
 */
#include "base/CoreText.h"
#include "base/TextFile.h"
#include "base/TextTable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestTextTable : public QObject {
    Q_OBJECT
private slots:
    void theDeliveredTableIsWhole()
    {
        const auto rows = TextTable::deliveredRows();
        QVERIFY2(rows.ok(), qPrintable(rows.message));
        // More than 20 rows guards against an empty or cut delivered table that still loads
        // without error.
        QVERIFY(rows->size() > 20);
        const TextTable texts;
        QCOMPARE(texts.language(), Language::Swedish);
        QCOMPARE(texts.text(u"program.MealName4"), QStringLiteral("Mellanmål1"));
        // The leading blank belongs to the text and is not trimmed.
        QCOMPARE(texts.text(u"program.FoodGroupsHeading"), QStringLiteral(" Livsmedelsgrupper"));
    }

    // Every id the code reads by name is in the table, so no window shows "[id]".
    void everyIdTheCodeReadsIsInTheTable()
    {
        const TextTable texts;
        // An id read directly, or chosen first (text(flag ? u"TForm1.A" : u"TForm1.B")).
        const QRegularExpression read(QStringLiteral(
            R"re(\btext\(u"([A-Za-z0-9_.]+)"\)|\bu"((?:program|T[Ff]orm[A-Za-z0-9]*|EditLock)\.[A-Za-z0-9_.]+)")re"));
        QStringList missing;
        int found = 0;
        QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR "/src"),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(f.readAll());
            for (const auto &m : read.globalMatch(source)) {
                ++found;
                // Only one alternative matches at a time, so just one capture is filled: the first
                // for a direct text() call, the second for a prefixed literal anywhere in the
                // source.
                const QString id = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
                if (!texts.contains(id))
                    missing.append(it.fileName() + QStringLiteral(": ") + id);
            }
        }
        // Without this check, a pattern or folder that finds nothing would pass with an empty
        // missing list.
        QVERIFY(found > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // What a reader of the core says reaches the user in the language the program set for it,
    // with a reason in words, not the system library's English.
    void aCoreMessageIsToldInTheUsersLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sv") << int(Language::Swedish) << "Kan ej läsa filen %1: Det är en mapp, inte en fil.";
        QTest::newRow("en") << int(Language::English) << "Cannot read the file %1: It is a folder, not a file.";
        QTest::newRow("da") << int(Language::Danish) << "Kan ikke læse filen %1: Det er en mappe, ikke en fil.";
        QTest::newRow("no") << int(Language::Norwegian) << "Kan ikke lese filen %1: Det er en mappe, ikke en fil.";
    }
    void aCoreMessageIsToldInTheUsersLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // A folder with a file-like name is read as a file, which produces the folder-not-a-file
        // reason.
        const QString folder = dir.filePath(QStringLiteral("velmora.para"));
        QVERIFY(QDir().mkpath(folder));
        // The core language is shared state, so it is put back to Swedish right after the read and
        // before any check can end the test early.
        SetCoreLanguage(Language(language));
        const auto read = TextFile::readLines(folder);
        SetCoreLanguage(Language::Swedish);
        QVERIFY(!read.ok());
        QCOMPARE(read.message, expected.arg(QDir::toNativeSeparators(folder)));
    }

    void aLanguageWithoutATextKeepsTheOneBefore()
    {
        // id; Swedish; English; Danish; Norwegian
        TextTable texts({{"a", "Vill du spara?", "Save?", "Vil du gemme?", ""},
                         {"b", "Kokbok", "", "Kogebog", ""},
                         {"c", "Rad ett\\nrad två", "", "", ""}});
        // Each apply call emits changed once, so the two calls give a count of 2.
        QSignalSpy changed(&texts, &TextTable::changed);
        texts.apply(Language::Danish);
        texts.apply(Language::English);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(texts.text(u"a"), QStringLiteral("Save?"));
        QCOMPARE(texts.text(u"b"), QStringLiteral("Kogebog")); // English has none: Danish stays
        texts.apply(Language::Norwegian);                      // Norwegian has none at all
        QCOMPARE(texts.text(u"a"), QStringLiteral("Save?"));
        texts.apply(Language::Swedish);
        QCOMPARE(texts.text(u"b"), QStringLiteral("Kokbok"));
        // The two characters backslash and n in the row become a real line break.
        QCOMPARE(texts.text(u"c"), QStringLiteral("Rad ett\nrad två"));
        // An id that is not in the table shows as the id in square brackets.
        QCOMPARE(texts.text(u"saknas"), QStringLiteral("[saknas]"));
    }

    void aFaultyTableFileIsRefusedWithItsRow_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // Each row is a small table file that parseRows must refuse: a row without Swedish text,
        // an empty id or one that starts with a blank, an id with five texts for four languages,
        // and a file that ends inside a multi-byte UTF-8 character.
        QTest::newRow("no Swedish") << QByteArray("id;sv;en;da;no\nx.y;;Yes;;\n")
                                    << QStringLiteral("x.y saknar svensk text");
        QTest::newRow("no id") << QByteArray("id;sv;en;da;no\n;Ja;;;\n") << QStringLiteral("rad utan id");
        QTest::newRow("blank in id") << QByteArray("id;sv\n x.y;Ja\n") << QStringLiteral("rad utan id");
        QTest::newRow("five languages")
            << QByteArray("id;sv\nx;a;b;c;d;e\n") << QStringLiteral("mer än fyra språk");
        QTest::newRow("cut UTF-8") << QByteArray("id;sv\nx;M\xc3") << QStringLiteral("UTF-8");
    }
    void aFaultyTableFileIsRefusedWithItsRow()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const auto rows = TextTable::parseRows(file, QStringLiteral("prov.csv"));
        QVERIFY(!rows.ok());
        QVERIFY2(rows.message.contains(message), qPrintable(rows.message));
        // The message must name the file as well as the fault.
        QVERIFY2(rows.message.contains(QStringLiteral("prov.csv")), qPrintable(rows.message));
    }
};

QTEST_GUILESS_MAIN(TestTextTable)
#include "tst_texttable.moc"
