#pragma once

#include <QWidget>

class QTableView;
class RecipeListModel;
class Shell;
struct ProgramState;

// "Recept": the own recipes in a big grid beside the cookbook; a click on a heading sorts, a
// double-click loads the recipe into the cookbook.
class TFormReceptTabStor : public QWidget {
    Q_OBJECT
public:
    TFormReceptTabStor(Shell &shell, ProgramState &state, QWidget *parent = nullptr);

    // The grid in title order, read again from the table.
    void RefreshTable();
    // A double-click on a row.
    bool LoadRow(int row);

    QTableView *DBGrid1 = nullptr;
    RecipeListModel *Table = nullptr;

private:
    void applyHeadings();

    Shell &shell;
    ProgramState &state;
};

// "Stor recepttabell": the big recipe table, made on first use.
void ShowBigRecipeTable(Shell &shell, ProgramState &state);
