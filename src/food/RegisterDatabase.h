#pragma once

#include "base/Places.h"
#include "base/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TextTable;

// The program's food register database: one SQLite connection to two files of the program
// folder.
//  - register.sqlite: the delivered tables (brasol100, brasol2005, fabrikant, dabas); an update
//    of the program may replace the file as a whole.
//  - egna.sqlite: the user's own tables (egna, the user's changes to the delivered tables in
//    registerandringar, the recipe tables recept, recept2 and receptutskrift); never replaced.
//    Created with the current schema when missing, and brought up to the current schema
//    version, keeping its rows, when an older program made it.
// Both carry their schema version in PRAGMA user_version. Names compare in Swedish order through
// the collation SWEDISH, which every connection registers before it touches the tables.
class RegisterDatabase {
public:
    static constexpr int RegisterSchemaVersion = 1;
    static constexpr int OwnSchemaVersion = 3;
    static QString registerFileName() { return QStringLiteral("register.sqlite"); }
    static QString ownFileName() { return QStringLiteral("egna.sqlite"); }
    // The attached database that holds the user's tables.
    static QString ownSchema() { return QStringLiteral("own"); }
    // An attached in-memory database for working copies: the register browsers edit a copy of
    // a register there, so that the database checks each edit against the whole register before
    // it is written to the user's file. Attached last, so that it never hides a table of the
    // other two from a name without a schema.
    static QString workSchema() { return QStringLiteral("arbete"); }

    // One step of the own file's schema: the statements that bring version `toVersion - 1`
    // to `toVersion`. Steps run in order, each in its own transaction.
    struct Migration {
        int toVersion;
        QStringList statements;
    };
    static QList<Migration> ownMigrations();

    // Brings the database `schema` of the connection from its user_version up to the last step.
    // A database without a version must be empty (a new file); one newer than the last step is
    // refused. A failing step is rolled back and leaves the file at the version before it.
    static Status migrate(const QSqlDatabase &db, const QString &schema, const QList<Migration> &steps);

    RegisterDatabase();
    ~RegisterDatabase();
    RegisterDatabase(const RegisterDatabase &) = delete;
    RegisterDatabase &operator=(const RegisterDatabase &) = delete;

    // Opens the delivered register.sqlite and the user's egna.sqlite. A missing or unreadable
    // register file, or an own file that cannot be opened or migrated, is a failure that names
    // the file and says why in words (from `texts`, in the user's language). A damaged own file
    // is moved aside and a new one made, so that the program can go on: startNotice() tells the
    // user where the old one went.
    Status open(const Places &places, const TextTable *texts = nullptr);
    Status openFiles(const QString &registerFile, const QString &ownFile, const TextTable *texts = nullptr);
    // What the user should be told about the last open that succeeded anyway; empty when nothing.
    const QString &startNotice() const { return notice; }
    void close();
    bool isOpen() const;

    QSqlDatabase connection() const;

    // Creates the delivered tables without rows on an empty database (the importer fills them)
    // and stamps it with RegisterSchemaVersion.
    static Status createRegisterTables(const QSqlDatabase &db);

    // Registers the collation SWEDISH (src/food/SwedishOrder.h) on an open SQLite connection.
    static Status registerSwedishCollation(const QSqlDatabase &db);

    // The delivered tables, in register.sqlite.
    static QStringList deliveredTables();

private:
    QString connectionName;
    QString notice;
};
