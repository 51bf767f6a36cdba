#pragma once

#include "base/TextTable.h"
#include "calc/Computation.h"

#include <QString>

// The program-wide meal texts of the text table, by meal index 0 to 8.

// The meal names of captions, printouts and exports ("Frukost", ..., "Mellanmål6").
QString MealName(const TextTable &texts, int meal);
// The title of the current meal ("Frukost", ..., "Mellanmål 6").
QString MealTitle(const TextTable &texts, int meal);
// The title of meal 0 in whole-day mode ("Hela dagen").
QString WholeDayTitle(const TextTable &texts);

// The Computation's meal names from the texts, meal 0 as whole-day mode has it.
void SetMealNames(Computation &computation, const TextTable &texts, bool wholeDayMode);
