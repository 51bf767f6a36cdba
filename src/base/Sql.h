#pragma once

#include "base/Result.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Checked SQL on a connection: every prepare and exec that fails says why, in the user's words.
namespace Sql {

// Prepares and runs one statement with positional values. A failure is told as SqlFailure.h
// tells it, naming `file` (the file of the table the statement works on, when the connection
// has several), else the connection's own file.
Status exec(QSqlQuery &query, const QString &sql, const QVariantList &values = {}, const QString &file = {});
Status exec(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {},
            const QString &file = {});

// The first column of the first row, or a failure (also when there is no row).
Result<QVariant> scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

// A name quoted for SQL.
QString quoted(const QString &name);

// A connection of its own to one SQLite file for one use (a table that is read or written now
// and then), closed and removed when it goes out of scope. Long-lived connections, such as the
// register database's, are made by their owner.
class ScopedConnection {
public:
    explicit ScopedConnection(const QString &path);
    ~ScopedConnection();
    ScopedConnection(const ScopedConnection &) = delete;
    ScopedConnection &operator=(const ScopedConnection &) = delete;

    // Whether the file could be opened; `error` says why not.
    bool isOpen() const { return opened; }
    const QString &error() const { return openError; }
    QSqlDatabase database() const;

private:
    QString name;
    bool opened = false;
    QString openError;
};

} // namespace Sql
