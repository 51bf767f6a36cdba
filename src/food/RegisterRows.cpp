/*
 * Reads and writes one food row at a time in the register tables, for tables of the user's own and
 * for the delivered tables. A delivered table in main is never written here: the user's edits, new
 * foods and deletions go into a change table in the own schema, keyed by register and code, and
 * every read lays that row over the delivered one. A change row holds a whole row in the national
 * layout, a deletion flag (Borttagen) and the delivered code it stands for (Levererad). store
 * first normalises and checks the row, then merges it against the row as the caller read it, and
 * writes it inside a savepoint. remove and revert keep the same change-row rules.
 */
#include "food/RegisterRows.h"

#include "base/SqlSavepoint.h"
#include "base/SqlTable.h"
#include "base/CoreText.h"
#include "food/RegisterChanges.h"
#include "food/RegisterDatabase.h"
#include "food/RegisterLayout.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace RegisterRows {

namespace {

using RegisterLayout::FieldCount;
using RegisterLayout::quoted;

// Qualified with the own schema, so the change table is never resolved against a table of the same
// name in main.
QString changeTable()
{
    return quoted(RegisterDatabase::ownSchema()) + u'.' + quoted(RegisterChanges::tableName());
}

// The change table stores every delivered table's rows in the national layout, in this column
// order; rowOf reads these columns back by position, so the SELECT must list them first.
QString nationalFields()
{
    QStringList names;
    for (const QString &name : RegisterLayout::fieldNames(RegisterLayout::Kind::National))
        names.append(quoted(name));
    return names.join(QStringLiteral(", "));
}

// For example, 3 gives "?, ?, ?".
QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

// Every write of a row is one transaction, also when the caller has one open already.
class Savepoint : public Sql::Savepoint {
public:
    explicit Savepoint(const QSqlDatabase &db)
        : Sql::Savepoint(db, QStringLiteral("registerrow"))
    {
    }
};

// Copies the first FieldCount columns by position; any columns the query puts after them, such as
// Borttagen and Levererad, are left to the caller.
RegisterRow rowOf(const QSqlQuery &q)
{
    RegisterRow row = emptyRow();
    for (int i = 0; i < FieldCount; ++i)
        row[i] = q.value(i);
    return row;
}

// Only the first result row is used. No match is a success holding nullopt; a failed query is a
// failure carrying its message.
Result<std::optional<RegisterRow>> firstRow(const QSqlDatabase &db, const QString &sql,
                                            const QVariantList &values)
{
    using R = Result<std::optional<RegisterRow>>;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (Status s = Sql::exec(q, sql, values); !s)
        return R::failure(s.message);
    if (!q.next())
        return R::success(std::nullopt);
    return R::success(rowOf(q));
}

// The user's row for a delivered food: what it holds and which delivered code it stands for.
struct ChangeRow {
    // False when the food has no change row; the other fields then keep their defaults.
    bool exists = false;
    bool deleted = false;
    // Null for a food of the user's own that stands for no delivered code.
    QVariant delivered; // `Levererad`
    RegisterRow row;
};

// Borttagen is read at column FieldCount and Levererad at FieldCount + 1, right after the national
// fields.
Result<ChangeRow> changeRowOf(const QSqlDatabase &db, const QString &table, const QString &code)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (Status s =
            Sql::exec(q,
                      QStringLiteral("SELECT %1, \"Borttagen\", \"Levererad\" FROM %2 WHERE \"Register\" "
                                     "= ? AND \"Kod\" = ?")
                          .arg(nationalFields(), changeTable()),
                      {table, code});
        !s)
        return Result<ChangeRow>::failure(s.message);
    ChangeRow c;
    if (q.next()) {
        c.exists = true;
        c.row = rowOf(q);
        c.deleted = q.value(FieldCount).toInt() != 0;
        c.delivered = q.value(FieldCount + 1);
    }
    return Result<ChangeRow>::success(c);
}

