#pragma once

#include "base/Result.h"

#include <QString>
#include <optional>

class FoodRegisters;
struct FoodNameLists;

// The two recipe registers of the user's database.
enum class RecipeRegister {
    Own,     // `recept`, "Recept egna"
    General, // `recept2`, "Recept allmänna"
};

QString RecipeTableName(RecipeRegister reg);
// "egna" or "allm": which register a fetched recipe came from (RecipeSource).
QString RecipeSourceName(RecipeRegister reg);
RecipeRegister RecipeRegisterOfSource(const QString &source);
// The register a recipe code of the search list points into ("receptegna…" or "receptallm…").
std::optional<RecipeRegister> RecipeRegisterOfCode(const QString &code);

// One recipe as its register row holds it.
struct Recipe {
    QString title;               // `Rubrik`, the key
    QString group1;              // `Grupp1`
    QString group2;              // `Grupp2`
    QString ingredients;         // `kodgram` (RecipeIngredients)
    QString method;              // `Beskrivning`, "Arbetsgång"
    std::optional<int> portions; // `GrundPort`; none when not given
    QString extra1;              // `Reserv1`
    QString extra2;              // `Reserv2`
};

// The portions field's text as `GrundPort`: empty gives none, a whole number of 0 or more gives
// itself, anything else is refused with "Antal portioner måste vara ett heltal".
Result<std::optional<int>> PortionsFromText(const QString &text);
// `GrundPort` as the portions field shows it ("" for none).
QString PortionsText(const std::optional<int> &portions);

// Every operation opens its table for the moment it needs it and closes it again.
namespace RecipeTable {

// The recipe with exactly this title, or none.
Result<std::optional<Recipe>> Find(FoodRegisters &registers, RecipeRegister reg, const QString &title);

// The recipe a search-list name stands for. A name list keeps 80 characters of a longer title,
// so several titles can share a name: `among` says how many entries of the same name stand
// before this one in the list, which is in title order (0: the exact title, or else the first
// title beginning with the name).
Result<std::optional<Recipe>> FindByListName(FoodRegisters &registers, RecipeRegister reg,
                                             const QString &name, int among = 0);

// Writes the recipe under its title: a new row, or (with `replace`) over the row of the same
// title. Extra texts 1 and 2 are written only when `withExtras` (own recipes). Texts are cut to
// their field lengths.
// With `asRead` (the recipe as the writer read it) a row of that title that another program has
// changed since is not overwritten: the save is refused with a message naming the recipe.
Status Save(FoodRegisters &registers, RecipeRegister reg, const Recipe &recipe, bool replace,
            bool withExtras, const std::optional<Recipe> &asRead = std::nullopt);

// Deletes the recipe of that title; false when there is none.
Result<bool> Remove(FoodRegisters &registers, RecipeRegister reg, const QString &title);

} // namespace RecipeTable

// The recipe list entry a chosen search-list line stands for: the entry of `code` when it still
// shows `title`; otherwise (the lists were read again since, and the codes moved) the first entry
// of that title, never a neighbour. Null when the recipe is no longer listed.
struct FoodListEntry;
struct FoodNameList;
const FoodListEntry *RecipeListEntry(const FoodNameList &list, const QString &code, const QString &title);

// LoadRecipeLists: both recipe name lists of the search list read again from the registers.
Status LoadRecipeLists(FoodRegisters &registers, FoodNameLists &lists);
