#pragma once

#include "calc/Computation.h"

#include <QByteArray>
#include <QString>

// A ".recept" file: ready-made meal rows from elsewhere, as fixed 612-byte records (one
// MealRow each, little-endian, texts as a length byte and Windows-1252 characters). The first
// record is a header and is skipped. The program reads these files and never writes them.
namespace RecipeFile {

inline constexpr int RecordSize = 612;

// One record decoded into a row. False (and the row untouched) when the record is damaged: a
// length byte beyond its field, a number that is not finite, a quarter-hour outside 0 to 96.
bool DecodeRecord(const char *record, MealRow &row);

// What reading a file into a meal did.
struct Import {
    int firstRow = 0;    // where the rows start
    int rowsRead = 0;    // rows written into the meal
    int rowsLeftOut = 0; // good records that did not fit before the end of row 199
    // Why the rest of the file was refused (a damaged record, a file cut short), or empty.
    QString problem;
};

// Reads the records after the header into the meal from its free end (the first row after the
// last filled one) on, up to row 199. A damaged record or a cut-off end stops the reading with
// a message; the rows read before it stay. Nothing outside the meal is written.
Import ReadIntoMeal(const QByteArray &data, MealRows &rows);

} // namespace RecipeFile