// Reads main directly, so a food the user deleted or gave a new code still shows here.
Result<std::optional<RegisterRow>> deliveredRow(const QSqlDatabase &db, const QString &table,
                                                const QString &code)
{
    return firstRow(db, QStringLiteral("SELECT * FROM main.%1 WHERE \"Kod\" = ?").arg(quoted(table)), {code});
}

// A null equals only another null. Real fields compare as doubles, so 2 and 2.0 match; every other
// type compares as text.
bool sameValue(const QVariant &a, const QVariant &b, RegisterLayout::FieldType type)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (type == RegisterLayout::FieldType::Real)
        return a.toDouble() == b.toDouble();
    return a.toString() == b.toString();
}

// Layout positions count from 1, while row indices count from 0.
bool sameRow(const RegisterRow &a, const RegisterRow &b, RegisterLayout::Kind kind)
{
    for (int p = 1; p <= FieldCount; ++p) {
        if (!sameValue(a[p - 1], b[p - 1], RegisterLayout::field(kind, p).type))
            return false;
    }
    return true;
}

Status deleteChangeRow(const QSqlDatabase &db, const QString &table, const QString &code)
{
    return Sql::exec(
        db, QStringLiteral("DELETE FROM %1 WHERE \"Register\" = ? AND \"Kod\" = ?").arg(changeTable()),
        {table, code});
}

// The values are bound as Register, the FieldCount fields, Levererad and Borttagen, which is
// FieldCount + 3 placeholders. INSERT OR REPLACE replaces a row that clashes on a unique key
// instead of failing.
Status putChangeRow(const QSqlDatabase &db, const QString &table, const RegisterRow &row,
                    const QVariant &delivered, bool deleted)
{
    QVariantList values{table};
    for (const QVariant &v : row)
        values.append(v);
    values.append(delivered);
    values.append(deleted ? 1 : 0);
    return Sql::exec(
        db,
        QStringLiteral("INSERT OR REPLACE INTO %1 (\"Register\", %2, \"Levererad\", \"Borttagen\") "
                       "VALUES (%3)")
            .arg(changeTable(), nationalFields(), placeholders(FieldCount + 3)),
        values);
}

// A delivered food the user deleted: the mark stays over the delivered row through updates.
Status markDeleted(const QSqlDatabase &db, const QString &table, const QString &code)
{
    // The mark holds only the code in field 0 and names that same code as its delivered one.
    RegisterRow mark = emptyRow();
    mark[0] = code;
    return putChangeRow(db, table, mark, code, true);
}

// Whether the user sees a row with this code in the delivered table.
Result<bool> visible(const QSqlDatabase &db, const QString &table, const QString &code)
{
    // An existing change row decides on its own; without one, the food is visible exactly when the
    // delivered table has the code.
    const auto change = changeRowOf(db, table, code);
    if (!change)
        return Result<bool>::failure(change.message);
    if (change->exists)
        return Result<bool>::success(!change->deleted);
    const auto delivered = deliveredRow(db, table, code);
    if (!delivered)
        return Result<bool>::failure(delivered.message);
    return Result<bool>::success(delivered->has_value());
}

// The delivered code a user's row stands for when it is written under this code: the one its
// change row already names, the code itself when the delivered table has it, or none.
Result<QVariant> standsFor(const QSqlDatabase &db, const QString &table, const QString &code)
{
    // Checked in this order: the change row's Levererad value, then the delivered table. A new
    // code found in neither gives a null QVariant.
    const auto change = changeRowOf(db, table, code);
    if (!change)
        return Result<QVariant>::failure(change.message);
    if (change->exists)
        return Result<QVariant>::success(change->delivered);
    const auto delivered = deliveredRow(db, table, code);
    if (!delivered)
        return Result<QVariant>::failure(delivered.message);
    return Result<QVariant>::success(delivered->has_value() ? QVariant(code) : QVariant());
}

Status duplicateCode(const QString &code, const QString &table)
{
    return Status::failure(QStringLiteral("Koden %1 finns redan i %2.").arg(code, table));
}

