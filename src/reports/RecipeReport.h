#pragma once

#include "recipes/RecipePrint.h"
#include "reports/Report.h"

// A recipe printout as a report: one group headed by the recipe's title, the wanted portions at
// the top right, the column heading, then per print row the food at the left, its weight
// right-aligned towards the right and its amount in a household unit at the far right.
Report MakeRecipeReport(const RecipePrintout &printout);

// The characters of one fixed-pitch report line across the page.
int ReportLineCharacters();
