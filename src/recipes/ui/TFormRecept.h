#pragma once

#include "recipes/RecipeRegister.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Shell;
struct ProgramState;

// "Recept": the recipe whose ingredients are the rows of the current meal, with its title,
// groups, portions, extra texts and method; saved into the own or the general recipes,
// deleted, and printed for any number of portions. The cookbook fills it and presses its
// buttons.
class TFormRecept : public QWidget {
    Q_OBJECT
public:
    TFormRecept(Shell &shell, ProgramState &state, QWidget *parent = nullptr);

    // The fields from a recipe (as a fetch fills them) and back.
    // `from`: the register the recipe was read from, so that saving it there again can tell
    // whether another program changed it since.
    void ShowRecipe(const Recipe &recipe, std::optional<RecipeRegister> from = std::nullopt);
    Recipe recipeOfFields() const;

    // The buttons. Each gives whether it did its work (tests and the cookbook read it).
    bool SaveOwnRecipe();
    bool SaveGeneralRecipe();
    bool DeleteRecipe();
    bool PrintRecipe();
    void ButtonRaderaArbetsgangClick();

    QLineEdit *EditRubrik = nullptr;
    QLineEdit *EditGrupp1 = nullptr;
    QLineEdit *EditGrupp2 = nullptr;
    QLineEdit *EditPort = nullptr;
    QLineEdit *EditExtra1 = nullptr;
    QLineEdit *EditExtra2 = nullptr;
    QPlainTextEdit *MemoIngred = nullptr;
    QPushButton *ButtonSparaEgna = nullptr;
    QPushButton *ButtonSparaAllmanna = nullptr;
    QPushButton *ButtonTaBort = nullptr;
    QPushButton *ButtonSkrivUt = nullptr;
    QPushButton *ButtonRaderaArbetsgang = nullptr;

private:
    bool save(RecipeRegister reg);

    Shell &shell;
    ProgramState &state;
    std::optional<Recipe> shownRecipe; // as read from shownFrom
    std::optional<RecipeRegister> shownFrom;
};
