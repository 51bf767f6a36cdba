// Editing on the main window: the meal grid's editor wired to the search field and the
// recalculation, and the commands over the whole Computation, "Byt alla" and "Ångra".
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/RowEditing.h"
#include "calc/ui/MealGridEditor.h"
#include "food/SearchListModel.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"

#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

void TForm1::connectEditing()
{
    connect(MealGrid, &MealGridEditor::recalculationRequested, this, &TForm1::Recalculate);
    connect(MealGrid, &MealGridEditor::searchTextTyped, this, &TForm1::typeIntoSearchField);
    // The field's old text selected, so that the next food's name replaces it as it is typed.
    connect(MealGrid, &MealGridEditor::editingFinished, Edit1, [this] {
        Edit1->setFocus(Qt::OtherFocusReason);
        Edit1->selectAll();
    });
    // While a subsystem takes the chosen foods (the diet survey while it is shown), they go there.
    MealGrid->takeChosenFood = [this](const QString &twin) { return shell->offerChosenFood(twin); };
    connect(MealGrid, &MealGridEditor::recipeChosen, this,
            [this](const QString &code, const QString &title) { shell->fetchRecipe(code, title); });
    connect(ButtonBytAlla, &QPushButton::clicked, this, &TForm1::ButtonBytAllaClick);
    connect(ButtonAngra, &QPushButton::clicked, this, &TForm1::ButtonAngraClick);
    // Typing a search hides the unit list.
    connect(Edit1, &QLineEdit::textEdited, MealGrid->ListBoxVikter, &QWidget::hide);
}

void TForm1::typeIntoSearchField(const QString &text)
{
    Edit1->setText(text);
    Edit1->setFocus();
    // The quick search starts as if the letter had been typed in the field.
    Timer1->start();
}

void TForm1::ButtonBytAllaClick()
{
    Computation &comp = *state.computation;
    const int row = comp.CurrentRow;
    const QModelIndex selected = ListBoxLivs->currentIndex();
    if (StringGridMaltid->Cells(0, row).isEmpty() || !selected.isValid()) {
        Dialogs::information(this, state.texts.text(u"program.ReplaceAllMarkBoth"));
        return;
    }
    if (Dialogs::askYesNo(this, state.texts.text(u"program.ReplaceAllDoneThis")) != Dialogs::Answer::Yes)
        return;
    const QString rowName = StringGridMaltid->Cells(0, row);
    const QString newName = ListBoxLivsModel->visibleAt(selected.row());
    if (Dialogs::askYesNo(this, state.texts.text(u"program.ReplaceAllAsk").arg(rowName, newName)) !=
        Dialogs::Answer::Yes)
        return;
    const QString oldCode = comp.currentMeal()[row].code.toString();
    const QString newCode = CodeFromTwinLine(ListBoxLivsModel->twinAt(selected.row()));
    if (newCode.isEmpty())
        return;
    // The replaced rows are rebuilt from the registers as opening a saved file would rebuild
    // them, without writing a file or changing the Computation's file name.
    if (state.foods) {
        if (!state.foods->FindFood(newCode, LookupChain::OpenComputation)) {
            Dialogs::information(this, state.texts.text(u"program.ReplaceAllNotInRegister").arg(newName));
            return;
        }
        TakeUndoSnapshot(comp);
        RowEditing::ReplaceFoodEverywhere(comp, *state.foods, oldCode, newCode);
    } else {
        TakeUndoSnapshot(comp);
        RowEditing::ReplaceCodeEverywhere(comp, oldCode, newCode);
    }
    state.files.ComputationChanged = true;
    Recalculate();
}

void TForm1::ButtonAngraClick()
{
    SwapUndoSnapshot(*state.computation);
    state.files.ComputationChanged = true;
    Recalculate();
}
