#pragma once

#include "base/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVector>
#include <optional>

class TextTable;

// One row of a food register by field position: the field at position p (1 to 96) is element
// p - 1; a null variant is an empty field (for a nutrient: not known).
using RegisterRow = QVector<QVariant>;

// Reading and writing one row of a register table by its code, as the user sees the table: for
// the delivered tables the user's changes lie over the delivered rows (RegisterChanges), and
// every change is written there, never into register.sqlite; the own foods (`egna`) are written
// as they are. Every write is one transaction.
namespace RegisterRows {

// 96 empty fields.
RegisterRow emptyRow();

// Whether a food can have this code: not one that a saved Computation or a food list reads as
// something else (a free-text row, an empty row, a recipe line, the end of a name).
Status codeUsable(const QString &code);

// A number as the user types it: blanks around it are dropped and the first comma counts as a
// decimal point. Nothing for an empty text or a text that is not wholly a finite number.
std::optional<double> numberFromText(QStringView text);

// Puts a row into the form the tables store: an empty text is an empty field, a number field
// holds a number (a text that is a number is read as one). A text in a number field that is no
// number is a failure naming the field, and the row stays as it was.
Status normalise(RegisterRow &row, const QString &table);

// The row with exactly this code, or nothing.
Result<std::optional<RegisterRow>> read(const QSqlDatabase &db, const QString &table, const QString &code);

// Writes a row. `originalCode` is the code the row had (empty for a new row); the row's own
// `Kod` may differ from it, and then no other row may have that code. A delivered row the user
// brings back to the delivered values stops counting as changed.
//
// `asRead` is the row as the writer read it, before the user's edits. Another program on the same
// files may have written the row since: the fields this write changes must still hold what was
// read (or already what is written), else the write is refused with a message naming the food,
// in the language of `texts`; the fields this write leaves alone keep what the row holds now.
// Without `asRead` the row is written as given.
Status store(const QSqlDatabase &db, const QString &table, const QString &originalCode, RegisterRow row,
             const std::optional<RegisterRow> &asRead = std::nullopt, const TextTable *texts = nullptr);

// The refusal of a write over a row that another program changed since it was read: "<what>
// was changed by another program …", from the text `id` of `texts` (the delivered Swedish table
// without one), with the name of the food, recipe or norm for %1.
Status staleWrite(const TextTable *texts, QStringView id, const QString &name);

// Deletes the row with this code; a deleted delivered food stays deleted after an update.
Status remove(const QSqlDatabase &db, const QString &table, const QString &code);

// Drops the user's change of a delivered row: the delivered row (if any) is seen again, also under
// the code it had before the user gave it another one.
Status revert(const QSqlDatabase &db, const QString &table, const QString &code);

} // namespace RegisterRows
