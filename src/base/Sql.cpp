#include "base/Sql.h"

#include "base/SqlFailure.h"

#include <QSqlError>
#include <QUuid>

namespace Sql {

Status exec(QSqlQuery &query, const QString &sql, const QVariantList &values, const QString &file)
{
    if (!query.prepare(sql))
        return failure(query.driver(), query.lastError(), sql, file);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        return failure(query.driver(), query.lastError(), sql, file);
    return Status::success();
}

Status exec(const QSqlDatabase &db, const QString &sql, const QVariantList &values, const QString &file)
{
    QSqlQuery q(db);
    return exec(q, sql, values, file);
}

Result<QVariant> scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (Status s = exec(q, sql, values); !s)
        return Result<QVariant>::failure(s.message);
    if (!q.next()) {
        if (q.lastError().isValid())
            return Result<QVariant>::failure(failure(q.driver(), q.lastError(), sql).message);
        return Result<QVariant>::failure(
            failure(q.driver(), QSqlError(QStringLiteral("no row"), {}, QSqlError::UnknownError), sql)
                .message);
    }
    return Result<QVariant>::success(q.value(0));
}

QString quoted(const QString &name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

ScopedConnection::ScopedConnection(const QString &path)
    : name(QStringLiteral("scoped-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    opened = db.open();
    if (!opened)
        openError = reasonInWords(db.lastError());
}

ScopedConnection::~ScopedConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase ScopedConnection::database() const
{
    return QSqlDatabase::database(name, false);
}

} // namespace Sql
