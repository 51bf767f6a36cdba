#pragma once

#include "calc/Computation.h"
#include "food/NutrientCatalogue.h"
#include "food/NutrientSelection.h"

#include <QString>
#include <QStringList>

// The printout of "Måltidens näring per 100 gram" (per100gram.txt in the program folder).
struct Per100gPrintout {
    QString heading;       // typed by the user
    QString totalText;     // the window's meal weight, as it shows it
    QString correctedText; // the corrected weight typed, or empty
    // Its texts: "Totalvikt: ", "Korrigerad vikt: ", "Näring per 100 gram".
    QString totalLabel, correctedLabel, per100gHeading;
};

// The heading; an empty line; each food row of the meal from row 1 to the first row without a
// name, as its grams and " g", a tab and its name; an empty line; the total weight and, when
// typed, the corrected weight; an empty line; the heading of the nutrients; an empty line; then
// each selected nutrient's name, a tab and its amount per 100 g of the weight used (the corrected
// one when typed), empty when that weight is 0.1 g or less.
QStringList Per100gPrintoutLines(const Per100gPrintout &p, const MealRows &meal,
                                 const NutrientVector &mealSums, const NutrientSelection &selection,
                                 const NutrientCatalogue &catalogue);

inline QString Per100gPrintoutFileName()
{
    return QStringLiteral("per100gram.txt");
}
