// Recipes as a dietitian uses them: a recipe written in the cookbook, saved, found in the main
// search list and fetched divided and marked into a meal, printed for 8 portions to PDF; a
// delivered general recipe fetched the same way; the cookbook's closing, its lock on the main
// window, its empty row and its recipe listing.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/ui/MealGridEditor.h"
#include "food/FoodNameLists.h"
#include "food/SearchListModel.h"
#include "recipes/RecipeBrowse.h"
#include "recipes/RecipeRegister.h"
#include "recipes/ui/TFormKokbok.h"
#include "recipes/ui/TFormRecept.h"
#include "recipes/ui/TFormReceptTab.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <optional>
#include <tuple>

namespace {

// The first line of the shared search list whose visible text starts with `prefix` and that
// carries a code.
int lineStartingWith(const SearchListModel &model, const QString &prefix)
{
    // Scans from the top and stops at the first match, so when several lines share the prefix, the
    // earliest one that carries a code wins. The match ignores case, so "Havregryn" and
    // "havregryn" both count.
    for (int i = 0; i < model.count(); ++i)
        if (model.visibleAt(i).startsWith(prefix, Qt::CaseInsensitive) &&
            !CodeFromTwinLine(model.twinAt(i)).isEmpty())
            return i;
    // No line matched. Every caller checks for a negative result before it indexes the model.
    return -1;
}

// A started main window for one test function, built in the constructor and torn down with the
// object.
struct Started {
    // Declared first, so it is constructed before the state and the window. Members are destroyed
    // in reverse order, so it is removed only after both are gone.
    TemporaryProgramFolder folder;
    ProgramState state;
    std::unique_ptr<TForm1> w;
    Started()
    {
        // The window takes the state by reference, so the state must outlive it, which the member
        // order ensures.
        w = std::make_unique<TForm1>(state);
        const Status s = w->FormCreate(folder.path());
        // A failed start ends the whole run through qFatal, not just the current test, since
        // nothing after it could work.
        if (!s)
            qFatal("start failed: %s", qPrintable(s.message));
    }
    TFormKokbok *openCookbook()
    {
        // Opens the cookbook as a user would, through its menu action; a missing action would be
        // dereferenced as null here.
        w->findChild<QAction *>(QStringLiteral("Kokbok1"))->trigger();
        // Returns null if the action made no TFormKokbok. The search is recursive, while the first
        // test separately checks that the main window is the direct parent.
        return w->findChild<TFormKokbok *>(QStringLiteral("TFormKokbok"));
    }
};

} // namespace