Status storeDelivered(const QSqlDatabase &db, const QString &table, const QString &original,
                      const RegisterRow &row)
{
    const QString code = row[0].toString();
    // Asked before anything is written at the old code, because the steps below mark or delete the
    // rows there. For a new food (empty original) the new code is asked instead.
    const auto delivered = standsFor(db, table, original.isEmpty() ? code : original);
    if (!delivered)
        return Status::failure(delivered.message);
    // When the food keeps its code, its own row is the one visible there, so there is nothing to
    // clash with.
    if (code != original) {
        const auto taken = visible(db, table, code);
        if (!taken)
            return Status::failure(taken.message);
        if (*taken)
            return duplicateCode(code, table);
    }
    // Example: renaming delivered A to B marks A deleted, then writes a change row B with
    // Levererad A. Renaming B back to A deletes change row B, because main has no B.
    if (!original.isEmpty() && original != code) {
        // The food leaves its old code: a delivered food is marked deleted there, a row of the
        // user's own simply goes.
        const auto old = deliveredRow(db, table, original);
        if (!old)
            return Status::failure(old.message);
        const Status s =
            old->has_value() ? markDeleted(db, table, original) : deleteChangeRow(db, table, original);
        if (!s)
            return s;
    }
    // A row equal to its delivered row needs no change row. Deleting the change row here also
    // clears a deletion mark left by an earlier rename, so the delivered food shows again.
    if (delivered->toString() == code) {
        const auto same = deliveredRow(db, table, code);
        if (!same)
            return Status::failure(same.message);
        if (same->has_value() && sameRow(**same, row, RegisterLayout::kindOf(table)))
            return deleteChangeRow(db, table, code);
    }
    return putChangeRow(db, table, row, *delivered, false);
}

// An empty original inserts a new row. Otherwise every field, Kod included, is set on the row
// found by the original code, which is bound after the field values.
Status storeOwn(const QSqlDatabase &db, const QString &table, const QString &original, const RegisterRow &row)
{
    QVariantList values(row.begin(), row.end());
    if (original.isEmpty())
        return Sql::exec(
            db, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(quoted(table), placeholders(FieldCount)),
            values);
    QStringList assignments;
    for (const QString &name : RegisterLayout::fieldNames(RegisterLayout::kindOf(table)))
        assignments.append(quoted(name) + QStringLiteral(" = ?"));
    values.append(original);
    QSqlQuery q(db);
    if (Status s = Sql::exec(q,
                             QStringLiteral("UPDATE %1 SET %2 WHERE \"Kod\" = ?")
                                 .arg(quoted(table), assignments.join(QStringLiteral(", "))),
                             values);
        !s)
        return s;
    // Any other count than one means no row had the original code.
    if (q.numRowsAffected() != 1)
        return Status::failure(QStringLiteral("Livsmedlet %1 finns inte i %2.").arg(original, table));
    return Status::success();
}

// Every number of a register row (a content per 100 g, a weight, a price, a percentage) lies in
// this range: nothing below zero has a meaning, and a huge value would overflow the sums of a
// Computation.
constexpr double MaxFieldValue = 1e6;

// NaN fails both comparisons, so it is rejected here as well.
bool inRange(double value)
{
    return value >= 0 && value <= MaxFieldValue;
}

Status outOfRange(const QString &field)
{
    return Status::failure(QStringLiteral("Fältet %1 ska vara ett tal från 0 till %2.")
                               .arg(field, QLocale().toString(MaxFieldValue, 'f', 0)));
}

} // namespace

// The check uses the trimmed code for "0", so " 0 " is refused; "recept" is matched in any case,
// so "Recept12" is refused too.
Status codeUsable(const QString &code)
{
    // A saved Computation tells a free-text row by ":", an empty row by "0" and a recipe line by
    // "recept"; the food lists join name and code with "{" and "}". A food with such a code
    // would lose its nutrients at the next open of a Computation that holds it.
    const bool meaningful = code.contains(u':') || code.contains(u'{') || code.contains(u'}') ||
                            code.trimmed() == u"0" || code.startsWith(QStringLiteral("recept"), Qt::CaseInsensitive);
    if (meaningful)
        return Status::failure(QStringLiteral("Koden %1 kan inte användas: en kod får inte innehålla \":\", "
                                              "\"{\" eller \"}\", vara \"0\" eller börja med \"recept\".")
                                   .arg(code));
    return Status::success();
}

