#include "base/Sql.h"

#include <QSqlError>
#include <QUuid>

namespace Sql {

namespace {

QString errorText(const QSqlError &e)
{
    QString t = e.databaseText();
    if (t.isEmpty())
        t = e.text();
    return t;
}

} // namespace

Status exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql))
        return Status::failure(QStringLiteral("%1 (%2)").arg(errorText(query.lastError()), sql.left(200)));
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        return Status::failure(QStringLiteral("%1 (%2)").arg(errorText(query.lastError()), sql.left(200)));
    return Status::success();
}

Status exec(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    return exec(q, sql, values);
}

Result<QVariant> scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (Status s = exec(q, sql, values); !s)
        return Result<QVariant>::failure(s.message);
    if (!q.next()) {
        if (q.lastError().isValid())
            return Result<QVariant>::failure(errorText(q.lastError()));
        return Result<QVariant>::failure(QStringLiteral("Inget svar på: %1").arg(sql.left(200)));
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
        openError = errorText(db.lastError());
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
