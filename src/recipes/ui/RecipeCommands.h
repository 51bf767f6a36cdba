#pragma once

#include "recipes/RecipeRegister.h"

#include <QString>
#include <optional>

class Shell;
struct ProgramState;
class TFormRecept;

// The recipes in the main window: the recipe window ("Recept"), "Lägg upp recept i
// artikelregistret", "Dividera ner ett recept" and "Hämta ett recept till denna måltid" in
// "Arkiv", the recipe browsers "Recept egna" and "Recept allmänna" in "Register", the cookbook
// ("Kokbok"), and recipes chosen in the food list fetched into the meal.
void InstallRecipeCommands(Shell &shell, ProgramState &state);

// The recipe window, made on first use.
TFormRecept *RecipeWindow(Shell &shell, ProgramState &state);

// FetchRecipe: the recipe of a search-list code ("receptegna3", "receptallm0") into the current
// meal, whole or divided to one portion and framed by marker rows as the user chooses; in the
// cookbook it replaces the whole Computation, undivided and unmarked. `title` is the name the
// chosen line showed, by which the recipe is found when the lists changed since. Gives the
// recipe fetched, or nothing when none was.
std::optional<Recipe> FetchRecipe(Shell &shell, ProgramState &state, const QString &code,
                                  const QString &title = {});

// "Dividera ner ett recept".
void DivideMeal(Shell &shell, ProgramState &state);
// "Hämta ett recept till denna måltid": a ".recept" file into the current meal.
void ImportRecipeFile(Shell &shell, ProgramState &state);
// "Lägg upp recept i artikelregistret".
void AddMealAsArticle(Shell &shell, ProgramState &state);

// LoadRecipeLists after a save or delete: the recipe name lists read again, and the food list,
// whose recipe codes no longer hold, emptied.
void ReloadRecipeLists(Shell &shell, ProgramState &state);

// The main window's "Ny beräkning" with its save question.
void NewComputationAsking(Shell &shell, ProgramState &state);

class TFormKokbok;
// The cookbook window, made on first use.
TFormKokbok *CookbookWindow(Shell &shell, ProgramState &state);
// OpenCookbook ("Kokbok"); false when the user cancelled the new Computation.
bool OpenCookbook(Shell &shell, ProgramState &state);

// A new Computation without the save question (the cookbook's way to start a recipe afresh).
void NewComputationWithoutQuestion(Shell &shell, ProgramState &state);