// FieldCount null values.
RegisterRow emptyRow()
{
    return RegisterRow(FieldCount);
}

// Blank text gives nullopt. The first comma becomes a decimal point, so "3,5" reads as 3.5. Texts
// the C locale parses as infinity or NaN are refused.
std::optional<double> numberFromText(QStringView text)
{
    QString s = text.trimmed().toString();
    if (s.isEmpty())
        return std::nullopt;
    if (const qsizetype comma = s.indexOf(u','); comma >= 0)
        s[comma] = u'.';
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Works on a copy and assigns it to row only once every field has passed, so on a failure the
// caller's row is left unchanged.
Status normalise(RegisterRow &row, const QString &table)
{
    if (row.size() != FieldCount)
        return Status::failure(
            QStringLiteral("Raden har %1 fält, registret %2.").arg(row.size()).arg(FieldCount));
    const RegisterLayout::Kind kind = RegisterLayout::kindOf(table);
    RegisterRow out = row;
    for (int p = 1; p <= FieldCount; ++p) {
        QVariant &v = out[p - 1];
        // Turns a typed null into a plain null QVariant, so sameValue and the SQL binding see one
        // form of null.
        if (v.isNull()) {
            v = QVariant();
            continue;
        }
        const RegisterLayout::Field &f = RegisterLayout::field(kind, p);
        const bool isText = v.typeId() == QMetaType::QString;
        // A text field keeps any value as its string, and an empty string becomes null.
        if (f.type == RegisterLayout::FieldType::Text) {
            v = v.toString();
            if (v.toString().isEmpty())
                v = QVariant();
            continue;
        }
        // A number already given as a non-string value must convert and lie in range; for example,
        // -1 fails with outOfRange.
        if (!isText) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok || !std::isfinite(d))
                return Status::failure(QStringLiteral("Fältet %1 ska vara ett tal.").arg(f.name));
            if (!inRange(d))
                return outOfRange(f.name);
            v = d;
            continue;
        }
        // A numeric field given as text: blank becomes null, and otherwise it is parsed, so "12,5"
        // is stored as 12.5.
        const QString text = v.toString();
        if (text.trimmed().isEmpty()) {
            v = QVariant();
            continue;
        }
        const auto number = numberFromText(text);
        if (!number)
            return Status::failure(QStringLiteral("\"%1\" är inget tal (fältet %2).").arg(text, f.name));
        if (!inRange(*number))
            return outOfRange(f.name);
        v = *number;
    }
    row = out;
    return Status::success();
}

// A delivered table returns the change row when one exists, and nothing when that row is a
// deletion mark. Only without a change row does it read the delivered table.
Result<std::optional<RegisterRow>> read(const QSqlDatabase &db, const QString &table, const QString &code)
{
    using R = Result<std::optional<RegisterRow>>;
    if (!RegisterChanges::isDelivered(table))
        return firstRow(db, QStringLiteral("SELECT * FROM %1 WHERE \"Kod\" = ?").arg(quoted(table)), {code});
    const auto change = changeRowOf(db, table, code);
    if (!change)
        return R::failure(change.message);
    if (change->exists)
        return R::success(change->deleted ? std::nullopt : std::optional<RegisterRow>(change->row));
    return deliveredRow(db, table, code);
}

Status staleWrite(const TextTable *texts, QStringView id, const QString &name)
{
    return Status::failure(CoreText(id, texts).arg(name));
}

