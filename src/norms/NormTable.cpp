/*
 * Keeps the standard norm rows in SQLite files: a delivered table and a per-user table. When the
 * user's view is loaded, the user's rows, matched by norm number, replace or add to the delivered
 * ones. Rows can be imported from a semicolon CSV, built into a new file that replaces the old one
 * only once complete, stored one by one, and removed by number. The checked store compares the row
 * as the editor read it with the current row inside one savepoint, so that a change made meanwhile
 * is refused.
 */
#include "norms/NormTable.h"

#include "base/CoreText.h"
#include "base/DatabaseFile.h"
#include "base/Sql.h"
#include "base/SqlFailure.h"
#include "base/SqlSavepoint.h"
#include "base/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Every failure names the table, so that the user knows which file the message is about.
Status inTable(const Status &s)
{
    // A success passes through unchanged; only the message of a failure gets the prefix.
    return s ? s : Status::failure(QStringLiteral("Normtabellen: %1").arg(s.message));
}

// Binds in the column order that insertSql lists: number, name, then the nutrient values as
// doubles from position 2 on. This lets the prepared query be reused for row after row.
Status insertRow(QSqlQuery &insert, const StandardNormRow &row)
{
    insert.bindValue(0, row.number);
    insert.bindValue(1, row.name);
    for (int i = 0; i < Nutrient::Count; ++i)
        insert.bindValue(2 + i, double(row.values[i]));
    if (!insert.exec())
        return Sql::failure(insert.driver(), insert.lastError(), insert.lastQuery());
    return Status::success();
}

// Field number p (counted from 1) is fieldNames()[p - 1], so the nutrient columns are those
// numbered Nutrient::First to Nutrient::Last. INSERT OR REPLACE makes a row with an existing
// number overwrite it instead of failing on the primary key.
QString insertSql(const QString &table)
{
    const QStringList &fields = NormTable::fieldNames();
    QStringList names{Sql::quoted(fields[0]), Sql::quoted(fields[1])};
    QStringList marks{QStringLiteral("?"), QStringLiteral("?")};
    for (int p = Nutrient::First; p <= Nutrient::Last; ++p) {
        names.append(Sql::quoted(fields[p - 1]));
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
        .arg(Sql::quoted(table), names.join(u','), marks.join(u','));
}

// Same column order as insertSql, so rowOf reads value 0 as the number, value 1 as the name and
// value 2 onward as the nutrients.
QString selectSql(const QString &table)
{
    const QStringList &fields = NormTable::fieldNames();
    QStringList names{Sql::quoted(fields[0]), Sql::quoted(fields[1])};
    for (int p = Nutrient::First; p <= Nutrient::Last; ++p)
        names.append(Sql::quoted(fields[p - 1]));
    return QStringLiteral("SELECT %1 FROM %2").arg(names.join(u','), Sql::quoted(table));
}

StandardNormRow rowOf(const QSqlQuery &q)
{
    StandardNormRow row;
    row.number = q.value(0).toInt();
    row.name = q.value(1).toString();
    for (int i = 0; i < Nutrient::Count; ++i)
        row.values[i] = q.value(2 + i).toFloat(); // an empty field reads as 0: no requirement
    return row;
}

// Compares every value exactly; any difference, however small, makes the row count as changed.
bool sameRow(const StandardNormRow &a, const StandardNormRow &b)
{
    if (a.number != b.number || a.name != b.name)
        return false;
    for (int i = 0; i < Nutrient::Count; ++i)
        if (a.values[i] != b.values[i])
            return false;
    return true;
}

Status staleNorm(const TextTable *texts, const QString &name)
{
    return Status::failure(CoreText(u"program.StaleNorm", texts).arg(name));
}

} // namespace

