#include "base/DatabaseFile.h"

#include "base/CoreText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <sqlite3.h>

namespace DatabaseFile {

namespace {

Problem problemOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return Problem::None;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return Problem::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Problem::Busy;
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
    case SQLITE_READONLY:
        return Problem::NoAccess;
    case SQLITE_IOERR:
        return Problem::ReadError;
    default:
        return Problem::Other;
    }
}

Check checkOf(int code, const TextTable *texts)
{
    // The reason's text id by Problem, in its order.
    static constexpr const char16_t *reasons[] = {nullptr,
                                                  u"program.DatabaseDamaged",
                                                  u"program.DatabaseBusy",
                                                  u"program.DatabaseNoAccess",
                                                  u"program.DatabaseReadError",
                                                  u"program.DatabaseOther"};
    Check c;
    c.problem = problemOf(code);
    if (const char16_t *id = reasons[int(c.problem)])
        c.reason = CoreText(id, texts);
    if (c.problem == Problem::Other)
        c.reason = c.reason.arg(code & 0xff);
    return c;
}

struct Closer {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};

// Runs a statement to its end; the first result column of a check that finds a fault is not "ok".
int runAll(sqlite3 *db, const char *sql, bool expectOk)
{
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (expectOk) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
            if (!text || qstrcmp(text, "ok") != 0) {
                sqlite3_finalize(statement);
                return SQLITE_CORRUPT;
            }
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace

Check check(const QString &path, bool thorough, const TextTable *texts, const Prepare &prepare)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile() || !info.isReadable())
        return checkOf(SQLITE_PERM, texts);
    sqlite3 *raw = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK)
        return checkOf(opened, texts);
    sqlite3_busy_timeout(raw, 2000);
    if (prepare)
        prepare(raw);
    if (const int rc = runAll(raw, "SELECT count(*) FROM sqlite_master", false); rc != SQLITE_OK)
        return checkOf(rc, texts);
    if (thorough) {
        if (const int rc = runAll(raw, "PRAGMA quick_check", true); rc != SQLITE_OK)
            return checkOf(rc, texts);
    }
    return {};
}

QString cannotRead(const QString &path, const QString &reason, const TextTable *texts)
{
    return CoreText(u"program.DatabaseCannotRead", texts).arg(QDir::toNativeSeparators(path), reason);
}

Result<QString> setAsideIfDamaged(const QString &path, const TextTable *texts, const Prepare &prepare)
{
    const Check c = check(path, true, texts, prepare);
    if (c.problem == Problem::None)
        return Result<QString>::success(QString());
    if (c.problem != Problem::Damaged)
        return Result<QString>::failure(cannotRead(path, c.reason, texts));
    QString aside = path + QStringLiteral(".skadad");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".skadad%1").arg(n);
    if (!QFile::rename(path, aside))
        return Result<QString>::failure(cannotRead(path, c.reason, texts));
    // A journal beside the damaged file belongs to it, not to the new one.
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = path + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    return Result<QString>::success(CoreText(u"program.DatabaseSetAside", texts)
                                        .arg(QDir::toNativeSeparators(path), c.reason,
                                             QDir::toNativeSeparators(aside)));
}

} // namespace DatabaseFile
