#pragma once

#include "base/Result.h"
#include "base/TextTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class QSqlDriver;
class QSqlQuery;

// What the user is told when the database refuses a statement: a sentence in the user's language
// naming the file and the reason in words (a read-only file, another program holding it, a full
// disk, a duplicate code). Never the statement or the driver's English; those go to the log,
// where they help whoever looks for a fault in the program. The sentence is in the language of
// the core's messages (SetCoreLanguage), so any thread may form one.
namespace Sql {

// The reason in words, by SQLite's result code.
QString reasonInWords(const QSqlError &error);

// The failure of `sql` on the connection of `driver`: "Kan ej läsa <file>: <reason>" for a
// query, "Ändringen kunde inte sparas i <file>: <reason>" for a change. `file` is the file the
// statement worked on; when it is not given, the connection's file, or of a connection with
// files attached, the read-only one a change failed on.
Status failure(const QSqlDriver *driver, const QSqlError &error, const QString &sql,
               const QString &file = {});

// As failure(), naming the file that holds `table` (for a connection with files attached).
Status failureOnTable(const QSqlDatabase &db, const QSqlError &error, const QString &sql,
                      const QString &table);

// A query on `table` that could not be run or read to its end: "Kan ej läsa <file>: <reason>".
Status readFailure(const QSqlQuery &query, const QString &table);

// The file that holds `table` on the connection (as SQLite looks a name up: the temporary
// schema, the main file, then the attached files), or an empty text.
QString fileOfTable(const QSqlDatabase &db, const QString &table);

} // namespace Sql