namespace NormTable {

// Position p - 1 holds the column of field number p. The first 14 are descriptive columns, the
// next ones are the nutrients (numbered 15 to 86 in the CSV header), and three extras end the
// list.
const QStringList &fieldNames()
{
    static const QStringList names = {
        "Nr", "Norm", "Portionsstorlek", "Enhet", "Grupp1", "Grupp2", "kgpris", "Datum", "Grossist",
        "Grossartnr", "ean", "Res1", "Res2", "Avfall _%_",
        // 15 to 86
        "Energi _kJ_ _kJ_", "Energi _kcal_ _kcal_", "Vatten _g_", "Aska _g_", "Protein _g_", "Fett _g_",
        "Kolhydrater _g_", "Retinol _mcg_", "Karoten _mcg_", "Retinolekv _mcg_", "D vitamin _mcg_",
        "a-Tokoferol _mg_", "Tiamin _mg_", "Askorbinsyra _mg_", "Riboflavin _mg_", "Niacin _mg_",
        "Niacinekv _mg_", "Vitamin B6 _mg_", "Vitamin B12 _mcg_", "Kalcium _mg_", "Fosfor _mg_", "Järn _mg_",
        "Magnesium _mg_", "Natrium _mg_", "Kalium _mg_", "Zink _mg_", "Mättade fettsyror _g_",
        "Enkelomättade fettsyror _", "Fleromättade fettsyror _g", "Kolesterol _mg_", "Monosackarider _g_",
        "Disackarider _g_", "Sackaros _g_", "Fibrer _g_", "Alkohol _g_", "Fettsyra C4-C10 _g_",
        "Fettsyra C12:0 _g_", "Fettsyra C14:0 _g_", "Fettsyra C16:0 _g_", "Fettsyra C18:0 _g_",
        "Fettsyra C20:0 _g_", "Fettsyra C16:1 _g_", "Fettsyra C18:1 _g_", "Fettsyra C18:2 _g_",
        "Fettsyra C18:3 _g_", "Fettsyra C20:4 _g_", "Fettsyra C20:5 _g_", "Fettsyra C22:5 _g_",
        "Fettsyra C22:6 _g_", "Folat _mcg_", "Selen _mcg_", "ILE_mg", "LEU_mg", "LYS_mg", "MET_mg", "CYS_mg",
        "PHE_mg", "TYR_mg", "THR_mg", "TRP_mg", "VAL_mg", "ARG_mg", "HIS_mg", "ALA_mg", "ASP_mg", "GLU_mg",
        "GLY_mg", "PRO_mg", "SER_mg", "extra1", "extra2", "extra3"};
    return names;
}

Result<QList<StandardNormRow>> readCsv(const QString &path)
{
    using R = Result<QList<StandardNormRow>>;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return R::failure(CannotReadFile(path, file.errorString()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return R::failure(CoreText(u"program.CoreFileEmpty").arg(QDir::toNativeSeparators(path)));
    QStringList header{QStringLiteral("Nr"), QStringLiteral("Norm")};
    for (int p = Nutrient::First; p <= Nutrient::Last; ++p)
        header.append(QString::number(p));
    // After trimming, the header must match exactly: Nr, Norm, then the field numbers
    // Nutrient::First to Nutrient::Last.
    if (lines.first().trimmed().split(u';') != header)
        return R::failure(QStringLiteral("%1: rubrikraden ska vara Nr;Norm;15;...;86").arg(path));
    QList<StandardNormRow> rows;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].trimmed().split(u';');
        // Each data line needs the number, the name and one field per nutrient; a missing or extra
        // semicolon fails the whole import.
        if (fields.size() != 2 + Nutrient::Count)
            return R::failure(QStringLiteral("%1 rad %2: %3 fält i stället för 74")
                                  .arg(path)
                                  .arg(i + 1)
                                  .arg(fields.size()));
        StandardNormRow row;
        bool ok = false;
        row.number = fields[0].toInt(&ok);
        // Numbers must be positive integers; zero or a non-number stops the import.
        if (!ok || row.number <= 0)
            return R::failure(QStringLiteral("%1 rad %2: ogiltigt normnummer").arg(path).arg(i + 1));
        row.name = fields[1];
        for (int v = 0; v < Nutrient::Count; ++v) {
            row.values[v] = fields[2 + v].toFloat(&ok);
            // Negative values are refused. The message numbers the field as v + 15, so the first
            // nutrient is field 15, as in the header.
            if (!ok || row.values[v] < 0)
                return R::failure(
                    QStringLiteral("%1 rad %2: ogiltigt värde i fält %3").arg(path).arg(i + 1).arg(v + 15));
        }
        // A repeated number fails the import; the later row does not win.
        for (const StandardNormRow &earlier : rows)
            if (earlier.number == row.number)
                return R::failure(
                    QStringLiteral("%1: normnummer %2 finns två gånger").arg(path).arg(row.number));
        rows.append(row);
    }
    return R::success(rows);
}

Status create(const QString &databasePath, const QList<StandardNormRow> &rows, const QString &table)
{
    // Build beside the target and swap it in when complete, so a failed build keeps the old table.
    const QString temporary = databasePath + QStringLiteral(".new");
    // A temporary left over from an earlier failed build is removed, so CREATE TABLE starts on an
    // empty file.
    QFile::remove(temporary);
    {
        Sql::ScopedConnection c(temporary);
        if (!c.isOpen())
            return Status::failure(QStringLiteral("Kan ej skapa %1: %2").arg(temporary, c.error()));
        QSqlDatabase db = c.database();
        const QStringList &fields = fieldNames();
        QStringList columns;
        for (int p = 1; p <= fields.size(); ++p) {
            // Field 1 is the integer key. Fields 3 and 14, and every field from Nutrient::First on
            // (the extras included), are REAL; all others are TEXT.
            const QString type = p == 1 ? QStringLiteral("INTEGER PRIMARY KEY")
                                 : (p == 3 || p == 14 || p >= Nutrient::First) ? QStringLiteral("REAL")
                                                                               : QStringLiteral("TEXT");
            columns.append(Sql::quoted(fields[p - 1]) + u' ' + type);
        }
        if (Status s = Sql::exec(
                db, QStringLiteral("CREATE TABLE %1 (%2)").arg(Sql::quoted(table), columns.join(u',')));
            !s)
            return inTable(s);
        // All inserts run in one transaction, so the rows reach the file together at commit.
        if (!db.transaction())
            return Sql::failure(db.driver(), db.lastError(), QStringLiteral("COMMIT"));
        QSqlQuery insert(db);
        if (!insert.prepare(insertSql(table)))
            return Sql::failure(insert.driver(), insert.lastError(), insert.lastQuery());
        // The first failing row ends the build; the target file is untouched because the swap
        // below is never reached.
        for (const StandardNormRow &row : rows)
            if (Status s = insertRow(insert, row); !s)
                return s;
        if (!db.commit())
            return Sql::failure(db.driver(), db.lastError(), QStringLiteral("COMMIT"));
    }
    // The old file is removed first, because QFile::rename refuses to overwrite an existing
    // target.
    QFile::remove(databasePath);
    if (!QFile::rename(temporary, databasePath))
        return Status::failure(CoreText(u"program.CoreCannotReplaceFileBare").arg(QDir::toNativeSeparators(databasePath)));
    return Status::success();
}

Result<QList<StandardNormRow>> load(const QString &databasePath, const QString &table)
{
    using R = Result<QList<StandardNormRow>>;
    // A missing file gets its own message before any connection is opened.
    if (!QFileInfo::exists(databasePath))
        return R::failure(CoreText(u"program.NormTableMissing").arg(QDir::toNativeSeparators(databasePath)));
    Sql::ScopedConnection c(databasePath);
    if (!c.isOpen())
        return R::failure(QStringLiteral("Kan ej öppna %1: %2").arg(databasePath, c.error()));
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    const QStringList &fields = fieldNames();
    QStringList names{Sql::quoted(fields[0]), Sql::quoted(fields[1])};
    for (int p = Nutrient::First; p <= Nutrient::Last; ++p)
        names.append(Sql::quoted(fields[p - 1]));
    if (Status s = Sql::exec(
            q, QStringLiteral("SELECT %1 FROM %2 ORDER BY \"Nr\"").arg(names.join(u','), Sql::quoted(table)));
        !s)
        return R::failure(inTable(s).message);
    QList<StandardNormRow> rows;
    while (q.next()) {
        StandardNormRow row;
        row.number = q.value(0).toInt();
        row.name = q.value(1).toString();
        for (int i = 0; i < Nutrient::Count; ++i)
            row.values[i] = q.value(2 + i).toFloat(); // an empty field reads as 0: no requirement
        rows.append(row);
    }
    // q.next() returns false both at the end and on a read error. This check tells the two apart,
    // so a broken read never passes as a short table.
    if (q.lastError().isValid())
        return R::failure(Sql::failure(q.driver(), q.lastError(), q.lastQuery()).message);
    return R::success(rows);
}

// Writes into an existing file and table; a row with the same number is replaced.
Status store(const QString &databasePath, const StandardNormRow &row, const QString &table)
{
    Sql::ScopedConnection c(databasePath);
    if (!c.isOpen())
        return Status::failure(QStringLiteral("Kan ej öppna %1: %2").arg(databasePath, c.error()));
    QSqlQuery insert(c.database());
    if (!insert.prepare(insertSql(table)))
        return Sql::failure(insert.driver(), insert.lastError(), insert.lastQuery());
    return insertRow(insert, row);
}

// Deleting a number that is not in the table succeeds without any change.
Status remove(const QString &databasePath, int number, const QString &table)
{
    Sql::ScopedConnection c(databasePath);
    if (!c.isOpen())
        return Status::failure(QStringLiteral("Kan ej öppna %1: %2").arg(databasePath, c.error()));
    QSqlQuery q(c.database());
    if (!q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Sql::quoted(table), Sql::quoted(fieldNames()[0]))))
        return Sql::failure(q.driver(), q.lastError(), q.lastQuery());
    q.bindValue(0, number);
    if (!q.exec())
        return Sql::failure(q.driver(), q.lastError(), q.lastQuery());
    return Status::success();
}

