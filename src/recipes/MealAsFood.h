#pragma once

#include "base/Result.h"
#include "food/Nutrients.h"

#include <QString>

class FoodRegisters;

// "Lägg upp recept i artikelregistret": a meal stored as one food of the user's own register,
// its values per 100 g of the finished dish.
namespace MealAsFood {

// The meal's sums per 100 g of a dish that weighs `finishedGrams` (0.1 g or more): each sum
// divided by finishedGrams / 100. Unknown sums stay unknown.
NutrientVector Per100g(const NutrientVector &mealSums, float finishedGrams);

// Stores the food in `egna`: into the first free row in code order (a name that is empty or
// "RESERV"), or, when the register has none, into a new row with the next own-food code
// ("egna0" + n + 1 below 99, "egna" + n + 1 from there, n the highest number in use). Name,
// `Portionsstorlek` = the finished weight, `Enhet` = "port" and the nutrient values are written.
// Gives the code of the row used.
Result<QString> Store(FoodRegisters &registers, const QString &name, float finishedGrams,
                      const NutrientVector &per100g);

// The next own-food code after the codes in use (see Store).
QString NextOwnFoodCode(const QStringList &codesInUse);

} // namespace MealAsFood
