#pragma once

#include "base/Result.h"

#include <QSqlDatabase>
#include <QString>

namespace Sql {

// A transaction around a few statements that belong together, also when the caller has one open
// already (then it nests as a savepoint). It is rolled back unless release() succeeds; a release
// that fails (another program reads the file, the disk is full) rolls back too, so that no later
// statement of this connection runs in a transaction nobody will commit.
class Savepoint {
public:
    Savepoint(const QSqlDatabase &db, const QString &name);
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    const Status &status() const { return began; }
    Status release();

private:
    void rollBack();

    QSqlDatabase db;
    QString name;
    Status began;
    bool outermost = false;
    bool done = false;
};

// Whether the connection has a transaction open (false for a connection that is not SQLite).
bool inTransaction(const QSqlDatabase &db);

} // namespace Sql
