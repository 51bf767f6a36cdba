/*
 * Tests how three startup files in a program folder are read: a country file that sets a country
 * code, breakfast names and whether the country controls are hidden; a password file; and an
 * initial-directory file. Each case makes a temporary program folder, writes or removes the file,
 * and calls the matching Read function on an AppState. It then compares the fields that function
 * sets. The rows pin down case folding, trimming, comment lines, which line counts, and what a
 * missing or empty file leaves.
 */
#include "app/StartupConfig.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>

class TestStartupConfig : public QObject {
    Q_OBJECT
private slots:
    // The letter is upper-cased, only the first line counts, and trailing blanks are dropped. "x"
    // gives X with the same names as S and hides the controls. An unknown letter is kept with
    // empty names, and with no file the code stays S with empty names.
    void countryLetters_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("S") << QStringList{"S"} << "S"
                           << "Frukost"
                           << "Frukost" << false;
        QTest::newRow("d lower case") << QStringList{"d"} << "D"
                                      << "M-mad"
                                      << "Morgenmad" << false;
        QTest::newRow("E") << QStringList{"E", "ignored"} << "E"
                           << "B-fast"
                           << "BreakFast" << false;
        QTest::newRow("x hides the country controls") << QStringList{"x"} << "X"
                                                      << "Frukost"
                                                      << "Frukost" << true;
        QTest::newRow("blank after the letter") << QStringList{"D "} << "D"
                                                << "M-mad"
                                                << "Morgenmad" << false;
        QTest::newRow("other letter") << QStringList{"q"} << "Q"
                                      << ""
                                      << "" << false;
        QTest::newRow("missing file") << QStringList{} << "S"
                                      << ""
                                      << "" << false;
    }
    void countryLetters()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, code);
        QFETCH(QString, shortName);
        QFETCH(QString, title);
        QFETCH(bool, hidden);
        TemporaryProgramFolder folder;
        // Removed first, so that the missing-file row sees no country file whatever the folder
        // starts with.
        folder.remove(QStringLiteral("country.txt"));
        if (!lines.isEmpty())
            folder.writeText(QStringLiteral("country.txt"), lines);
        // A fresh state for each row. The missing-file row therefore shows what ReadCountryFile
        // leaves on a default AppState.
        AppState state;
        ReadCountryFile(folder.path(), state);
        QCOMPARE(state.CountryCode, code);
        QCOMPARE(state.BreakfastShortName, shortName);
        QCOMPARE(state.CurrentMealTitle, title);
        QCOMPARE(state.CountryControlsHidden, hidden);
    }

    // Saved by an editor that puts a UTF-8 byte-order mark first.
    void aCountryFileWithAByteOrderMarkIsRead()
    {
        TemporaryProgramFolder folder;
        QFile file(folder.filePath(QStringLiteral("country.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Raw bytes: the three-byte mark, then D with a carriage return and line feed. Both the
        // mark and the carriage return must be dropped for the code to come out as D.
        file.write("\xEF\xBB\xBF"
                   "D\r\n");
        file.close();
        AppState state;
        ReadCountryFile(folder.path(), state);
        QCOMPARE(state.CountryCode, QStringLiteral("D"));
        QCOMPARE(state.BreakfastShortName, QStringLiteral("M-mad"));
    }

    // Lines starting with "*" are comments and blank lines are skipped. The last remaining line is
    // the password, trimmed and upper-cased, Nordic letters included. A file with no such line
    // falls back to the built-in default, as does a missing one.
    void password_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing file") << QStringList{} << false << "TOVALKE";
        QTest::newRow("comment then password") << QStringList{"* kommentar", "HEMLIG"} << true << "HEMLIG";
        QTest::newRow("only comments") << QStringList{"* a", "*b"} << true << "TOVALKE";
        QTest::newRow("last line wins") << QStringList{"ETT", "* x", "TVA"} << true << "TVA";
        QTest::newRow("blank line is no password") << QStringList{"ETT", ""} << true << "ETT";
        QTest::newRow("empty file") << QStringList{} << true << "TOVALKE";
        // The typed answer is compared upper-cased, so the file's line is taken so too.
        QTest::newRow("lower case") << QStringList{"hemlig"} << true << "HEMLIG";
        QTest::newRow("Nordic letters") << QStringList{"lösen"} << true << "LÖSEN";
        QTest::newRow("blanks around it") << QStringList{" HEMLIG "} << true << "HEMLIG";
    }
    void password()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, exists);
        QFETCH(QString, expected);
        TemporaryProgramFolder folder;
        if (exists)
            folder.writeText(QStringLiteral("losenord.txt"), lines);
        AppState state;
        // Preset, so that each row shows the reader overwrites the field, even when it falls back
        // to the default.
        state.EditLockPassword = QStringLiteral("LEFTOVER");
        ReadPasswordFile(folder.path(), state);
        QCOMPARE(state.EditLockPassword, expected);
    }

    // One state is reused across three reads, so each read must replace the previous value. A
    // missing file gives ".", the first line wins over later ones, and a single empty line gives
    // an empty string rather than ".".
    void initialDirectory()
    {
        TemporaryProgramFolder folder;
        AppState state;
        ReadInitialDirectoryFile(folder.path(), state);
        QCOMPARE(state.InitialDirectory, QStringLiteral("."));
        folder.writeText(QStringLiteral("initdir.txt"),
                         {QStringLiteral("/home/kost/beräkningar"), QStringLiteral("x")});
        ReadInitialDirectoryFile(folder.path(), state);
        QCOMPARE(state.InitialDirectory, QStringLiteral("/home/kost/beräkningar"));
        folder.writeText(QStringLiteral("initdir.txt"), {QString()});
        ReadInitialDirectoryFile(folder.path(), state);
        QCOMPARE(state.InitialDirectory, QString());
    }
};

QTEST_GUILESS_MAIN(TestStartupConfig)
#include "tst_startupconfig.moc"
