// "Arkiv" / "Utskrift", "Info om denna beräkning" and "Maila beräkning" on the real main window.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/RowEditing.h"
#include "reports/ReportPainter.h"
#include "reports/TextReportWriter.h"
#include "reports/ui/TFormInfo.h"
#include "reports/ui/TFormUtskriftsval2.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// Finds a main-window action by its object name; null when none has that name.
QAction *action(TForm1 &w, const char *name)
{
    return w.findChild<QAction *>(QString::fromLatin1(name));
}

// Triggers the print command and returns its window. Later calls return the same instance, as the
// defaults test checks.
TFormUtskriftsval2 *openPrintWindow(TForm1 &w)
{
    action(w, "Utskrift21")->trigger();
    return w.findChild<TFormUtskriftsval2 *>(QStringLiteral("TFormUtskriftsval2"));
}

// Day 1: a delivered food (banana) at breakfast and twice at lunch.
void fillDayOne(TForm1 &w, ProgramState &state)
{
    // Every row is filled from this one lookup result. The loop writes meal 0 row 1 and meal 1
    // rows 1 and 2 of day index 0.
    const auto banana = state.foods->FindFood(QStringLiteral("553"), LookupChain::OpenComputation);
    QVERIFY(banana);
    for (const auto &[meal, row] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{1, 2}})
        RowEditing::FillRowFromFood(state.computation->row(0, meal, row), banana->record);
    // Marked as changed, as an edit in the grid would be, and recalculated so that reports have
    // sums to print.
    state.files.ComputationChanged = true;
    w.Recalculate();
}

} // namespace