// Example: delivered rows 1 to 30 and own rows 12 and 100 give 31 rows. The own 12 takes the place
// of the delivered one, 100 is appended, and the sort puts it in number order. A failing delivered
// table is returned without reading the own file, and a failing own file fails the whole load.
Result<QList<StandardNormRow>> loadOverlaid(const QString &deliveredPath, const QString &ownPath,
                                            const QString &table)
{
    auto delivered = load(deliveredPath, table);
    if (!delivered || !QFileInfo::exists(ownPath))
        return delivered;
    auto mine = load(ownPath, table);
    if (!mine)
        return mine;
    QList<StandardNormRow> rows = *delivered;
    for (const StandardNormRow &row : *mine) {
        auto at = std::find_if(rows.begin(), rows.end(),
                               [&](const StandardNormRow &r) { return r.number == row.number; });
        if (at != rows.end())
            *at = row;
        else
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end(),
              [](const StandardNormRow &a, const StandardNormRow &b) { return a.number < b.number; });
    return Result<QList<StandardNormRow>>::success(rows);
}

// Without an own file, the row starts a new one through create.
Status storeOwn(const QString &ownPath, const StandardNormRow &row, const QString &table)
{
    if (!QFileInfo::exists(ownPath))
        return create(ownPath, {row}, table);
    return store(ownPath, row, table);
}

