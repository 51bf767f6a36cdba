/*
 * Wires the recipe commands into the main window and carries them out. InstallRecipeCommands adds
 * the menu actions, the menu-bar cookbook action and the shell's recipe fetcher, and each
 * connection calls one of the free functions below. FetchRecipe, DivideMeal, ImportRecipeFile and
 * AddMealAsArticle each work on the current meal of the shared Computation, take an undo snapshot
 * before changing rows and emit computationChanged afterwards. The flags in state.recipes
 * (CookbookActive, CookbookRecipeChanged, RecipeMarkMode) and state.files.ComputationChanged are
 * shared with the cookbook window and decide which questions are asked.
 */
#include "recipes/ui/RecipeCommands.h"

#include "app/ProgramState.h"
#include "base/NumberText.h"
#include "food/SearchListModel.h"
#include "recipes/MealAsFood.h"
#include "recipes/RecipeFile.h"
#include "recipes/RecipeInMeal.h"
#include "recipes/RecipePrint.h"
#include "recipes/ui/TFormKokbok.h"
#include "recipes/ui/TFormRecept.h"
#include "recipes/ui/TFormReceptTab.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <cmath>

namespace {

// The largest ".recept" file read: far more records than a meal has rows.
constexpr qint64 MaxRecipeFileBytes = 1024 * 1024;

QWidget *mainWindow(Shell &shell)
{
    return &shell.window();
}

// Gives the window of type W named `name` under the shell, making one parented to the main window
// only when none exists yet, so repeated menu clicks reuse the same browser.
template <typename W> W *browser(Shell &shell, ProgramState &state, const QString &name)
{
    if (W *existing = shell.child<W>(name))
        return existing;
    return new W(shell, state, &shell.window());
}

void showWindow(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

void showRowsLeftOut(Shell &shell, ProgramState &state, const char16_t *id, int count)
{
    if (count > 0)
        Dialogs::information(mainWindow(shell), state.texts.text(id).arg(count));
}

// After a fetch the meal grid's cell goes to the time column, as after a typed amount.
void selectTimeColumn(Shell &shell, ProgramState &state)
{
    if (auto *grid = shell.window().findChild<QTableWidget *>(QStringLiteral("StringGridMaltid")))
        grid->setCurrentCell(std::max(0, state.computation->CurrentRow - 1), 4);
}

} // namespace

TFormRecept *RecipeWindow(Shell &shell, ProgramState &state)
{
    if (auto *existing = shell.child<TFormRecept>(QStringLiteral("TFormRecept")))
        return existing;
    return new TFormRecept(shell, state, &shell.window());
}

void NewComputationWithoutQuestion(Shell &shell, ProgramState &state)
{
    // The main window's own command, asked nothing: the Computation counts as unchanged.
    state.files.ComputationChanged = false;
    if (auto *command = shell.window().findChild<QAction *>(QStringLiteral("Nyberkning1"))) {
        command->trigger();
        return;
    }
    // Used when the main window has no "Nyberkning1" action: the Computation is cleared directly
    // and the same signals are sent.
    ClearComputation(*state.computation, true);
    emit shell.computationReplaced();
    emit shell.recalculationRequested();
}

void NewComputationAsking(Shell &shell, ProgramState &state)
{
    // The ComputationChanged flag is left as it is here, so the main window's command can still
    // ask to save.
    if (auto *command = shell.window().findChild<QAction *>(QStringLiteral("Nyberkning1"))) {
        command->trigger();
        return;
    }
    NewComputationWithoutQuestion(shell, state);
}

TFormKokbok *CookbookWindow(Shell &shell, ProgramState &state)
{
    return shell.childOrMake<TFormKokbok>(QStringLiteral("TFormKokbok"),
                                          [&] { return new TFormKokbok(shell, state, &shell.window()); });
}

bool OpenCookbook(Shell &shell, ProgramState &state)
{
    return CookbookWindow(shell, state)->OpenCookbook();
}

void ReloadRecipeLists(Shell &shell, ProgramState &state)
{
    if (state.registers) {
        if (Status s = LoadRecipeLists(*state.registers, state.search.lists); !s)
            Dialogs::information(mainWindow(shell), s.message);
    }
    // Its recipe lines carry codes of the lists as they were.
    for (auto *model : shell.window().findChildren<SearchListModel *>())
        model->setLines({}, {});
    // Only browsers made directly under the main window are refreshed, which is where browser()
    // puts them.
    for (auto *w : shell.window().findChildren<TFormReceptTab *>(QString(), Qt::FindDirectChildrenOnly))
        w->RefreshTable();
}

std::optional<Recipe> FetchRecipe(Shell &shell, ProgramState &state, const QString &code,
                                  const QString &title)
{
    RecipeState &rs = state.recipes;
    const TextTable &t = state.texts;
    QWidget *parent = mainWindow(shell);
    const std::optional<RecipeRegister> reg = RecipeRegisterOfCode(code);
    if (!reg)
        return std::nullopt;

    if (rs.CookbookActive) {
        // Only a "No" (discard) goes on; "Yes" and "Cancel" both leave the cookbook's recipe
        // untouched and fetch nothing.
        if (rs.CookbookRecipeChanged &&
            Dialogs::askYesNoCancel(parent, t.text(u"program.RecipeSaveBeforeLoading")) !=
                Dialogs::Answer::No)
            return std::nullopt;
        // In the cookbook the fetched recipe replaces the whole Computation, which then counts as
        // changed so that it can be saved.
        NewComputationWithoutQuestion(shell, state);
        state.files.ComputationChanged = true;
        rs.CookbookRecipeChanged = false;
    }

    const FoodNameList &list =
        *reg == RecipeRegister::Own ? state.search.lists.ownRecipes : state.search.lists.generalRecipes;
    // A list name keeps 80 characters of a title; a caller holding the whole title gives it.
    const QString listName = title.left(80);
    const FoodListEntry *entry = RecipeListEntry(list, code, listName);
    std::optional<Recipe> recipe;
    if (entry && state.registers) {
        // Titles that share their first 80 characters share a list name: the entry's place
        // among them tells which one it shows.
        int among = 0;
        for (const FoodListEntry &e : list.entries) {
            if (&e == entry)
                break;
            if (e.name == entry->name)
                ++among;
        }
        // A title longer than 80 characters means the caller gave the whole title, so the recipe
        // is looked up by it; otherwise it is looked up by list name and position.
        const auto found = title.size() > listName.size()
                               ? RecipeTable::Find(*state.registers, *reg, title)
                               : RecipeTable::FindByListName(*state.registers, *reg, entry->name, among);
        if (!found) {
            Dialogs::information(parent, found.message);
            return std::nullopt;
        }
        recipe = *found;
    }
    if (!recipe) {
        Dialogs::information(parent, t.text(u"program.RecipeNotFound"));
        return std::nullopt;
    }
    rs.RecipeSource = RecipeSourceName(*reg);
    RecipeWindow(shell, state)->ShowRecipe(*recipe, *reg);

    RecipeInMeal::Placement placement;
    const int portions = recipe->portions.value_or(0);
    // Missing portions count as 0 and give divisor 1. Example: 4 portions give divisor 4.0, which
    // is above 1.99, so the user is asked; any answer but Yes puts it back to 1. A recipe of 1
    // portion is never asked about.
    placement.divisor = portions < 0.01 ? 1.0f : float(portions);
    if (rs.CookbookActive) {
        placement.divisor = 1;
    } else if (placement.divisor > 1.99f &&
               Dialogs::askYesNo(parent, t.text(u"program.RecipeDividePrefix") +
                                             PortionsText(recipe->portions) +
                                             t.text(u"program.RecipeDivideSuffix")) != Dialogs::Answer::Yes) {
        placement.divisor = 1;
    }
    if (!rs.CookbookActive) {
        // RecipeMarkMode 0 means not asked yet; the answer is kept as 1 (mark) or 2 (no marks), so
        // the question comes only once.
        if (rs.RecipeMarkMode == 0)
            rs.RecipeMarkMode =
                Dialogs::askYesNo(parent, t.text(u"program.RecipeAskMarking")) == Dialogs::Answer::Yes ? 1
                                                                                                       : 2;
        placement.mark = rs.RecipeMarkMode == 1;
    }

    Computation &comp = *state.computation;
    // The snapshot comes before PutRecipe so that undo gives back the meal as it was before the
    // recipe.
    TakeUndoSnapshot(comp);
    // Without a food register nothing is written and no rows are reported as left out.
    const RecipeInMeal::Written written =
        state.foods ? RecipeInMeal::PutRecipe(comp.currentMeal(), *recipe, *state.foods, placement)
                    : RecipeInMeal::Written{};
    // The rows changed: the Computation is to be saved, and the results follow.
    emit shell.computationChanged();
    selectTimeColumn(shell, state);
    showRowsLeftOut(shell, state, u"program.RecipeRowsLeftOut", written.rowsLeftOut);
    // Into an open cookbook, the recipe comes whole: with the grid alone, its title, portions and
    // method would stay those of the recipe shown before, and saving would store the new
    // ingredients under the old recipe.
    if (rs.CookbookActive)
        if (auto *book = shell.child<TFormKokbok>(QStringLiteral("TFormKokbok")))
            book->ShowRecipeFields(*recipe);
    return recipe;
}

void DivideMeal(Shell &shell, ProgramState &state)
{
    const TextTable &t = state.texts;
    QWidget *parent = mainWindow(shell);
    QString answer = t.text(u"program.DivideMealDefault");
    if (!Dialogs::inputText(parent, t.text(u"program.DivideMealCaption"), t.text(u"program.DivideMealPrompt"),
                            answer))
        return;
    if (Dialogs::askYesNo(parent, t.text(u"program.DivideMealQuestion") + answer + QStringLiteral(" ?")) !=
        Dialogs::Answer::Yes)
        return;
    // A count below 0.01, such as "0" or a negative number, is refused before any undo snapshot is
    // taken.
    const float portions = TextToNumber(answer);
    if (portions < 0.01f) {
        Dialogs::information(parent, t.text(u"program.DivideMealBadCount"));
        return;
    }
    TakeUndoSnapshot(*state.computation);
    RecipeInMeal::DivideMeal(state.computation->currentMeal(), portions);
    emit shell.computationChanged();
}

void ImportRecipeFile(Shell &shell, ProgramState &state)
{
    const TextTable &t = state.texts;
    QWidget *parent = mainWindow(shell);
    const QString chosen =
        Dialogs::openFileName(parent, t.text(u"program.ImportRecipeTitle"), DialogStartFolder(state),
                              t.text(u"program.ImportRecipeFilter"));
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // Whatever file is chosen, the ".recept" file with the same base name in the same folder is
    // read: "a.b.txt" gives "a.b.recept". When that file is absent, nothing happens and nothing is
    // reported.
    const QString path = info.dir().filePath(info.completeBaseName() + QStringLiteral(".recept"));
    QFile file(path);
    if (!file.exists())
        return;
    // The size is checked before opening, so a file over 1 MiB is reported as unreadable just like
    // one that fails to open.
    if (file.size() > MaxRecipeFileBytes || !file.open(QIODevice::ReadOnly)) {
        Dialogs::information(parent,
                             t.text(u"program.ImportRecipeUnreadable").arg(QDir::toNativeSeparators(path)));
        return;
    }
    const QByteArray data = file.read(MaxRecipeFileBytes);
    Computation &comp = *state.computation;
    TakeUndoSnapshot(comp);
    const RecipeFile::Import read = RecipeFile::ReadIntoMeal(data, comp.currentMeal());
    emit shell.computationChanged();
    if (!read.problem.isEmpty())
        Dialogs::information(parent, read.problem);
    showRowsLeftOut(shell, state, u"program.RecipeFileRowsLeftOut", read.rowsLeftOut);
}

void AddMealAsArticle(Shell &shell, ProgramState &state)
{
    const TextTable &t = state.texts;
    QWidget *parent = mainWindow(shell);
    // Only Yes goes on; No and Cancel both end the command.
    if (Dialogs::askYesNoCancel(parent, t.text(u"program.MealAsFoodQuestion")) != Dialogs::Answer::Yes)
        return;
    QString name;
    if (!Dialogs::inputText(parent, QString(), t.text(u"program.MealAsFoodNamePrompt"), name))
        return;
    name = name.trimmed();
    // A row without a name counts as free and would be taken by the next stored food.
    if (name.isEmpty()) {
        Dialogs::information(parent, t.text(u"program.MealAsFoodNoName"));
        return;
    }
    const Computation &comp = *state.computation;
    // The suggested weight is the meal's total grams, rounded to a whole number.
    QString weight = QString::number(std::llround(double(RecipePrint::TotalGrams(comp.currentMeal()))));
    if (!Dialogs::inputText(parent, t.text(u"program.MealAsFoodWeightCaption"),
                            t.text(u"program.MealAsFoodWeightPrompt"), weight))
        return;
    const float grams = TextToNumber(weight);
    // This refuses any weight under 0.1 g, such as "0.05" or "0".
    if (grams / 100.0f < 0.001f) {
        Dialogs::information(parent, t.text(u"program.MealAsFoodBadWeight"));
        return;
    }
    if (!state.registers)
        return;
    const NutrientVector per100 =
        MealAsFood::Per100g(state.results->MealSums[comp.CurrentDay][comp.CurrentMeal], grams);
    const auto stored = MealAsFood::Store(*state.registers, name, grams, per100);
    if (!stored) {
        Dialogs::information(parent, stored.message);
        return;
    }
    Dialogs::information(parent, u'"' + name + u'"' + t.text(u"program.MealAsFoodStored"));
}

void InstallRecipeCommands(Shell &shell, ProgramState &state)
{
    const TextTable &texts = state.texts;
    QMenu *archive = shell.menu(QStringLiteral("Arkiv1"));
    // After the file commands, before the print commands (which the settings and "Avsluta" follow).
    QAction *before = beforeFirstOf(archive, {u"Mailaberkning1", u"Installningar1", u"Avsluta1"});
    // Each action gets its text from the table under the key "TForm1." plus its object name, and
    // keepActionText keeps that text.
    auto command = [&](QMenu *menu, const char *name, QAction *at = nullptr) {
        QAction *a = actionNamed(menu, QString::fromLatin1(name), {}, at);
        keepActionText(a, texts, QStringLiteral("TForm1.") + QString::fromLatin1(name));
        return a;
    };
    QAction *recipe = command(archive, "Recept1", before);
    QAction *asFood = command(archive, "Lgguppettreceptiartikelregistret1", before);
    QAction *divide = command(archive, "Divideranerettrecept1", before);
    QAction *import = command(archive, "Hamtarecept1", before);

    QMenu *registers = shell.menu(QStringLiteral("Livsmedelstabell1"));
    // A title equal to the object name means the menu has no title of its own yet; the title is
    // then set here and kept in step with every text change.
    if (registers->title() == registers->objectName()) {
        // Made here: the register menu has no other commands yet.
        registers->setTitle(texts.text(u"program.RecipeRegisterMenu"));
        QObject::connect(&texts, &TextTable::changed, registers, [registers, &texts] {
            registers->setTitle(texts.text(u"program.RecipeRegisterMenu"));
        });
    }
    QAction *own = command(registers, "Receptregister1");
    QAction *general = command(registers, "Receptregister2");
    // "Kokbok" stands in the menu bar itself.
    QAction *cookbook = new QAction(shell.window().menuBar());
    cookbook->setObjectName(QStringLiteral("Kokbok1"));
    keepActionText(cookbook, texts, QStringLiteral("TForm1.Kokbok1"));
    shell.window().menuBar()->addAction(cookbook);
    QObject::connect(cookbook, &QAction::triggered, &shell, [&shell, &state] { OpenCookbook(shell, state); });

    QObject::connect(recipe, &QAction::triggered, &shell,
                     [&shell, &state] { showWindow(RecipeWindow(shell, state)); });
    QObject::connect(asFood, &QAction::triggered, &shell,
                     [&shell, &state] { AddMealAsArticle(shell, state); });
    QObject::connect(divide, &QAction::triggered, &shell, [&shell, &state] { DivideMeal(shell, state); });
    QObject::connect(import, &QAction::triggered, &shell,
                     [&shell, &state] { ImportRecipeFile(shell, state); });
    QObject::connect(own, &QAction::triggered, &shell, [&shell, &state] {
        showWindow(browser<TFormReceptTab>(shell, state, QStringLiteral("TFormReceptTab")));
    });
    QObject::connect(general, &QAction::triggered, &shell, [&shell, &state] {
        showWindow(browser<TFormReceptTab2>(shell, state, QStringLiteral("TFormReceptTab2")));
    });

    // Search-list lines chosen as recipes reach FetchRecipe through this callback; its returned
    // recipe is not used here.
    shell.setRecipeFetcher([&shell, &state](const QString &code, const QString &title) {
        FetchRecipe(shell, state, code, title);
    });
}
