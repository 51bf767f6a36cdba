/*
 * Builds the recipe window and carries out its commands on the current meal of the Computation.
 * ShowRecipe fills the fields and remembers the recipe with the register it came from.
 * recipeOfFields reads the fields back, and save joins them with the current meal's rows as
 * ingredients before writing to a register. The remembered copy lets a save over the same title
 * hand the table the row as this window read it, and after each save that copy is replaced by the
 * row just written. Delete and print work from the fields, and save and delete reload the recipe
 * lists through ReloadRecipeLists afterwards.
 */
#include "recipes/ui/TFormRecept.h"

#include "app/ProgramState.h"
#include "base/NumberText.h"
#include "food/RecipeTables.h"
#include "recipes/RecipeIngredients.h"
#include "recipes/RecipePrint.h"
#include "recipes/ui/RecipeCommands.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"
#include "widgets/WindowTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormRecept::TFormRecept(Shell &shellRef, ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , shell(shellRef)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormRecept"));
    auto *column = new QVBoxLayout(this);
    auto *fields = new QGridLayout;
    // Puts a label in column `col` and its edit in `col + 1`, so each row holds two pairs. The
    // label is the edit's buddy, so its shortcut focuses the edit, and the maximum length stops
    // typing at the table's field length.
    auto field = [&](int row, int col, const char *label, const char *edit, int length) {
        auto *l = named(new QLabel(this), label);
        auto *e = named(new QLineEdit(this), edit);
        e->setMaxLength(length);
        l->setBuddy(e);
        fields->addWidget(l, row, col);
        fields->addWidget(e, row, col + 1);
        return e;
    };
    EditRubrik = field(0, 0, "LabelRubrik", "EditRubrik", RecipeTables::TitleLength);
    // The portions edit is capped at six characters; the text is only checked for a whole number
    // when saving.
    EditPort = field(0, 2, "LabelPort", "EditPort", 6);
    EditGrupp1 = field(1, 0, "LabelGrupp1", "EditGrupp1", RecipeTables::GroupLength);
    EditGrupp2 = field(1, 2, "LabelGrupp2", "EditGrupp2", RecipeTables::GroupLength);
    EditExtra1 = field(2, 0, "LabelExtra1", "EditExtra1", RecipeTables::Extra1Length);
    EditExtra2 = field(2, 2, "LabelExtra2", "EditExtra2", RecipeTables::Extra2Length);
    // The left edits (title, first group, first extra text) get three times the spare width of the
    // right ones.
    fields->setColumnStretch(1, 3);
    fields->setColumnStretch(3, 1);
    column->addLayout(fields);

    column->addWidget(named(new QLabel(this), "LabelArbetsgang"));
    MemoIngred = named(new QPlainTextEdit(this), "MemoIngred");
    // Stretch 1 gives the method memo all the spare height of the window.
    column->addWidget(MemoIngred, 1);

    auto *buttons = new QHBoxLayout;
    ButtonSparaEgna = named(new QPushButton(this), "ButtonSparaEgna");
    ButtonSparaAllmanna = named(new QPushButton(this), "ButtonSparaAllmanna");
    ButtonTaBort = named(new QPushButton(this), "ButtonTaBort");
    ButtonSkrivUt = named(new QPushButton(this), "ButtonSkrivUt");
    ButtonRaderaArbetsgang = named(new QPushButton(this), "ButtonRaderaArbetsgang");
    for (QPushButton *b :
         {ButtonSparaEgna, ButtonSparaAllmanna, ButtonTaBort, ButtonSkrivUt, ButtonRaderaArbetsgang})
        buttons->addWidget(b);
    column->addLayout(buttons);

    connect(ButtonSparaEgna, &QPushButton::clicked, this, [this] { SaveOwnRecipe(); });
    connect(ButtonSparaAllmanna, &QPushButton::clicked, this, [this] { SaveGeneralRecipe(); });
    connect(ButtonTaBort, &QPushButton::clicked, this, [this] { DeleteRecipe(); });
    connect(ButtonSkrivUt, &QPushButton::clicked, this, [this] { PrintRecipe(); });
    connect(ButtonRaderaArbetsgang, &QPushButton::clicked, this, &TFormRecept::ButtonRaderaArbetsgangClick);

    resize(620, 420);
    // No captions are set here; the window is handed to KeepWindowTexts with the program's text
    // table.
    KeepWindowTexts(this, state.texts);
}

