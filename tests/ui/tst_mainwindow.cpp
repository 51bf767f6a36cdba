/*
 * Checks the main window and the loading window on a temporary copy of the program folder. Each
 * test builds a TemporaryProgramFolder, a ProgramState and a TForm1 over that state, then calls
 * FormCreate with the folder path. After that it checks the state, the widgets and the messages
 * that Dialogs recorded. Questions are answered ahead of time with Dialogs::queueAnswer, before
 * the call that asks them. putFood writes rows straight into the computation, so a test must
 * repaint or reselect before the grid shows them.
 */
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "app/ui/TFormLadda.h"
#include "base/TextFile.h"
#include "calc/ui/MealGridEditor.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <optional>

namespace {
// Writes one fixed food row into the computation at the given day, meal and row, without touching
// the grid. Grams (250) differ from the portion (200), so the grid's column 3 can be checked
// against the 250 that was stored.
void putFood(ProgramState &s, int day, int meal, int row)
{
    MealRow &r = s.computation->row(day, meal, row);
    r.code.assign(QStringLiteral("101"));
    r.name.assign(QStringLiteral("Mjölk fett 3%"));
    r.unitText.assign(QStringLiteral("glas"));
    r.portionGrams = 200;
    r.grams = 250;
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // A fresh WindowTestScope is made before each test function and destroyed after it. Every test
    // therefore runs inside its own scope, and the optional lets the scope be rebuilt per test
    // instead of living as long as the test object.
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    // Builds the loading window from a default TextTable, with no program folder. Each of the
    // three attribution lines must appear somewhere in the label, and a failure prints the whole
    // label text.
    void theLoadingWindowNamesTheThreeTablesWithTheirAttributions()
    {
        const TextTable texts;
        TFormLadda w(texts);
        const QString tables = w.LabelTabeller->text();
        for (const char *line : {"Svensk mat: Livsmedelsverkets livsmedelsdatabas version 2025-10-29",
                                 "Norsk mat: Matvaretabellen 2024. Mattilsynet. www.matvaretabellen.no",
                                 "Dansk mat: Fødevaredata (frida.fooddata.dk), version 5.4, maj 2025. "
                                 "Fødevareinstituttet, Danmarks Tekniske Universitet."})
            QVERIFY2(tables.contains(QString::fromUtf8(line)), qPrintable(tables));
        // The window is shown first so the screenshot captures a painted window.
        w.show();
        saveScreenshot(w, QStringLiteral("TFormLadda"));
    }

    void startsFromItsProgramFolderWithAnEmptyComputation()
    {
        TemporaryProgramFolder folder;
        // The password file has two lines, and the test expects the second one to become
        // EditLockPassword.
        folder.writeText(QStringLiteral("losenord.txt"), {QStringLiteral("*x"), QStringLiteral("KOST")});
        ProgramState state;
        TForm1 w(state);
        const Status s = w.FormCreate(folder.path());
        QVERIFY2(s.ok, qPrintable(s.message));
        // FormCreate changes the process's current directory to the program folder. The folder
        // path is canonicalised because the temporary path can go through symbolic links.
        QCOMPARE(QDir::currentPath(), QDir(folder.path()).canonicalPath());
        // The copied program folder is portable: it keeps the user's files too.
        QVERIFY(state.app.places.isPortable());
        QCOMPARE(state.app.places.stateFolder(), QDir::currentPath());
        QCOMPARE(state.app.EditLockPassword, QStringLiteral("KOST"));
        QCOMPARE(state.catalogue.DisplayName[19], QStringLiteral("Protein g"));
        // The norm window installs the default norm, number 18, while the program starts.
        QCOMPARE(state.norm.SelectedStandardNorm.number, 18);
        QCOMPARE(state.norm.NormKind, QStringLiteral("standardnorm"));
        // There are 21 day entries, so the last one, "dag21", sits at index 20.
        QCOMPARE(w.ComboBox1->count(), 21);
        QCOMPARE(w.ComboBox1->itemText(20), QStringLiteral("dag21"));
        QVERIFY(w.MealButtons[0]->isChecked());
        QCOMPARE(w.MealButtons[0]->text(), QStringLiteral("Frukost"));
        QCOMPARE(w.StringGridMaltid->Cells(0, 0), QStringLiteral("Livsmedel"));
        QCOMPARE(w.StringGridMaltid->Cells(4, 0), QStringLiteral("klockan"));
        // The meal grid has 200 rows even when the computation is empty.
        QCOMPARE(w.StringGridMaltid->RowCount(), 200);
        // Start-up switches once to the extended layout.
        QCOMPARE(w.ButtonEnklare->text(), QStringLiteral("Visa enklare version."));
        // isVisible is false for every child of a hidden window, so the window must be shown
        // before the help memo's visibility means anything.
        w.show();
        QVERIFY(!w.MemoHelp->isVisible());
        // One click flips the button text and makes both the help memo and the group box visible.
        w.ButtonEnklareClick();
        QCOMPARE(w.ButtonEnklare->text(), QStringLiteral("Visa fler funktioner."));
        QVERIFY(w.MemoHelp->isVisible());
        QVERIFY(w.ComboBoxSLVgrupp->isVisible());
        // A clean start-up shows no message at all.
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    void countryXHidesLanguageMenuAndCountryBoxes()
    {
        TemporaryProgramFolder folder;
        // A lower-case "x" in country.txt yields CountryCode "X", so the code is upper-cased when
        // it is read.
        folder.writeText(QStringLiteral("country.txt"), {QStringLiteral("x")});
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();
        QCOMPARE(state.app.CountryCode, QStringLiteral("X"));
        // A submenu's visibility lives on its menuAction, not on the QMenu widget.
        QVERIFY(!w.Vljsprk1->menuAction()->isVisible());
        QVERIFY(!w.CheckBoxSvensk->isVisible());
        QVERIFY(!w.CheckBoxNorsk->isVisible());
        QVERIFY(!w.CheckBoxDansk->isVisible());
    }

    void badCatalogueStopsStartUpWithTheFileAndLine()
    {
        TemporaryProgramFolder folder;
        // The second line's number "x5" cannot be read as a number. The status must name the file
        // and the 1-based row 2.
        folder.writeText(QStringLiteral("nvnamn.txt"),
                         {QStringLiteral("15 Energi kJ,0"), QStringLiteral("x5 Fel g,1")});
        ProgramState state;
        TForm1 w(state);
        const Status s = w.FormCreate(folder.path());
        QVERIFY(!s.ok);
        QVERIFY(s.message.startsWith(QStringLiteral("Fel i namnfilen nvnamn.txt")));
        QVERIFY(s.message.contains(QStringLiteral("rad 2")));
    }

    void aCatalogueMissingNutrientsStopsStartUpNamingThem()
    {
        TemporaryProgramFolder folder;
        // Starts from the nvnamn.txt delivered in the copied folder and dereferences the read
        // result, so the file must exist there.
        QStringList lines = *TextFile::readLines(folder.filePath(QStringLiteral("nvnamn.txt")));
        // Removing every line that starts with "2" or "86" takes out nutrient numbers 20-29 and
        // 86. The expected message lists consecutive missing numbers as the range "20-29",
        // followed by 86.
        lines.removeIf([](const QString &line) { return line.startsWith(u"2") || line.startsWith(u"86"); });
        folder.writeText(QStringLiteral("nvnamn.txt"), lines);
        ProgramState state;
        TForm1 w(state);
        const Status s = w.FormCreate(folder.path());
        QVERIFY(!s.ok);
        QVERIFY2(s.message.startsWith(QStringLiteral("Fel i namnfilen nvnamn.txt")), qPrintable(s.message));
        QVERIFY2(s.message.endsWith(QStringLiteral("näringsämnesnummer 20-29, 86 saknas.")),
                 qPrintable(s.message));
    }

    // The favourites, the settings and the program's nutrient selection are read at start-up; one
    // far larger than such a file is refused, said, and its defaults stand.
    void oversizedFilesInTheProgramFolderAreSaidAtStartUp()
    {
        TemporaryProgramFolder folder;
        const QStringList names{QStringLiteral("favoriter.txt"), QStringLiteral("velmora.para"),
                                QStringLiteral(".nvval.txt")};
        for (const QString &name : names) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Each file becomes one million newline bytes, which is large enough to be refused.
            f.write(QByteArray(1000 * 1000, '\n'));
        }
        ProgramState state;
        TForm1 w(state);
        const Status s = w.FormCreate(folder.path());
        QVERIFY2(s.ok, qPrintable(s.message));
        const QStringList shown = Dialogs::shownMessages();
        // Exactly one message is expected for each oversized file.
        QCOMPARE(shown.size(), names.size());
        for (const QString &name : names)
            QVERIFY2(shown.filter(u'/' + name + u' ').size() == 1, qPrintable(shown.join(u'\n')));
        // The refused files leave the defaults in place: no favourites, the default nutrient
        // selection and the default meal share texts.
        QCOMPARE(state.files.favourites.count(), 0);
        QCOMPARE(state.selection.numbers(), DefaultSelectionNumbers());
        QCOMPARE(state.settings.MealShareTexts, MealSettings{}.MealShareTexts);
    }

    void groupListFollowsTheCountryBoxes()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        // The hidden combo holds the full group list, and the visible one is rebuilt from it.
        w.ComboBoxSLVgruppH->clear(); // start-up filled it from the registers
        w.ComboBoxSLVgruppH->addItems(
            {QStringLiteral("hidden item 0"), QStringLiteral("Bröd"), QStringLiteral("Fisk/No"), QString()});
        // The visible list gets the header " Livsmedelsgrupper" at index 0, followed by the groups
        // of the ticked countries. The hidden entry at index 0 and the empty string never appear.
        // With only Swedish ticked just "Bröd" is kept, so the count is 2.
        w.BuildVisibleGroupList();
        QCOMPARE(w.ComboBoxSLVgrupp->count(), 2);
        QCOMPARE(w.ComboBoxSLVgrupp->itemText(0), QStringLiteral(" Livsmedelsgrupper"));
        QCOMPARE(w.ComboBoxSLVgrupp->itemText(1), QStringLiteral("Bröd"));
        w.CheckBoxNorsk->setChecked(true);
        w.CheckBoxSvensk->setChecked(false);
        // With only Norwegian ticked, "Fisk/No" replaces "Bröd", and the count is again header
        // plus one.
        w.BuildVisibleGroupList();
        QCOMPARE(w.ComboBoxSLVgrupp->count(), 2);
        QCOMPARE(w.ComboBoxSLVgrupp->itemText(1), QStringLiteral("Fisk/No"));
    }

