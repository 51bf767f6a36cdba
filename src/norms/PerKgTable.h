#pragma once

#include "base/Places.h"
#include "base/Result.h"
#include "norms/ActiveNorm.h"

#include <QList>
#include <QString>

// The norms per kg body weight (`normkroppsvikt`): the layout of `normer`, the values meaning
// amounts per kg body weight and day; a value of 0.00001 or less is not given per kg. The
// delivered rows lie in normkroppsvikt.sqlite, which an update replaces; the rows the user edits
// or creates in the free places go to the user's egna-normkroppsvikt.sqlite, which the program
// never replaces, and take the place of the delivered row with the same number.
namespace PerKgTable {

QString tableName();   // normkroppsvikt
QString fileName();    // normkroppsvikt.sqlite
QString ownFileName(); // egna-normkroppsvikt.sqlite

// A value above this is given per kg.
constexpr float GivenAbove = 0.00001f;

// kJ := 17 × protein + 37 × fat + 17 × carbohydrate (per kg), kcal := kJ × 0.239, both as whole
// numbers: the energy of every row follows from its energy givers.
void RecomputePerKgEnergy(StandardNormRow &row);
void RecomputePerKgEnergy(QList<StandardNormRow> &rows);

// The delivered rows with the user's rows in their places, by number, energy recomputed.
Result<QList<StandardNormRow>> load(const Places &places);
// Writes a row the user edited (energy recomputed) to the user's own file.
Status store(const Places &places, StandardNormRow row);
// "Återställ levererade värden": drops the user's row with that number.
Status revert(const Places &places, int number);
// The numbers the user changed or made.
Result<QList<int>> ownNumbers(const Places &places);

} // namespace PerKgTable
