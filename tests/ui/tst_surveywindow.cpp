// "Kostregistrering" in the running program: foods picked in the main window, grams typed, the unit
// list, saving, starting anew, reading back, the summary and its export.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "base/TextFile.h"
#include "calc/ui/MealGridEditor.h"
#include "food/SearchListModel.h"
#include "support/FakeFoodLookup.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "surveys/ui/SurveyGridModel.h"
#include "surveys/ui/TFormForsk2.h"
#include "surveys/ui/TFormForskning.h"
#include "widgets/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {

// Builds a started program for one test: a temporary program folder, a food lookup holding two
// foods, the program state pointed at that lookup, and the main window started on the folder. The
// window is declared last, so it is destroyed first, before the state and foods it was built from.
struct Started {
    TemporaryProgramFolder program;
    FakeFoodLookup foods;
    ProgramState state;
    std::unique_ptr<TForm1> window;

    Started()
    {
        // The 3.4 reappears as the protein of a Mjölk line: 3.4 at 100 g, and 3.4 × 250 / 100 =
        // 8.5 once 250 g is typed.
        FoodRecord milk = makeFood(QStringLiteral("101"), QStringLiteral("Mjölk"), 3.4f, 3, 4.8f, 200,
                                   QStringLiteral("glas"));
        // The two named units show in the unit list as "port g/250" and "dl  g/45". The empty
        // names add no line to it.
        milk.unitNames = {QStringLiteral("port"), QStringLiteral("dl"), QString(), QString()};
        milk.unitGrams = {250, 45, 0, 0};
        // Both foods go into the same register under the codes 101 and 2208, the codes that pick()
        // writes into the search list's lines.
        foods.add(FoodRegister::Brasol100, milk);
        foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("2208"), QStringLiteral("Bröd"), 9, 4, 45,
                                                    30, QStringLiteral("skiva")));
        // The state keeps only a pointer to the lookup. Member order keeps the lookup alive for as
        // long as the window is.
        state.foods = &foods;
        window = std::make_unique<TForm1>(state);
        // A constructor cannot use QVERIFY, so a failed start stops the whole test run here.
        if (const Status s = window->FormCreate(program.path()); !s)
            qFatal("start failed: %s", qPrintable(s.message));
        // The start-up flag is cleared, as after a normal start, before the tests use the window.
        state.app.StartingUp = false;
        // kJ, protein, vitamin C.
        state.selection.clear();
        for (int n : {15, 19, 28})
            state.selection.Selected[n] = true;
        // The window is shown so that the tests of active window and focus have a visible window
        // to work with.
        window->show();
    }
    // Opens the survey through the Arkiv menu's command and finds the window by name among the
    // main window's children. A missing menu or command returns null, so the caller's QVERIFY
    // fails instead of the test crashing.
    TFormForskning *open()
    {
        QMenu *file = window->menuBar()->findChild<QMenu *>(QStringLiteral("Arkiv1"));
        QAction *command = file ? file->findChild<QAction *>(QStringLiteral("Kostundersokningar1")) : nullptr;
        if (!command)
            return nullptr;
        command->trigger();
        return window->findChild<TFormForskning *>(QStringLiteral("TFormForskning"));
    }
    // The user picks the food in the main window's list, as by a double-click.
    void pick(const QString &name)
    {
        // Puts one line into the search list. For Mjölk it reads "Mjölk{101}100@port", and every
        // other name gets code 2208.
        window->ListBoxLivsModel->setLines(
            {name}, {name + QStringLiteral("{") +
                     (name == u"Mjölk" ? QStringLiteral("101") : QStringLiteral("2208")) +
                     QStringLiteral("}100@port")});
        // The row is selected first because AddFood takes the list's current line. With the survey
        // shown, the food lands there; with it hidden, it goes into the meal.
        window->ListBoxLivs->setCurrentIndex(window->ListBoxLivsModel->index(0, 0));
        window->MealGrid->AddFood();
    }
};

void setCell(TFormForskning &f, int column, int line, const QString &text)
{
    f.Grid1Model->setData(f.Grid1Model->index(SurveyGridModel::rowOf(line), column), text, Qt::EditRole);
}

} // namespace

