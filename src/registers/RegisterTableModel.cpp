#include "registers/RegisterTableModel.h"

#include "base/SqlFailure.h"
#include "base/SqlSavepoint.h"
#include "base/SqlTable.h"
#include "food/FoodRegisters.h"
#include "food/RegisterChanges.h"
#include "food/RegisterDatabase.h"
#include "food/RegisterLayout.h"
#include "food/RegisterRows.h"
#include "food/SwedishOrder.h"

#include <QColor>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <sqlite3.h>

namespace {

using RegisterLayout::quoted;

const QColor ChangedBackground(255, 242, 204);
const QColor AddedBackground(221, 242, 221);

// The grid's refusal in the user's words, naming the register's file (the grid edits a copy of
// the register, which would name no file).
Status refused(const RegisterTableModel &model, const QSqlError &e, const QString &statement)
{
    return Sql::failureOnTable(model.database(), e, statement, model.tableName());
}

// The STRICT table the grid edits: the register's fields and key, with the types enforced.
QString createCopy(const QString &qualified, RegisterLayout::Kind kind)
{
    QStringList columns;
    for (int p = 1; p <= RegisterLayout::FieldCount; ++p) {
        const RegisterLayout::Field &f = RegisterLayout::field(kind, p);
        QString column =
            quoted(f.name) +
            (f.type == RegisterLayout::FieldType::Real ? QStringLiteral(" REAL") : QStringLiteral(" TEXT"));
        if (p == RegisterLayout::CodePosition)
            column += QStringLiteral(" NOT NULL PRIMARY KEY");
        columns.append(column);
    }
    return QStringLiteral("CREATE TABLE %1 (%2) STRICT").arg(qualified, columns.join(QStringLiteral(", ")));
}

// Each field as the copy stores it. Rows written by older programs or other tools may hold a
// number as text; it is read as the registers read it (a decimal comma counts as a point).
QString copiedFields(RegisterLayout::Kind kind)
{
    QStringList fields;
    for (int p = 1; p <= RegisterLayout::FieldCount; ++p) {
        const RegisterLayout::Field &f = RegisterLayout::field(kind, p);
        const QString name = quoted(f.name);
        if (f.type == RegisterLayout::FieldType::Real)
            fields.append(QStringLiteral("CASE WHEN typeof(%1) IN ('integer', 'real', 'null') THEN %1 "
                                         "WHEN trim(%1) = '' THEN NULL "
                                         "ELSE CAST(replace(trim(%1), ',', '.') AS REAL) END")
                              .arg(name));
        else
            fields.append(name);
    }
    return fields.join(QStringLiteral(", "));
}

} // namespace

RegisterTableModel::RegisterTableModel(FoodRegisters &registers, FoodRegister reg, QObject *parent)
    : QSqlTableModel(parent, registers.database().connection())
    , registers(registers)
    , reg(reg)
{
}

QString RegisterTableModel::tableName() const
{
    return FoodRegisters::tableName(reg);
}

QString RegisterTableModel::copyName() const
{
    return quoted(RegisterDatabase::workSchema()) + u'.' + quoted(tableName());
}

bool RegisterTableModel::isNumberColumn(int column) const
{
    if (column < 0 || column >= RegisterLayout::FieldCount)
        return false;
    const auto kind = RegisterLayout::kindOf(tableName());
    return RegisterLayout::field(kind, column + 1).type == RegisterLayout::FieldType::Real;
}

Status RegisterTableModel::copyRegister(bool create)
{
    const QSqlDatabase db = database();
    const auto kind = RegisterLayout::kindOf(tableName());
    QString source = registers.rowsSource(reg);
    // The register itself, named by its schema, so that the copy can never be read in its place.
    if (source == quoted(tableName()))
        source = (FoodRegisters::isDelivered(reg) ? QStringLiteral("main.")
                                                  : RegisterDatabase::ownSchema() + u'.') +
                 source;
    QStringList statements;
    if (create) {
        // The index of the names is made when the name order is first asked for.
        statements << QStringLiteral("DROP TABLE IF EXISTS %1").arg(copyName()) << createCopy(copyName(), kind);
    } else {
        // The grid may still be reading the copy, which a table being dropped does not allow.
        statements << QStringLiteral("DELETE FROM %1").arg(copyName());
    }
    statements
        << QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3").arg(copyName(), copiedFields(kind), source);
    for (const QString &sql : statements) {
        if (Status s = Sql::exec(db, sql); !s)
            return Status::failure(QStringLiteral("Kan ej läsa tabellen %1: %2").arg(tableName(), s.message));
    }
    return Status::success();
}

