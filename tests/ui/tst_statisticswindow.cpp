// "Skapa statistikfil" on the delivered registers: the window's run, its questions, its cancel,
// and the same bytes from velmora-cli statistics.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "base/TextFile.h"
#include "food/NutrientSelection.h"
#include "food/SearchListModel.h"
#include "reports/ui/TFormStatistik.h"
#include "support/DietFiles.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// Fixture for one test: a temporary program folder, the program state, the main window built on
// that state, and a separate temporary folder that holds the diet files the statistics window
// reads and writes into. The window keeps a reference to the state, and members are destroyed in
// reverse order, so the window goes before the state it uses.
struct Started {
    TemporaryProgramFolder program;
    ProgramState state;
    std::unique_ptr<TForm1> window;
    QTemporaryDir data; // the folder of Computations

    Started()
    {
        // The window is created in the constructor body, after every member above has been
        // constructed, so the state it is given already exists.
        window = std::make_unique<TForm1>(state);
        const Status s = window->FormCreate(program.path());
        // A failed start ends the whole test process through qFatal instead of failing one test,
        // since no later step can run without a started window.
        if (!s)
            qFatal("start failed: %s", qPrintable(s.message));
        // Cleared only after FormCreate has succeeded, so every test drives a window that has
        // finished its start-up.
        state.app.StartingUp = false;
    }
    // The codes of the first foods the search list gives for a text.
    QStringList codes(const QString &text, int count)
    {
        // Refills the window's own search list, so what it showed before is replaced; the model is
        // then read row by row.
        window->FillSearchList(text);
        QStringList out;
        // Stops at count codes or at the end of the list. Lines that give an empty code are
        // skipped and not counted, so fewer than count codes can come back, and callers check the
        // size.
        for (int i = 0; i < window->ListBoxLivsModel->count() && out.size() < count; ++i) {
            const QString code = CodeFromTwinLine(window->ListBoxLivsModel->twinAt(i));
            if (!code.isEmpty())
                out << code;
        }
        return out;
    }
    void writeDiet(const QString &name, const QList<DietEntry> &entries)
    {
        // The file goes into the data folder, which is the folder the statistics window is later
        // pointed at.
        TextFile::writeLines(data.filePath(name), dietFileLines(entries));
    }
    TFormStatistik *open()
    {
        QMenu *file = window->menuBar()->findChild<QMenu *>(QStringLiteral("Arkiv1"));
        QAction *command = file->findChild<QAction *>(QStringLiteral("Utskrifttillstatistikfil1"));
        // Returns null when the menu command is missing; the first test checks the form pointer
        // before using it.
        if (!command)
            return nullptr;
        // Triggering the command opens the form as a child of the main window, which is then found
        // by its object name.
        command->trigger();
        auto *form = window->findChild<TFormStatistik *>(QStringLiteral("TFormStatistik"));
        // Points the form at the data folder as a click in its directory list would, so ListBox1
        // lists the .diet files found there.
        form->DirectoryListBox1Click(data.path());
        return form;
    }
    QByteArray result() const
    {
        // A missing statistik.skv gives an empty array, so the tests can tell "no file" apart from
        // a run's output.
        QFile f(data.filePath(QStringLiteral("statistik.skv")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Writes two registers from the first two codes the search finds for banana and for milk:
// kalle.diet with four entries and lisa.diet with two.
void writeTypical(Started &s)
{
    const QStringList banana = s.codes(QStringLiteral("banan"), 2);
    const QStringList milk = s.codes(QStringLiteral("mjölk"), 2);
    // QVERIFY returns only from this helper, so on failure the caller goes on, but the test is
    // still marked failed.
    QVERIFY(banana.size() == 2 && milk.size() == 2);
    s.writeDiet(QStringLiteral("kalle.diet"),
                {{0, 0, banana[0], 120}, {0, 0, milk[0], 250}, {0, 2, banana[1], 80}, {3, 1, milk[1], 200}});
    s.writeDiet(QStringLiteral("lisa.diet"), {{0, 0, milk[0], 150}, {1, 4, banana[0], 60}});
}

// Runs the command-line tool on the folder, as a researcher's script does.
int runCli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"),
            QStringList{QStringLiteral("statistics")} + args);
    p.waitForFinished(120000);
    // A crash gives -1, so a crashed tool cannot be taken for a 0 exit code.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class TestStatisticsWindow : public QObject {
    Q_OBJECT
private slots:
    // Each test function gets a fresh scope, built before it runs and destroyed after it.
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    // Each row pairs the window's choices with the command-line options meant to give the same
    // file: kind goes to rgrupp2Click, item is the nutrient row, and yes answers the form's
    // question. The "meal sums only" row answers Yes and adds --meal-sums-only, and the per-file
    // row picks row 0 with --nutrient 0. Rows that use row 3 pass no --nutrient.
    void theWindowAndTheCommandLineWriteTheSameBytes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("detail") << 0 << 3 << false
                                << QStringList{QStringLiteral("--type"), QStringLiteral("0")};
        QTest::newRow("meal sums only")
            << 0 << 3 << true
            << QStringList{QStringLiteral("--type"), QStringLiteral("0"), QStringLiteral("--meal-sums-only")};
        QTest::newRow("day sums") << 1 << 3 << false
                                  << QStringList{QStringLiteral("--type"), QStringLiteral("1")};
        QTest::newRow("daily averages")
            << 2 << 3 << false << QStringList{QStringLiteral("--type"), QStringLiteral("2")};
        QTest::newRow("sources of protein")
            << 3 << 3 << true << QStringList{QStringLiteral("--type"), QStringLiteral("3")};
        QTest::newRow("sources of the grams per file")
            << 3 << 0 << false
            << QStringList{QStringLiteral("--type"), QStringLiteral("3"), QStringLiteral("--nutrient"),
                           QStringLiteral("0"), QStringLiteral("--per-file")};
    }
    void theWindowAndTheCommandLineWriteTheSameBytes()
    {
        QFETCH(int, kind);
        QFETCH(int, item);
        QFETCH(bool, yes);
        QFETCH(QStringList, options);
        Started s;
        writeTypical(s);
        // The user's own Computation, which the run must leave as it is.
        MealRow &own = s.state.computation->row(0, 0, 1);
        own.code.assign(QStringLiteral("553"));
        own.grams = 42;
        s.state.files.ComputationFileName = QStringLiteral("egen.diet");
        s.state.selection.clear();
        // The same six nutrients are later saved to val.nvval, so the command line uses exactly
        // this selection.
        for (int n : {15, 19, 20, 28, 58, 59})
            s.state.selection.Selected[n] = true;

        TFormStatistik *form = s.open();
        QVERIFY(form && form->isVisible());
        // Only the two registers are listed; egen.diet is just a name in the state and is not a
        // file in the data folder.
        QCOMPARE(form->ListBox1->count(), 2);
        QCOMPARE(form->ListBox1->item(0)->text(), QStringLiteral("kalle.diet"));
        form->ListBoxNv->setCurrentRow(item);
        form->rgrupp2Click(kind);
        // Empties any queued answers so that the single queued answer is the one the form
        // receives.
        Dialogs::clearScript();
        Dialogs::queueAnswer(yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        form->Button2Click();
        // The run goes on after Button2Click returns, so its end is polled for.
        QTRY_VERIFY(!form->isRunning());
        QVERIFY(form->EditKlart->isVisible());
        QCOMPARE(form->EditKlart->text(),
                 QStringLiteral("Statistik för 2 filer finns nu i filen STATISTIK.SKV"));
        QVERIFY(Dialogs::shownMessages().contains(
            QStringLiteral("När programmet slutat jobba finns statistiken i filen statistik.skv i samma mapp "
                           "som registreringarna")));
        const QByteArray fromWindow = s.result();
        // The size and the CRLF ending check keep the final comparison from passing on two empty
        // or cut-off files.
        QVERIFY(fromWindow.size() > 40);
        QVERIFY(fromWindow.endsWith("\r\n"));
        QCOMPARE(s.state.computation->row(0, 0, 1).grams, 42.0f);
        QCOMPARE(s.state.files.ComputationFileName, QStringLiteral("egen.diet"));
        saveScreenshot(*form,
                       QStringLiteral("statistics-%1").arg(QTest::currentDataTag()).replace(u' ', u'-'));

        // Removed so the command line has to write its own file; otherwise the comparison below
        // could pass on the window's leftover file.
        QFile::remove(s.data.filePath(QStringLiteral("statistik.skv")));
        const QString selection = s.data.filePath(QStringLiteral("val.nvval"));
        QVERIFY(SaveSelection(s.state.selection, selection).ok);
        QCOMPARE(runCli(QStringList{s.data.path()} + options +
                        QStringList{QStringLiteral("--selection"), selection}),
                 0);
        QCOMPARE(s.result(), fromWindow);
    }

    void theQuestionsOfTheKinds()
    {
        Started s;
        writeTypical(s);
        TFormStatistik *form = s.open();
        form->rgrupp2Click(0);
        QVERIFY(!form->ListBoxNv->isVisible());
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        form->Button2Click();
        // The question is the first message shown, before the run's closing message.
        QCOMPARE(Dialogs::shownMessages().first(), QStringLiteral("Enbart måltidssummor?"));
        QTRY_VERIFY(!form->isRunning());
        // Read as Latin-1, the encoding the files use elsewhere (ö is byte 0xF6 in the next test).
        // mid(1) skips the header, so every data line must be a meal sum.
        const QStringList lines =
            QString::fromLatin1(s.result()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 1);
        for (const QString &line : lines.mid(1))
            QVERIFY2(line.contains(QStringLiteral(";Maltidsumma;;;")), qPrintable(line));

        Dialogs::clearScript();
        form->rgrupp2Click(3);
        QVERIFY(form->ListBoxNv->isVisible());
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral("I den röda rutan markerar du vilket näringsämne du vill räkna "
                                "på. Klicka sedan på Skapa Statistikfil"));
        // 71 rows, with "Vikt" first. Row 3 shows DisplayName[19] and row 70 shows
        // DisplayName[86], which fits row n showing DisplayName[n + 16] for n from 1, though only
        // these two rows are checked.
        QCOMPARE(form->ListBoxNv->count(), 71);
        QCOMPARE(form->ListBoxNv->item(0)->text(), QStringLiteral("Vikt"));
        QCOMPARE(form->ListBoxNv->item(3)->text(), s.state.catalogue.DisplayName[19]);
        QCOMPARE(form->ListBoxNv->item(70)->text(), s.state.catalogue.DisplayName[86]);
        QCOMPARE(form->ListBoxNv->currentRow(), 3);
        Dialogs::clearScript();
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        form->Button2Click();
        QCOMPARE(Dialogs::shownMessages().first(), QStringLiteral("Enbart sammanställning?"));
        QTRY_VERIFY(!form->isRunning());
        // Answering Yes to "Enbart sammanställning?" yields a total line over both registers.
        QVERIFY(s.result().contains(" Summa 2 registreringar\r\n"));
        saveScreenshot(*form, QStringLiteral("statistics-sources"));
    }

    void anUnreadableFileAsksWhetherToGoOn_data()
    {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void anUnreadableFileAsksWhetherToGoOn()
    {
        QFETCH(bool, goOn);
        Started s;
        writeTypical(s);
        // A .diet file whose content is not a computation, so reading it fails and the form asks
        // whether to go on.
        TextFile::writeLines(s.data.filePath(QStringLiteral("trasig.diet")),
                             {QStringLiteral("ingen beräkning")});
        // Output from an earlier run. When the answer is No, it must survive byte for byte, stored
        // as Latin-1 with CRLF.
        TextFile::writeLines(s.data.filePath(QStringLiteral("statistik.skv")),
                             {QStringLiteral("förra körningen")});
        TFormStatistik *form = s.open();
        form->rgrupp2Click(1);
        Dialogs::queueAnswer(goOn ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        form->Button2Click();
        QTRY_VERIFY(!form->isRunning());
        QVERIFY(Dialogs::shownMessages().contains(
            QStringLiteral("Kan inte läsa filen:   trasig.diet   Vill du fortsätta?")));
        QCOMPARE(form->EditKlart->isVisible(), goOn);
        const QByteArray result = s.result();
        if (goOn) {
            QVERIFY(result.contains("kalle.diet;") && result.contains("lisa.diet;"));
            QVERIFY(!result.contains("trasig"));
        } else {
            QCOMPARE(result, QByteArray("f\xf6rra k\xf6rningen\r\n"));
        }
        // No half-written file is left beside it.
        QCOMPARE(QDir(s.data.path()).entryList(QDir::Files).size(), 4);
    }

    void cancellingLeavesNoFile()
    {
        Started s;
        const QStringList milk = s.codes(QStringLiteral("mjölk"), 1);
        const QStringList lines = dietFileLines({{0, 0, milk.value(0), 200}, {1, 3, milk.value(0), 100}});
        // 3000 registers, named p0000 to p2999, make the run long enough to be seen and cancelled
        // while it is going.
        for (int i = 0; i < 3000; ++i)
            TextFile::writeLines(s.data.filePath(QStringLiteral("p%1.diet").arg(i, 4, 10, QLatin1Char('0'))),
                                 lines);
        TFormStatistik *form = s.open();
        QCOMPARE(form->ListBox1->count(), 3000);
        form->rgrupp2Click(1);
        form->Button2Click();
        QVERIFY(form->isRunning());
        QVERIFY(form->ProgressBar1->isVisible());
        // Waits until some progress is shown, so the cancel lands in the middle of the run.
        QTRY_VERIFY(form->ProgressBar1->value() > 0);
        QVERIFY(form->isRunning());
        saveScreenshot(*form, QStringLiteral("statistics-running"));
        form->ButtonAvbryt->click();
        // Checked right after the click, without polling, so cancelling must stop the statistics
        // run at once.
        QVERIFY(!form->isRunning());
        QVERIFY(!form->EditKlart->isVisible());
        QVERIFY(!form->ProgressBar1->isVisible());
        // The pattern catches both the finished name and any partial file that begins with
        // statistik.
        QCOMPARE(QDir(s.data.path()).entryList({QStringLiteral("statistik*")}, QDir::Files).size(), 0);
    }

    // "Exportera för statistikprogram (UTF-8)…" writes the five files velmora-cli export writes,
    // names a file it could not read, and leaves the user's Computation alone.
    void theExportButtonWritesWhatTheCommandLineWrites()
    {
        Started s;
        writeTypical(s);
        TextFile::writeLines(s.data.filePath(QStringLiteral("trasig.diet")),
                             {QStringLiteral("ingen beräkning")});
        MealRow &own = s.state.computation->row(0, 0, 1);
        own.code.assign(QStringLiteral("553"));
        own.grams = 42;
        s.state.selection.clear();
        // Four nutrients, saved below so the command line exports the same selection.
        for (int n : {15, 19, 28, 36})
            s.state.selection.Selected[n] = true;
        TFormStatistik *form = s.open();
        QVERIFY(form->ButtonExport->isVisible());
        QCOMPARE(form->ButtonExport->text(), QStringLiteral("Exportera för statistikprogram (UTF-8)…"));
        const QString target = s.data.filePath(QStringLiteral("fönstret"));
        Dialogs::clearScript();
        Dialogs::queueFileName(target);
        form->ButtonExport->click();
        // The export gets up to 60 s, more than the default poll timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!form->isRunning(), 60000);
        // Two registers exported, and trasig.diet is the one skipped file.
        QCOMPARE(form->EditKlart->text(), QStringLiteral("2 filer exporterade, 1 överhoppade, till %1")
                                              .arg(QDir::toNativeSeparators(target)));
        QVERIFY2(Dialogs::lastMessage().startsWith(QStringLiteral(
                     "Dessa filer kunde inte läsas och finns inte med i exporten:\ntrasig.diet: ")),
                 qPrintable(Dialogs::lastMessage()));
        QCOMPARE(s.state.computation->row(0, 0, 1).grams, 42.0f);
        saveScreenshot(*form, QStringLiteral("statistics-export"));

        const QString selection = s.data.filePath(QStringLiteral("val.nvval"));
        QVERIFY(SaveSelection(s.state.selection, selection).ok);
        const QString cliTarget = s.data.filePath(QStringLiteral("kommandot"));
        QProcess p;
        p.start(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"),
                {QStringLiteral("export"), s.data.path(), QStringLiteral("--out"), cliTarget,
                 QStringLiteral("--selection"), selection});
        QVERIFY(p.waitForFinished(120000));
        // The tool is expected to exit with 1 here, where one file is unreadable; its output files
        // are still compared.
        QCOMPARE(p.exitCode(), 1);
        for (const char *name : {"foods.csv", "days.csv", "subjects.csv", "missing.csv", "codebook.csv"}) {
            QFile a(QDir(target).filePath(QLatin1String(name)));
            QFile b(QDir(cliTarget).filePath(QLatin1String(name)));
            QVERIFY2(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly), name);
            const QByteArray bytes = a.readAll();
            // More than one newline means each file has a header line and at least one more line.
            QVERIFY2(bytes.count('\n') > 1, name);
            QCOMPARE(bytes, b.readAll());
        }
    }

    void cancellingTheExportLeavesTheFolderAsItWas()
    {
        Started s;
        const QStringList milk = s.codes(QStringLiteral("mjölk"), 1);
        const QStringList lines = dietFileLines({{0, 0, milk.value(0), 200}, {1, 3, milk.value(0), 100}});
        for (int i = 0; i < 3000; ++i)
            TextFile::writeLines(s.data.filePath(QStringLiteral("p%1.diet").arg(i, 4, 10, QLatin1Char('0'))),
                                 lines);
        // The target already holds an earlier foods.csv, which a cancelled export must leave as it
        // was.
        const QDir target(s.data.filePath(QStringLiteral("ut")));
        QVERIFY(target.mkpath(QStringLiteral(".")));
        TextFile::writeLines(target.filePath(QStringLiteral("foods.csv")),
                             {QStringLiteral("förra exporten")});
        TFormStatistik *form = s.open();
        Dialogs::clearScript();
        Dialogs::queueFileName(target.path());
        form->ButtonExport->click();
        QVERIFY(form->isRunning());
        // Both start buttons are disabled while the export runs, so a second run cannot be started
        // on top of it.
        QVERIFY(!form->Button2->isEnabled() && !form->ButtonExport->isEnabled());
        QTRY_VERIFY(form->ProgressBar1->value() > 0);
        saveScreenshot(*form, QStringLiteral("statistics-exporting"));
        form->ButtonAvbryt->click();
        // Unlike the statistics run, the export's end after cancel is polled for, with up to 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(!form->isRunning(), 30000);
        QVERIFY(!form->EditKlart->isVisible());
        QVERIFY(!form->ProgressBar1->isVisible());
        QVERIFY(form->ButtonExport->isEnabled());
        // Only the earlier foods.csv remains, with hidden entries included, so no partial or
        // temporary files are left; its content is checked as well.
        QCOMPARE(target.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("foods.csv")});
        QCOMPARE(*TextFile::readLines(target.filePath(QStringLiteral("foods.csv"))),
                 QStringList{QStringLiteral("förra exporten")});
    }

private:
    // Optional, so init and cleanup can build and destroy the scope once per test function.
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestStatisticsWindow)
#include "tst_statisticswindow.moc"