// Each test builds its own Started, so no window, file or state carries over from one test to the
// next.
class TestSurveyWindow : public QObject {
    Q_OBJECT
private slots:
    // The scope is made fresh before each test and dropped after it.
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void foodsPickedInTheMainWindowLandOnTheSurvey()
    {
        Started s;
        TFormForskning *f = s.open();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Kostregistrering"));
        QCOMPARE(f->Cells(6, 0), QStringLiteral("Livsmedel"));
        QCOMPARE(f->Cells(8, 0), s.state.catalogue.DisplayName[15]);
        // The grid has a fixed 4999 rows, whether or not they are used.
        QCOMPARE(f->Grid1Model->rowCount(), 4999);

        s.pick(QStringLiteral("Mjölk"));
        QCOMPARE(f->Cells(6, 1), QStringLiteral("Mjölk"));
        QCOMPARE(f->Cells(5, 1), QStringLiteral("100"));
        QCOMPARE(f->Cells(9, 1), QStringLiteral("3.4"));
        // This hint comes after the first food, while the Id, Dagnr, DagId and Måltid cells are
        // still empty.
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral(
                     "Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa livsmedelsval"));
        // After a pick the cursor waits in the grams cell (column 5) of the new line.
        QCOMPARE(f->Grid1->currentIndex().column(), 5);
        QCOMPARE(f->Grid1->currentIndex().row(), 0);
        // The meal is left alone.
        QVERIFY(s.state.computation->row(0, 0, 1).isEmpty());
        QVERIFY(!s.state.files.ComputationChanged);

        setCell(*f, 1, 1, QStringLiteral("P1"));
        setCell(*f, 2, 1, QStringLiteral("1"));
        setCell(*f, 3, 1, QStringLiteral("mån"));
        setCell(*f, 4, 1, QStringLiteral("frukost"));
        // The script is cleared so that the check below sees only messages from the second pick.
        Dialogs::clearScript();
        s.pick(QStringLiteral("Bröd"));
        QCOMPARE(f->Cells(6, 2), QStringLiteral("Bröd"));
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(f->Cells(c, 2), f->Cells(c, 1));
        QVERIFY(Dialogs::shownMessages().isEmpty());
        saveScreenshot(*f, QStringLiteral("survey-two-foods"));

