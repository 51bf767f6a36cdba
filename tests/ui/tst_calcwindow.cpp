/*
 * Drives the main calculation window through simulated clicks, key presses and drag events and
 * checks the meal grid, the chart widgets, the result views and the settings window against
 * hand-computed numbers. Each test slot builds a fresh Fixture, which wires a FakeFoodLookup into
 * a ProgramState, creates TForm1 over a temporary program folder and fills the search list with
 * three foods. Most checks read the grid back through Cells or the meal rows through
 * state.computation. Dialog messages are read back with Dialogs::lastMessage, and answers are
 * queued before the click that raises them. The default locale is Swedish, so the expected texts
 * use a decimal comma.
 */
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "app/ui/TFormTips.h"
#include "calc/RowEditing.h"
#include "calc/ui/BarChartView.h"
#include "calc/ui/MealGridEditor.h"
#include "calc/ui/ResultViews.h"
#include "food/SearchListModel.h"
#include "norms/SettingsFile.h"
#include "norms/ui/TFormInst.h"
#include "support/FakeFoodLookup.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QValueAxis>
#include <optional>

namespace {

// A started main window with a few foods in the search list and the registers.
struct Fixture {
    // Declared first so that it is destroyed last, after the window that works inside its folder.
    TemporaryProgramFolder folder;
    ProgramState state;
    FakeFoodLookup foods;
    // Destroyed before foods and state because members are destroyed in reverse order, so the
    // window never outlives the lookup and state it refers to.
    std::unique_ptr<TForm1> w;

    Fixture()
    {
        // Must be set before FormCreate, which the window runs against state.foods.
        state.foods = &foods;
        // Portion 120 g with 8 g protein per 100 g; later tests derive their numbers from these
        // values.
        foods.add(FoodRegister::Brasol100,
                  makeFood(QStringLiteral("1_1"), QStringLiteral("Bröd"), 8, 3, 45, 120));
        foods.add(FoodRegister::Brasol100,
                  makeFood(QStringLiteral("2_2"), QStringLiteral("Ost"), 25, 28, 0, 0.3f));
        foods.add(FoodRegister::Brasol100,
                  makeFood(QStringLiteral("3_3"), QStringLiteral("Smör"), 0.5f, 80, 0, 10));
        w = std::make_unique<TForm1>(state);
        // FormCreate reads and writes in the temporary folder; a failed start aborts the run
        // through qFatal, since no later check would mean anything.
        const Status s = w->FormCreate(folder.path());
        if (!s.ok)
            qFatal("%s", qPrintable(s.message));
        // Cleared only after FormCreate, so that start-up code sees the flag set while it runs.
        state.app.StartingUp = false;
        // Round numbers instead of the default norm and selection that start-up installs.
        state.norm.values.fill(100.0f);
        state.norm.values[Nutrient::index(Nutrient::EnergyKcal)] = 2000;
        // With every nutrient selected, the bar chart pages over all nutrients.
        state.selection.Selected.fill(true);
        w->ListBoxLivsModel->setLines(
            {QStringLiteral("Bröd"), QStringLiteral("Ost"), QStringLiteral("Smör")},
            {MakeTwinLine(QStringLiteral("Bröd"), QStringLiteral("1_1"), "1", "port"),
             MakeTwinLine(QStringLiteral("Ost"), QStringLiteral("2_2"), "1", "port"),
             MakeTwinLine(QStringLiteral("Smör"), QStringLiteral("3_3"), "1", "port")});
        w->resize(1300, 800);
        w->show();
        // A hidden window would give the mouse helpers empty visual rects; an unexposed window
        // only warns, so the test still runs.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("main window not exposed");
    }
    // Only moves the current index of the search list, without any click, for calls such as
    // AddFood that act on the current line.
    void choose(int line) { w->ListBoxLivs->setCurrentIndex(w->ListBoxLivsModel->index(line)); }
    // Double-click on a line of the search list.
    void doubleClick(int line)
    {
        choose(line);
        const QRect r = w->ListBoxLivs->visualRect(w->ListBoxLivsModel->index(line));
        // A plain click comes before the double-click so the view gets the same press-release
        // sequence a real double-click produces.
        QTest::mouseClick(w->ListBoxLivs->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(w->ListBoxLivs->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Reads the grid in meal-row numbering: row 1 is the first food and row 0 is not a food row.
    QString cell(int c, int r) const { return w->StringGridMaltid->Cells(c, r); }
    // Clicks a cell of the meal grid and types the text with Enter, as a user does.
    void type(int row, int column, const QString &text, Qt::Key commitKey = Qt::Key_Return)
    {
        StringGrid *g = w->StringGridMaltid;
        // StringGrid::tableRow turns the meal row into the row of the underlying view, which is
        // what visualRect needs.
        const QRect rect = g->visualRect(g->model()->index(StringGrid::tableRow(row), column));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rect.center());
        for (QChar ch : text) {
            // The focus widget is looked up again for each character because the first key can
            // open an in-cell editor that takes the focus away from the grid.
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : g;
            QTest::keyClicks(target, QString(ch));
        }
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : g;
        // Enter is the default; an arrow key as commitKey commits and moves as well.
        QTest::keyClick(target, commitKey);
    }
    // Meal rows of the current day and meal, indexed like cell(); row 199 is used in a test, so at
    // least 200 rows exist.
    MealRow &row(int r) { return state.computation->currentMeal()[r]; }
    QPushButton *button(const char *name) const
    {
        return w->findChild<QPushButton *>(QString::fromLatin1(name));
    }
};

} // namespace

// Each slot checks one behaviour of the window; init and cleanup give every slot its own
// WindowTestScope.
class TestCalcWindow : public QObject {
    Q_OBJECT
private slots:
    // Sets the Swedish locale once for the run, so numbers such as "1,0" and "2,5" are parsed and
    // shown with a comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    // Double-clicking bread adds one 120 g portion; the title reads 500 kcal because 2000 kcal ×
    // 0.25 = 500.
    void doubleClickAddsOnePortionAndTypedCountSetsGrams()
    {
        Fixture f;
        f.doubleClick(0);
        QCOMPARE(f.cell(0, 1), QStringLiteral("Bröd"));
        QCOMPARE(f.cell(1, 1), QStringLiteral("1,0"));
        QCOMPARE(f.cell(2, 1), QStringLiteral("port"));
        QCOMPARE(f.cell(3, 1), QStringLiteral("120"));
        QVERIFY(f.state.files.ComputationChanged);
        QCOMPARE(f.state.recent.all.count(), 1);
        QCOMPARE(f.state.recent.breakfast.count(), 1);
        QVERIFY(f.w->MealGrid->MemoHogerklick->isVisible());
        QVERIFY(f.w->MealGrid->TimerHogerKlick->isActive());
        QCOMPARE(f.w->MealGrid->TimerHogerKlick->interval(), 3000);
        QVERIFY(f.w->MealGrid->TimerHogerKlick->isSingleShot());
        QVERIFY(!f.state.app.FirstFoodHintPending);
        QVERIFY(f.w->windowTitle().endsWith(QStringLiteral("500 kcal/Frukost")));
        QVERIFY(f.w->MealButtons[0]->font().bold());
        QCOMPARE(f.w->ComboBox1->itemText(0), QStringLiteral("DAG1"));

        // 2,5 portions × 120 g = 300 g, and the protein sum is 300 × 8 / 100 = 24 g.
        f.type(1, 1, QStringLiteral("2,5"));
        QCOMPARE(f.row(1).grams, 300.0f);
        QCOMPARE(f.cell(3, 1), QStringLiteral("300"));
        QCOMPARE(f.cell(1, 1), QStringLiteral("2,5"));
        // After a commit the selection moves to column 4 and focus goes back to the search field.
        QCOMPARE(f.w->MealGrid->SelectedColumn, 4);
        QVERIFY(f.w->Edit1->hasFocus());
        // 300 g of 8 g protein per 100 g in the results.
        QCOMPARE(f.state.results->MealSums[0][0][Nutrient::index(Nutrient::Protein)], 24.0f);
        saveScreenshot(*f.w, QStringLiteral("calc_main"));

        // The hint hides itself and is shown once per run.
        f.w->MealGrid->TimerHogerKlick->start(1);
        QTRY_VERIFY(!f.w->MealGrid->MemoHogerklick->isVisible());

        // A second food lands in the next free row; grams typed directly.
        f.doubleClick(2);
        // The hint stays hidden for the second food because it is shown once per run.
        QVERIFY(!f.w->MealGrid->MemoHogerklick->isVisible());
        QCOMPARE(f.cell(0, 2), QStringLiteral("Smör"));
        f.type(2, 3, QStringLiteral("4,5"));
        QCOMPARE(f.cell(3, 2), QStringLiteral("4,5"));
        // Butter's portion is 10 g, so 12,34 g gives 1,234 portions, shown as "1,2", while the
        // grams show as "12"; the 4,5 g before it kept its decimal.
        f.type(2, 3, QStringLiteral("12,34"));
        QCOMPARE(f.cell(3, 2), QStringLiteral("12"));
        QCOMPARE(f.cell(1, 2), QStringLiteral("1,2"));
    }

