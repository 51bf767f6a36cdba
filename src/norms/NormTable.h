#pragma once

#include "base/Places.h"
#include "base/Result.h"
#include "norms/ActiveNorm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TextTable;

// The table of standard norms `normer`: the 86-field register layout, of which the norms use
// `Nr`, `Norm` and the 72 nutrient fields (positions 15 to 86).
namespace NormTable {

// The delivered table; an update replaces it.
inline QString fileName()
{
    return QStringLiteral("normer.sqlite");
}

// The user's rows (changed delivered norms and the user's own norms), laid over the delivered
// table by number; an update never touches it.
inline QString ownFileName()
{
    return QStringLiteral("egna-normer.sqlite");
}

// The 86 field names, position 1 first.
const QStringList &fieldNames();

// Reads the delivered rows: UTF-8, ";"-separated, decimal point, header "Nr;Norm;15;...;86".
Result<QList<StandardNormRow>> readCsv(const QString &path);

// The table's name; the norms per kg body weight (`normkroppsvikt`) have the same layout.
inline QString tableName()
{
    return QStringLiteral("normer");
}

// Builds the database file anew from the rows (replacing an older one only when complete).
Status create(const QString &databasePath, const QList<StandardNormRow> &rows,
              const QString &table = tableName());

// Every row, by ascending `Nr`.
Result<QList<StandardNormRow>> load(const QString &databasePath, const QString &table = tableName());

// Writes one row: replaces the row with that `Nr`, or appends it.
Status store(const QString &databasePath, const StandardNormRow &row, const QString &table = tableName());

// Removes the row with that `Nr` (no row is no failure).
Status remove(const QString &databasePath, int number, const QString &table = tableName());

// The delivered rows with the rows of `ownPath` (when it exists) in their places by number and
// the user's new numbers added, by ascending `Nr`.
Result<QList<StandardNormRow>> loadOverlaid(const QString &deliveredPath, const QString &ownPath,
                                            const QString &table = tableName());
// Writes a row to the user's file, which is made with the first row.
Status storeOwn(const QString &ownPath, const StandardNormRow &row, const QString &table = tableName());
// The numbers of the rows in the user's file (none when there is no file).
Result<QList<int>> ownNumbers(const QString &ownPath, const QString &table = tableName());

// The standard norms as the user sees them: the delivered table with the user's rows over it.
// A file that cannot be read is a failure naming it and saying why (from `texts`). With `notice`
// the start goes on where it can: a damaged file of the user's is moved aside and the delivered
// norms are loaded, one the program cannot read now is left alone; `notice` then tells the user.
Result<QList<StandardNormRow>> loadForUser(const Places &places, const TextTable *texts = nullptr,
                                           QString *notice = nullptr);
// A row the user changed or made goes to the user's file, never to the delivered one.
Status storeForUser(const Places &places, const StandardNormRow &row);
// The same, for a writer that may share the files with another program: `asRead` is the row as
// the writer read it (none for a new norm). The row under the written number must still be what
// was read, or for a new norm no row may have that number; else the write is refused with a
// message naming the norm (from `texts`, the delivered Swedish texts without them).
Status storeForUser(const Places &places, const StandardNormRow &row, const std::optional<StandardNormRow> &asRead,
                    const TextTable *texts);
// "Återställ levererade värden": the user's row with that number is dropped, so the delivered
// row (if there is one) shows again.
Status revertForUser(const Places &places, int number);

// Whether a row other than the one at `index` of `rows` (-1: a new row) has `number`: a number
// names one norm, and a second row with it would silently replace the first.
bool numberTaken(const QList<StandardNormRow> &rows, int number, int index);

} // namespace NormTable
