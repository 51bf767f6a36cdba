/*
 * Writes a stored recipe's ingredients into the empty tail of a meal's rows, and divides a meal's
 * grams by a number of portions. PutRecipe finds its start with FirstRowOfFreeEnd, parses the
 * stored list with RecipeIngredients::Parse and hands each entry to FillRowFromIngredient,
 * optionally between a start and an end marker row. Rows run from 1 to LastRow; rows that would
 * fall past LastRow are counted, not written.
 */
#include "recipes/RecipeInMeal.h"

#include "base/NumberText.h"
#include "calc/RowEditing.h"
#include "food/FoodLookup.h"
#include "recipes/RecipeIngredients.h"
#include "recipes/RecipeRegister.h"

#include <QStringList>

namespace RecipeInMeal {

namespace {
constexpr int LastRow = ComputationSize::RowsPerMeal;
constexpr int TitleLength = 80; // what a row's name holds
} // namespace

int FirstRowOfFreeEnd(const MealRows &rows)
{
    // Scans back from LastRow while the row before is empty, so the result is one past the last
    // filled row. Example: rows 1–5 and 7 filled, the rest empty, gives 8. All empty gives 1.
    int row = LastRow + 1;
    while (row > 1 && rows[row - 1].isEmpty())
        --row;
    return row;
}

void SetStartMarker(MealRow &row, const QString &title)
{
    RowEditing::SetTextRow(row, title.left(TitleLength) + u':');
}

void SetEndMarker(MealRow &row)
{
    RowEditing::SetTextRow(row, QStringLiteral("---:"));
}

bool FillRowFromIngredient(MealRow &row, const QString &code, const QString &amount, FoodLookup &foods,
                           float divisor)
{
    const RecipeIngredients::Amount a = RecipeIngredients::SplitAmount(amount);
    // A code holding ':' is a free-text row, so it is never looked up among the foods.
    if (code.contains(u':')) {
        // A heading of the recipe: kept as it was stored, amounts undivided.
        RowEditing::SetTextRow(row, code);
        row.unitText.assign(a.unit);
        row.portionGrams = TextToNumber(a.portion);
        row.grams = TextToNumber(a.grams);
        return true;
    }
    const std::optional<FoundFood> found = foods.FindFood(code, LookupChain::RecipeIngredients);
    if (!found) {
        RowEditing::ClearRow(row);
        return false;
    }
    const FoodRecord &food = found->record;
    RowEditing::ClearRow(row);
    row.code.assign(code);
    row.name.assign(food.name);
    row.kgPrice = food.kgPrice;
    // Unknown values stay unknown (-1), as for a food added from the search list, so that the
    // missing-value counts see them.
    row.nutrients = food.nutrients;
    // Only a brasol100 food takes the stored unit and portion, each falling back to the food's own
    // when stored empty. Foods from any other register use their own unit and portion.
    if (found->source == FoodRegister::Brasol100) {
        row.unitText.assign(a.unit.isEmpty() ? food.unit : a.unit);
        row.portionGrams = a.portion.isEmpty() ? food.portionGrams : TextToNumber(a.portion);
        RowEditing::CopyAlternativeUnits(row, food);
    } else {
        row.unitText.assign(food.unit);
        row.portionGrams = food.portionGrams;
    }
    row.grams = TextToNumber(a.grams) / divisor;
    return true;
}

Written PutRecipe(MealRows &rows, const Recipe &recipe, FoodLookup &foods, const Placement &placement)
{
    // Any divisor below 0.01, zero or negative included, becomes 1, so the division below never
    // divides by zero.
    const float divisor = placement.divisor >= 0.01f ? placement.divisor : 1.0f;
    const QList<RecipeIngredients::Entry> entries = RecipeIngredients::Parse(recipe.ingredients);
    Written w;
    w.firstRow = FirstRowOfFreeEnd(rows);
    int row = w.firstRow;
    // Every row asked for is counted: once past LastRow, each further entry, the end marker
    // included, adds to rowsLeftOut instead.
    auto nextRow = [&]() -> MealRow * {
        if (row > LastRow) {
            ++w.rowsLeftOut;
            return nullptr;
        }
        ++w.rowsWritten;
        return &rows[row++];
    };
    if (placement.mark) {
        if (MealRow *r = nextRow())
            SetStartMarker(*r, recipe.title);
    }
    for (const RecipeIngredients::Entry &e : entries) {
        // The result is ignored: an unknown code still uses up its cleared row, so later
        // ingredients keep their relative places.
        if (MealRow *r = nextRow())
            FillRowFromIngredient(*r, e.code, e.amount, foods, divisor);
    }
    if (placement.mark) {
        if (MealRow *r = nextRow())
            SetEndMarker(*r);
    }
    return w;
}

void DivideMeal(MealRows &rows, float portions)
{
    // Portions below 0.01 leave the meal unchanged rather than dividing by a number near zero.
    if (portions < 0.01f)
        return;
    for (int r = 1; r <= LastRow; ++r)
        if (!rows[r].isEmpty())
            rows[r].grams /= portions;
}

} // namespace RecipeInMeal