    // With a portion of 0 g any typed count gives 0 g, and both count and grams then show "-".
    void countForAPortionOfZeroGivesZeroGrams()
    {
        Fixture f;
        f.doubleClick(0);
        f.row(1).portionGrams = 0;
        f.type(1, 1, QStringLiteral("3"));
        QCOMPARE(f.row(1).grams, 0.0f);
        QCOMPARE(f.cell(3, 1), QStringLiteral("-"));
        QCOMPARE(f.cell(1, 1), QStringLiteral("-"));
    }

    // Column 0 holds the name, so Enter there shows a message instead of opening an editor.
    void nameAndUnitColumnsAreNotTyped()
    {
        Fixture f;
        f.doubleClick(0);
        StringGrid *g = f.w->StringGridMaltid;
        g->setCurrentCell(0, 0);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Du kan inte ändra i denna kolumn"));
        // A letter goes to the search field.
        QTest::keyClick(g, Qt::Key_B, Qt::NoModifier);
        QVERIFY(f.w->Edit1->hasFocus());
        QCOMPARE(f.w->Edit1->text().toUpper(), QStringLiteral("B"));
    }

    // An arrow key commits 200 g and moves the selection one row down without recording an undo
    // step of its own, so undo removes the whole added row.
    void arrowKeyCommitsAndMovesWithoutAnUndoStep()
    {
        Fixture f;
        f.doubleClick(0);
        f.type(1, 3, QStringLiteral("200"), Qt::Key_Down);
        QCOMPARE(f.row(1).grams, 200.0f);
        QCOMPARE(f.cell(3, 1), QStringLiteral("200"));
        QCOMPARE(f.w->StringGridMaltid->SelectedRow(), 2);
        // The last undo step is still the added food.
        f.w->ButtonAngra->click();
        QCOMPARE(f.cell(0, 1), QString());
    }

    // 130 g / 120 g shows as "1,1"; pressing Enter on the name cell must leave the stored 130 g
    // untouched instead of storing 1,1 × 120 = 132 g.
    void enterWithoutTypingKeepsTheAmount()
    {
        Fixture f;
        f.doubleClick(0);
        f.row(1).grams = 130;
        f.w->Recalculate();
        QCOMPARE(f.cell(1, 1), QStringLiteral("1,1"));
        StringGrid *g = f.w->StringGridMaltid;
        g->setCurrentCell(0, 1);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(f.row(1).grams, 130.0f);
        QVERIFY(f.w->Edit1->hasFocus());
    }

