#pragma once

#include "recipes/RecipeRegister.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class RecipeListModel;
class Shell;
struct ProgramState;

// A recipe browser: the recipes of one register in a grid sorted by a click on a column
// heading, the selected recipe's method and ingredients beside it, and the command that copies
// it into the current meal. "Egna recept" (TFormReceptTab) shows the own recipes.
class TFormReceptTab : public QWidget {
    Q_OBJECT
public:
    TFormReceptTab(Shell &shell, ProgramState &state, QWidget *parent = nullptr);

    // The grid read again from its table (after a save or delete), in its order.
    void RefreshTable();
    // A click on a grid cell: the method and the ingredients of that row's recipe.
    void ShowRecipeOfRow(int row);
    // A click on a column heading: title, first or second group order.
    void SortByColumn(int column);
    // "Kopiera markerat recept till aktuell måltid".
    void ButtonKopieraClick();

    QTableView *DBGrid1 = nullptr;
    RecipeListModel *Table = nullptr;
    QPlainTextEdit *MemoBeskrivning = nullptr;
    QPlainTextEdit *MemoIngredienser = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *ButtonKopiera = nullptr;

protected:
    TFormReceptTab(Shell &shell, ProgramState &state, RecipeRegister reg, const QString &name,
                   QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    void applyHeadings();

    Shell &shell;
    ProgramState &state;
    RecipeRegister reg;
};

// "Allmänna recept": the general recipes, with a red heading.
class TFormReceptTab2 : public TFormReceptTab {
    Q_OBJECT
public:
    TFormReceptTab2(Shell &shell, ProgramState &state, QWidget *parent = nullptr);
};