        // Hidden, the survey takes nothing: the food goes into the meal again.
        f->hide();
        s.pick(QStringLiteral("Mjölk"));
        QCOMPARE(s.state.computation->row(0, 0, 1).name.toString(), QStringLiteral("Mjölk"));
        QCOMPARE(f->Cells(6, 3), QString());
    }

    // A typed amount is stored at once, but the nutrients follow only when Timer1 fires. The 2000
    // ms wait leaves room for that.
    void typedGramsAreComputedHalfASecondLater()
    {
        Started s;
        TFormForskning *f = s.open();
        s.pick(QStringLiteral("Mjölk"));
        QApplication::setActiveWindow(f);
        f->Grid1->setFocus();
        f->Grid1->setCurrentIndex(f->Grid1Model->index(0, 5));
        // A key on the grid opens the editor with that key, replacing "100". Then "50" makes
        // "250".
        QTest::keyClick(f->Grid1, Qt::Key_2);
        QPointer<QWidget> editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editor.data()));
        QTest::keyClicks(editor, QStringLiteral("50"));
        // The cell already holds 250 while the editor is still open, because each key is stored as
        // it is typed.
        QCOMPARE(f->Cells(5, 1), QStringLiteral("250"));
        QVERIFY(f->Timer1->isActive());
        QCOMPARE(f->Cells(9, 1), QStringLiteral("3.4")); // not yet
        QTRY_COMPARE_WITH_TIMEOUT(f->Cells(9, 1), QStringLiteral("8.5"), 2000);
        // Vitamin C, column 10, has no value for this food and shows 0.
        QCOMPARE(f->Cells(10, 1), QStringLiteral("0")); // vitamin C not known
        QVERIFY(f->registration().dirty);

        // Enter ends the typing and hands the keys to the main window's search field.
        QTest::keyClick(editor ? editor.data() : f->Grid1, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s.window->Edit1));

        // A ";" typed into a cell would shift the later columns of the saved line: it becomes ",".
        QApplication::setActiveWindow(f);
        f->Grid1->setFocus();
        f->Grid1->setCurrentIndex(f->Grid1Model->index(0, 1));
        // "A" opens the editor with "a", and ";b" follows. The cell holds "a,b" even after Escape,
        // because the keys were already stored.
        QTest::keyClick(f->Grid1, Qt::Key_A);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(";b"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f->Cells(1, 1), QStringLiteral("a,b"));
    }

    // The food is chosen in the main window; the grams typed next belong to the new line.
    void aChosenFoodTakesTheKeysToItsGrams()
    {
        // The main window is made active and waited for first. That way the switch to the survey
        // after the pick is the program's doing.
        Started s;
        TFormForskning *f = s.open();
        QApplication::setActiveWindow(s.window.get());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(s.window.get()));
        s.pick(QStringLiteral("Mjölk"));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Grid1));
        // The first key replaces the "100" that the pick wrote, so "3" then "5" gives 35.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(f->Cells(5, 1), QStringLiteral("35"));
    }

    // Each key is kept in the registration at once and the line is refreshed when its amounts
    // are computed; neither may move the cursor or drop the selection of the open editor.
    void typingInACellIsNeverDisturbed()
    {
        Started s;
        TFormForskning *f = s.open();
        s.pick(QStringLiteral("Mjölk"));
        QApplication::setActiveWindow(f);
        QCOMPARE(f->Cells(5, 1), QStringLiteral("100"));
        // A correction at the start of the cell.
        f->Grid1->setFocus();
        f->Grid1->setCurrentIndex(f->Grid1Model->index(0, 5));
        f->Grid1->edit(f->Grid1->currentIndex());
        QPointer<QWidget> editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editor.data()));
        // Home puts the cursor before "100", so "12" gives "12100". The cursor stayed at the start
        // while the line was refreshed.
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClicks(editor, QStringLiteral("12"));
        QCOMPARE(f->Cells(5, 1), QStringLiteral("12100"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Waits until the amounts are computed, so that the next part starts with no timer
        // running.
        QTRY_VERIFY(!f->Timer1->isActive());

        // A day number typed, then the grams cell opened (its text selected) while the amounts are
        // still to be computed; the user reads the amount off the paper before typing it.
        QApplication::setActiveWindow(f);
        f->Grid1->setFocus();
        f->Grid1->setCurrentIndex(f->Grid1Model->index(0, 2));
        // A day number typed in column 2 starts Timer1. Three tabs then move through columns 3 and
        // 4 to the grams in column 5.
        QTest::keyClick(f->Grid1, Qt::Key_2);
        QVERIFY(f->Timer1->isActive());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f->Grid1->currentIndex().column(), 5);
        // The timer fires while the grams editor is open with its text selected. "35" replacing
        // "100" proves the selection survived the refresh.
        QTRY_VERIFY_WITH_TIMEOUT(!f->Timer1->isActive(), 2000);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("35"));
        QCOMPARE(f->Cells(5, 1), QStringLiteral("35"));
        QCOMPARE(f->Cells(2, 1), QStringLiteral("2"));
    }

    void theUnitListOfALine()
    {
        Started s;
        TFormForskning *f = s.open();
        s.pick(QStringLiteral("Mjölk"));
        const QRect cell = f->Grid1->visualRect(f->Grid1Model->index(0, 6));
        // A right-click on the food cell (column 6) opens the unit list. Its first line is the
        // food's name, followed by the named units and the msk and tsk lines.
        QTest::mousePress(f->Grid1->viewport(), Qt::RightButton, {}, cell.center());
        QVERIFY(f->ListBoxVikter->isVisible());
        QStringList items;
        for (int i = 0; i < f->ListBoxVikter->count(); ++i)
            items << f->ListBoxVikter->item(i)->text();
        QCOMPARE(items, (QStringList{QStringLiteral("Mjölk"), QStringLiteral("port g/250"),
                                     QStringLiteral("dl  g/45"), QStringLiteral("7   g/msk"),
                                     QStringLiteral("2   g/tsk")}));
        // The right-click also moves the cursor to the grams cell.
        QCOMPARE(f->Grid1->currentIndex().column(), 5);
        saveScreenshot(*f, QStringLiteral("survey-unit-list"));
        QTest::mousePress(f->Grid1->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(!f->ListBoxVikter->isVisible());
    }

    void registerSaveStartAnewReadBackSummariseAndExport()
    {
        Started s;
        TFormForskning *f = s.open();
        QTemporaryDir dir;
        // Two subjects with two days each, two foods a day.
        int line = 0;
        // 2 subjects × 2 days × 2 meals make 8 lines, with 50, 100 … 400 g. recomputeLine is
        // called directly rather than waiting for the timer.
        for (const char *id : {"P1", "P2"})
            for (const char *day : {"1", "2"})
                for (const char *meal : {"frukost", "lunch"}) {
                    s.pick(QStringLiteral("Mjölk"));
                    ++line;
                    setCell(*f, 1, line, QString::fromLatin1(id));
                    setCell(*f, 2, line, QString::fromLatin1(day));
                    setCell(*f, 4, line, QString::fromLatin1(meal));
                    setCell(*f, 5, line, QStringLiteral("%1").arg(line * 50));
                    f->registration().recomputeLine(line);
                }
        setCell(*f, 9, 1, QStringLiteral("12.5")); // protein of line 1 as typed

        // Saving writes the used lines and the titles.
        Dialogs::clearScript();
        // The name is given without an extension, and the file is written as "studie.skv".
        Dialogs::queueFileName(dir.filePath(QStringLiteral("studie")));
        QVERIFY(f->SaveSurvey());
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("8 rader sparade."));
        const QStringList saved = *TextFile::readLines(dir.filePath(QStringLiteral("studie.skv")));
        // 9 lines: the title line plus the 8 used lines.
        QCOMPARE(saved.size(), 9);
        // The typed 12.5 is saved with a decimal comma, between semicolons.
        QVERIFY(saved[1].contains(QStringLiteral(";12,5;")));
        QVERIFY(!f->registration().dirty);

        // A new registration after a change asks first; No discards.
        setCell(*f, 3, 1, QStringLiteral("mån"));
        Dialogs::clearScript();
        // With No, nothing is saved. The next message about nutrients shows that the new
        // registration went ahead.
        Dialogs::queueAnswer(Dialogs::Answer::No);
        f->Ny1->trigger();
        QCOMPARE(
            Dialogs::shownMessages(),
            (QStringList{QStringLiteral("Vill du spara pågående registrering innan ny startas?"),
                         QStringLiteral(
                             "Bestäm vilka näringsämnen du vill räkna med, du kan inte ändra det sedan.")}));
        QCOMPARE(f->Cells(6, 1), QString());

        // Read back.
        Dialogs::clearScript();
        Dialogs::queueFileName(dir.filePath(QStringLiteral("studie.skv")));
        f->Hmta1->trigger();
        QCOMPARE(
            Dialogs::lastMessage(),
            QStringLiteral("Kolla att du räknar med samma näringsämnen som tidgare, annars blir det fel."));
        QCOMPARE(f->Cells(6, 8), QStringLiteral("Mjölk"));
        // Read back, the value keeps the comma it had in the file.
        QCOMPARE(f->Cells(9, 1), QStringLiteral("12,5"));
        QVERIFY(f->windowTitle().endsWith(QStringLiteral("studie.skv")));

        // The summary: meal lines, a day sum per day and the average of the day sums per subject.
        f->ButtonVisaResultat->click();
        TFormForsk2 *summary = f->summaryWindow();
        QVERIFY(summary && summary->isVisible());
        QCOMPARE(summary->windowTitle(), QStringLiteral("Sammanställning"));
        // Each subject has per day 2 meal lines + 1 day sum, over 2 days, + 1 average: 2 × (2 × 3
        // + 1) = 14 rows.
        QCOMPARE(int(summary->summary().size()), 2 * (2 * (2 + 1) + 1));
        // Summary row 3 is P1's first day sum. Row 6 is the second, row 7 P1's average, and row 8
        // begins P2.
        QCOMPARE(summary->Cells(2, 3), QStringLiteral("1"));
        QCOMPARE(summary->Cells(4, 3), QStringLiteral("Dagsumma"));
        QCOMPARE(summary->Cells(2, 7), QStringLiteral("Medelvärde"));
        const double day1 = summary->Cells(8, 3).toDouble();
        const double day2 = summary->Cells(8, 6).toDouble();
        QCOMPARE(summary->Cells(8, 7), QString::number((day1 + day2) / 2, 'f', 2));
        QCOMPARE(summary->Cells(1, 8), QStringLiteral("P2"));
        QCOMPARE(summary->Cells(8, 0), s.state.catalogue.DisplayName[15]);
        saveScreenshot(*summary, QStringLiteral("survey-summary"));

        // While it is shown, a change of the registration is summed at once.
        QCOMPARE(summary->Cells(4, 12), QStringLiteral("lunch"));
        QCOMPARE(summary->Cells(8, 12), QStringLiteral("1002.00")); // 400 g of 250.4 kJ per 100 g
        // Timer1Timer is called directly instead of waiting. 1000 g of 250.4 kJ per 100 g gives
        // 2504.00.
        setCell(*f, 5, 8, QStringLiteral("1000"));
        QVERIFY(f->Timer1->isActive());
        f->Timer1Timer();
        QCOMPARE(summary->Cells(8, 12), QStringLiteral("2504.00"));

        Dialogs::clearScript();
        Dialogs::queueFileName(dir.filePath(QStringLiteral("resultat")));
        QVERIFY(summary->ExportSummary());
        QCOMPARE(Dialogs::shownMessages().first(),
                 QStringLiteral(
                     "Använd INTE samma namn som kostundersökningen har, då finns risk för sammanblanding "
                     "av excel-filer, så kallade skv-filer."));
        // The export has the summary's 14 rows and no title line, unlike the saved survey.
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("14 rader sparade."));
        const QStringList exported = *TextFile::readLines(dir.filePath(QStringLiteral("resultat.skv")));
        QCOMPARE(exported.size(), 14);
        for (const QString &l : exported)
            QCOMPARE(l.count(u';'), 75);
        QVERIFY(exported[6].startsWith(QStringLiteral("P1;Medelvärde;;;;;;")));
    }

    void cancelKeepsTheRegistration()
    {
        Started s;
        TFormForskning *f = s.open();
        s.pick(QStringLiteral("Mjölk"));
        Dialogs::clearScript();
        Dialogs::queueAnswer(Dialogs::Answer::Cancel);
        // Cancel ends StartNew with false and leaves the lines alone.
        QVERIFY(!f->StartNew());
        QCOMPARE(f->Cells(6, 1), QStringLiteral("Mjölk"));
        // Yes with a save dialog that is cancelled keeps it as well.
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        QVERIFY(!f->StartNew());
        QCOMPARE(f->Cells(6, 1), QStringLiteral("Mjölk"));
        // Loading asks too, and Cancel keeps the lines.
        Dialogs::queueAnswer(Dialogs::Answer::Cancel);
        f->LoadSurvey();
        QCOMPARE(f->Cells(6, 1), QStringLiteral("Mjölk"));
    }

    void removingAndInsertingLinesInTheWindow()
    {
        Started s;
        TFormForskning *f = s.open();
        s.pick(QStringLiteral("Mjölk"));
        s.pick(QStringLiteral("Bröd"));
        f->Grid1->setCurrentIndex(f->Grid1Model->index(0, 6));
        f->ButtonSkjutIn->click();
        QCOMPARE(f->Cells(6, 1), QString());
        QCOMPARE(f->Cells(6, 2), QStringLiteral("Mjölk"));
        s.pick(QStringLiteral("Bröd")); // the first free line is the inserted one
        QCOMPARE(f->Cells(6, 1), QStringLiteral("Bröd"));
        f->Grid1->setCurrentIndex(f->Grid1Model->index(1, 6));
        f->ButtonTaBortRad->click();
        QCOMPARE(f->Cells(6, 2), QStringLiteral("Bröd"));
        QCOMPARE(f->Cells(6, 3), QString());
    }

    void theHelpTellsHowTheWindowWorks()
    {
        Started s;
        TFormForskning *f = s.open();
        QVERIFY(!f->Memo3->isVisible());
        // The help text and its close button are hidden until the help command is given.
        f->Hjlp1->trigger();
        QVERIFY(f->Memo3->isVisible() && f->ButtonStang->isVisible());
        const QString help = f->Memo3->toPlainText();
        QVERIFY(help.contains(QStringLiteral("första lediga rad")));
        QVERIFY(
            help.contains(QStringLiteral("Ett semikolon (;) som du skriver i en cell blir ett kommatecken")));
        saveScreenshot(*f, QStringLiteral("survey-help"));
        f->ButtonStang->click();
        QVERIFY(!f->Memo3->isVisible() && !f->ButtonStang->isVisible());
    }

    void moreThanSixtyNutrientsAreSaidWhenTheWindowOpens()
    {
        Started s;
        // Filling every flag selects 72 nutrients, more than the 60 the survey has room for.
        s.state.selection.Selected.fill(true);
        TFormForskning *f = s.open();
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral("Kostregistreringen har plats för 60 näringsämnen, och du har "
                                "valt 72. De 60 första räknas med."));
        // Sixty nutrient columns starting at 8 end at column 67.
        QCOMPARE(f->Cells(67, 0), s.state.catalogue.DisplayName[74]);
        QCOMPARE(f->Cells(68, 0), s.state.catalogue.DisplayName[15]);
        // Said once, not at every showing.
        Dialogs::clearScript();
        // The window is hidden and opened again. The warning stays unsaid on this second showing.
        f->hide();
        s.open();
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

private:
    // Held in an optional so that init and cleanup can make and drop it around each test.
    std::optional<WindowTestScope> scope;
};

// QTEST_MAIN makes the program's main. The moc include is needed because the Q_OBJECT class lives
// in this file.
QTEST_MAIN(TestSurveyWindow)
#include "tst_surveywindow.moc"
