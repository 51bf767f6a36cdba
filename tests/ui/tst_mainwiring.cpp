// The main window's features working together on the delivered food table.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "base/NumberText.h"
#include "base/TextFile.h"
#include "calc/ui/MealGridEditor.h"
#include "food/SearchListModel.h"
#include "food/ui/TFormVisaNv.h"
#include "norms/SettingsFile.h"
#include "norms/ui/TFormInst.h"
#include "norms/ui/TFormNorm.h"
#include "support/Screenshot.h"
#include "support/StartedMainWindow.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {
// Returns the index of the first list line whose twin line carries a food code. Lines without a
// code are skipped, and the result is -1 when there is none, including for an empty model.
int firstFoodLine(const SearchListModel &model)
{
    for (int i = 0; i < model.count(); ++i)
        if (!CodeFromTwinLine(model.twinAt(i)).isEmpty())
            return i;
    return -1;
}
} // namespace

class TestMainWiring : public QObject {
    Q_OBJECT
private slots:
    // Same per-test WindowTestScope lifecycle: made before each test and destroyed after it.
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void searchAddShowAndTypeOnTheDeliveredTable()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        // The window is made active because this test types into the edit and clicks in the list.
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Active));

        // Quick search: the list fills half a second after the first key.
        w.Edit1->clear();
        w.Edit1->setFocus();
        QTest::keyClicks(w.Edit1, QStringLiteral("mj"));
        // The list is filled only after a delay, so the check polls for up to 3000 ms. It is
        // case-insensitive because both sides are upper-cased.
        QTRY_VERIFY_WITH_TIMEOUT(firstFoodLine(*w.ListBoxLivsModel) >= 0 &&
                                     w.ListBoxLivsModel->visibleAt(firstFoodLine(*w.ListBoxLivsModel))
                                         .toUpper()
                                         .startsWith(QStringLiteral("MJ")),
                                 3000);
        const int line = firstFoodLine(*w.ListBoxLivsModel);
        const QString shown = w.ListBoxLivsModel->visibleAt(line);
        QVERIFY2(shown.toUpper().startsWith(QStringLiteral("MJ")), qPrintable(shown));

        // A double-click puts the food into the first free row with one portion.
        const QRect rect = w.ListBoxLivs->visualRect(w.ListBoxLivsModel->index(line, 0));
        // Setting the current index makes the line under the click the selected one.
        w.ListBoxLivs->setCurrentIndex(w.ListBoxLivsModel->index(line, 0));
        // An item view reports a double-click only after the press that precedes it.
        QTest::mouseClick(w.ListBoxLivs->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(w.ListBoxLivs->viewport(), Qt::LeftButton, {}, rect.center());
        // The food lands in row 1 of day 0, meal 0. Grams equal the portion, so the amount column
        // shows 1.0, written in the current locale (for example "1,0" where a comma is the decimal
        // sign).
        const MealRow &row = state.computation->row(0, 0, 1);
        QCOMPARE(row.name.toString(), shown);
        QVERIFY(row.grams > 0);
        QCOMPARE(row.grams, row.portionGrams);
        QCOMPARE(w.StringGridMaltid->Cells(0, 1), shown);
        QCOMPARE(w.StringGridMaltid->Cells(1, 1), QLocale().toString(1.0, 'f', 1));
        QVERIFY(state.files.ComputationChanged);
        // Adding the food also recalculates the results, so the meal's energy sum becomes
        // positive.
        QVERIFY(state.results->MealSums[0][0][Nutrient::index(Nutrient::EnergyKJ)] > 0);

        // The right-click menu's first command shows the food per 100 g.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, rect.center(),
                               w.ListBoxLivs->viewport()->mapToGlobal(rect.center()));
        // The context menu handler waits inside the menu. The command is therefore scheduled first
        // with a zero-delay timer, which fires once the event loop runs while the menu event is
        // being handled.
        QTimer::singleShot(0,
                           [&] { w.findChild<QAction *>(QStringLiteral("Visanringenper100g1"))->trigger(); });
        QApplication::sendEvent(w.ListBoxLivs->viewport(), &menu);
        // The food window is looked up again on every check because it may only be created when
        // the command runs.
        auto foodWindow = [&w] { return w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv")); };
        // Polls until the food window exists and is visible; its first list item must be the
        // clicked food's name.
        QTRY_VERIFY(foodWindow() && foodWindow()->isVisible());
        QCOMPARE(foodWindow()->ListBoxVisaNv->item(0)->text(), shown);
        saveScreenshot(w, QStringLiteral("mainwindow-milk"));

        // Enter on a text with ":" writes a text row below the food.
        w.Edit1->setFocus();
        // Return on a text containing ":" stores the text as the code of the next row, row 2, and
        // the grid shows it in the name column.
        w.Edit1->setText(QStringLiteral("Kl 8: frukost"));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        QCOMPARE(state.computation->row(0, 0, 2).code.toString(), QStringLiteral("Kl 8: frukost"));
        QCOMPARE(w.StringGridMaltid->Cells(0, 2), QStringLiteral("Kl 8: frukost"));
    }

    // With quick search off, a code typed as the delivered register keeps it adds that food.
    void aTypedNationalCodeAddsTheFood()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Exposed));
        // With quick search off, Return runs the name search at once instead of after the typing
        // delay.
        w.CheckBoxSnabbSok->setChecked(false);
        w.Edit1->setText(QStringLiteral("mjölk"));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        const int line = firstFoodLine(*w.ListBoxLivsModel);
        QVERIFY(line >= 0);
        const QString code = CodeFromTwinLine(w.ListBoxLivsModel->twinAt(line));
        // The code taken from the list must contain no underscore and be a number above 9.
        QVERIFY2(!code.contains(u'_') && code.toInt() > 9, qPrintable(code));

        w.Edit1->setFocus();
        w.Edit1->setText(code);
        // Typing that code and pressing Return adds the food with that code to row 1.
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        const MealRow &row = state.computation->row(0, 0, 1);
        QCOMPARE(row.code.toString(), code);
        QCOMPARE(w.StringGridMaltid->Cells(0, 1), row.name.toString());
        QVERIFY(state.files.ComputationChanged);
        // The last search text differs from the code, which shows the digits were not run as a
        // name search.
        QVERIFY(state.search.LastSearchText != code); // no name search for the digits
    }

    // A Danish dietitian's start: "Dansk mat" ticked by country.txt, the Swedish foods unticked,
    // a Danish food from the list into the meal, saved, and opened again with the same food.
    void aDanishFoodIsAddedSavedAndOpenedAgain()
    {
        TemporaryProgramFolder folder;
        // country.txt holding "D" makes start-up tick the Danish box.
        folder.writeText(QStringLiteral("country.txt"), {QStringLiteral("D")});
        ProgramState state;
        TForm1 w(state);
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Exposed));
        QVERIFY(w.CheckBoxDansk->isChecked());

        // The search text is set before the click. The list then shows Rugbrød, so unticking a
        // country box reruns the search with the edit's text.
        w.Edit1->setText(QStringLiteral("rugbrød"));
        QTest::mouseClick(w.CheckBoxSvensk, Qt::LeftButton);
        QVERIFY(!w.CheckBoxSvensk->isChecked());
        // Only the Danish groups are offered now.
        QVERIFY(w.ComboBoxSLVgrupp->count() > 1);
        // Every group after the header at index 0 must carry the " /Dk" suffix.
        for (int i = 1; i < w.ComboBoxSLVgrupp->count(); ++i)
            QVERIFY2(w.ComboBoxSLVgrupp->itemText(i).endsWith(QStringLiteral(" /Dk")),
                     qPrintable(w.ComboBoxSLVgrupp->itemText(i)));
        const int line = firstFoodLine(*w.ListBoxLivsModel);
        QVERIFY(line >= 0);
        const QString shown = w.ListBoxLivsModel->visibleAt(line);
        QVERIFY2(shown.startsWith(QStringLiteral("Rugbrød")) && shown.endsWith(QStringLiteral(" /Dk")),
                 qPrintable(shown));
        const QString code = CodeFromTwinLine(w.ListBoxLivsModel->twinAt(line));
        // The code of this food starts with "dk".
        QVERIFY(code.startsWith(QStringLiteral("dk")));
        w.ListBoxLivs->setCurrentIndex(w.ListBoxLivsModel->index(line, 0));
        // AddFood adds the list's current line to the first free row.
        w.MealGrid->AddFood();
        // The row is copied by value because the new computation below empties it. The copy keeps
        // the values the reopened row is compared against.
        const MealRow added = state.computation->row(0, 0, 1);
        QCOMPARE(added.name.toString(), shown);
        QCOMPARE(added.code.toString(), code);
        QVERIFY(added.grams > 0);
        QVERIFY(added.nutrients[Nutrient::index(Nutrient::EnergyKJ)] > 0);

        const QString file = folder.filePath(QStringLiteral("dansk.diet"));
        // The file name is given without an extension, and the saved file is expected with ".diet"
        // appended.
        Dialogs::queueFileName(folder.filePath(QStringLiteral("dansk")));
        w.SparaBerkning1->trigger();
        // The saved file must have a line equal to the food code.
        QVERIFY(TextFile::readLines(file)->contains(code));
        // A new computation empties row 1.
        w.Nyberkning1->trigger();
        QVERIFY(state.computation->row(0, 0, 1).isEmpty());
        Dialogs::queueFileName(file);
        // Opening the saved file must rebuild the row exactly, nutrients included.
        w.Hmtaberkning1->trigger();
        const MealRow &reopened = state.computation->row(0, 0, 1);
        QCOMPARE(reopened.code.toString(), code);
        QCOMPARE(reopened.name.toString(), shown);
        QCOMPARE(reopened.grams, added.grams);
        QCOMPARE(reopened.unitText.toString(), added.unitText.toString());
        QVERIFY(reopened.nutrients == added.nutrients);
        QCOMPARE(w.StringGridMaltid->Cells(0, 1), shown);
        saveScreenshot(w, QStringLiteral("mainwindow-danish"));
    }

    void favouritesFromTheListsMenu()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Exposed));
        // Fills the search list directly, without typing.
        w.FillSearchList(QStringLiteral("banan"));
        const int line = firstFoodLine(*w.ListBoxLivsModel);
        QVERIFY(line >= 0);
        const QString banana = w.ListBoxLivsModel->visibleAt(line);
        // The command reads the list line from SelectedListIndex and adds that line's shown text
        // to the favourites.
        state.search.SelectedListIndex = line;
        w.LggfavoritListan1->trigger();
        QCOMPARE(state.files.favourites.shown, QStringList{banana});

        // While other lists are shown the remove command is hidden; with the favourites it is there.
        emit w.PopupMenu1->aboutToShow();
        QVERIFY(!w.TabortfavoritListan1->isVisible());
        // The favourites button fills the list with the favourites, which here is only the banana.
        w.ButtonFavoriter->click();
        QCOMPARE(w.ListBoxLivsModel->visible(), QStringList{banana});
        emit w.PopupMenu1->aboutToShow();
        QVERIFY(w.TabortfavoritListan1->isVisible());
        // Index 0 is the banana, the only favourite, so removing it leaves both the favourites and
        // the list empty.
        state.search.SelectedListIndex = 0;
        w.TabortfavoritListan1->trigger();
        QVERIFY(state.files.favourites.shown.isEmpty());
        QCOMPARE(w.ListBoxLivsModel->count(), 0);
    }

    void choosingANormShowsItsIdealDistributionInTheSettings()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        auto *inst = w.findChild<TFormInst *>(QStringLiteral("TFormInst"));
        auto *norm = w.findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        // These marker values are picked so that both the refresh and the later overwrite are easy
        // to see.
        state.settings.IdealEnergyDistribution = {1, 2, 3, 4, 5, 6};
        inst->RefreshFromSettings();
        QCOMPARE(inst->StringGridIdeal->Cells(1, 1), QStringLiteral("1"));
        int row = -1;
        // Finds the norm grid row whose first column reads "3". If several rows match, the last
        // one wins.
        for (int r = 0; r < norm->DBGridNorm->rowCount(); ++r)
            if (norm->DBGridNorm->item(r, 0) && norm->DBGridNorm->item(r, 0)->text() == u"3")
                row = r;
        QVERIFY(row >= 0);
        // Choosing a norm overwrites the ideal distribution, so the first share is no longer the
        // marker 1.
        norm->ChooseStandardNorm(row);
        QVERIFY(state.settings.IdealEnergyDistribution[0] != 1.0f);
        // The grid shows what the settings hold, the shares whole and the fat kinds to a tenth.
        for (int i = 0; i < 6; ++i) {
            const QString cell = inst->StringGridIdeal->Cells(1, i + 1);
            QCOMPARE(TextToNumber(cell), state.settings.IdealEnergyDistribution[i]);
            // The first three cells hold whole numbers, and the last three hold at most one
            // decimal.
            QVERIFY2(i < 3 ? !cell.contains(u'.') : cell.section(u'.', 1).size() <= 1, qPrintable(cell));
        }
    }

    void theDefaultNormGivesRoundedIdealShares()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        auto *inst = w.findChild<TFormInst *>(QStringLiteral("TFormInst"));
        auto *norm = w.findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        int row = -1;
        for (int r = 0; r < norm->DBGridNorm->rowCount(); ++r)
            if (norm->DBGridNorm->item(r, 0) && norm->DBGridNorm->item(r, 0)->text() == u"18")
                row = r;
        QVERIFY(row >= 0);
        norm->ChooseStandardNorm(row);
        // Norm 18: protein 14.66 %, fat 31.78 %, carbohydrate with fibre 53.56 %.
        const QStringList expected{"15", "32", "54", "13.2", "7.9", "10.6"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(inst->StringGridIdeal->Cells(1, i + 1), expected[i]);
        // Applying the settings writes velmora.para into the program folder.
        inst->ButtonVerkstall->click();
        auto saved = SettingsFile::read(folder.filePath(QStringLiteral("velmora.para")));
        QVERIFY(saved.ok());
        // Entries 9 to 14 of the saved settings must be the six cells exactly as shown.
        QCOMPARE(saved->mid(9, 6), expected);
    }

private:
    std::optional<WindowTestScope> scope;
};

// Same entry point as the other window test: the application is created and the slots run, and the
// moc include serves this Q_OBJECT class.
QTEST_MAIN(TestMainWiring)
#include "tst_mainwiring.moc"
