// The meal grid editor on its own, in a window of its own, as the cookbook will use it: it
// edits the Computation's current meal and asks its host to recalculate.
#include "app/ProgramState.h"
#include "calc/ui/MealGridEditor.h"
#include "food/SearchListModel.h"
#include "support/FakeFoodLookup.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/StringGrid.h"

#include <QListView>
#include <QPushButton>
#include <QTest>
#include <optional>

class TestMealGridEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void editsTheCurrentMealForAnyHost()
    {
        ProgramState state;
        FakeFoodLookup foods;
        foods.add(FoodRegister::Brasol100,
                  makeFood(QStringLiteral("1_1"), QStringLiteral("Bröd"), 8, 3, 45, 120));
        state.foods = &foods;
        state.computation->CurrentDay = 2;
        state.computation->CurrentMeal = 4;

        QWidget host;
        MealGridEditor editor({*state.computation, state.foods, state.recent, state.files.ComputationChanged,
                               state.app, state.texts},
                              &host);
        SearchListModel model;
        QListView list(&host);
        list.setModel(&model);
        editor.setFoodList(&list, &model);
        int recalculations = 0;
        QObject::connect(&editor, &MealGridEditor::recalculationRequested, [&] {
            ++recalculations;
            editor.PaintMealGrid();
        });
        model.setLines({QStringLiteral("Bröd")},
                       {MakeTwinLine(QStringLiteral("Bröd"), QStringLiteral("1_1"), "1", "port")});
        list.setCurrentIndex(model.index(0));

        QCOMPARE(editor.StringGridMaltid->Cells(0, 0), QStringLiteral("Livsmedel"));
        editor.Button3->click(); // "OK"
        QCOMPARE(state.computation->row(2, 4, 1).name.toString(), QStringLiteral("Bröd"));
        QCOMPARE(editor.StringGridMaltid->Cells(3, 1), QStringLiteral("120"));
        QVERIFY(state.files.ComputationChanged);
        QCOMPARE(recalculations, 1);
        QCOMPARE(state.recent.all.count(), 1);

        editor.Button4->click(); // "+": a tenth of the portion
        QCOMPARE(state.computation->row(2, 4, 1).grams, 132.0f);
        editor.CommitMealCell(1, 2, QStringLiteral("x"), true);
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Du kan inte ändra i denna kolumn"));
        editor.Button6->click(); // "Ta bort rad"
        QVERIFY(state.computation->row(2, 4, 1).isEmpty());
        QCOMPARE(editor.StringGridMaltid->Cells(0, 1), QString());
    }

    // A typed amount that has no meaning in a diet record is refused with a message and the row
    // keeps its amount: below zero (it would be subtracted from every sum while the grid shows
    // "-") or beyond what a row can hold (the sums would overflow).
    void anAmountOutOfRangeIsRefused_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::newRow("negative grams") << 3 << QStringLiteral("-50");
        QTest::newRow("huge grams") << 3 << QStringLiteral("3,0e38");
        QTest::newRow("negative count") << 1 << QStringLiteral("-1");
        QTest::newRow("huge count") << 1 << QStringLiteral("1e36");
    }
    void anAmountOutOfRangeIsRefused()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        ProgramState state;
        QWidget host;
        MealGridEditor editor({*state.computation, state.foods, state.recent, state.files.ComputationChanged,
                               state.app, state.texts},
                              &host);
        MealRow &row = state.computation->row(0, 0, 1);
        row.code.assign(QStringLiteral("1_1"));
        row.name.assign(QStringLiteral("Bröd"));
        row.portionGrams = 120;
        row.grams = 120;
        editor.CommitMealCell(1, column, typed, true);
        QVERIFY2(Dialogs::lastMessage().startsWith(QStringLiteral("Mängden ska vara mellan 0 och")),
                 qPrintable(Dialogs::lastMessage()));
        QCOMPARE(row.grams, 120.0f);
        QVERIFY(!state.files.ComputationChanged);
        // An amount in range is taken.
        editor.CommitMealCell(1, 3, QStringLiteral("250"), true);
        QCOMPARE(row.grams, 250.0f);
    }

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestMealGridEditor)
#include "tst_mealgrideditor.moc"