// When asRead is given, each field the caller did not change takes the row's current value, and a
// field both sides changed to different values refuses the write as stale. Example: read price 10,
// written 12, current 11 is stale; current 12 passes; written 10 with current 11 stores 11.
Status store(const QSqlDatabase &db, const QString &table, const QString &originalCode, RegisterRow row,
             const std::optional<RegisterRow> &asRead, const TextTable *texts)
{
    if (Status s = normalise(row, table); !s)
        return s;
    // Normalise has already turned an empty code into null, so toString() is empty for both cases.
    if (row[0].toString().isEmpty())
        return Status::failure(QStringLiteral("Livsmedlet måste ha en kod."));
    if (Status s = codeUsable(row[0].toString()); !s)
        return s;
    Savepoint transaction(db);
    if (!transaction.status())
        return transaction.status();
    // A new food has no original code, so it has nothing to compare against.
    if (asRead && !originalCode.isEmpty()) {
        // Read inside the transaction: no other program can write the row between this check
        // and the write.
        const auto current = read(db, table, originalCode);
        if (!current)
            return Status::failure(current.message);
        // Field 1 names the food in the message; when it is empty, the original code does.
        const QString name = asRead->value(1).toString().isEmpty() ? originalCode : asRead->value(1).toString();
        if (!current->has_value())
            return staleWrite(texts, u"program.StaleFood", name);
        // If the row as read does not normalise, its raw values are compared instead.
        RegisterRow before = *asRead;
        if (!normalise(before, table))
            before = *asRead;
        const RegisterLayout::Kind kind = RegisterLayout::kindOf(table);
        const RegisterRow &now = **current;
        for (int p = 1; p <= FieldCount; ++p) {
            const RegisterLayout::FieldType type = RegisterLayout::field(kind, p).type;
            const QVariant &mine = row[p - 1];
            const QVariant &was = before.value(p - 1);
            const QVariant &is = now[p - 1];
            if (sameValue(mine, was, type)) {
                // Overwriting the field with the current value keeps another program's change to
                // it.
                row[p - 1] = is; // not this write's change: the row's value now stays
                continue;
            }
            if (!sameValue(is, was, type) && !sameValue(is, mine, type))
                return staleWrite(texts, u"program.StaleFood", name);
        }
    }
    const Status s = RegisterChanges::isDelivered(table) ? storeDelivered(db, table, originalCode, row)
                                                         : storeOwn(db, table, originalCode, row);
    if (!s)
        return s;
    // The savepoint is released only after every step above has succeeded.
    return transaction.release();
}

// A table of the user's own loses the row outright. In a delivered table, a delivered food gets a
// deletion mark, while a food that exists only as a change row loses that row.
Status remove(const QSqlDatabase &db, const QString &table, const QString &code)
{
    if (!RegisterChanges::isDelivered(table))
        return Sql::exec(db, QStringLiteral("DELETE FROM %1 WHERE \"Kod\" = ?").arg(quoted(table)), {code});
    Savepoint transaction(db);
    if (!transaction.status())
        return transaction.status();
    const auto delivered = deliveredRow(db, table, code);
    if (!delivered)
        return Status::failure(delivered.message);
    const Status s = delivered->has_value() ? markDeleted(db, table, code) : deleteChangeRow(db, table, code);
    if (!s)
        return s;
    return transaction.release();
}

// Tables of the user's own keep no change rows, so reverting them does nothing. Example: after
// renaming A to B, reverting B deletes change row B, then clears the mark at A, so A shows its
// delivered values again.
Status revert(const QSqlDatabase &db, const QString &table, const QString &code)
{
    if (!RegisterChanges::isDelivered(table))
        return Status::success();
    Savepoint transaction(db);
    if (!transaction.status())
        return transaction.status();
    const auto change = changeRowOf(db, table, code);
    if (!change)
        return Status::failure(change.message);
    // With no change row there is nothing to undo, and the savepoint is still released.
    if (!change->exists)
        return transaction.release();
    if (Status s = deleteChangeRow(db, table, code); !s)
        return s;
    // A delivered food the user gave this code comes back under its own code.
    const QString delivered = change->delivered.toString();
    if (!delivered.isEmpty() && delivered != code) {
        const auto mark = changeRowOf(db, table, delivered);
        if (!mark)
            return Status::failure(mark.message);
        if (mark->exists && mark->deleted) {
            if (Status s = deleteChangeRow(db, table, delivered); !s)
                return s;
        }
    }
    return transaction.release();
}

} // namespace RegisterRows
