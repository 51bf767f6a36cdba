#pragma once

#include "calc/CalculationResults.h"

#include <QString>
#include <QStringList>

// The salt window: the salt (NaCl) of the day, or the period's daily average in the days display
// mode, from sodium (mg x 0.0025 gives grams of salt), with the number of foods that lack sodium.
struct SaltReading {
    bool period = false; // the daily average of the period, else the current day
    float grams = 0;
    int missing = 0; // foods without a sodium value
};
SaltReading ReadSalt(const CalculationResults &results, int displayMode, int day);

// The bar's position on its scale of 0 to 20 g: the grams rounded to whole grams.
int SaltBarValue(const SaltReading &reading);

// The texts of the memo, in the user's language.
struct SaltTexts {
    QString advice;        // "Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram."
    QString dayAverage;    // "Dagsmedelvärdet salt är: "
    QString thisDay;       // "Saltmängden denna dag är: "
    QString gram;          // " gram."
    QString withoutSodium; // " livsmedel saknar uppgift om saltinnehåll."
};

// The advice line, then the label with the amount (one decimal) and, when foods lack sodium
// values, four blanks, their number and the text saying so.
QStringList SaltMemoLines(const SaltReading &reading, const SaltTexts &texts);