Status RegisterTableModel::makeNameIndex()
{
    // Sorting the names with the Swedish collation is most of what a copy costs; a browser that
    // stays in code order never needs it.
    const auto kind = RegisterLayout::kindOf(tableName());
    return Sql::exec(database(), QStringLiteral("CREATE INDEX IF NOT EXISTS %1.%2 ON %3 (%4 COLLATE SWEDISH)")
                                     .arg(quoted(RegisterDatabase::workSchema()),
                                          quoted(tableName() + QStringLiteral("_livsmedel")), quoted(tableName()),
                                          quoted(RegisterLayout::field(kind, 2).name)));
}

Status RegisterTableModel::readChanges()
{
    auto changed = registers.changedRows(reg);
    if (!changed)
        return Status::failure(changed.message);
    changes = std::move(*changed);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
    return Status::success();
}

Status RegisterTableModel::open()
{
    if (Status s = copyRegister(true); !s)
        return s;
    setTable(RegisterDatabase::workSchema() + u'.' + tableName());
    setEditStrategy(QSqlTableModel::OnRowChange);
    if (!select())
        return refused(*this, lastError(), QStringLiteral("SELECT"));
    return readChanges();
}

Status RegisterTableModel::setOrder(Order order)
{
    currentOrder = order;
    newRow = -1;
    if (order == Order::Name)
        if (Status s = makeNameIndex(); !s)
            return s;
    if (!select())
        return refused(*this, lastError(), QStringLiteral("SELECT"));
    return Status::success();
}

QString RegisterTableModel::orderByClause() const
{
    const auto kind = RegisterLayout::kindOf(tableName());
    const QString code = quoted(RegisterLayout::field(kind, RegisterLayout::CodePosition).name);
    if (currentOrder == Order::Code)
        return QStringLiteral("ORDER BY %1").arg(code);
    return QStringLiteral("ORDER BY %1 COLLATE SWEDISH, %2")
        .arg(quoted(RegisterLayout::field(kind, 2).name), code);
}

void RegisterTableModel::fetchAll()
{
    // One pass over the rest, to the end, where the statement ends by itself.
    if (!resumeReading()) {
        select();
        if (!resumeReading())
            return;
    }
    while (canFetchMore())
        QSqlTableModel::fetchMore();
}

QString RegisterTableModel::codeAt(int row) const
{
    return QSqlTableModel::data(index(row, 0), Qt::EditRole).toString();
}

int RegisterTableModel::rowOfCode(const QString &code)
{
    fetchAll();
    for (int r = 0; r < rowCount(); ++r) {
        if (codeAt(r) == code)
            return r;
    }
    return -1;
}

int RegisterTableModel::nearestNameRow(const QString &text)
{
    const auto kind = RegisterLayout::kindOf(tableName());
    const QString name = quoted(RegisterLayout::field(kind, 2).name);
    if (!makeNameIndex())
        return -1;
    // The rows before it in name order: those without a name, then those whose name sorts
    // before the text. The text is compared by its sort key, which sorts first among the names
    // that differ from it only in case ("banan" finds "Banan").
    const auto before =
        Sql::scalar(database(),
                    QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NULL OR %2 < ? COLLATE SWEDISH")
                        .arg(copyName(), name),
                    {SwedishSortKey(text)});
    if (!before)
        return -1;
    const int row = before->toInt();
    while (rowCount() <= row && canFetchMore())
        fetchMore();
    return std::min(row, rowCount() - 1);
}

std::optional<RegisterChanges::RowChange> RegisterTableModel::changeAt(int row) const
{
    const auto it = changes.constFind(codeAt(row));
    if (it == changes.constEnd())
        return std::nullopt;
    return it.value();
}

void RegisterTableModel::setChangeTexts(const QString &changed, const QString &added)
{
    changedText = changed;
    addedText = added;
}

QVariant RegisterTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::BackgroundRole || role == Qt::ToolTipRole) {
        const auto change = changes.isEmpty() ? std::nullopt : changeAt(index.row());
        if (!change)
            return {};
        const bool added = *change == RegisterChanges::RowChange::Added;
        if (role == Qt::BackgroundRole)
            return added ? AddedBackground : ChangedBackground;
        return added ? addedText : changedText;
    }
    const QVariant value = QSqlTableModel::data(index, role);
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && isNumberColumn(index.column())) {
        if (value.isNull())
            return QString();
        bool ok = false;
        const double number = value.toDouble(&ok);
        // A number as short as it can be written without losing a digit; a text the user typed
        // that is no number stays as typed until the row is refused.
        if (ok && value.typeId() != QMetaType::QString)
            return QString::number(number, 'g', QLocale::FloatingPointShortest);
        return value.toString();
    }
    return value;
}

