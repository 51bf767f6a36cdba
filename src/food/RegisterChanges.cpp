#include "food/RegisterChanges.h"

#include "base/SqlTable.h"
#include "food/RegisterDatabase.h"
#include "food/RegisterLayout.h"

#include <QSqlQuery>
#include <algorithm>

namespace RegisterChanges {

namespace {

using RegisterLayout::quoted;

// The 96 fields of the change table, by their national names, in layout order.
QString fieldList()
{
    QStringList names;
    for (const QString &name : RegisterLayout::fieldNames(RegisterLayout::Kind::National))
        names.append(quoted(name));
    return names.join(QStringLiteral(", "));
}

QString qualifiedTable()
{
    return quoted(RegisterDatabase::ownSchema()) + u'.' + quoted(tableName());
}

} // namespace

QString tableName()
{
    return QStringLiteral("registerandringar");
}

QStringList createStatements(const QString &schema)
{
    // `Register` names the delivered table and `Kod` the food, as the user sees it. `Levererad`
    // is the delivered code the row stands for (empty for a food the user added), so that
    // putting back the delivered values also brings back a food the user gave another code.
    // `Borttagen` marks a delivered food the user deleted.
    QStringList columns{QStringLiteral("\"Register\" VARCHAR(20) NOT NULL")};
    for (int p = 1; p <= RegisterLayout::FieldCount; ++p) {
        const RegisterLayout::Field &f = RegisterLayout::field(RegisterLayout::Kind::National, p);
        QString column = quoted(f.name) + u' ';
        // Room for the longer Dabas codes and unit names.
        const int length = std::max(f.length, RegisterLayout::field(RegisterLayout::Kind::Dabas, p).length);
        column += f.type == RegisterLayout::FieldType::Real ? QStringLiteral("REAL")
                                                            : QStringLiteral("VARCHAR(%1)").arg(length);
        if (p == RegisterLayout::CodePosition)
            column += QStringLiteral(" NOT NULL");
        columns.append(column);
    }
    columns.append(QStringLiteral("\"Levererad\" VARCHAR(24)"));
    columns.append(QStringLiteral("\"Borttagen\" INTEGER NOT NULL DEFAULT 0"));
    columns.append(QStringLiteral("PRIMARY KEY (\"Register\", \"Kod\")"));
    return {QStringLiteral("CREATE TABLE %1.%2 (%3)")
                .arg(quoted(schema), quoted(tableName()), columns.join(QStringLiteral(", ")))};
}

bool isDelivered(const QString &table)
{
    return RegisterDatabase::deliveredTables().contains(table);
}

QString rowsSource(const QSqlDatabase &db, const QString &table)
{
    if (!isDelivered(table))
        return quoted(table);
    // Most users change nothing: then the table is read as it is, at no cost.
    const auto changes = Sql::scalar(
        db, QStringLiteral("SELECT count(*) FROM %1 WHERE \"Register\" = ?").arg(qualifiedTable()), {table});
    if (!changes || changes->toInt() == 0)
        return quoted(table);
    // Table names come from the program itself, never from the user.
    const QString name = u'\'' + table + u'\'';
    return QStringLiteral("(SELECT * FROM main.%1 AS levererad WHERE NOT EXISTS (SELECT 1 FROM %2 AS a "
                          "WHERE a.\"Register\" = %3 AND a.\"Kod\" = levererad.\"Kod\") "
                          "UNION ALL SELECT %4 FROM %2 WHERE \"Register\" = %3 AND \"Borttagen\" = 0)")
        .arg(quoted(table), qualifiedTable(), name, fieldList());
}

Result<QHash<QString, RowChange>> changedRows(const QSqlDatabase &db, const QString &table)
{
    using R = Result<QHash<QString, RowChange>>;
    QHash<QString, RowChange> rows;
    if (!isDelivered(table))
        return R::success(rows);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (Status s =
            Sql::exec(q,
                      QStringLiteral("SELECT \"Kod\", \"Levererad\" FROM %1 WHERE \"Register\" = ? AND "
                                     "\"Borttagen\" = 0")
                          .arg(qualifiedTable()),
                      {table});
        !s)
        return R::failure(s.message);
    while (q.next())
        rows.insert(q.value(0).toString(), q.value(1).isNull() ? RowChange::Added : RowChange::Changed);
    return R::success(rows);
}

QString changeRowsQuery()
{
    return QStringLiteral("SELECT %1, \"Borttagen\" FROM %2 WHERE \"Register\" = ?1 ORDER BY rowid")
        .arg(fieldList(), qualifiedTable());
}

} // namespace RegisterChanges
