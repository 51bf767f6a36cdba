#include "base/SqlFailure.h"

#include "base/CoreText.h"

#include <QDebug>
#include <QDir>
#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <sqlite3.h>

namespace Sql {

namespace {

// The core's messages follow the program's language (CoreText), from any thread.
QString text(QStringView id)
{
    return CoreText(id);
}

bool onlyReads(const QString &sql)
{
    const QString s = sql.trimmed();
    return s.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive) ||
           s.startsWith(QStringLiteral("PRAGMA"), Qt::CaseInsensitive);
}

sqlite3 *handleOf(const QSqlDriver *driver)
{
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// The schemas of a connection with their files (empty for the temporary and in-memory ones).
QList<std::pair<QString, QString>> schemasOf(sqlite3 *db)
{
    QList<std::pair<QString, QString>> schemas;
    sqlite3_stmt *list = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &list, nullptr) != SQLITE_OK)
        return schemas;
    while (sqlite3_step(list) == SQLITE_ROW) {
        const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(list, 1));
        const auto *file = reinterpret_cast<const char *>(sqlite3_column_text(list, 2));
        schemas.append({QString::fromUtf8(name), QString::fromUtf8(file)});
    }
    sqlite3_finalize(list);
    return schemas;
}

// The file of the schema that holds `table`, as SQLite looks a name up: the temporary schema,
// the main file, then the attached files.
QString fileOfTable(sqlite3 *handle, const QString &table)
{
    QList<std::pair<QString, QString>> schemas = schemasOf(handle);
    std::stable_partition(schemas.begin(), schemas.end(), [](const auto &s) { return s.first == u"temp"; });
    for (const auto &[schema, file] : schemas) {
        const QByteArray name = table.toUtf8();
        const QByteArray sql = "SELECT 1 FROM \"" + schema.toUtf8().replace("\"", "\"\"") +
                               "\".sqlite_master WHERE type IN ('table', 'view') AND name = ?";
        sqlite3_stmt *find = nullptr;
        if (sqlite3_prepare_v2(handle, sql.constData(), -1, &find, nullptr) != SQLITE_OK)
            continue;
        sqlite3_bind_text(find, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(find) == SQLITE_ROW;
        sqlite3_finalize(find);
        if (found)
            return file;
    }
    return {};
}

// The connection's file; of one with files attached, the read-only one when a change was refused
// for that.
QString fileOf(const QSqlDriver *driver, const QSqlError &error)
{
    sqlite3 *db = handleOf(driver);
    if (!db)
        return {};
    if ((error.nativeErrorCode().toInt() & 0xff) == SQLITE_READONLY)
        for (const auto &[schema, file] : schemasOf(db))
            if (!file.isEmpty() && schema != u"main" &&
                sqlite3_db_readonly(db, schema.toUtf8().constData()) == 1)
                return file;
    const char *main = sqlite3_db_filename(db, "main");
    return main ? QString::fromUtf8(main) : QString();
}

} // namespace

QString reasonInWords(const QSqlError &error)
{
    bool known = false;
    const int code = error.nativeErrorCode().toInt(&known);
    if (!known)
        return text(u"program.SqlNoAnswer");
    switch (code & 0xff) {
    case SQLITE_READONLY:
        return text(u"program.SqlReadOnly");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return text(u"program.DatabaseBusy");
    case SQLITE_FULL:
        return text(u"program.RegisterDiskFull");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return text(u"program.DatabaseDamaged");
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return text(u"program.SqlNoAccess");
    case SQLITE_IOERR:
        return text(u"program.SqlDiskError");
    case SQLITE_CONSTRAINT:
        switch (code) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
            return text(u"program.SqlDuplicate");
        case SQLITE_CONSTRAINT_NOTNULL:
            return text(u"program.SqlMissingValue");
        case SQLITE_CONSTRAINT_DATATYPE:
            return text(u"program.SqlWrongKind");
        default:
            return text(u"program.SqlOther").arg(code);
        }
    default:
        return text(u"program.SqlOther").arg(code & 0xff);
    }
}

namespace {

// `file` names the file; without it the file that holds `table`, else the connection's.
Status told(const QSqlDriver *driver, const QSqlError &error, const QString &sql, const QString &file,
            const QString &table, bool reads)
{
    qWarning().noquote() << "SQL:" << error.databaseText() << error.driverText() << "--" << sql.left(200);
    // The driver gives the primary code; the connection still knows the extended one, which tells
    // a duplicate code from a text in a number field. (Read it before looking up the file, which
    // runs statements of its own.)
    QSqlError precise = error;
    sqlite3 *db = handleOf(driver);
    if (db && (sqlite3_extended_errcode(db) & 0xff) == error.nativeErrorCode().toInt())
        precise = QSqlError(error.driverText(), error.databaseText(), error.type(),
                            QString::number(sqlite3_extended_errcode(db)));
    QString named = file;
    QString holder; // the file that holds the table; none when the table is missing
    if (db && !table.isEmpty())
        holder = fileOfTable(db, table);
    if (named.isEmpty())
        named = holder;
    if (named.isEmpty())
        named = fileOf(driver, error);
    // A table no file holds is a register that was not made whole: say which one.
    const bool tableMissing = db && !table.isEmpty() && holder.isEmpty() &&
                              (error.nativeErrorCode().toInt() & 0xff) == SQLITE_ERROR;
    const QString reason = tableMissing ? text(u"program.SqlMissingTable").arg(table) : reasonInWords(precise);
    const QString sentence = text(reads ? u"program.DatabaseCannotRead" : u"program.SqlNotSaved");
    return Status::failure(sentence.arg(QDir::toNativeSeparators(named), reason));
}

} // namespace

Status failure(const QSqlDriver *driver, const QSqlError &error, const QString &sql, const QString &file)
{
    return told(driver, error, sql, file, {}, onlyReads(sql));
}

Status failureOnTable(const QSqlDatabase &db, const QSqlError &error, const QString &sql,
                      const QString &table)
{
    return told(db.driver(), error, sql, {}, table, onlyReads(sql));
}

Status readFailure(const QSqlQuery &query, const QString &table)
{
    return told(query.driver(), query.lastError(), query.lastQuery(), {}, table, true);
}

QString fileOfTable(const QSqlDatabase &db, const QString &table)
{
    sqlite3 *handle = handleOf(db.driver());
    return handle ? fileOfTable(handle, table) : QString();
}

} // namespace Sql
