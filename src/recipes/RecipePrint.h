#pragma once

#include "base/Result.h"
#include "calc/CalculationResults.h"
#include "calc/Computation.h"

#include <QString>
#include <vector>

class FoodRegisters;

// The printout of a recipe for a wanted number of portions: one print row per ingredient with
// its amount in a household unit and its weight, the total and per-portion weight, the method,
// the nutrients per portion and the energy distribution. The rows are those of the print table
// `receptutskrift`; the printing subsystem lays them out as a report.

// One row of `receptutskrift`.
struct RecipePrintRow {
    QString food;  // `Livsmedel`
    QString gram1; // `gram1`: the amount in its unit ("2.67 msk"), or empty
    QString gram2; // `gram2`: the weight ("250 g ", "1.20 kg ")
};

// Where the devices a recipe is printed to: the screen preview, a PDF file or an RTF file.
enum class RecipePrintDevice { Screen, PdfFile, RtfFile };

struct RecipePrintout {
    QString title;
    QString portionsHeading; // the wanted portions + " port."
    QString foodHeading;     // the column heading ("Livsmedel")
    std::vector<RecipePrintRow> rows;
};

// What the printout is made of.
struct RecipePrintInput {
    const MealRows &rows;       // the recipe: the current meal
    QString title;              // the recipe window's title
    float basePortions = 0;     // B: the portions the recipe is written for
    float wantedPortions = 0;   // P
    bool danish = false;        // the tablespoon is "spsk"
    QString weightPerPortion;   // the grams per portion shown in the cookbook, or "-"
    QString method;             // the method text, one print row per line
    const NutrientVector &sums; // the recipe's nutrients (the meal's sums)
    const EnergyShares &shares; // and its energy distribution
    QString extraText;          // the cookbook's extra information
    QString foodHeading = QStringLiteral("Livsmedel");
};

namespace RecipePrint {

// A food's name as printed: at most 80 characters, cut before "/Dk" and "/No".
QString FoodName(const QString &name);

// An amount of a unit for the printout, stepped up to a larger unit where it grows past the
// next: tsk over 2.9 to msk (spsk in Danish) / 3, spsk or msk over 2.9 to dl / 6.667, dl over
// 9.9 to l / 10; written with two decimals right-aligned in 5 characters, a blank and the unit.
QString AmountInUnit(float amount, const QString &unit, bool danish);

// A weight: from 999 g on in kg with two decimals + " kg", otherwise whole grams + " g"; with
// `trailingBlank` a blank after the unit (the ingredient rows have one, the total none).
QString WeightText(float grams, bool trailingBlank);

// The weight per portion as the cookbook shows it: whole grams of `totalGrams` / `portions`,
// or "-" when the portions are 0.01 or less.
QString WeightPerPortion(float totalGrams, float portions);

// The sum of the grams of the meal's rows 1 to 199.
float TotalGrams(const MealRows &rows);

// The whole printout.
RecipePrintout Make(const RecipePrintInput &input);

// Empties `receptutskrift` and writes the rows into it, in order.
Status StoreRows(FoodRegisters &registers, const std::vector<RecipePrintRow> &rows);

} // namespace RecipePrint
