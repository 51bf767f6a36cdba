#pragma once

#include "calc/Computation.h"

#include <QString>

class FoodLookup;
struct Recipe;

// Recipes put into a meal of the Computation, and the meal divided by a number of portions.
namespace RecipeInMeal {

// The first row of the empty rows at the end of the meal: rows written from there on overwrite
// nothing, also when an earlier fetch left an empty row for an unknown ingredient in between.
// 200 (past the meal) when row 199 is filled.
int FirstRowOfFreeEnd(const MealRows &rows);

// How a recipe is written into the meal.
struct Placement {
    float divisor = 1; // every food row's grams are divided by it (free-text rows keep theirs)
    bool mark = false; // framed by a start row (title + ":") and an end row ("---:")
};

// What the writing did.
struct Written {
    int firstRow = 0;    // where the recipe starts
    int rowsWritten = 0; // rows used, markers and empty rows of unknown ingredients included
    int rowsLeftOut = 0; // rows that did not fit before the end of row 199
};

// The start and the end marker rows: free-text rows without weight.
void SetStartMarker(MealRow &row, const QString &title);
void SetEndMarker(MealRow &row);

// Fills one row from one stored ingredient: a free-text code (":") as it was stored; a food
// from the first register of the recipe chain that holds it (brasol100, fabrikant, egna, dabas,
// brasol2005), the national table giving the stored unit and portion and its alternative
// units; grams divided by `divisor`. False (the row left empty) when no register holds the code.
bool FillRowFromIngredient(MealRow &row, const QString &code, const QString &amount, FoodLookup &foods,
                           float divisor);

// Writes the recipe's ingredients into the meal from FirstRowOfFreeEnd on, one row per
// ingredient (an unknown code leaves its row empty, so later rows keep their places), until
// row 199; what does not fit is counted, never written past the meal.
Written PutRecipe(MealRows &rows, const Recipe &recipe, FoodLookup &foods, const Placement &placement);

// "Dividera ner ett recept": the grams of every filled row divided by `portions` (0.01 or more).
void DivideMeal(MealRows &rows, float portions);

} // namespace RecipeInMeal