class TestCookbook : public QObject {
    Q_OBJECT
private slots:
    // Every test function, and each data row of a data-driven one, gets a fresh WindowTestScope.
    // It is dropped in cleanup, after the test's local Started has already been destroyed.
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void aRecipeWrittenInTheCookbookIsFetchedDividedIntoAMeal()
    {
        Started s;
        ProgramState &state = s.state;
        TFormKokbok *book = s.openCookbook();
        // Checks the parent as well, which openCookbook's lookup does not require.
        QVERIFY(book && book->isVisible() && book->parent() == s.w.get());
        QVERIFY(state.recipes.CookbookActive);
        QVERIFY(!s.w->centralWidget()->isEnabled()); // the main window is locked

        // Search in the cookbook: the main window's search fills the one list both show.
        book->Edit1->setText(QStringLiteral("havregryn"));
        // Runs the search timer's handler at once instead of waiting for the timer to fire.
        book->Timer1Timer();
        auto *model = qobject_cast<SearchListModel *>(book->ListBoxLivs->model());
        // Comparing the pointers proves the model is shared, so lineStartingWith can be given
        // either window's model.
        QVERIFY(model && model == s.w->ListBoxLivsModel);
        const int oats = lineStartingWith(*model, QStringLiteral("havregryn"));
        QVERIFY(oats >= 0);
        book->ListBoxLivs->setCurrentIndex(model->index(oats));
        // AddFood takes the selected line of the list and fills the first meal row, index 1, with
        // that food.
        book->Grid->AddFood();
        // Held as a reference, so the grams check after CommitMealCell reads the row as it is
        // then.
        const MealRow &first = state.computation->currentMeal()[1];
        QVERIFY(!first.isEmpty());
        // Adding a food sets the changed flag; this is the flag that makes closing ask about
        // saving, as closingWithUnsavedChangesAsks shows.
        QVERIFY(state.recipes.CookbookRecipeChanged);
        // Writes 400 into the grams cell, column 3 of row 1, as if it had been typed there.
        book->Grid->CommitMealCell(1, 3, QStringLiteral("400"), true);
        QCOMPARE(first.grams, 400.0f);
        // Both grids show the same row.
        QCOMPARE(book->StringGridMaltid->Cells(3, 1), QStringLiteral("400"));
        QCOMPARE(s.w->StringGridMaltid->Cells(3, 1), QStringLiteral("400"));
        // Text ending in a colon, typed into the search field and confirmed with Return, goes into
        // the meal as a name-only row, here row 2 below the food.
        book->Edit1->setText(QStringLiteral("Koka:"));
        QTest::keyClick(book->Edit1, Qt::Key_Return);
        QCOMPARE(state.computation->currentMeal()[2].name.toString(), QStringLiteral("Koka:"));

        book->EditRubrik->setText(QStringLiteral("Testgröt"));
        book->EditPort->setText(QStringLiteral("4"));
        // 400 g in total over 4 portions gives 100 g per portion; the label follows the portions
        // field as soon as it changes.
        QCOMPARE(book->LabelGramTot->text(), QStringLiteral("Gram tot/per port: 400 / 100"));
        book->MemoIngred->setPlainText(QStringLiteral("Koka upp."));
        // Shows the nutrient grid; ButtonArbetsgangClick switches back to the method view before
        // the second screenshot.
        book->ButtonNaringClick();
        QVERIFY(book->StringGrid1->isVisibleTo(book));
        saveScreenshot(*book, QStringLiteral("cookbook_nutrients"));
        book->ButtonArbetsgangClick();
        saveScreenshot(*book, QStringLiteral("cookbook"));
        // Saving returns success and clears the changed flag, so the close below goes through
        // without a question.
        QVERIFY(book->ButtonSparaClick());
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Testgröt upplagt i egna receptregistret"));
        QVERIFY(!state.recipes.CookbookRecipeChanged);
        // The own register now holds exactly this one recipe, shown as one row of the cookbook's
        // table.
        QCOMPARE(book->Table->rowCount(), 1);

        // Closing without changes: an empty Computation and the main window free again.
        QVERIFY(book->close());
        QVERIFY(!state.recipes.CookbookActive);
        QVERIFY(s.w->centralWidget()->isEnabled());
        QVERIFY(state.computation->currentMeal()[1].isEmpty());

        // The recipe in the main search list, fetched divided and marked.
        emit s.w->shell->searchRequested(QStringLiteral("Testgröt"));
        // The saved recipe is found under its title in the main window's list, so the save reached
        // the search lists.
        const int line = lineStartingWith(*s.w->ListBoxLivsModel, QStringLiteral("Testgröt"));
        QVERIFY(line >= 0);
        s.w->ListBoxLivs->setCurrentIndex(s.w->ListBoxLivsModel->index(line));
        // The answers are used in the order they are queued: the first goes to the division
        // question, the second to the marking question.
        Dialogs::queueAnswer(Dialogs::Answer::Yes); // divide to one portion
        Dialogs::queueAnswer(Dialogs::Answer::Yes); // mark beginning and end
        // The fetch starts at row 1, which closing the cookbook left empty.
        s.w->MealGrid->AddFood();
        const MealRows &rows = state.computation->currentMeal();
        // With marking chosen, the recipe comes in as a heading row (its title and a colon), the
        // divided food, the method row "Koka:" and the end row "---:".
        QCOMPARE(rows[1].name.toString(), QStringLiteral("Testgröt:"));
        // 400 g divided from 4 portions down to one gives 100 g.
        QCOMPARE(rows[2].grams, 100.0f);
        QCOMPARE(rows[3].name.toString(), QStringLiteral("Koka:"));
        QCOMPARE(rows[4].name.toString(), QStringLiteral("---:"));
        QVERIFY(rows[5].isEmpty());
        // The fetch marks the Computation as changed, so it will ask to be saved.
        QVERIFY(state.files.ComputationChanged);
        saveScreenshot(*s.w, QStringLiteral("cookbook_fetched_in_main"));

        // The marking question only once a run: the next fetch asks only the division.
        Dialogs::clearScript();
        // This single No goes to the division question, so the food keeps all 400 g.
        Dialogs::queueAnswer(Dialogs::Answer::No);
        s.w->MealGrid->AddFood();
        // Only one question is shown, yet the end row is still added, so the earlier Yes to
        // marking holds for the rest of the run.
        QCOMPARE(Dialogs::shownMessages().size(), 1);
        // The second fetch starts right after the first one's end row at row 4: row 6 is its
        // undivided food and row 8 its end row.
        QCOMPARE(rows[6].grams, 400.0f);
        QCOMPARE(rows[8].name.toString(), QStringLiteral("---:"));
    }

