#include "base/SqlSavepoint.h"

#include "base/Sql.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace Sql {

bool inTransaction(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    return connection && sqlite3_get_autocommit(connection) == 0;
}

Savepoint::Savepoint(const QSqlDatabase &db, const QString &name)
    : db(db)
    , name(quoted(name))
{
    outermost = !inTransaction(db);
    began = exec(db, QStringLiteral("SAVEPOINT %1").arg(this->name));
    done = !began;
}

Savepoint::~Savepoint()
{
    if (!done)
        rollBack();
}

Status Savepoint::release()
{
    if (done)
        return began;
    const Status s = exec(db, QStringLiteral("RELEASE %1").arg(name));
    if (!s)
        rollBack();
    done = true;
    return s;
}

void Savepoint::rollBack()
{
    done = true;
    exec(db, QStringLiteral("ROLLBACK TO %1").arg(name));
    // Releasing the outermost savepoint commits, which can fail the same way as the release did;
    // a plain rollback always ends the transaction.
    if (outermost)
        exec(db, QStringLiteral("ROLLBACK"));
    else
        exec(db, QStringLiteral("RELEASE %1").arg(name));
}

} // namespace Sql