// No own file means no own numbers, not a failure.
Result<QList<int>> ownNumbers(const QString &ownPath, const QString &table)
{
    QList<int> numbers;
    if (!QFileInfo::exists(ownPath))
        return Result<QList<int>>::success(numbers);
    auto rows = load(ownPath, table);
    if (!rows)
        return Result<QList<int>>::failure(rows.message);
    for (const StandardNormRow &row : *rows)
        numbers.append(row.number);
    return Result<QList<int>>::success(numbers);
}

// With `notice`, a damaged own file is set aside and the text about it goes into `notice`. An own
// file that cannot be read now is left alone, and only the delivered rows are loaded. Without
// `notice`, any problem with the own file fails the load.
Result<QList<StandardNormRow>> loadForUser(const Places &places, const TextTable *texts, QString *notice)
{
    using R = Result<QList<StandardNormRow>>;
    const QString delivered = places.delivered(fileName());
    const QString own = places.userData(ownFileName());
    // The delivered file is checked only when it cannot be read, to tell the user why in words:
    // a start with a sound file reads it once.
    const auto explained = [&](R rows) {
        if (rows)
            return rows;
        if (const auto c = DatabaseFile::check(delivered, false, texts); c.problem != DatabaseFile::Problem::None)
            return R::failure(DatabaseFile::cannotRead(delivered, c.reason, texts));
        return rows;
    };
    if (notice) {
        notice->clear();
        const auto aside = DatabaseFile::setAsideIfDamaged(own, texts);
        if (!aside) {
            *notice = aside.message; // not damaged, only not readable now: left as it is
            return explained(load(delivered));
        }
        *notice = *aside;
    } else if (const auto c = DatabaseFile::check(own, true, texts); c.problem != DatabaseFile::Problem::None) {
        return R::failure(DatabaseFile::cannotRead(own, c.reason, texts));
    }
    return explained(loadOverlaid(delivered, own));
}

