// How velmora-cli is called: help and version for the tool and each command, the usage and exit
// status 2 on a wrong call, texts in the user's language, and an installed tool that keeps the
// user's files in the user's folders.
#include "support/DietFiles.h"
#include "support/InstalledLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps the whole output texts, unsplit, for substring checks.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// LANG and LC_ALL choose the tool's language. "C" gives the English texts in these tests.
Run cli(const QStringList &args, const QString &locale = QStringLiteral("C"),
        const QString &program = QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("LC_ALL"), locale);
    // Turns off leak detection in the child, so a leak report cannot change the exit status being
    // checked.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestCliCalls : public QObject {
    Q_OBJECT
private slots:
    void callsAndTheirAnswers_data()
    {
        // Substrings expected in each stream. An empty expected text is contained in any output,
        // so it checks nothing for that stream.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: velmora-cli" << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "toplist" << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "velmora-cli " VELMORA_VERSION << "";
        QTest::newRow("a command's --help") << QStringList{"sums", "--help"} << 0 << "velmora-cli sums FILE.diet"
                                            << "";
        QTest::newRow("a command's --version") << QStringList{"report", "--version"} << 0
                                               << "velmora-cli " VELMORA_VERSION << "";
        // A wrong call answers on standard error with the usage and status 2, while a right one
        // answers on standard output with status 0.
        QTest::newRow("no command") << QStringList{} << 2 << "" << "Usage: velmora-cli";
        QTest::newRow("unknown command") << QStringList{"sum"} << 2 << "" << "Unknown command: sum";
        QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << "" << "Usage: velmora-cli";
        QTest::newRow("a command without its file") << QStringList{"sums"} << 2 << ""
                                                    << "Usage: velmora-cli sums";
        // "week" is not a value that --scope accepts, so the answer is the usage of that one
        // command.
        QTest::newRow("a wrong option of a command") << QStringList{"report", "x.diet", "--scope", "week"} << 2
                                                     << "" << "Usage: velmora-cli report";
    }
    void callsAndTheirAnswers()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        const Run r = cli(args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.out.contains(stdoutHas), qPrintable(r.out));
        QVERIFY2(r.err.contains(stderrHas), qPrintable(r.err));
    }

    // The search forgives as the window's does: letters without their dots and accents, blanks
    // around the text, and the nearest names when nothing matches.
    void searchForgives_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstFood");
        QTest::newRow("without dots") << "mjolk" << "Mjölk";
        QTest::newRow("outer blanks") << " mjölk " << "Mjölk";
        QTest::newRow("butter") << "smor" << "Smör";
        QTest::newRow("accents") << "creme fraiche" << "Crème fraiche";
        QTest::newRow("near name") << "kyklng" << "Kyckling";
    }

    void searchForgives()
    {
        QFETCH(QString, text);
        QFETCH(QString, firstFood);
        const Run run = cli({QStringLiteral("search"), text});
        QCOMPARE(run.status, 0);
        // Lines "shown<TAB>twin"; a food's twin carries its code in braces.
        QStringList foods;
        for (const QString &line : run.out.split(u'\n')) {
            // A food's second tab-separated field holds braces, so these lines are the foods. The
            // first field is the text shown.
            if (line.section(u'\t', 1).contains(u'{'))
                foods << line.section(u'\t', 0, 0);
        }
        QVERIFY2(!foods.isEmpty(), qPrintable(run.out.left(2000)));
        QVERIFY2(foods.first().startsWith(firstFood), qPrintable(foods.first()));
        if (text == u"kyklng") {
            // The notice repeats the typed text in capitals after two blanks. The output then ends
            // with a line "0".
            QVERIFY(run.out.contains(QStringLiteral("No match for  KYKLNG\t\nDid you mean:\t\n")));
            QVERIFY(run.out.endsWith(QStringLiteral("\n0\n")));
        }
    }

    void aSwedishDesktopGetsSwedishTexts()
    {
        // A Swedish locale gives Swedish texts both for help and for wrong calls.
        const Run help = cli({QStringLiteral("sums"), QStringLiteral("--help")}, QStringLiteral("sv_SE.UTF-8"));
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.contains(QStringLiteral("Användning: velmora-cli sums FIL.diet")), qPrintable(help.out));
        const Run wrong = cli({QStringLiteral("sum")}, QStringLiteral("sv_SE.UTF-8"));
        QCOMPARE(wrong.status, 2);
        QVERIFY2(wrong.err.contains(QStringLiteral("Okänt kommando: sum")), qPrintable(wrong.err));
    }

    // What the core says about a file (here one that is missing) follows the tool's language.
    void aCoreFailureSpeaksTheToolsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Swedish desktop") << "sv_SE.UTF-8" << "Kan ej öppna beräkningen";
        QTest::newRow("any other") << "C" << "Cannot open the diet record";
    }
    void aCoreFailureSpeaksTheToolsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const Run r = cli({QStringLiteral("sums"), dir.filePath(QStringLiteral("gone.diet"))}, locale);
        // A file that cannot be opened is a failure, status 1, rather than a wrong call, status 2.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(expected), qPrintable(r.err));
    }

    // The search list's headers and notices speak the tool's language, as its other texts do.
    void theSearchListSpeaksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lines");
        // Only the first tab field is translated. The second field of each header stays the same
        // in both languages.
        QTest::newRow("Swedish") << "sv_SE.UTF-8"
                                 << QStringList{"--- FABRIKANTER (+ = wwwinfo) ---\t --- FABRIKANTER ---",
                                                "--- RECEPT ALLMÄNNA ---\t --- RECEPT ALLMÄNNA---",
                                                "Ingen träff på  KYKLNG\t\nMenade du:\t\n"};
        QTest::newRow("other") << "C"
                               << QStringList{"--- MANUFACTURERS (+ = web info) ---\t --- FABRIKANTER ---",
                                              "--- GENERAL RECIPES ---\t --- RECEPT ALLMÄNNA---",
                                              "No match for  KYKLNG\t\nDid you mean:\t\n"};
    }

    void theSearchListSpeaksTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        const Run run = cli({QStringLiteral("search"), QStringLiteral("kyklng")}, locale);
        QCOMPARE(run.status, 0);
        for (const QString &line : lines)
            QVERIFY2(run.out.contains(line), qPrintable(line + u'\n' + run.out.left(1500)));
    }

    // Installed in /usr/bin and run by a user: the data from /usr/share/velmora, the user's
    // register made in the user's folder, a file named from where the user stands.
    void anInstalledToolKeepsTheUsersFilesInTheUsersFolders()
    {
        InstalledLayout layout;
        const QString tool = QDir(layout.programFolder()).filePath(QStringLiteral("velmora-cli"));
        // Copies the built tool into the layout's program folder, with read, write and execute
        // rights for the owner only.
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"), tool));
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Checksums of the delivered data taken before the run. Comparing them afterwards shows
        // that the run changed none of them.
        const auto delivered = layout.deliveredChecksums();
        QTemporaryDir work;
        // A diet file with one row, code "553" at 100 g, on the first day and meal.
        TextFile::writeLines(work.filePath(QStringLiteral("dag.diet")), dietFileLines({{0, 0, QStringLiteral("553"), 100}}));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Passes on the test process's current home and XDG folder variables. XDG_STATE_HOME is
        // then removed, so the tool runs without it.
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            env.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
        env.remove(QStringLiteral("XDG_STATE_HOME"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        p.setProcessEnvironment(env);
        // The tool runs from the work folder, so "dag.diet" is found there.
        p.setWorkingDirectory(work.path());
        p.start(tool, {QStringLiteral("sums"), QStringLiteral("dag.diet")});
        QVERIFY(p.waitForFinished(120000));
        // On failure the tool's standard error becomes the message.
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).startsWith(QStringLiteral("dag;")));
        // The user's own register must be created under the layout's home folder.
        QVERIFY(QFileInfo::exists(layout.home() + QStringLiteral("/.local/share/velmora/egna.sqlite")));
        QCOMPARE(layout.deliveredChecksums(), delivered);
    }
};

QTEST_GUILESS_MAIN(TestCliCalls)
#include "tst_clicalls.moc"