void TFormRecept::ShowRecipe(const Recipe &recipe, std::optional<RecipeRegister> from)
{
    // The copy and its register are kept for save, which passes this row as the one being replaced
    // when the same title is saved to the same register.
    shownRecipe = recipe;
    shownFrom = from;
    MemoIngred->setPlainText(recipe.method);
    EditRubrik->setText(recipe.title);
    setWindowTitle(recipe.title);
    EditGrupp1->setText(recipe.group1);
    EditGrupp2->setText(recipe.group2);
    EditPort->setText(PortionsText(recipe.portions));
    EditExtra1->setText(recipe.extra1);
    EditExtra2->setText(recipe.extra2);
}

// Portions and ingredients are left at the Recipe defaults; save parses the portions and takes the
// ingredients from the current meal.
Recipe TFormRecept::recipeOfFields() const
{
    Recipe r;
    r.title = EditRubrik->text();
    r.group1 = EditGrupp1->text();
    r.group2 = EditGrupp2->text();
    r.method = MemoIngred->toPlainText();
    r.extra1 = EditExtra1->text();
    r.extra2 = EditExtra2->text();
    return r;
}

// Checks run in this order: title, portions, registers, lookup, replace question. Each failing
// step returns false before anything is written, with a message for all but missing registers.
bool TFormRecept::save(RecipeRegister reg)
{
    const TextTable &t = state.texts;
    Recipe recipe = recipeOfFields();
    if (recipe.title.isEmpty()) {
        Dialogs::information(this, t.text(u"TFormRecept.NoTitle"));
        return false;
    }
    // Checked before anything is asked or written: the portions are a whole number.
    const auto portions = PortionsFromText(EditPort->text());
    if (!portions) {
        Dialogs::information(this, portions.message);
        return false;
    }
    recipe.portions = *portions;
    if (!state.registers) {
        return false;
    }
    // The outer result tells whether the lookup worked; the inner optional tells whether a row of
    // that title exists.
    const auto existing = RecipeTable::Find(*state.registers, reg, recipe.title);
    if (!existing) {
        Dialogs::information(this, existing.message);
        return false;
    }
    // The replace question is asked only when a row already exists; any answer but Yes stops the
    // save.
    if (existing->has_value() &&
        Dialogs::askYesNo(this, t.text(u"TFormRecept.AskReplace")) != Dialogs::Answer::Yes)
        return false;
    // The ingredients are the meal's rows at the moment of saving, not those present when the
    // recipe was shown.
    recipe.ingredients = RecipeIngredients::ListOf(state.computation->currentMeal());
    const bool own = reg == RecipeRegister::Own;
    // The row the user agreed to replace: the recipe as this window read it when it is the one
    // shown, else as the question found it. Another program's change since is not overwritten.
    std::optional<Recipe> asRead = *existing;
    // The shown copy is used only when it came from this same register and its title matches the
    // first TitleLength characters of the typed one. A recipe read from the general register and
    // saved as own falls back to the row the lookup found.
    if (shownRecipe && shownFrom == reg && shownRecipe->title == recipe.title.left(RecipeTables::TitleLength))
        asRead = shownRecipe;
    if (Status s = RecipeTable::Save(*state.registers, reg, recipe, true, own, asRead); !s) {
        Dialogs::information(this, s.message);
        return false;
    }
    // The row is read again so the next save compares against what was just written. A failed
    // lookup leaves no shown recipe, so that save falls back to the row its own lookup finds.
    shownRecipe = RecipeTable::Find(*state.registers, reg, recipe.title).value.value_or(std::nullopt);
    shownFrom = reg;
    ReloadRecipeLists(shell, state);
    Dialogs::information(this,
                         recipe.title + t.text(own ? u"TFormRecept.SavedOwn" : u"TFormRecept.SavedGeneral"));
    return true;
}