    void newComputationAnswers_data()
    {
        // The answer column is stored as an int and cast back in the test, so the column needs no
        // metatype of its own.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("wentAhead");
        QTest::addColumn<bool>("rowsKept");
        QTest::newRow("No discards") << int(Dialogs::Answer::No) << true << false;
        QTest::newRow("Cancel keeps everything") << int(Dialogs::Answer::Cancel) << false << true;
        // The save command is not available yet; a failed save must not throw the rows away.
        QTest::newRow("Yes with a failed save keeps everything")
            << int(Dialogs::Answer::Yes) << false << true;
    }
    // A food at day 2, meal 1, row 1, the changed flag and a file name are set up, and the queued
    // answer then answers the save question. When the rows are kept, the flag, the file name and
    // day 2 all stay. Otherwise the flag and name are cleared and the day returns to 0.
    void newComputationAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, wentAhead);
        QFETCH(bool, rowsKept);
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        putFood(state, 2, 1, 1);
        state.files.ComputationChanged = true;
        state.files.ComputationFileName = QStringLiteral("anna.diet");
        // SelectDay and SelectMeal repaint the grid, which makes the food that putFood stored
        // directly visible.
        w.SelectDay(2);
        w.SelectMeal(1);
        QCOMPARE(w.StringGridMaltid->Cells(0, 1), QStringLiteral("Mjölk fett 3%"));
        QCOMPARE(w.StringGridMaltid->Cells(3, 1), QStringLiteral("250"));
        // A meal button is bold while its meal holds food.
        QVERIFY(w.MealButtons[1]->font().bold());
        saveScreenshot(w, QStringLiteral("mainwindow-food"));

        Dialogs::queueAnswer(Dialogs::Answer(answer));
        // NewComputation returns whether it went ahead with the new computation.
        QCOMPARE(w.NewComputation(), wentAhead);
        // The save question must be the first message shown.
        QCOMPARE(Dialogs::shownMessages().first(),
                 QStringLiteral("Vill du spara denna beräkning innan en ny startas?"));
        QCOMPARE(!state.computation->row(2, 1, 1).isEmpty(), rowsKept);
        QCOMPARE(state.files.ComputationChanged, rowsKept);
        QCOMPARE(state.files.ComputationFileName, rowsKept ? QStringLiteral("anna.diet") : QString());
        QCOMPARE(state.computation->CurrentDay, rowsKept ? 2 : 0);
    }

    void menuCommandRepaintsAnEmptyGrid()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        putFood(state, 0, 0, 1);
        // The grid and buttons are painted with the food first, so the empty checks below prove
        // that the menu command repainted them.
        w.MealGrid->PaintMealGrid();
        w.PaintMealButtons();
        // ComputationChanged is left unset here, so the command runs without asking.
        w.Nyberkning1->trigger(); // unchanged Computation: no question
        QVERIFY(Dialogs::shownMessages().isEmpty());
        QCOMPARE(w.StringGridMaltid->Cells(0, 1), QString());
        QVERIFY(!w.MealButtons[0]->font().bold());
        // The day combo returns to the first day.
        QCOMPARE(w.ComboBox1->currentText(), QStringLiteral("dag1"));
    }

    void closingWithCancelKeepsTheWindowOpen()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();
        // The window must be exposed so that close() goes through the window's close handling.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        putFood(state, 0, 0, 1);
        state.files.ComputationChanged = true;
        Dialogs::queueAnswer(Dialogs::Answer::Cancel);
        // The same save question is asked on close. Answering Cancel makes close() return false
        // and keeps both the window and the food.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QVERIFY(!state.computation->row(0, 0, 1).isEmpty());
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral("Vill du spara denna beräkning innan en ny startas?"));

        // Answering No lets the second close go through and hide the window.
        Dialogs::queueAnswer(Dialogs::Answer::No);
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
    }

private:
    std::optional<WindowTestScope> scope;
};

// QTEST_MAIN creates the application and runs the slots in order. The moc include is needed
// because this Q_OBJECT class is defined in the .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