// Creates the user's folders first, so the own file can be created on a first store.
Status storeForUser(const Places &places, const StandardNormRow &row)
{
    if (Status s = places.makeFolders(); !s)
        return s;
    return storeOwn(places.userData(ownFileName()), row);
}

// `asRead` is the row as the editor loaded it. Example: norm 12 was read as X, and meanwhile
// another program stored Y under 12; the current row is then Y, sameRow(Y, X) is false and the
// store is refused as stale. Without `asRead`, or with a different number, a row already under the
// new number refuses the store.
Status storeForUser(const Places &places, const StandardNormRow &row, const std::optional<StandardNormRow> &asRead,
                    const TextTable *texts)
{
    if (Status s = places.makeFolders(); !s)
        return s;
    const QString own = places.userData(ownFileName());
    if (!QFileInfo::exists(own)) {
        // An empty own file is created first, so the savepoint below can hold both the read and
        // the write.
        if (Status s = create(own, {}); !s)
            return s;
    }
    Sql::ScopedConnection c(own);
    if (!c.isOpen())
        return Status::failure(QStringLiteral("Kan ej öppna %1: %2").arg(own, c.error()));
    const QSqlDatabase db = c.database();
    // The row is read and written in one transaction, so that no other program writes it between.
    Sql::Savepoint transaction(db, QStringLiteral("normrow"));
    if (!transaction.status())
        return inTable(transaction.status());
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (Status s = Sql::exec(q, selectSql(tableName()) + QStringLiteral(" WHERE \"Nr\" = ?"), {row.number}); !s)
        return inTable(s);
    std::optional<StandardNormRow> current;
    // The own file's row counts first; only when it has none does the delivered row count as
    // current, just as loadOverlaid would show it.
    if (q.next())
        current = rowOf(q);
    // Ends the select so that no statement stays active on the connection while the insert runs.
    q.finish();
    if (!current) {
        const auto delivered = load(places.delivered(fileName()));
        if (!delivered)
            return Status::failure(delivered.message);
        for (const StandardNormRow &r : *delivered)
            if (r.number == row.number)
                current = r;
    }
    // A row the editor read must still exist and be unchanged; this includes a delivered row that
    // the own file has not yet overridden.
    if (asRead && asRead->number == row.number) {
        if (!current || !sameRow(*current, *asRead))
            return staleNorm(texts, asRead->name);
    } else if (current) {
        // A new norm, or one given a new number: the number was free when the writer looked.
        return staleNorm(texts, current->name);
    }
    QSqlQuery insert(db);
    if (!insert.prepare(insertSql(tableName())))
        return Sql::failure(insert.driver(), insert.lastError(), insert.lastQuery());
    if (Status s = insertRow(insert, row); !s)
        return s;
    // Ends the savepoint begun above; a failed release gets the table prefix like the other table
    // faults.
    return inTable(transaction.release());
}

// Removing the own row lets the delivered row with that number show again through loadOverlaid;
// without an own file there is nothing to revert.
Status revertForUser(const Places &places, int number)
{
    const QString own = places.userData(ownFileName());
    if (!QFileInfo::exists(own))
        return Status::success();
    return remove(own, number);
}

// The row at `index` is skipped, so a row being edited does not clash with itself; an index of -1
// checks every row.
bool numberTaken(const QList<StandardNormRow> &rows, int number, int index)
{
    for (int i = 0; i < rows.size(); ++i)
        if (i != index && rows[i].number == number)
            return true;
    return false;
}

} // namespace NormTable
