// The Computation as the main window shows it: new Computation, day and meal choice, the grid.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/Recalculate.h"
#include "calc/ui/RowColours.h"
#include "diabetes/ui/DiabetesTools.h"
#include "food/SearchListModel.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QListView>
#include <QLocale>
#include <QToolButton>

bool TForm1::NewComputation()
{
    if (!AskSaveBeforeDiscard())
        return false;
    discardRecoveryCopy();
    state.files.ComputationFileName.clear();
    state.files.ComputationChanged = false;
    ClearComputation(*state.computation, !state.app.StartingUp);
    MealButtons[0]->setChecked(true);
    ComboBox1->setCurrentIndex(0);
    UpdateCaption();
    emit shell->computationReplaced();
    return true;
}

void TForm1::Nyberkning1Click()
{
    if (NewComputation())
        AskToKeepCarbFactors(this, state);
    Recalculate();
}

void TForm1::SelectDay(int day)
{
    if (day < 0 || day >= ComputationSize::Days)
        return;
    if (day != state.computation->CurrentDay)
        emit shell->dayAboutToChange(state.computation->CurrentDay, day);
    state.computation->CurrentDay = day;
    ComboBox1->setCurrentIndex(day);
    Recalculate();
}

void TForm1::SelectMeal(int meal)
{
    if (meal < 0 || meal >= ComputationSize::Meals)
        return;
    state.computation->CurrentMeal = meal;
    state.app.CurrentMealTitle = state.computation->MealNames[meal];
    MealButtons[meal]->setChecked(true);
    Recalculate();
}

void TForm1::ComboBox1Change(int index)
{
    SelectDay(index);
}

void TForm1::MealButtonClick(int meal)
{
    // A second click on the current breakfast, lunch or dinner, or on "Mm1" during any
    // in-between meal, lists the foods recently chosen for that kind of meal.
    const int current = state.computation->CurrentMeal;
    const bool again = meal <= 2 ? meal == current : meal == 3 && current >= 3;
    if (again)
        ShowMealTypeFoods(meal);
    SelectMeal(meal);
}

void TForm1::PaintMealButtons()
{
    const bool dayMode = state.app.DisplayMode == 1;
    for (int m = 0; m < ComputationSize::Meals; ++m) {
        QFont f = MealButtons[m]->font();
        f.setBold(!state.computation->row(state.computation->CurrentDay, m, 1).isEmpty());
        MealButtons[m]->setFont(f);
        // In day mode each meal's button matches its bar segments.
        QPalette p = MealButtons[m]->palette();
        p.setColor(QPalette::ButtonText,
                   dayMode ? BarColour(m) : palette().color(QPalette::WindowText));
        MealButtons[m]->setPalette(p);
    }
}

void TForm1::UpdateCaption()
{
    setWindowTitle(MainWindowCaption(state));
}