    void aRecipeIsPrintedForEightPortionsToPdf()
    {
        Started s;
        ProgramState &state = s.state;
        TFormKokbok *book = s.openCookbook();
        book->Edit1->setText(QStringLiteral("mjölk"));
        // As in the first test, the search handler runs at once rather than through its timer.
        book->Timer1Timer();
        const int milk = lineStartingWith(*s.w->ListBoxLivsModel, QStringLiteral("mjölk"));
        QVERIFY(milk >= 0);
        // The index comes from the main window's model, which is also the model of the cookbook's
        // list.
        book->ListBoxLivs->setCurrentIndex(s.w->ListBoxLivsModel->index(milk));
        book->Grid->AddFood();
        // 600 g over 4 portions; printing then asks for a portion count of its own.
        book->Grid->CommitMealCell(1, 3, QStringLiteral("600"), true);
        book->EditRubrik->setText(QStringLiteral("Mjölkdryck"));
        book->EditPort->setText(QStringLiteral("4"));
        book->MemoIngred->setPlainText(QStringLiteral("Häll upp.\nServera kall."));
        // The PDF path is handed to the file dialog through the queued file name below.
        const QString pdf = s.folder.filePath(QStringLiteral("Receptutskrift.pdf"));
        // Printing first shows a choice of device in RadioGroup1 and goes no further until an
        // entry is picked.
        book->ButtonSkrivClick();
        QVERIFY(book->RadioGroup1->isVisible());
        // Both answers are queued before the click, which asks for the number of portions and for
        // the file name.
        Dialogs::queueInput(QStringLiteral("8"));
        Dialogs::queueFileName(pdf);
        // Picking an entry hides the device choice and prints at once, using the queued answers.
        book->RadioGroup1Click(1); // "PDF"
        QVERIFY(!book->RadioGroup1->isVisible());
        QCOMPARE(state.recipes.PrintDevice, RecipePrintDevice::PdfFile);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF begins with the bytes "%PDF-", so reading five bytes shows that a real PDF was
        // written, not just an empty file.
        QVERIFY(file.read(5) == "%PDF-");
        // The copy is made only when the screenshot folder variable is set; the test's result
        // never depends on it.
        if (const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOTS"); !dir.isEmpty())
            QFile::copy(pdf, dir + QStringLiteral("/recipe_8_portions.pdf"));
        // The portion count typed for printing is kept as text in the recipe state.
        QCOMPARE(state.recipes.LastPrintPortions, QStringLiteral("8"));
    }

    void aDeliveredGeneralRecipeIsFetchedFromItsBrowser()
    {
        Started s;
        ProgramState &state = s.state;
        // The general recipe list must already hold at least 25 entries after start, without any
        // recipe saved by this test.
        QVERIFY(state.search.lists.generalRecipes.entries.size() >= 25);
        s.w->findChild<QAction *>(QStringLiteral("Receptregister2"))->trigger();
        auto *browser = s.w->findChild<TFormReceptTab2 *>(QStringLiteral("TFormReceptTab2"));
        QVERIFY(browser && browser->isVisible());
        QVERIFY(browser->Table->rowCount() >= 25);
        // The loop does not break, so if several rows were titled Köttbullar, the last of them
        // would be used.
        int row = -1;
        for (int r = 0; r < browser->Table->rowCount(); ++r)
            if (browser->Table->titleAt(r) == u"Köttbullar")
                row = r;
        QVERIFY(row >= 0);
        browser->DBGrid1->setCurrentIndex(browser->Table->index(row, 0));
        browser->ShowRecipeOfRow(row);
        // The shown ingredients give each amount with the unit g followed by spaces, which is the
        // layout this check looks for.
        QVERIFY(browser->MemoIngredienser->toPlainText().contains(QStringLiteral("g    ")));
        saveScreenshot(*browser, QStringLiteral("recipes_general"));
        Dialogs::queueAnswer(Dialogs::Answer::No); // keep 4 portions whole
        Dialogs::queueAnswer(Dialogs::Answer::No); // no marker rows
        // With both answers No there is no heading and no division, so row 1 is already a food,
        // holding 500 g.
        browser->ButtonKopieraClick();
        const MealRows &rows = state.computation->currentMeal();
        int filled = 0;
        // Counts the filled rows 1 to 199 of the meal; seven are expected from this recipe, with
        // no marker rows among them.
        for (int r = 1; r <= 199; ++r)
            filled += rows[r].isEmpty() ? 0 : 1;
        QCOMPARE(filled, 7);
        QCOMPARE(rows[1].grams, 500.0f);
        // The recipe's source is recorded as "allm".
        QCOMPARE(state.recipes.RecipeSource, QStringLiteral("allm"));
    }

    // The search list shows 80 characters of a title, and the code is read from the last "{…}"
    // of its line: titles sharing their start, or holding braces, still fetch what they show.
    void eachSearchLineFetchesTheRecipeItShows()
    {
        Started s;
        ProgramState &state = s.state;
        // "Lång rubrik " has 12 characters, so with 70 x's the first 82 characters are equal. The
        // 80 characters shown in the list therefore cannot tell ETT from TVÅ.
        const QString start = QStringLiteral("Lång rubrik ") + QString(70, u'x');
        const QList<std::pair<QString, int>> recipes{{start + QStringLiteral("ETT"), 200},
                                                     {start + QStringLiteral("TVÅ"), 300},
                                                     {QStringLiteral("Gröt {vegan}"), 400}};
        for (const auto &[title, grams] : recipes) {
            Recipe recipe;
            recipe.title = title;
            // Each recipe's grams are put into its ingredient text, so the grams fetched later
            // show which recipe arrived.
            recipe.ingredients = QStringLiteral("2499!%1/1@g;0!0/0@port;").arg(grams);
            // With one portion each, the grams expected below are the saved ones, unchanged.
            recipe.portions = 1;
            QVERIFY(RecipeTable::Save(*state.registers, RecipeRegister::Own, recipe, false, true).ok);
        }
        // The recipe lists are read again after saving, so the searches below find the new
        // recipes.
        QVERIFY(LoadRecipeLists(*state.registers, state.search.lists).ok);
        // A single answer serves all three fetches; as the first test shows, the marking question
        // comes only once a run.
        Dialogs::queueAnswer(Dialogs::Answer::No); // no marks
        const MealRows &rows = state.computation->currentMeal();
        int row = 1;
        // Each step gives the search text, which own-recipe line to take and the grams expected.
        // TVÅ (300 g) is taken as the second line and ETT (200 g) as the first, so lines that look
        // the same on screen must still fetch different recipes.
        for (const auto &[search, nth, grams] : {std::tuple{QStringLiteral("lång rubrik"), 1, 300.0f},
                                                 std::tuple{QStringLiteral("lång rubrik"), 0, 200.0f},
                                                 std::tuple{QStringLiteral("vegan"), 0, 400.0f}}) {
            emit s.w->shell->searchRequested(search);
            const SearchListModel &model = *s.w->ListBoxLivsModel;
            QList<int> lines;
            // Lines whose code has another prefix are skipped, so only own recipes are counted.
            for (int i = 0; i < model.count(); ++i)
                if (CodeFromTwinLine(model.twinAt(i)).startsWith(QStringView(OwnRecipeCodePrefix)))
                    lines << i;
            // Guards the index used on the next line.
            QVERIFY(lines.size() > nth);
            s.w->ListBoxLivs->setCurrentIndex(model.index(lines[nth]));
            s.w->MealGrid->AddFood();
            // With no marks added, each fetch fills the next row, starting at 1.
            QCOMPARE(rows[row].grams, grams);
            ++row;
        }
        // No message shown during the fetches may contain "finns ej"; if one does, the joined
        // messages are printed.
        QVERIFY2(!Dialogs::shownMessages().join(u'\n').contains(QStringLiteral("finns ej")),
                 qPrintable(Dialogs::shownMessages().join(u'\n')));
    }

    // A recipe copied from a browser into the open cookbook brings its title, portions and
    // method with its ingredients: saving then stores it under its own title, never the
    // ingredients of one recipe under the title of the one shown before.
    void aRecipeCopiedIntoTheCookbookBringsItsFields()
    {
        Started s;
        ProgramState &state = s.state;
        Recipe pancakes;
        pancakes.title = QStringLiteral("Pannkakor test");
        pancakes.ingredients = QStringLiteral("2499!600/1@g;0!0/0@port;");
        pancakes.portions = 4;
        pancakes.method = QStringLiteral("Vispa och stek.");
        QVERIFY(RecipeTable::Save(*state.registers, RecipeRegister::Own, pancakes, false, true).ok);
        QVERIFY(LoadRecipeLists(*state.registers, state.search.lists).ok);
        TFormKokbok *book = s.openCookbook();
        // The grids are refreshed before loading; LoadRecipe returns whether the title was found.
        book->RefreshRecipeGrids();
        QVERIFY(book->LoadRecipe(QStringLiteral("Pannkakor test")));
        // The cookbook now shows the pancakes, so the copy below must replace a recipe that is
        // already on screen.
        QCOMPARE(book->EditRubrik->text(), QStringLiteral("Pannkakor test"));

        s.w->findChild<QAction *>(QStringLiteral("Receptregister2"))->trigger();
        auto *browser = s.w->findChild<TFormReceptTab2 *>(QStringLiteral("TFormReceptTab2"));
        int row = -1;
        for (int r = 0; r < browser->Table->rowCount(); ++r)
            if (browser->Table->titleAt(r) == u"Köttbullar")
                row = r;
        QVERIFY(row >= 0);
        browser->DBGrid1->setCurrentIndex(browser->Table->index(row, 0));
        // With the cookbook open, the browser's copy goes into the cookbook and must replace its
        // title, portions and method together.
        browser->ButtonKopieraClick();
        QCOMPARE(book->EditRubrik->text(), QStringLiteral("Köttbullar"));
        QCOMPARE(book->EditPort->text(), QStringLiteral("4"));
        // Only a change is checked: the method is no longer the pancakes' one, so it was replaced
        // along with the rest.
        QVERIFY(book->MemoIngred->toPlainText() != pancakes.method);
    }

    void aSixPortionRecipeLoadsUndividedInTheCookbookAndReplacesTheComputation()
    {
        Started s;
        ProgramState &state = s.state;
        Recipe recipe;
        recipe.title = QStringLiteral("Sex portioner");
        recipe.ingredients = QStringLiteral("2499!600/1@g;0!0/0@port;"); // a national food
        recipe.portions = 6;
        QVERIFY(RecipeTable::Save(*state.registers, RecipeRegister::Own, recipe, false, true).ok);
        QVERIFY(LoadRecipeLists(*state.registers, state.search.lists).ok);
        TFormKokbok *book = s.openCookbook();
        // Something in another day, which the cookbook's load replaces.
        state.computation->Rows[3][2][5].code.assign(QStringLiteral("x:"));
        book->RefreshRecipeGrids();
        QVERIFY(book->LoadRecipe(QStringLiteral("Sex portioner")));
        // No question is shown at all, so the recipe comes in with its 600 g whole.
        QVERIFY(Dialogs::shownMessages().isEmpty()); // no division or marking question
        QCOMPARE(state.computation->currentMeal()[1].grams, 600.0f);
        QVERIFY(state.computation->Rows[3][2][5].isEmpty());
        QCOMPARE(book->EditPort->text(), QStringLiteral("6"));
        // 600 g over 6 portions gives 100 g per portion.
        QCOMPARE(book->LabelGramTot->text(), QStringLiteral("Gram tot/per port: 600 / 100"));
        // Clearing the portions field switches the label to a total only and sets the weight per
        // portion to "-".
        book->EditPort->setText(QString());
        QCOMPARE(book->LabelGramTot->text(), QStringLiteral("Gram totalt: 600"));
        QCOMPARE(state.recipes.WeightPerPortion, QStringLiteral("-"));
    }

    void closingWithUnsavedChangesAsks_data()
    {
        // Each row gives the answer to the save question and whether the close is then expected to
        // succeed.
        QTest::addColumn<Dialogs::Answer>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Yes keeps the cookbook open") << Dialogs::Answer::Yes << false;
        QTest::newRow("Cancel keeps it open") << Dialogs::Answer::Cancel << false;
        QTest::newRow("No discards the recipe") << Dialogs::Answer::No << true;
    }
    void closingWithUnsavedChangesAsks()
    {
        QFETCH(Dialogs::Answer, answer);
        QFETCH(bool, closed);
        Started s;
        TFormKokbok *book = s.openCookbook();
        // A name-only row typed into the meal changes the recipe, so closing must ask first.
        book->Edit1->setText(QStringLiteral("Vispa:"));
        QTest::keyClick(book->Edit1, Qt::Key_Return);
        QVERIFY(s.state.recipes.CookbookRecipeChanged);
        Dialogs::queueAnswer(answer);
        // close returns whether the window actually closed.
        QCOMPARE(book->close(), closed);
        // No title was typed, and the expected question ends right after its space.
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Spara receptet "));
        QCOMPARE(book->isVisible(), !closed);
        // Only a real close empties the Computation and frees the main window; a cookbook that
        // stays open keeps the typed row and the lock.
        QCOMPARE(s.state.computation->currentMeal()[1].isEmpty(), closed);
        QCOMPARE(s.w->centralWidget()->isEnabled(), closed);
    }

    void anEmptyRowGoesInAtTheCurrentRow()
    {
        Started s;
        TFormKokbok *book = s.openCookbook();
        for (const char *text : {"Ett:", "Två:"}) {
            book->Edit1->setText(QString::fromUtf8(text));
            QTest::keyClick(book->Edit1, Qt::Key_Return);
        }
        // CurrentRow is set directly to row 1, where "Ett:" stands, so the empty row goes in above
        // it.
        s.state.computation->CurrentRow = 1;
        book->ButtonTomRadClick();
        const MealRows &rows = s.state.computation->currentMeal();
        // The rows below move down by one, "Ett:" from 1 to 2 and "Två:" from 2 to 3, and column 0
        // of the cookbook's grid shows the same.
        QVERIFY(rows[1].isEmpty());
        QCOMPARE(rows[2].name.toString(), QStringLiteral("Ett:"));
        QCOMPARE(rows[3].name.toString(), QStringLiteral("Två:"));
        QCOMPARE(book->StringGridMaltid->Cells(0, 2), QStringLiteral("Ett:"));
    }

    // The recipe list's headings speak the language the cookbook opens in, also after the list is
    // read again in another order.
    void theRecipeListsHeadingsFollowTheLanguage()
    {
        Started s;
        // The language is set before the cookbook opens, so the headings must be Norwegian from
        // the start.
        s.state.texts.apply(Language::Norwegian);
        TFormKokbok *book = s.openCookbook();
        QVERIFY(book);
        QAbstractItemModel *list = book->DBISAMDBGridRecept->model();
        auto headings = [list] {
            return QStringList{list->headerData(0, Qt::Horizontal).toString(),
                               list->headerData(1, Qt::Horizontal).toString(),
                               list->headerData(2, Qt::Horizontal).toString()};
        };
        const QStringList norwegian{QStringLiteral("Overskrift"), QStringLiteral("Gruppe1"),
                                    QStringLiteral("Gruppe2")};
        QCOMPARE(headings(), norwegian);
        // Clicking the second heading reorders the list, and the headings must survive the list
        // being read again.
        emit book->DBISAMDBGridRecept->horizontalHeader()->sectionClicked(1);
        QCOMPARE(headings(), norwegian);
        // Switching the language while the cookbook is open changes the headings at once.
        s.state.texts.apply(Language::English);
        QCOMPARE(headings(),
                 QStringList({QStringLiteral("Title"), QStringLiteral("Group1"), QStringLiteral("Group2")}));
    }

    void theBigRecipeTableShowsWholeTitles()
    {
        Started s;
        Recipe recipe;
        recipe.title = QStringLiteral("Havregrynsgröt på mjölk, tesked honung och färska blåbär");
        recipe.group1 = QStringLiteral("Gröt");
        recipe.ingredients = QStringLiteral("0!0/0@port;");
        QVERIFY(RecipeTable::Save(*s.state.registers, RecipeRegister::Own, recipe, false, true).ok);
        TFormKokbok *book = s.openCookbook();
        // ButtonStor opens the big recipe table somewhere under the main window.
        book->findChild<QPushButton *>(QStringLiteral("ButtonStor"))->click();
        auto *big = s.w->findChild<QWidget *>(QStringLiteral("TFormReceptTabStor"));
        QVERIFY(big && big->isVisible());
        auto *grid = big->findChild<QTableView *>(QStringLiteral("DBGrid1"));
        // Lets pending events run so the column widths are settled before they are measured.
        QApplication::processEvents();
        // The title column is the wide one, wide enough for the title on one line.
        const int titleWidth = grid->fontMetrics().horizontalAdvance(recipe.title);
        QVERIFY2(grid->columnWidth(0) >= titleWidth,
                 qPrintable(QStringLiteral("%1 < %2").arg(grid->columnWidth(0)).arg(titleWidth)));
        QVERIFY(grid->columnWidth(0) > grid->columnWidth(1) && grid->columnWidth(0) > grid->columnWidth(2));
        saveScreenshot(*big, QStringLiteral("cookbook_big_table"));
    }

    void theRecipeListingCutsLongTitles()
    {
        Started s;
        Recipe recipe;
        // A 60-character title, longer than the listing's title column.
        recipe.title = QString(60, u'R');
        recipe.group1 = QStringLiteral("Soppor och grytor");
        recipe.ingredients = QStringLiteral("0!0/0@port;");
        QVERIFY(RecipeTable::Save(*s.state.registers, RecipeRegister::Own, recipe, false, true).ok);
        TFormKokbok *book = s.openCookbook();
        // Writes the listing of the recipes and returns success; the message starts with the
        // number of recipes written.
        QVERIFY(book->ButtonSkrivRegisterClick());
        QVERIFY2(Dialogs::lastMessage().startsWith(QStringLiteral("1 recept utskrivna")),
                 qPrintable(Dialogs::lastMessage()));
        // The message names the file as it is written, in its folder.
        QVERIFY2(Dialogs::lastMessage().contains(
                     QDir::toNativeSeparators(s.folder.filePath(QStringLiteral("receptutskrift.txt")))),
                 qPrintable(Dialogs::lastMessage()));
        QFile file(s.folder.filePath(QStringLiteral("receptutskrift.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting on '\n' leaves each line's trailing '\r', so the expected line below keeps it.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines[0].startsWith("Recept    "));
        // The title is cut to its first 50 characters and the group to "Soppor och", its first 10,
        // each followed by fixed padding of spaces.
        QCOMPARE(lines[2], QByteArray(50, 'R') + "   Soppor och   " + QByteArray(10, ' ') + "\r");
    }

    void theMainWindowCanBeFreedForTheRun()
    {
        Started s;
        TFormKokbok *book = s.openCookbook();
        // The Yes answers the question that ButtonPilClick asks, freeing the main window.
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        book->ButtonPilClick();
        QVERIFY(s.w->centralWidget()->isEnabled());
        // The choice is kept in LockMainWindow, so it lasts beyond this cookbook.
        QVERIFY(!s.state.recipes.LockMainWindow);
        QVERIFY(book->close());
        // Opened again, the cookbook no longer locks the main window.
        s.openCookbook();
        QVERIFY(s.w->centralWidget()->isEnabled());
    }

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestCookbook)
#include "tst_cookbook.moc"
