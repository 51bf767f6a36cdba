/*
 * Checks that a refused change, addition, deletion or search through SqlTable yields one
 * translated sentence naming the database file and a translated reason. Each data row picks a
 * cause (a read-only connection, an exclusive lock held by a second connection, or a primary key
 * already in use), a step and a language. The test function opens a connection whose options match
 * the cause, positions the table on code '1', performs the step, and compares the message with
 * TextTable's sentence filled in with the native absolute path and the reason. Cleanup closes and
 * removes every connection it opened and restores Swedish.
 */
#include "base/CoreText.h"
#include "base/SqlFailure.h"
#include "base/SqlTable.h"
#include "base/TextTable.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

// When the database refuses a change or a search, the user reads the file and the reason in their
// own language: never the statement, its placeholders or the driver's English.
class TestSqlFailure : public QObject {
    Q_OBJECT

    enum class Step { Change, Add, Delete, Search };
    enum class Cause { ReadOnly, HeldByAnother, DuplicateCode };

    QTemporaryDir dir;
    QString path;
    // Names of every connection opened by connect(), so cleanup can close and remove each of them.
    QStringList connections;

    // Each call registers a new, uniquely named QSQLITE connection to the same file, so two
    // connections can hold different locks at once. A failed open returns an invalid handle, which
    // callers catch with isOpen().
    QSqlDatabase connect(const QString &options = {})
    {
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        connections << name;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        return db.open() ? db : QSqlDatabase();
    }

private slots:
    void init()
    {
        // The file is deleted and rebuilt before every row, so each row starts from the same two
        // rows.
        path = dir.filePath(QStringLiteral("egna.sqlite"));
        QFile::remove(path);
        QSqlDatabase db = connect();
        QVERIFY(db.isOpen());
        QVERIFY(Sql::exec(db, QStringLiteral("CREATE TABLE egna (Kod TEXT PRIMARY KEY, Livsmedel TEXT)")).ok);
        // Code '2' exists so that the Add step, which reuses it, collides with the primary key.
        QVERIFY(Sql::exec(db, QStringLiteral("INSERT INTO egna VALUES ('1', 'Banan'), ('2', 'Bröd')")).ok);
    }
    void cleanup()
    {
        // Resets the language so that one set by a data row does not carry over to later rows.
        SetCoreLanguage(Language::Swedish);
        for (const QString &name : std::as_const(connections)) {
            // Passing false looks the connection up without opening it again.
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        connections.clear();
    }

    void theUserReadsTheFileAndTheReason_data()
    {
        // The enums travel as ints and are cast back in the test function.
        QTest::addColumn<int>("causeNumber");
        QTest::addColumn<int>("stepNumber");
        QTest::addColumn<int>("languageNumber");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("reason");
        // Changes, additions and deletions share the not-saved sentence; only a search uses the
        // cannot-read sentence.
        const QString notSaved = QStringLiteral("program.SqlNotSaved");
        const QString notRead = QStringLiteral("program.DatabaseCannotRead");
        QTest::newRow("a changed row, read-only file")
            << int(Cause::ReadOnly) << int(Step::Change) << int(Language::Swedish) << notSaved
            << QStringLiteral("program.SqlReadOnly");
        // Code '2' is also taken here, yet the read-only reason is the one expected.
        QTest::newRow("a new row, read-only file, English")
            << int(Cause::ReadOnly) << int(Step::Add) << int(Language::English) << notSaved
            << QStringLiteral("program.SqlReadOnly");
        QTest::newRow("a deleted row, read-only file, Danish")
            << int(Cause::ReadOnly) << int(Step::Delete) << int(Language::Danish) << notSaved
            << QStringLiteral("program.SqlReadOnly");
        QTest::newRow("a changed row, file held by another program")
            << int(Cause::HeldByAnother) << int(Step::Change) << int(Language::Norwegian) << notSaved
            << QStringLiteral("program.DatabaseBusy");
        QTest::newRow("a search, file held by another program")
            << int(Cause::HeldByAnother) << int(Step::Search) << int(Language::Swedish) << notRead
            << QStringLiteral("program.DatabaseBusy");
        QTest::newRow("a new row with a code that is taken, English")
            << int(Cause::DuplicateCode) << int(Step::Add) << int(Language::English) << notSaved
            << QStringLiteral("program.SqlDuplicate");
    }
    void theUserReadsTheFileAndTheReason()
    {
        QFETCH(int, causeNumber);
        QFETCH(int, stepNumber);
        QFETCH(int, languageNumber);
        const auto cause = Cause(causeNumber);
        const auto step = Step(stepNumber);
        const auto language = Language(languageNumber);
        QFETCH(QString, sentence);
        QFETCH(QString, reason);
        SetCoreLanguage(language);

        // Read-only rows open the file read-only. The other rows set a busy timeout of zero, so a
        // locked file fails at once instead of waiting.
        QSqlDatabase db = connect(cause == Cause::ReadOnly ? QStringLiteral("QSQLITE_OPEN_READONLY")
                                                           : QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(db.isOpen());
        SqlTable table(db, QStringLiteral("egna"));
        QVERIFY(table.open().ok);
        // The row is loaded before any lock is taken, so the step itself is what meets the
        // refusal.
        QVERIFY(table.findKey(QStringLiteral("1")).ok());
        if (cause == Cause::HeldByAnother) {
            QSqlDatabase other = connect();
            // The handle goes out of scope, but the connection stays registered, so the exclusive
            // transaction holds until cleanup closes it.
            QVERIFY(Sql::exec(other, QStringLiteral("BEGIN EXCLUSIVE")).ok);
        }

        QString message;
        switch (step) {
        case Step::Change:
            QVERIFY(table.edit().ok);
            QVERIFY(table.setValue(QStringLiteral("Livsmedel"), QStringLiteral("Äpple")).ok);
            message = table.post().message;
            break;
        case Step::Add:
            table.append();
            QVERIFY(table.setValue(QStringLiteral("Kod"), QStringLiteral("2")).ok);
            QVERIFY(table.setValue(QStringLiteral("Livsmedel"), QStringLiteral("Äpple")).ok);
            message = table.post().message;
            break;
        case Step::Delete:
            message = table.remove().message;
            break;
        case Step::Search:
            // Reading another row while the second connection holds the lock makes the search
            // fail.
            message = table.findKey(QStringLiteral("2")).message;
            break;
        }

        TextTable texts;
        texts.apply(language);
        // The file is named in its absolute, native-separator form, and %2 takes the translated
        // reason.
        const QString expected = texts.text(sentence).arg(
            QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), texts.text(reason));
        QCOMPARE(message, expected);
        // Fragments of SQL statements, a placeholder and SQLite driver English; finding any of
        // them means raw database text reached the user.
        for (const char *statementOrDriver : {"INSERT", "UPDATE", "DELETE", "SELECT", "VALUES", "?",
                                              "readonly", "locked", "constraint", "Unable"})
            QVERIFY2(!message.contains(QLatin1String(statementOrDriver)), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestSqlFailure)
#include "tst_sqlfailure.moc"
