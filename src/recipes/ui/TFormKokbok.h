#pragma once

#include <QWidget>

class MealGridEditor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;
class RecipeListModel;
class Shell;
class StringGrid;
struct ProgramState;
struct Recipe;

// "Kokbok": the user writes and keeps own recipes. The recipe being written is the current meal
// of the Computation: the cookbook's grid is a meal-grid editor over the same rows as the main
// window's, and its food list shows the main window's search-list model, so every action works
// on the Computation and both windows show the same state. The main window is locked while the
// cookbook is open (unless "--->" freed it for the run).
class TFormKokbok : public QWidget {
    Q_OBJECT
public:
    TFormKokbok(Shell &shell, ProgramState &state, QWidget *parent = nullptr);

    // "Kokbok": a new Computation (with its save question; cancelling it opens nothing), the
    // main window locked, the cookbook shown. False when the user cancelled.
    bool OpenCookbook();
    // The grid from the current meal, the gram totals and the nutrient table per portion.
    void RefreshCookbook();

    // The buttons and commands; each question-guarded one gives whether it went on.
    void Timer1Timer();
    void ButtonTomRadClick();
    bool ButtonNyttReceptClick();
    bool ButtonSparaClick();
    void ButtonTaBortClick();
    // Loads the own recipe of that title (a double-click in a recipe grid); `question` is asked
    // first when the recipe shown has unsaved changes (the cookbook's own when empty).
    bool LoadRecipe(const QString &title, const QString &question = {});
    void ButtonNaringClick();
    void ButtonArbetsgangClick();
    void ButtonSkrivClick();
    // RadioGroup1: 0 "Papper", 1 "PDF", 2 "Word", 3 "Avbryt".
    void RadioGroup1Click(int item);
    bool ButtonSkrivRegisterClick();
    void ButtonPilClick();
    // The recipe grids in title order again, read from the table.
    void RefreshRecipeGrids();
    // A recipe fetched while the cookbook is open: its fields into the cookbook.
    void ShowRecipeFields(const Recipe &recipe);

    MealGridEditor *Grid = nullptr;
    StringGrid *StringGridMaltid = nullptr;
    QLineEdit *Edit1 = nullptr;
    QListView *ListBoxLivs = nullptr;
    QTimer *Timer1 = nullptr;
    QLineEdit *EditRubrik = nullptr;
    QLineEdit *EditGrupp1 = nullptr;
    QLineEdit *EditGrupp2 = nullptr;
    QLineEdit *EditPort = nullptr;
    QLineEdit *EditExtra1 = nullptr;
    QPlainTextEdit *MemoIngred = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *LabelGramTot = nullptr;
    QTableView *DBISAMDBGridRecept = nullptr;
    RecipeListModel *Table = nullptr;
    QTableWidget *StringGrid1 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QPushButton *ButtonTomRad = nullptr;
    QPushButton *ButtonNyttRecept = nullptr;
    QPushButton *ButtonSpara = nullptr;
    QPushButton *ButtonTaBort = nullptr;
    QPushButton *ButtonSkriv = nullptr;
    QPushButton *ButtonSkrivRegister = nullptr;
    QPushButton *ButtonNaring = nullptr;
    QPushButton *ButtonArbetsgang = nullptr;
    QPushButton *ButtonStor = nullptr;
    QPushButton *ButtonPil = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void connectControls();
    void applyTexts();
    // An editing action changed the recipe: the main window recalculates, both windows repaint.
    void recipeEdited();
    void updateGramTotals();
    void fillNutrientTable();
    // The cookbook's fields into the recipe window, whose buttons save, delete and print.
    void copyFieldsToRecipeWindow();
    void clearFields();
    void lockMainWindow(bool locked);
    // True when there is nothing to save or the user answered No to saving it first.
    bool askSaveFirst(const QString &question = {});

    Shell &shell;
    ProgramState &state;
    bool showingNutrients = false;
};