    // Grams and counts show without a group separator, so that opening a cell and committing it
    // unchanged keeps the amount, under any locale.
    void aLargeAmountCommittedUnchangedStays_data()
    {
        // Each row pairs a locale with a commit key; the German row checks a second locale with a
        // decimal comma.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Qt::Key>("commitKey");
        QTest::newRow("sv Enter") << QLocale(QLocale::Swedish, QLocale::Sweden) << Qt::Key_Return;
        QTest::newRow("sv arrow") << QLocale(QLocale::Swedish, QLocale::Sweden) << Qt::Key_Down;
        QTest::newRow("en Enter") << QLocale(QLocale::English, QLocale::UnitedStates) << Qt::Key_Return;
        QTest::newRow("en arrow") << QLocale(QLocale::English, QLocale::UnitedStates) << Qt::Key_Down;
        QTest::newRow("de Enter") << QLocale(QLocale::German, QLocale::Germany) << Qt::Key_Return;
    }

    // With portionGrams 1 the count equals the grams, so 12345,4 g shows "12345" in the grams
    // column and "12345,4" as count; a group separator such as "12 345" would not parse back on
    // commit.
    void aLargeAmountCommittedUnchangedStays()
    {
        QFETCH(QLocale, locale);
        QFETCH(Qt::Key, commitKey);
        QLocale::setDefault(locale);
        // The guard restores the Swedish default even when a QVERIFY leaves the slot early, so
        // later slots keep the locale they expect.
        const auto restore =
            qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); });
        Fixture f;
        f.doubleClick(0);
        f.row(1).portionGrams = 1;
        f.row(1).grams = 12345.4f;
        f.w->Recalculate();
        QCOMPARE(f.cell(3, 1), QStringLiteral("12345"));
        QCOMPARE(f.cell(1, 1), QStringLiteral("12345") + locale.decimalPoint() + u'4');
        // Column 3 (grams) is tried first, then column 1 (count), with the amount reset after
        // each.
        for (int column : {3, 1}) {
            StringGrid *g = f.w->StringGridMaltid;
            g->setCurrentCell(StringGrid::tableRow(1), column);
            g->setFocus();
            g->editItem(g->item(StringGrid::tableRow(1), column));
            // QTRY waits until the delegate editor exists and holds the focus; the key must go to
            // that editor, not to the grid.
            QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != g);
            QTest::keyClick(QApplication::focusWidget(), commitKey);
            // Nothing typed: the amount stays as it was, not as shown.
            QVERIFY2(qAbs(f.row(1).grams - 12345.4f) < 0.01f, qPrintable(QString::number(f.row(1).grams)));
            // Restores the exact amount so the count column starts from the same value the grams
            // column did.
            f.row(1).grams = 12345.4f;
            f.w->Recalculate();
        }
    }

    // The count and grams shown are rounded (250 g at 120 g a portion shows 2,1 portions), so an
    // editor opened only to look, and left with Enter or an arrow, must not store what it shows.
    void anEditorLeftUntypedKeepsTheAmount_data()
    {
        QTest::addColumn<float>("grams");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::Key>("commitKey");
        // 250 g / 120 g = 2,083, shown as "2,1"; storing what is shown would give 2,1 × 120 = 252
        // g.
        QTest::newRow("count 250 g Enter") << 250.0f << 1 << Qt::Key_Return;
        QTest::newRow("count 250 g arrow") << 250.0f << 1 << Qt::Key_Down;
        QTest::newRow("count 12345 g Enter") << 12345.0f << 1 << Qt::Key_Return;
        // 12,34 g shows as "12", so storing the shown text would lose 0,34 g.
        QTest::newRow("grams 12.34 g Enter") << 12.34f << 3 << Qt::Key_Return;
        QTest::newRow("grams 12.34 g arrow") << 12.34f << 3 << Qt::Key_Up;
    }

    void anEditorLeftUntypedKeepsTheAmount()
    {
        QFETCH(float, grams);
        QFETCH(int, column);
        QFETCH(Qt::Key, commitKey);
        Fixture f;
        f.doubleClick(0); // 120 g a portion
        f.row(1).grams = grams;
        f.w->Recalculate();
        // Cleared so the check below proves that leaving an untyped editor marks nothing as
        // changed.
        f.state.files.ComputationChanged = false;
        StringGrid *g = f.w->StringGridMaltid;
        g->setCurrentCell(StringGrid::tableRow(1), column);
        g->setFocus();
        g->editItem(g->item(StringGrid::tableRow(1), column));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != g);
        QTest::keyClick(QApplication::focusWidget(), commitKey);
        QCOMPARE(f.row(1).grams, grams);
        QVERIFY(!f.state.files.ComputationChanged);
        // A typed text is still taken from the editor.
        g->setCurrentCell(StringGrid::tableRow(1), 1);
        g->editItem(g->item(StringGrid::tableRow(1), 1));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != g);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        // selectAll makes the typed "2" replace the shown count, so 2 × 120 g = 240 g is stored.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("2"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(f.row(1).grams, 240.0f);
    }

    // A time typed on row 3 is copied to every row below it down to row 199; rows above keep slot
    // 96. The text 8,30 gives slot 34.
    void timeIsCopiedDown()
    {
        Fixture f;
        for (int i = 0; i < 3; ++i)
            f.doubleClick(i);
        f.type(3, 4, QStringLiteral("8,30"));
        QCOMPARE(f.cell(4, 3), QStringLiteral("8,30"));
        QCOMPARE(f.row(3).timeSlot, 34);
        QCOMPARE(f.row(199).timeSlot, 34);
        QCOMPARE(f.row(2).timeSlot, 96);
        // The next food below a timed row takes its time.
        f.doubleClick(0);
        QCOMPARE(f.cell(4, 4), QStringLiteral("8,30"));
        // The time-slot sums gain protein at slot 34 once timed bread is in the meal.
        QCOMPARE(f.state.results->TimeSlotSums[34][Nutrient::index(Nutrient::Protein)] > 0, true);
    }

    // Enter on a time cell that was set directly but never committed copies it down like a typed
    // time; 9,00 gives slot 36, two slots after 8,30.
    void enterOnAnUntouchedTimeCopiesItDown()
    {
        Fixture f;
        for (int i = 0; i < 3; ++i)
            f.doubleClick(i);
        f.row(2).timeText.assign(u"9,00");
        f.w->Recalculate();
        QCOMPARE(f.cell(4, 2), QStringLiteral("9,00"));
        f.state.files.ComputationChanged = false;
        StringGrid *g = f.w->StringGridMaltid;
        // setCurrentCell takes view rows, where view row 1 holds meal row 2.
        g->setCurrentCell(StringGrid::tableRow(2), 4);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(f.row(3).timeText.toString(), QStringLiteral("9,00"));
        QCOMPARE(f.row(2).timeSlot, 36);
        QCOMPARE(f.row(199).timeSlot, 36);
        QCOMPARE(f.row(1).timeSlot, 96);
        QCOMPARE(f.cell(4, 3), QStringLiteral("9,00"));
        QVERIFY(f.state.files.ComputationChanged);
    }

    // The "+" button takes bread from 120 g to 132 g and cheese from 0,3 g to 10,3 g;
    // setCurrentCell rows here are view rows, so view row 0 is meal row 1.
    void plusAndMinus()
    {
        Fixture f;
        f.doubleClick(0); // portion 120
        f.doubleClick(1); // portion 0.3
        f.w->StringGridMaltid->setCurrentCell(0, 3);
        f.w->MealGrid->Button4->click();
        QCOMPARE(f.row(1).grams, 132.0f);
        f.w->StringGridMaltid->setCurrentCell(1, 3);
        f.w->MealGrid->Button4->click();
        QCOMPARE(f.row(2).grams, 10.3f);
        // "-" on 5 g with portion 120 asks whether to delete the row.
        f.row(1).grams = 5;
        f.w->StringGridMaltid->setCurrentCell(0, 3);
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        f.w->MealGrid->Button5->click();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Vill du ta bort denna rad?"));
        QCOMPARE(f.cell(0, 1), QStringLiteral("Ost"));
        QCOMPARE(f.cell(0, 2), QString());
    }

    // Deleting bread and undoing twice first restores bread with cheese below it, then undoes the
    // addition of cheese, which leaves cheese alone in row 1.
    void deleteAndUndoTwice()
    {
        Fixture f;
        f.doubleClick(0);
        f.doubleClick(1);
        f.w->StringGridMaltid->setCurrentCell(0, 0);
        f.w->MealGrid->Button6->click();
        QCOMPARE(f.cell(0, 1), QStringLiteral("Ost"));
        f.w->ButtonAngra->click();
        QCOMPARE(f.cell(0, 1), QStringLiteral("Bröd"));
        QCOMPARE(f.cell(0, 2), QStringLiteral("Ost"));
        f.w->ButtonAngra->click();
        QCOMPARE(f.cell(0, 1), QStringLiteral("Ost"));
    }

    // A search line whose code the lookup cannot find gives a message and leaves the meal as it
    // was.
    void unknownCodeLeavesTheMealAsItWas()
    {
        Fixture f;
        f.doubleClick(0);
        f.w->ListBoxLivsModel->setLines(
            {QStringLiteral("Okänd")},
            {MakeTwinLine(QStringLiteral("Okänd"), QStringLiteral("9_9"), "1", "g")});
        f.choose(0);
        f.w->MealGrid->AddFood(1, true);
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Livsmedel med nr 9_9 finns ej."));
        QCOMPARE(f.cell(0, 1), QStringLiteral("Bröd"));
        QCOMPARE(f.cell(0, 2), QString());
    }

    // AddFood with row 2 inserts butter before the cheese instead of appending it.
    void insertAtARow()
    {
        Fixture f;
        f.doubleClick(0);
        f.doubleClick(1);
        f.choose(2);
        f.w->MealGrid->AddFood(2, true);
        QCOMPARE(f.cell(0, 1), QStringLiteral("Bröd"));
        QCOMPARE(f.cell(0, 2), QStringLiteral("Smör"));
        QCOMPARE(f.cell(0, 3), QStringLiteral("Ost"));
    }

    void droppingOnTheGridInsertsAtTheRow()
    {
        Fixture f;
        f.doubleClick(0);
        f.doubleClick(1);
        f.choose(2);
        StringGrid *g = f.w->StringGridMaltid;
        const QPoint at = g->visualRect(g->model()->index(StringGrid::tableRow(2), 0)).center();
        QMimeData mime;
        // The payload goes in the format the grid accepts; the row comes from the drop point,
        // which lies over meal row 2.
        mime.setData(QStringLiteral("application/x-velmora-food"), "2");
        // A drop reaches only the widget that accepted the drag's entry.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Without an accepted DragEnter the view ignores the following drop event.
        QApplication::sendEvent(g->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &drop);
        QCOMPARE(f.cell(0, 1), QStringLiteral("Bröd"));
        QCOMPARE(f.cell(0, 2), QStringLiteral("Smör"));
        QCOMPARE(f.cell(0, 3), QStringLiteral("Ost"));
    }

    // A food from the manufacturer register with the unit "tablett" gets a message explaining that
    // the amount is typed in grams.
    void manufacturersTabletsExplainTheirGrams()
    {
        Fixture f;
        FoodRecord tablet = makeFood(QStringLiteral("F1"), QStringLiteral("Vitamintablett"), 0, 0, 0, 100,
                                     QStringLiteral("tablett"));
        f.foods.add(FoodRegister::Fabrikant, tablet);
        f.w->ListBoxLivsModel->setLines(
            {QStringLiteral("Vitamintablett")},
            {MakeTwinLine(QStringLiteral("Vitamintablett"), QStringLiteral("F1"), "1", "tablett")});
        f.doubleClick(0);
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral("Skriv 100 gram för en tablett, 200 gram för två osv."));
        QCOMPARE(f.cell(0, 1), QStringLiteral("Vitamintablett"));
    }

    // Milk gets a second unit, 103 g per dl; the context menu lists it as item 1 of ListBoxVikter
    // after the food's own unit.
    void unitListPicksAUnit()
    {
        Fixture f;
        FoodRecord milk =
            makeFood(QStringLiteral("4_4"), QStringLiteral("Mjölk"), 3.4f, 3, 5, 200, QStringLiteral("glas"));
        milk.unitNames[0] = QStringLiteral("dl");
        milk.unitGrams[0] = 103;
        f.foods.add(FoodRegister::Brasol100, milk);
        f.w->ListBoxLivsModel->setLines(
            {QStringLiteral("Mjölk")},
            {MakeTwinLine(QStringLiteral("Mjölk"), QStringLiteral("4_4"), "1", "glas")});
        f.doubleClick(0);
        StringGrid *g = f.w->StringGridMaltid;
        const QRect rect = g->visualRect(g->model()->index(0, 0));
        // Emitting the signal directly opens the unit list for view row 0, which is meal row 1.
        emit g->customContextMenuRequested(rect.center());
        QVERIFY(f.w->MealGrid->ListBoxVikter->isVisible());
        QCOMPARE(f.w->MealGrid->ListBoxVikter->item(1)->text(), QStringLiteral("103 g/dl"));
        // Picking the unit sets one dl, i.e. 103 g, hides the list and moves the selection to
        // column 1.
        f.w->MealGrid->ListBoxVikterClick(f.w->MealGrid->ListBoxVikter->item(1));
        QVERIFY(!f.w->MealGrid->ListBoxVikter->isVisible());
        QCOMPARE(f.cell(2, 1), QStringLiteral("dl"));
        QCOMPARE(f.cell(3, 1), QStringLiteral("103"));
        QCOMPARE(f.w->MealGrid->SelectedColumn, 1);
    }

    // With nothing selected a message asks for both a row and a food; with a row and a food
    // chosen, both queued Yes answers are used.
    void replaceAllNeedsARowAndAFood()
    {
        Fixture f;
        f.w->ButtonBytAllaClick();
        QVERIFY(Dialogs::lastMessage().startsWith(QStringLiteral("Markera både vilken rad")));
        f.doubleClick(0);
        // Day 3 gets its own bread row, so the replacement is checked on a day other than the
        // current one.
        f.w->SelectDay(3);
        f.doubleClick(0);
        f.choose(1);
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        f.w->StringGridMaltid->setCurrentCell(0, 0);
        f.w->ButtonBytAllaClick();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Vill du byta alla \"Bröd\" mot \"Ost\"?"));
        // Day 0 meal 0 row 1 now holds cheese's code, and the bread row on day 3 keeps its 120 g.
        QCOMPARE(f.state.computation->row(0, 0, 1).code.toString(), QStringLiteral("2_2"));
        QCOMPARE(f.cell(0, 1), QStringLiteral("Ost"));
        QCOMPARE(f.state.computation->row(3, 0, 1).grams, 120.0f);
    }

    void pageSizeAndPaging()
    {
        // The static page size, checked for a 280 px chart: 21 selected nutrients give 9 a page,
        // 72 give 10, 5 fit on one page of 5, and 11 give 9.
        QCOMPARE(TForm1::BarPageSize(280, 21), 9);
        QCOMPARE(TForm1::BarPageSize(280, 72), 10);
        QCOMPARE(TForm1::BarPageSize(280, 5), 5);
        QCOMPARE(TForm1::BarPageSize(280, 11), 10 - 1);
        Fixture f;
        // Only the first 21 nutrients stay selected, so with 9 a page the spin box reaches page 3.
        for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
            f.state.selection.Selected[n] = n < Nutrient::First + 21;
        f.w->ChartStapel->setFixedHeight(280);
        f.doubleClick(0);
        QCOMPARE(f.w->BarPageSizeShown, 9);
        QCOMPARE(f.w->SpinButton1->maximum(), 3);
        QVERIFY(f.w->SpinButton1->isVisible());
        QCOMPARE(f.w->ChartStapel->categoryAxis()->count(), 9);
        f.w->SpinButton1->setValue(3);
        // The last page holds 21 − 2 × 9 = 3 nutrients.
        QCOMPARE(f.w->ChartStapel->categoryAxis()->count(), 3);
    }

    // Two zoom-in clicks set the value axis to 400; each zoom-out click lowers it by 100, and the
    // zoom-out button hides once the axis is back at 100.
    void zoomTwiceAndBack()
    {
        Fixture f;
        f.w->Button1->click();
        f.w->Button1->click();
        QCOMPARE(f.w->ChartStapel->valueAxis()->max(), 400.0);
        QVERIFY(f.w->Button2->isVisible());
        f.w->Button2->click();
        QCOMPARE(f.w->ChartStapel->valueAxis()->max(), 300.0);
        f.w->Button2->click();
        QCOMPARE(f.w->ChartStapel->valueAxis()->max(), 200.0);
        QVERIFY(f.w->Button2->isVisible());
        f.w->Button2->click();
        QCOMPARE(f.w->ChartStapel->valueAxis()->max(), 100.0);
        QVERIFY(!f.w->Button2->isVisible());
    }

    // Bars show intake against norm × meal share; protein is 9,6 g against 100 × 0,25 = 25 g, i.e.
    // 38,4 %, checked as 384 after × 10.
    void barsInPercentOfTheMealsShareAndLabelModes()
    {
        Fixture f;
        // Bread: 120 g of 8 g protein = 9.6 g; norm 100 g, share 0.25 -> 38.4 %.
        f.doubleClick(0);
        auto *series = f.w->ChartStapel->series();
        QCOMPARE(series->count(), 1);
        const int proteinPoint = Nutrient::Protein - Nutrient::First;
        // Pages are counted from 1, so this turns to the page that holds protein.
        f.w->SpinButton1->setValue(1 + proteinPoint / f.w->BarPageSizeShown);
        // Categories run bottom-up: the page's last nutrient comes first.
        const int first = proteinPoint / f.w->BarPageSizeShown * f.w->BarPageSizeShown;
        const int last = std::min(Nutrient::Count, first + f.w->BarPageSizeShown);
        const int at = last - 1 - proteinPoint;
        QCOMPARE(qRound(series->barSets().at(0)->at(at) * 10), 384);
        QCOMPARE(f.w->ChartStapel->categoryAxis()->at(at),
                 QStringLiteral("Protein ") + QStringLiteral("   9,6g"));
        // After the click the button offers "Värde" and the labels switch from grams to a whole
        // percent, 38,4 rounding to 38.
        f.w->ButtonProcent->click();
        QCOMPARE(f.w->ButtonProcent->text(), QStringLiteral("Värde"));
        QCOMPARE(f.w->ChartStapel->categoryAxis()->at(at), QStringLiteral("Protein 38%"));
        QVERIFY(f.w->ChartStapel->referenceLineX() > 0);
        // Missing values: the button turns red and the bars count foods.
        f.w->SpeedButton8->click();
        QVERIFY(f.w->SpeedButton8->styleSheet().contains(QStringLiteral("red")));
        QCOMPARE(f.w->ChartStapel->categoryAxis()->at(at), QStringLiteral("Protein   0 st"));
        QVERIFY(f.w->ChartStapel->chart()->title().startsWith(QStringLiteral("Antal livsmedel som saknar")));
    }

    // Meal 5 has no share, so the note replaces the percentages until a meal with a share is
    // selected.
    void noShareShowsTheNote()
    {
        Fixture f;
        f.w->SelectMeal(5);
        QVERIFY(f.w->MemoStapel->isVisible());
        // It stands in the plot area, not over the nutrient names beside it.
        QTRY_VERIFY(f.w->MemoStapel->geometry().left() >= f.w->ChartStapel->chart()->plotArea().left());
        QVERIFY(f.w->MemoStapel->geometry().right() <= f.w->ChartStapel->chart()->plotArea().right());
        saveScreenshot(*f.w, QStringLiteral("calc_share_memo"));
        f.w->SelectMeal(0);
        QVERIFY(!f.w->MemoStapel->isVisible());
        QVERIFY(f.w->ChartStapel->chart()->title().startsWith(
            QStringLiteral("% av rekommenderat intag för Frukost ")));
    }

    // 150 rows filled straight through RowEditing each give one bar series, so the chart keeps
    // every row past the first hundred.
    void moreThanHundredRowsAreAllCharted()
    {
        Fixture f;
        for (int r = 1; r <= 150; ++r)
            RowEditing::FillRowFromFood(
                f.row(r), makeFood(QStringLiteral("1_1"), QStringLiteral("Bröd"), 8, 3, 45, 120));
        f.w->Recalculate();
        QCOMPARE(f.w->ChartStapel->series()->count(), 150);
        QCOMPARE(f.cell(0, 150), QStringLiteral("Bröd"));
    }

    // With alcohol counted both pies have four slices; once the alcohol checkbox sets
    // AlcoholFactor to 0 they have three and the first slice's value grows.
    void energyPiesAndAlcohol()
    {
        Fixture f;
        FoodRecord wine = makeFood(QStringLiteral("5_5"), QStringLiteral("Vin"), 1, 0, 3, 100);
        wine.nutrients[Nutrient::index(Nutrient::Alcohol)] = 20;
        f.foods.add(FoodRegister::Brasol100, wine);
        f.w->ListBoxLivsModel->setLines(
            {QStringLiteral("Vin")},
            {MakeTwinLine(QStringLiteral("Vin"), QStringLiteral("5_5"), "1", "glas")});
        f.doubleClick(0);
        f.w->SpeedButton6->click();
        QVERIFY(f.w->ChartEnergi->isVisible());
        QVERIFY(!f.w->ChartStapel->isVisible());
        QVERIFY(f.w->CheckboxAlkohol->isVisible());
        auto *pie = static_cast<QPieSeries *>(f.w->ChartEnergi->chart()->series().at(0));
        auto *ideal = static_cast<QPieSeries *>(f.w->ChartEnergiRek->chart()->series().at(0));
        QCOMPARE(pie->count(), 4);
        QCOMPARE(ideal->count(), 4);
        const double proteinWith = pie->slices().at(0)->value();
        f.w->CheckboxAlkohol->click();
        QCOMPARE(f.state.app.AlcoholFactor, 0);
        QCOMPARE(pie->count(), 3);
        QCOMPARE(ideal->count(), 3);
        QVERIFY(pie->slices().at(0)->value() > proteinWith);
        saveScreenshot(*f.w, QStringLiteral("calc_pies"));
    }

    // Day mode gives 9 series, and each meal's button text takes the colour of that meal's series;
    // the period mode gives 21 series.
    void dayAndDaysModes()
    {
        Fixture f;
        f.doubleClick(0);
        f.w->SpeedButton10->click();
        QCOMPARE(f.state.app.DisplayMode, 1);
        QCOMPARE(f.w->ChartStapel->series()->count(), 9);
        QCOMPARE(f.w->ChartStapel->chart()->title(), QStringLiteral("Näring i % av behovet för hela DAG1"));
        QCOMPARE(f.w->MealButtons[1]->palette().color(QPalette::ButtonText), QColor(0xFF0000));
        // Every meal's button in the colour of its segment of the bars.
        for (int m = 0; m < 9; ++m)
            QCOMPARE(f.w->MealButtons[m]->palette().color(QPalette::ButtonText),
                     f.w->ChartStapel->series()->barSets().at(m)->color());
        f.w->SpeedButton11->click();
        QCOMPARE(f.w->ChartStapel->series()->count(), 21);
        QCOMPARE(f.w->ChartStapel->chart()->title(),
                 QStringLiteral("Näring i % av dagsbehovet för perioden"));
    }

    // The numbers view shows 9,6 g protein and "10%" of the 100 g norm; per kg, a typed 2 kg gives
    // 9,6 / 2 = 4,8.
    void resultViews()
    {
        Fixture f;
        f.doubleClick(0);
        f.button("ButtonVisaSiffror")->click();
        auto *numbersView = f.w->findChild<TFormsiffror *>(QStringLiteral("TFormsiffror"));
        saveScreenshot(*numbersView, QStringLiteral("calc_numbers"));
        StringGrid *numbers = numbersView->StringGrid1;
        QCOMPARE(numbers->Cells(1, 0), QStringLiteral("Bröd  120 gram"));
        QCOMPARE(numbers->Cells(0, 5), f.state.catalogue.DisplayName[19]);
        QCOMPARE(numbers->Cells(2, 5).trimmed(), QStringLiteral("9,6"));
        QCOMPARE(numbers->Cells(5, 5), QStringLiteral("10%"));
        f.button("ButtonNvPerKg")->click();
        auto *perKg = f.w->findChild<TFormNvPerKg *>(QStringLiteral("TFormNvPerKg"));
        QCOMPARE(perKg->StringGrid1->Cells(2, 5).trimmed(), QStringLiteral("1,0"));
        // A weight typed refills the view at once.
        perKg->Editkg->setText(QStringLiteral("2"));
        QCOMPARE(perKg->StringGrid1->Cells(2, 5).trimmed(), QStringLiteral("4,8"));
        // Per 100 g the 120 g bread gives 9,6 / 120 × 100 = 8,0 g; a corrected weight of 60 g
        // gives 9,6 / 60 × 100 = 16,0 g, and clearing it returns to 8,0.
        f.button("ButtonNv100g")->click();
        auto *per100g = f.w->findChild<TFormNvPer100g *>(QStringLiteral("TFormNvPer100g"));
        QCOMPARE(per100g->EditGram->text(), QStringLiteral("120"));
        QCOMPARE(per100g->StringGrid1->Cells(1, 5).trimmed(), QStringLiteral("8,0"));
        per100g->EditKorrigeradVikt->setText(QStringLiteral("60")); // cooked down to half
        QCOMPARE(per100g->StringGrid1->Cells(1, 5).trimmed(), QStringLiteral("16,0"));
        per100g->EditKorrigeradVikt->clear(); // back to the weight of the food
        QCOMPARE(per100g->StringGrid1->Cells(1, 5).trimmed(), QStringLiteral("8,0"));
        f.button("ButtonEnergiCirkel")->click();
        auto *circle = f.w->findChild<TFormEnergiCirkel *>(QStringLiteral("TFormEnergiCirkel"));
        QCOMPARE(circle->Chart1->chart()->title(), QStringLiteral("Bröd"));
        // The energy circle of a single food has three slices and takes the food's name as title.
        QCOMPARE(circle->PieSeries1->count(), 3);
    }

    // The numbers view leads to the advice for the period's intake, against the norm.
    void adviceForThePeriodFromTheNumbersView()
    {
        Fixture f;
        f.doubleClick(0);
        f.button("ButtonVisaSiffror")->click();
        auto *numbersView = f.w->findChild<TFormsiffror *>(QStringLiteral("TFormsiffror"));
        QCOMPARE(numbersView->ButtonGodaRad->text(), QStringLiteral("Goda råd"));
        numbersView->ButtonGodaRad->click();
        auto *tips = f.w->findChild<TFormTips *>(QStringLiteral("TFormTips"));
        QVERIFY(tips && tips->isVisible());
        QCOMPARE(tips->windowTitle(), QStringLiteral("Goda råd"));
        // One slice of bread is far below 2000 kcal: the delivered text for a very low energy
        // intake, under a heading with the amount and its share.
        const int kcal = qRound(f.state.results->PeriodAverage[Nutrient::index(Nutrient::EnergyKcal)]);
        QVERIFY(kcal > 0 && kcal < 1000);
        const QString shown = tips->MemoRad->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("Energi: %1 kcal, %2 % av rekommendationen – mycket lågt intag")
                                    .arg(kcal)
                                    .arg(qRound(kcal * 100.0 / 2000))),
                 qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Ditt energiintag är mycket lågt")));
        // The norm's 100 g of protein against the bread's protein is very low too; a second
        // slice refreshes the shown window.
        QVERIFY(shown.contains(QStringLiteral("Ditt proteinintag är mycket lågt")));
        // At 6000 g the energy is no longer very low, and the open advice window refreshes on
        // Recalculate without being reopened.
        f.row(1).grams = 6000;
        f.w->Recalculate();
        QVERIFY(tips->MemoRad->toPlainText().contains(QStringLiteral("Energi:")));
        QVERIFY(!tips->MemoRad->toPlainText().contains(QStringLiteral("Ditt energiintag är mycket lågt")));
        saveScreenshot(*tips, QStringLiteral("calc_advice"));
    }

    // Headings and amounts are shown whole, and the views carry their own captions.
    void resultViewsShowTheirTextsWhole()
    {
        Fixture f;
        f.doubleClick(0);
        f.row(1).grams = 12345;
        f.w->Recalculate();
        StringGrid *g = f.w->StringGridMaltid;
        // The text must fit inside the column with two focus-frame margins plus 2 px on top of the
        // text width.
        const int margins = 2 * g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 2;
        QVERIFY2(g->columnWidth(3) >= g->fontMetrics().horizontalAdvance(QStringLiteral("12345")) + margins,
                 qPrintable(QString::number(g->columnWidth(3))));
        f.button("ButtonVisaSiffror")->click();
        StringGrid *numbers = f.w->findChild<TFormsiffror *>(QStringLiteral("TFormsiffror"))->StringGrid1;
        QCOMPARE(numbers->Cells(1, 0), QStringLiteral("Bröd  12345 gram"));
        QVERIFY(numbers->columnWidth(1) >=
                numbers->fontMetrics().horizontalAdvance(numbers->Cells(1, 0)) + margins);
        f.button("ButtonNvPerKg")->click();
        auto *perKg = f.w->findChild<TFormNvPerKg *>(QStringLiteral("TFormNvPerKg"));
        QCOMPARE(perKg->windowTitle(), QStringLiteral("Näring per kg kroppsvikt"));
        QCOMPARE(perKg->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Kroppsvikt i kg:"));
        f.button("ButtonNv100g")->click();
        auto *per100g = f.w->findChild<TFormNvPer100g *>(QStringLiteral("TFormNvPer100g"));
        QCOMPARE(per100g->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Måltidens vikt i gram:"));
        QCOMPARE(per100g->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("Korrigerad vikt:"));
        f.button("ButtonEnergiCirkel")->click();
        QCOMPARE(f.w->findChild<TFormEnergiCirkel *>(QStringLiteral("TFormEnergiCirkel"))->windowTitle(),
                 QStringLiteral("Energifördelning"));
        saveScreenshot(*f.w->findChild<TFormsiffror *>(QStringLiteral("TFormsiffror")),
                       QStringLiteral("calc_numbers_large"));
    }

    // Meal shares show as whole percents, with "25" for breakfast; values typed in the grid count
    // at the next recalculation, but velmora.para is only written by ButtonVerkstall.
    void settingsWindow()
    {
        Fixture f;
        TFormInst *inst = f.w->findChild<TFormInst *>(QStringLiteral("TFormInst"));
        f.w->findChild<QAction *>(QStringLiteral("Installningar1"))->trigger();
        QVERIFY(inst->isVisible());
        saveScreenshot(*inst, QStringLiteral("calc_settings"));
        QCOMPARE(inst->StringGridMaltider->Cells(1, 1), QStringLiteral("25"));
        QCOMPARE(inst->StringGridIdeal->Cells(1, 4), QStringLiteral("12.5"));
        // A typed share counts at the next recalculation, before "Verkställ".
        inst->StringGridMaltider->SetCells(1, 1, QStringLiteral("50"));
        f.w->Recalculate();
        QCOMPARE(f.state.settings.MealShares[0], 0.5f);
        // 2000 kcal × 0,50 = 1000 kcal replaces the 500 kcal of start-up.
        QVERIFY(f.w->windowTitle().endsWith(QStringLiteral("1000 kcal/Frukost")));
        QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("velmora.para"))));
        inst->StringGridIdeal->SetCells(1, 1, QStringLiteral("20"));
        inst->ButtonVerkstall->click();
        QCOMPARE(f.state.settings.IdealEnergyDistribution[0], 20.0f);
        auto saved = SettingsFile::read(f.folder.filePath(QStringLiteral("velmora.para")));
        QVERIFY(saved.ok());
        // Position 0 of the saved file holds the first meal share and position 9 the first ideal
        // energy share.
        QCOMPARE(saved->at(0), QStringLiteral("50"));
        QCOMPARE(saved->at(9), QStringLiteral("20"));

        // Whole-day mode hides eight meal buttons and renames the first.
        f.w->SelectMeal(2);
        inst->RadioNej->click();
        QVERIFY(f.state.settings.WholeDayMode);
        QCOMPARE(f.w->MealButtons[0]->text(), QStringLiteral("Hela dagen"));
        QVERIFY(!f.w->MealButtons[4]->isVisible());
        QCOMPARE(f.state.computation->CurrentMeal, 0);
        // In whole-day mode the title shows the full 2000 kcal.
        QVERIFY(f.w->windowTitle().endsWith(QStringLiteral("2000 kcal/Hela dagen")));
        inst->RadioJa->click();
        QCOMPARE(f.w->MealButtons[0]->text(), QStringLiteral("Frukost"));
        QVERIFY(f.w->MealButtons[4]->isVisible());
        // Leaving whole-day mode brings back the 0,5 share that was set before.
        QCOMPARE(f.state.settings.MealShares[0], 0.5f);

        // A norm that divides the day sets the shares as numbers and refreshes the window.
        const std::array<float, 5> threeMeals{0.33f, 0.33f, 0.33f, 0, 0};
        // 0,33 shows as "33"; the meals after the third get 0, and Recalculate keeps the 0,33
        // instead of reading a rounded value back from the grid.
        SettingsFile::setMealShares(f.state.settings, threeMeals);
        inst->RefreshFromSettings();
        QCOMPARE(inst->StringGridMaltider->Cells(1, 2), QStringLiteral("33"));
        f.w->Recalculate();
        QCOMPARE(f.state.settings.MealShares[3], 0.0f);
        QCOMPARE(f.state.settings.MealShares[1], 0.33f);
        inst->StringGridMaltider->SetCells(1, 1, QStringLiteral("50"));

        // The next start reads the file.
        ProgramState other;
        TForm1 again(other);
        QVERIFY(again.FormCreate(f.folder.path()).ok);
        QCOMPARE(other.settings.MealShares[0], 0.5f);
        QCOMPARE(again.findChild<TFormInst *>(QStringLiteral("TFormInst"))->StringGridMaltider->Cells(1, 1),
                 QStringLiteral("50"));
        QCOMPARE(other.settings.IdealEnergyDistribution[0], 20.0f);
    }

    // Clicking the button of the meal already shown fills the emptied search list with the recent
    // foods, here only butter.
    void recentListOnSecondClickOfTheCurrentMeal()
    {
        Fixture f;
        f.doubleClick(2);
        f.w->ListBoxLivsModel->setLines({}, {});
        f.w->MealButtons[0]->click();
        QCOMPARE(f.w->ListBoxLivsModel->count(), 1);
        QCOMPARE(f.w->ListBoxLivsModel->visibleAt(0), QStringLiteral("Smör"));
    }

    void textRowAndCodeEntry()
    {
        Fixture f;
        // A text row shows "-" for grams; code "11" finds the bread in this fixture, while "77"
        // finds nothing and adds no row.
        f.w->MealGrid->AddTextRow(QStringLiteral("Kl 8: frukost"));
        QCOMPARE(f.cell(0, 1), QStringLiteral("Kl 8: frukost"));
        QCOMPARE(f.cell(3, 1), QStringLiteral("-"));
        QVERIFY(f.w->MealGrid->AddFoodByCode(QStringLiteral("11")));
        QCOMPARE(f.cell(0, 2), QStringLiteral("Bröd"));
        QVERIFY(!f.w->MealGrid->AddFoodByCode(QStringLiteral("77")));
        QCOMPARE(f.cell(0, 3), QString());
    }

private:
    // Created in init and destroyed in cleanup, so each slot runs inside its own scope.
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestCalcWindow)
#include "tst_calcwindow.moc"