bool RegisterTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return QSqlTableModel::setData(index, value, role);
    QVariant stored = value;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // An empty cell is an empty field: for a nutrient, not known.
        if (isNumberColumn(index.column())) {
            if (text.trimmed().isEmpty())
                stored = QVariant(QMetaType::fromType<double>());
            else if (const auto number = RegisterRows::numberFromText(text))
                stored = *number;
            // Any other text goes to the database as typed, which refuses it in its own words.
        } else if (text.isEmpty()) {
            stored = QVariant(QMetaType::fromType<QString>());
        }
    }
    const bool ok = QSqlTableModel::setData(index, stored, role);
    if (ok && index.row() == newRow)
        newRowTyped = true;
    return ok;
}

bool RegisterTableModel::select()
{
    rowsRead = -1;
    if (!QSqlTableModel::select())
        return false;
    pauseReading();
    return true;
}

void RegisterTableModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !canFetchMore(parent))
        return;
    if (!resumeReading()) {
        // Not the rows the statement read before: all of them are read again.
        select();
        return;
    }
    QSqlTableModel::fetchMore(parent);
    pauseReading();
}

namespace {

sqlite3_stmt *statementOf(const QSqlQuery &query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    return qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0 ? *static_cast<sqlite3_stmt *const *>(handle.constData())
                                                           : nullptr;
}

} // namespace

void RegisterTableModel::pauseReading()
{
    // After the last row the statement has ended by itself.
    if (rowsRead >= 0 || !QSqlQueryModel::canFetchMore())
        return;
    sqlite3_stmt *statement = statementOf(query());
    if (!statement)
        return;
    rowsRead = QSqlQueryModel::rowCount();
    sqlite3_reset(statement);
}

bool RegisterTableModel::resumeReading()
{
    if (rowsRead < 0)
        return true;
    sqlite3_stmt *statement = statementOf(query());
    const int skip = rowsRead;
    rowsRead = -1;
    if (!statement)
        return false;
    for (int i = 0; i < skip; ++i)
        if (sqlite3_step(statement) != SQLITE_ROW) {
            sqlite3_reset(statement);
            return false;
        }
    return true;
}

bool RegisterTableModel::submit()
{
    // The window writes a row when the user leaves it; a view asking after each cell is ignored.
    return true;
}

Status RegisterTableModel::submitPending()
{
    if (newRow >= 0 && !newRowTyped) {
        // An empty new row the user left without typing: nothing to store.
        newRow = -1;
        revertAll();
        return Status::success();
    }
    if (!isDirty())
        return Status::success();
    // A written row may move in the order of the rows not yet read: they are read first.
    fetchAll();
    if (submitAll()) {
        newRow = -1;
        return readChanges();
    }
    const Status written = refused(*this, lastError(), QStringLiteral("UPDATE"));
    newRow = -1;
    revertAll();
    return written;
}

int RegisterTableModel::appendFood()
{
    fetchAll();
    const int row = rowCount();
    if (!insertRow(row))
        return -1;
    newRow = row;
    newRowTyped = false;
    return row;
}

Status RegisterTableModel::removeFood(int row)
{
    if (Status s = submitPending(); !s)
        return s;
    if (!removeRow(row))
        return refused(*this, lastError(), QStringLiteral("DELETE"));
    if (Status s = submitPending(); !s)
        return s;
    // The deleted row leaves the grid.
    if (!select())
        return refused(*this, lastError(), QStringLiteral("SELECT"));
    return Status::success();
}

Status RegisterTableModel::revertToDelivered(int row)
{
    if (Status s = registers.revertRow(reg, codeAt(row)); !s)
        return s;
    return reload();
}