class TestPrintWindow : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh scope, temporary folder, program state and window started in that
    // folder. cleanup tears them down in reverse order.
    void init()
    {
        scope.emplace();
        folder.emplace();
        state = std::make_unique<ProgramState>();
        window = std::make_unique<TForm1>(*state);
        const Status started = window->FormCreate(folder->path());
        // A failed start fails this test with the status message instead of going on with a
        // half-made window.
        QVERIFY2(started.ok, qPrintable(started.message));
        state->app.StartingUp = false; // as the program's entry does once every window is made
    }
    void cleanup()
    {
        state->files.ComputationChanged = false; // no save question at the end
        // The window is reset before the state, because it was built on that state. The folder and
        // scope go last.
        window.reset();
        state.reset();
        folder.reset();
        scope.reset();
    }

    void theCommandsStandInTheArchiveMenuBeforeExit()
    {
        // The Archive menu's actions are read in order, with each separator recorded as "-".
        QMenu *archive = window->findChild<QMenu *>(QStringLiteral("Arkiv1"));
        QStringList names;
        for (QAction *a : archive->actions())
            names.append(a->isSeparator() ? QStringLiteral("-") : a->objectName());
        const qsizetype mail = names.indexOf(QStringLiteral("Mailaberkning1"));
        // The mail command stands after Radera and is followed directly by the print and info
        // commands.
        QVERIFY(mail > names.indexOf(QStringLiteral("Radera")));
        QCOMPARE(names.mid(mail, 3), (QStringList{"Mailaberkning1", "Utskrift21", "Extrainfo1"}));
        // With the separators removed, "directly after" is counted by command: the settings follow
        // Extrainfo1, and Avsluta follows the settings.
        names.removeAll(QStringLiteral("-"));
        // Only the settings stand between them and "Avsluta".
        QCOMPARE(names.indexOf(QStringLiteral("Installningar1")),
                 names.indexOf(QStringLiteral("Extrainfo1")) + 1);
        QCOMPARE(names.indexOf(QStringLiteral("Avsluta1")), names.indexOf(QStringLiteral("Extrainfo1")) + 2);
        // Each "&" marks the letter that serves as the menu's keyboard shortcut.
        QCOMPARE(action(*window, "Utskrift21")->text(), QStringLiteral("Utskri&ft"));
        QCOMPARE(action(*window, "Extrainfo1")->text(), QStringLiteral("Info om denn&a beräkning"));
        QCOMPARE(action(*window, "Mailaberkning1")->text(), QStringLiteral("Maila &beräkning"));
    }

    void thePrintWindowOpensWithItsDefaults()
    {
        TFormUtskriftsval2 *form = openPrintWindow(*window);
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("Välj typ av utskrift"));
        QCOMPARE(form->RadioGroup1->title(), QStringLiteral("Vad ska skrivas ut?"));
        QCOMPARE(form->RadioGroup1Items->checkedId(), 0);
        QCOMPARE(form->RadioGroup1Items->button(2)->text(), QStringLiteral("Alla dagar"));
        QCOMPARE(form->RadioGroup2Items->checkedId(), 0);
        QCOMPARE(form->RadioGroup2Items->button(3)->text(), QStringLiteral("Endast periodsumma"));
        QVERIFY(form->CheckBoxDiagram->isChecked());
        QVERIFY(form->CheckBoxFettsammansattning->isChecked());
        QVERIFY(!form->CheckBox1->isChecked());
        // The file-format group and the pie box are disabled until "Skriv till fil" (CheckBox1) is
        // ticked, and the RDI box is hidden.
        QVERIFY(!form->RadioGroup3->isEnabled());
        QCOMPARE(form->RadioGroup3Items->checkedId(), 0);
        QVERIFY(!form->CheckBoxCirkeldiagram->isChecked());
        QVERIFY(!form->CheckBoxCirkeldiagram->isEnabled());
        QVERIFY(!form->CheckBoxPersonInfo->isChecked());
        QVERIFY(!form->CheckBoxKomprimerad->isChecked());
        QVERIFY(form->CheckBoxRDI->isHidden());
        QCOMPARE(form->LabelRubrik->text(), QStringLiteral("Utskriftsrubrik"));
        QVERIFY(form->EditRubrik->text().isEmpty());
        QCOMPARE(
            form->CheckBox1->toolTip(),
            QStringLiteral("Utskriften läggs i en så kallad RTF-fil som sedan kan  öppnas t.ex. med Word"));
        // Made once, found again.
        QCOMPARE(openPrintWindow(*window), form);
        saveScreenshot(*form, QStringLiteral("TFormUtskriftsval2"));
    }

    // The pies go only into files: "Skriv till fil" enables and ticks them, unticking it unticks them.
    void writingToAFileTurnsThePiesOn()
    {
        TFormUtskriftsval2 *form = openPrintWindow(*window);
        // Clicked on the indicator with the mouse, so the box toggles as it does for a user and
        // its handler enables the file options.
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton, {}, QPoint(5, form->CheckBox1->height() / 2));
        QVERIFY(form->CheckBox1->isChecked());
        QVERIFY(form->RadioGroup3->isEnabled());
        QVERIFY(form->CheckBoxCirkeldiagram->isEnabled());
        QVERIFY(form->CheckBoxCirkeldiagram->isChecked());
        // decor().pies follows the pie box: it is on once the box is ticked and off again when the
        // box is unticked.
        QVERIFY(form->decor().pies);
        form->CheckBoxCirkeldiagram->setChecked(false);
        QVERIFY(!form->decor().pies);
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton, {}, QPoint(5, form->CheckBox1->height() / 2));
        QVERIFY(!form->RadioGroup3->isEnabled());
        QVERIFY(!form->CheckBoxCirkeldiagram->isChecked());
        QVERIFY(!form->decor().pies);
    }

    void theCurrentDayGoesToAMaximisedPreviewAtFullSize()
    {
        fillDayOne(*window, *state);
        TFormUtskriftsval2 *form = openPrintWindow(*window);
        // Button 1 prints the current day; button 2 prints all days.
        form->RadioGroup1Items->button(1)->click();
        form->EditRubrik->setText(QStringLiteral("Anna Andersson"));
        form->ButtonSkriv->click();
        QPrintPreviewDialog *preview = form->preview();
        QVERIFY(preview);
        QCOMPARE(preview->objectName(), QStringLiteral("ReportPreview"));
        QTRY_VERIFY(preview->isVisible());
        // Maximised at zoom factor 1.0, so the pages appear at full size.
        QVERIFY(preview->windowState() & Qt::WindowMaximized);
        auto *pages = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(pages);
        QCOMPARE(pages->zoomFactor(), 1.0);
        const Report &report = form->lastPrintout().report;
        QCOMPARE(report.groups.size(), std::size_t(3)); // breakfast, lunch, the day
        QCOMPARE(report.groups[2].title, QStringLiteral("Dag 1"));
        QCOMPARE(report.heading, QStringLiteral("Anna Andersson"));
        QVERIFY(!report.showPies);
        // Pages are laid out through events, so the count is retried until it matches
        // ReportPainter's own count for the same report.
        QTRY_COMPARE(pages->pageCount(), ReportPainter(report).pageCount());
        QVERIFY(pages->pageCount() >= 3);
        // The screenshot is taken only when this environment variable is set.
        if (qEnvironmentVariableIsSet("VELMORA_SCREENSHOTS")) {
            // The offscreen screen has no size to maximise to: the picture gets one.
            preview->setWindowState(Qt::WindowNoState);
            preview->resize(900, 1150);
            QTest::qWait(100);
            saveScreenshot(*preview, QStringLiteral("ReportPreview"));
        }
        preview->close();
    }

    // Each row gives the format index, used both for RadioGroup3 and for ReportFormat, together
    // with the expected extension and the file's first bytes. An .xlsx file is a zip archive,
    // which starts with "PK".
    void eachFileKindIsWritten_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PDF") << 0 << ".pdf" << QByteArray("%PDF");
        QTest::newRow("RTF") << 1 << ".rtf" << QByteArray("{\\rtf1");
        QTest::newRow("Excel") << 2 << ".xlsx" << QByteArray("PK");
        QTest::newRow("HTML") << 3 << ".html" << QByteArray("<!DOCTYPE html>");
    }
    void eachFileKindIsWritten()
    {
        QFETCH(int, kind);
        QFETCH(QString, extension);
        QFETCH(QByteArray, start);
        fillDayOne(*window, *state);
        TFormUtskriftsval2 *form = openPrintWindow(*window);
        form->CheckBox1->click();
        form->RadioGroup3Items->button(kind)->click();
        form->RadioGroup1Items->button(2)->click();
        // The offered name is "Velmorautskrift" with the chosen format's extension.
        QVERIFY(form->offeredFileName(ReportFormat(kind))
                    .endsWith(QStringLiteral("Velmorautskrift") + extension));
        QTemporaryDir dir;
        Dialogs::queueFileName(dir.filePath(QStringLiteral("anna"))); // without an extension
        // The name was given without an extension, and the file is expected as "anna" plus the
        // format's extension.
        form->ButtonSkriv->click();
        // Written off the window's thread, with how far it is and "Avbryt" shown meanwhile.
        QVERIFY(form->isWriting());
        QVERIFY(!form->ProgressBar1->isHidden() && !form->ButtonAvbryt->isHidden());
        QVERIFY(!form->ButtonSkriv->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!form->isWriting(), 60000);
        QVERIFY(form->ProgressBar1->isHidden() && form->ButtonAvbryt->isHidden());
        QVERIFY(form->ButtonSkriv->isEnabled());
        QCOMPARE(form->ProgressBar1->value(), form->ProgressBar1->maximum());
        QFile written(dir.filePath(QStringLiteral("anna") + extension));
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(written.fileName()));
        QVERIFY(written.readAll().startsWith(start));
        // Pies are on for file output, there is no preview, and no message was shown.
        QVERIFY(form->lastPrintout().report.showPies);
        QVERIFY(!form->preview());
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    void theFileIsOfferedOnTheDesktopOrInTheProgramFolder()
    {
        TFormUtskriftsval2 *form = openPrintWindow(*window);
        // The desktop is offered when it exists as a folder; otherwise the program folder is
        // offered.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QString folderOffered = QFileInfo(form->offeredFileName(ReportFormat::Html)).absolutePath();
        if (QFileInfo(desktop).isDir())
            QCOMPARE(folderOffered, QFileInfo(desktop).absoluteFilePath());
        else
            QCOMPARE(folderOffered, QFileInfo(folder->path()).absoluteFilePath());
    }

    void theMailHintOnlyTellsHowToMail()
    {
        // The hint is the same whether or not the Computation has changed, and it leaves the
        // changed flag as it was.
        for (bool changed : {false, true}) {
            state->files.ComputationChanged = changed;
            action(*window, "Mailaberkning1")->trigger();
            QVERIFY(Dialogs::lastMessage().startsWith(
                QStringLiteral("För att maila en beräkning, sparar du den först")));
            QVERIFY(
                Dialogs::lastMessage().endsWith(QStringLiteral("mailar filen KALLE.DIET till mottagaren.")));
            QCOMPARE(state->files.ComputationChanged, changed);
        }
        // The English hint has an English example name.
        state->texts.apply(Language::English);
        action(*window, "Mailaberkning1")->trigger();
        state->texts.apply(Language::Swedish);
        QVERIFY2(Dialogs::lastMessage().contains(QStringLiteral("mail the file DIANA.DIET")),
                 qPrintable(Dialogs::lastMessage()));
    }

    void theNotesBelongToTheComputation()
    {
        // Opening the notes window does not mark the Computation as changed. Typing does, and each
        // key updates InfoText at once.
        action(*window, "Extrainfo1")->trigger();
        auto *info = window->findChild<TFormInfo *>(QStringLiteral("TFormInfo"));
        QVERIFY(info);
        QVERIFY(info->isVisible());
        QCOMPARE(info->windowTitle(), QStringLiteral("Info"));
        QCOMPARE(info->Label1->text(),
                 QStringLiteral("Här kan du skriva uppgifter som du vill  knyta tilll denna beräkning."));
        QVERIFY(!state->files.ComputationChanged);
        info->Memo1->setFocus();
        QTest::keyClicks(info->Memo1, QStringLiteral("Intervju 3 maj"));
        QCOMPARE(state->computation->InfoText, QStringLiteral("Intervju 3 maj"));
        QVERIFY(state->files.ComputationChanged);
        saveScreenshot(*info, QStringLiteral("TFormInfo"));

        // Printed at the end when chosen.
        fillDayOne(*window, *state);
        TFormUtskriftsval2 *form = openPrintWindow(*window);
        // With this box ticked, the notes become the report's summaryText.
        form->CheckBoxPersonInfo->click();
        form->ButtonSkriv->click();
        QCOMPARE(form->lastPrintout().report.summaryText, QStringLiteral("Intervju 3 maj"));
        form->preview()->close();

        // Saved beside the Computation and read back with it; a new one has none.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("anna.diet"));
        Dialogs::queueFileName(file);
        // Saving writes the notes beside the .diet file, in a .txt with the same base name.
        QVERIFY(window->SaveComputation());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("anna.txt"))));
        // A new Computation clears the notes, the memo and the changed flag.
        window->Nyberkning1Click();
        QVERIFY(state->computation->InfoText.isEmpty());
        QVERIFY(info->Memo1->toPlainText().isEmpty());
        QVERIFY(!state->files.ComputationChanged);
        Dialogs::queueFileName(file);
        // Opening the saved file brings the notes back into the memo without marking the
        // Computation as changed.
        window->OpenComputation();
        QCOMPARE(info->Memo1->toPlainText(), QStringLiteral("Intervju 3 maj"));
        QVERIFY(!state->files.ComputationChanged);
    }

    // The command-line tool prints a saved Computation as the window prints it.
    void theCommandLineToolPrintsWhatTheWindowPrints()
    {
        fillDayOne(*window, *state);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("anna.diet"));
        Dialogs::queueFileName(file);
        QVERIFY(window->SaveComputation());
        TFormUtskriftsval2 *form = openPrintWindow(*window);
        form->RadioGroup1Items->button(2)->click();
        form->ButtonSkriv->click();
        form->preview()->close();
        // The window's all-days report rendered as text lines, to compare with the tool's file.
        const QStringList shown = TextReportWriter::lines(form->lastPrintout().report);

        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        // VELMORA_PROGRAM_DIR comes from the build and locates the command-line tool. The tool
        // writes ut.txt into the working directory.
        cli.start(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"),
                  {QStringLiteral("report"), file, QStringLiteral("--scope"), QStringLiteral("all"),
                   QStringLiteral("--format"), QStringLiteral("txt"), QStringLiteral("-o"),
                   QStringLiteral("ut.txt")});
        // Waits up to 120 s. On a nonzero exit code, the tool's error output is shown with the
        // failure.
        QVERIFY(cli.waitForFinished(120000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        QFile out(dir.filePath(QStringLiteral("ut.txt")));
        QVERIFY(out.open(QIODevice::ReadOnly));
        // The file is decoded as Latin-1 and split on CRLF. Text that ends in CRLF leaves an empty
        // last piece, which is dropped before the comparison.
        const QStringList written = QString::fromLatin1(out.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(written.mid(0, written.size() - 1), shown);
    }

private:
    // Held in optionals and unique_ptrs, so init can build them anew and cleanup can destroy them
    // in a chosen order for every test.
    std::optional<WindowTestScope> scope;
    std::optional<TemporaryProgramFolder> folder;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<TForm1> window;
};

// Creates the application object and runs each private slot as a test, with init and cleanup
// around each.
QTEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"
