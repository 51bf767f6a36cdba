#pragma once

#include "base/Result.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The user's changes to the delivered registers.
//
// register.sqlite is replaced as a whole by every update of the program, so a change written
// there would be lost at the next update without a word. Every change the user makes to a
// delivered table (a corrected value, a new food, a deleted one) is kept instead in the user's
// egna.sqlite, in the table `registerandringar`: one row per register and code, holding the whole
// row as the user left it, or a mark that the user deleted it. Wherever the program reads a
// delivered table it lays these rows over the delivered ones, so that the user sees one table,
// and a later update of the delivered rows keeps them.
namespace RegisterChanges {

QString tableName();

// The statements that create the table in the attached schema (a step of the own file's schema).
QStringList createStatements(const QString &schema);

// True for the tables of register.sqlite (brasol100, brasol2005, fabrikant, dabas).
bool isDelivered(const QString &table);

// What to read a register table from, as the user sees it: the table itself where the user has
// changed nothing (also for egna, the user's own table, and on a connection without the user's
// file), otherwise a subquery of the delivered rows the user has not changed followed by the
// user's rows. Either way the columns are the table's 96 fields in their order and names.
QString rowsSource(const QSqlDatabase &db, const QString &table);

// How a row the user sees differs from the delivered table.
enum class RowChange {
    Changed, // a delivered food the user changed
    Added,   // a food the user added (or gave a code of its own)
};

// The codes of the rows the user changed or added in a delivered table (not the deleted ones).
Result<QHash<QString, RowChange>> changedRows(const QSqlDatabase &db, const QString &table);

// The user's change rows of a delivered table, for whoever reads the table its own way: the 96
// fields (national field names, in layout order) followed by the deleted mark (0 or 1), in the
// order they were written. An SQL text with one parameter, the table's name.
QString changeRowsQuery();

} // namespace RegisterChanges