Result<QList<RegisterTableModel::DeletedFood>> RegisterTableModel::deletedFoods() const
{
    using R = Result<QList<DeletedFood>>;
    QList<DeletedFood> foods;
    if (!FoodRegisters::isDelivered(reg))
        return R::success(foods);
    const QString table = tableName();
    QSqlQuery q(registers.database().connection());
    q.setForwardOnly(true);
    const Status s = Sql::exec(
        q,
        QStringLiteral("SELECT a.\"Kod\", d.%1 FROM %2.%3 AS a JOIN main.%4 AS d ON d.\"Kod\" = a.\"Kod\" "
                       "WHERE a.\"Register\" = ? AND a.\"Borttagen\" <> 0 ORDER BY a.rowid")
            .arg(RegisterLayout::quoted(RegisterLayout::field(RegisterLayout::kindOf(table), 2).name),
                 RegisterLayout::quoted(RegisterDatabase::ownSchema()),
                 RegisterLayout::quoted(RegisterChanges::tableName()), RegisterLayout::quoted(table)),
        {table});
    if (!s)
        return R::failure(s.message);
    while (q.next())
        foods.append({q.value(0).toString(), q.value(1).toString()});
    return R::success(foods);
}

Status RegisterTableModel::restoreDeleted(const QString &code)
{
    if (Status s = registers.revertRow(reg, code); !s)
        return s;
    return reload();
}

Status RegisterTableModel::reload()
{
    newRow = -1;
    revertAll();
    if (Status s = copyRegister(false); !s)
        return s;
    if (!select())
        return refused(*this, lastError(), QStringLiteral("SELECT"));
    return readChanges();
}

Result<QVector<QVariant>> RegisterTableModel::copiedRow(const QString &code)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (Status s = Sql::exec(q, QStringLiteral("SELECT * FROM %1 WHERE \"Kod\" = ?").arg(copyName()), {code});
        !s)
        return Result<QVector<QVariant>>::failure(s.message);
    if (!q.next())
        return Result<QVector<QVariant>>::failure(
            QStringLiteral("Raden %1 finns inte i tabellen.").arg(code));
    QVector<QVariant> row(RegisterLayout::FieldCount);
    for (int i = 0; i < row.size(); ++i)
        row[i] = q.value(i);
    return Result<QVector<QVariant>>::success(row);
}

bool RegisterTableModel::writeThrough(const std::function<bool()> &writeCopy,
                                      const std::function<Status()> &writeRegister)
{
    const QSqlDatabase db = database();
    auto fail = [this](const QString &message) {
        setLastError(QSqlError(QString(), message, QSqlError::StatementError));
        return false;
    };
    Sql::Savepoint transaction(db, QStringLiteral("registergrid"));
    if (!transaction.status())
        return fail(transaction.status().message);
    if (!writeCopy())
        return false;
    if (Status s = writeRegister(); !s)
        return fail(s.message);
    if (Status s = transaction.release(); !s)
        return fail(s.message);
    return true;
}

bool RegisterTableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    const QString original = primaryValues(row).value(0).toString();
    const QString code = values.value(0).toString();
    // The fields edited in the grid, taken before the grid's own write clears their marks.
    QList<bool> edited;
    for (int i = 0; i < values.count(); ++i)
        edited.append(values.isGenerated(i));
    // The row as the grid read it, before its own write: another program's change since is
    // not overwritten.
    std::optional<RegisterRow> asRead;
    return writeThrough([&] {
                            if (const auto before = copiedRow(original))
                                asRead = *before;
                            return QSqlTableModel::updateRowInTable(row, values);
                        },
                        [&] {
                            const auto copied = copiedRow(code);
                            if (!copied)
                                return Status::failure(copied.message);
                            // Only the fields edited in the grid are written: the others may have
                            // been changed since the grid read them (the value editor, the
                            // standard weights), and the grid's older values must not undo that.
                            auto current = registers.row(reg, original);
                            if (!current)
                                return Status::failure(current.message);
                            RegisterRow stored = current->has_value() ? **current : *copied;
                            for (int i = 0; i < stored.size() && i < copied->size(); ++i)
                                if (!current->has_value() || edited.value(i))
                                    stored[i] = (*copied)[i];
                            return registers.storeRow(reg, original, stored, asRead);
                        });
}

bool RegisterTableModel::insertRowIntoTable(const QSqlRecord &values)
{
    const QString code = values.value(0).toString();
    return writeThrough([&] { return QSqlTableModel::insertRowIntoTable(values); },
                        [&] {
                            const auto stored = copiedRow(code);
                            if (!stored)
                                return Status::failure(stored.message);
                            return registers.storeRow(reg, QString(), *stored);
                        });
}

bool RegisterTableModel::deleteRowFromTable(int row)
{
    const QString code = primaryValues(row).value(0).toString();
    return writeThrough([&] { return QSqlTableModel::deleteRowFromTable(row); },
                        [&] { return registers.removeRow(reg, code); });
}