bool TFormRecept::SaveOwnRecipe()
{
    return save(RecipeRegister::Own);
}

// Saving to the general register needs an explicit Yes; No and Cancel both stop before save runs,
// and save may still ask about replacing.
bool TFormRecept::SaveGeneralRecipe()
{
    if (Dialogs::askYesNoCancel(this, state.texts.text(u"TFormRecept.AskSaveGeneral")) !=
        Dialogs::Answer::Yes)
        return false;
    return save(RecipeRegister::General);
}

bool TFormRecept::DeleteRecipe()
{
    const TextTable &t = state.texts;
    // The register comes from the program's recipe source setting, not from shownFrom, and the
    // title is taken as typed.
    const RecipeRegister reg = RecipeRegisterOfSource(state.recipes.RecipeSource);
    const QString title = EditRubrik->text();
    if (Dialogs::askYesNo(this, t.text(u"TFormRecept.AskDelete") + title) != Dialogs::Answer::Yes)
        return false;
    bool deleted = false;
    if (state.registers) {
        const auto removed = RecipeTable::Remove(*state.registers, reg, title);
        if (!removed)
            Dialogs::information(this, removed.message);
        else if (!*removed)
            Dialogs::information(this, t.text(u"TFormRecept.CannotFind") + title);
        else
            deleted = true;
    }
    // Clearing, reloading the lists and closing happen after any confirmed delete, even when
    // removal failed or there are no registers. Only a removed row makes the result true.
    MemoIngred->clear();
    EditRubrik->clear();
    ReloadRecipeLists(shell, state);
    close();
    return deleted;
}

bool TFormRecept::PrintRecipe()
{
    const TextTable &t = state.texts;
    const QString base = EditPort->text();
    // The portion count offered is the last one entered for printing, else the recipe's own.
    // Cancelling returns false and keeps the remembered count.
    QString wanted = state.recipes.LastPrintPortions.isEmpty() ? base : state.recipes.LastPrintPortions;
    if (!Dialogs::inputText(this, t.text(u"TFormRecept.PrintPortionsCaption"),
                            t.text(u"TFormRecept.PrintPortionsPrompt").arg(base), wanted))
        return false;
    state.recipes.LastPrintPortions = wanted;

    const Computation &comp = *state.computation;
    const MealRows &rows = comp.currentMeal();
    const float basePortions = TextToNumber(base);
    // The sums and energy shares are those of the Computation's current day and meal. The weight
    // per portion comes from the rows' total grams and the recipe's own portions, not the wanted
    // count.
    const RecipePrintInput input{rows,
                                 EditRubrik->text(),
                                 basePortions,
                                 TextToNumber(wanted),
                                 t.language() == Language::Danish,
                                 RecipePrint::WeightPerPortion(RecipePrint::TotalGrams(rows), basePortions),
                                 MemoIngred->toPlainText(),
                                 state.results->MealSums[comp.CurrentDay][comp.CurrentMeal],
                                 state.results->MealEnergyShares[comp.CurrentDay][comp.CurrentMeal],
                                 EditExtra1->text(),
                                 t.text(u"TFormRecept.PrintFoodHeading")};
    const RecipePrintout printout = RecipePrint::Make(input);
    if (state.registers) {
        // The print table is the printout's record; a failure to keep it does not stop the print.
        if (Status s = RecipePrint::StoreRows(*state.registers, printout.rows); !s)
            Dialogs::information(this, s.message);
    }
    // With no report function set, the rows have still been stored, but the print reports false;
    // otherwise the report function's result is returned.
    if (!state.recipes.PrintRecipeReport)
        return false;
    return state.recipes.PrintRecipeReport(printout, state.recipes.PrintDevice);
}

void TFormRecept::ButtonRaderaArbetsgangClick()
{
    MemoIngred->clear();
}
