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

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestMealGridEditor)
#include "tst_mealgrideditor.moc"
