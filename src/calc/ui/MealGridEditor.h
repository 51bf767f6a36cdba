#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

struct AppState;
struct Computation;
class FoodLookup;
struct RecentFoodLists;
class SearchListModel;
class StringGrid;
class TextTable;
class QEvent;
class QKeyEvent;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;

// The editing of the current meal's rows in a grid, for every window that shows a meal (the
// main window's StringGridMaltid, the cookbook's mirror of it): painting the rows, typed
// counts, grams and clock times by the commit rules, the unit list on a right click, "OK",
// "+", "-" and "Ta bort rad", and adding the food chosen in a search list (double-click,
// Enter, or a drag onto the grid). It edits the Computation's current meal and takes its undo
// snapshot; its host recalculates on recalculationRequested and gives the search field the
// keys and the focus it hands back.
class MealGridEditor : public QObject {
    Q_OBJECT
public:
    // The parts of the program state the editor works on.
    struct Parts {
        Computation &computation; // its current meal, CurrentRow and the undo snapshot
        FoodLookup *const &foods; // every food code is resolved here (set at start-up)
        RecentFoodLists &recent;  // every food added is remembered
        bool &computationChanged; // the document's unsaved-changes flag
        AppState &app;            // the first-food hint and the display mode (row colours)
        const TextTable &texts;
    };

    // Makes the grid and its controls as children of `owner` (which places them), named as the
    // main window names them.
    MealGridEditor(Parts parts, QWidget *owner);

    // The search list whose selected food is added: by double-click, Enter or a drag onto the
    // grid; Escape there hands the focus back like Escape in the grid.
    void setFoodList(QListView *list, SearchListModel *model);

    // The current meal's rows into the grid.
    void PaintMealGrid();
    // The food selected in the search list into the current meal: row 0 = the first free row;
    // with `insert` the rows from `row` down move one step first.
    void AddFood(int row = 0, bool insert = false);
    // A typed national code straight into the first free row; false when the code is unknown.
    bool AddFoodByCode(const QString &text);
    // A heading row ("Kl 8: frukost") without weight or nutrients.
    void AddTextRow(const QString &text);
    // Commits a typed cell (Enter or an arrow key).
    void CommitMealCell(int row, int column, const QString &text, bool byEnter);
    void ListBoxVikterClick(QListWidgetItem *item);
    void Button3Click(); // OK
    void Button4Click(); // +
    void Button5Click(); // -
    void Button6Click(); // Ta bort rad

    StringGrid *StringGridMaltid = nullptr;
    QListWidget *ListBoxVikter = nullptr; // the unit list
    QPlainTextEdit *MemoHogerklick = nullptr;
    QTimer *TimerHogerKlick = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button6 = nullptr;
    // The column of the cell selected last (the row is the Computation's CurrentRow).
    int SelectedColumn = 0;
    // Asked first with the chosen food's twin line when a food is added from the search list;
    // true means another window (the diet survey while it is shown) took it and the meal stays.
    std::function<bool(const QString &twinLine)> takeChosenFood;

signals:
    // The rows changed, or the unit list was closed: recalculate and repaint.
    void recalculationRequested();
    // A letter typed in the grid starts a search with it instead.
    void searchTextTyped(const QString &text);
    // Editing of a row ended (Enter, Escape, "+", "-"): the search field takes the focus.
    void editingFinished();
    // A recipe line of the search list was chosen: `code` its list code, `title` the line shown.
    void recipeChosen(const QString &code, const QString &title);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTexts();
    bool handleGridKey(QKeyEvent *key);
    bool handleFoodListEvent(QEvent *event);
    void showUnitList(const QPoint &gridPos);
    // The unit list of a row, from the keyboard (Menu key, F4, Alt+Down): it takes the focus.
    void openUnitList(int row, bool byKeyboard);
    bool placeUnitList(int row, const QPoint &gridPos);
    bool handleUnitListKey(QKeyEvent *key);
    void deleteCurrentRow();
    void showFirstFoodHint();
    void changedAndRecalculate();

    Parts parts;
    QWidget *gridViewport = nullptr;
    QListView *foodList = nullptr;
    QWidget *foodListViewport = nullptr;
    SearchListModel *foodListModel = nullptr;
    // Where the mouse went down in the search list, for the start of a drag.
    QPoint pressedAt;
};
