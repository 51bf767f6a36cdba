#include "food/FoodIndex.h"

#include "base/NumberText.h"
#include "food/FoodGroups.h"
#include "food/RegisterChanges.h"
#include "food/RegisterLayout.h"

#include <QSet>
#include <QSqlDriver>
#include <memory>
#include <sqlite3.h>

namespace {

// Positions of the fields a FoodRecord takes; every register kind has them at the same place.
namespace Pos {
constexpr int Name = 2;
constexpr int Portion = 3;
constexpr int Unit = 4;
constexpr int Group = 5;
constexpr int FoodGroup = 6;
constexpr int KgPrice = 7;
constexpr int ArticleNumber = 10;
constexpr int FirstUnit = RegisterLayout::FirstUnitPosition; // port1, enhet1, ..., port4, enhet4
constexpr int ExtraText = 95;
constexpr int Www = 96;
} // namespace Pos

// A number field: NULL or empty text is unknown; a stored number is taken as it is, text goes
// through TextToNumber.
float numberOf(const QVariant &v, float unknown)
{
    if (v.isNull())
        return unknown;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toFloat();
    default:
        break;
    }
    const QString text = v.toString();
    if (text.trimmed().isEmpty())
        return unknown;
    return TextToNumber(text);
}

QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

namespace {

// The one set of rules for a register row, over any source of fields: `text(position)` gives a
// text field, `number(position, unknown)` a number field by numberOf's rules.
template <class Fields> FoodRecord recordFrom(const Fields &f)
{
    FoodRecord r;
    r.code = f.text(RegisterLayout::CodePosition);
    r.name = f.text(Pos::Name);
    r.unit = f.text(Pos::Unit);
    r.portionGrams = f.number(Pos::Portion, 0);
    r.kgPrice = TextToNumber(f.text(Pos::KgPrice));
    for (int u = 0; u < 4; ++u) {
        r.unitGrams[u] = f.number(Pos::FirstUnit + 2 * u, 0);
        r.unitNames[u] = f.text(Pos::FirstUnit + 2 * u + 1);
    }
    r.wastePercent = f.number(RegisterLayout::WastePosition, 0);
    r.extraText = f.text(Pos::ExtraText);
    r.www = f.text(Pos::Www);
    r.group = f.text(Pos::Group);
    r.foodGroup = FoodGroup::FromField(f.text(Pos::FoodGroup));
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        r.nutrients[Nutrient::index(n)] = f.number(n, -1);
    return r;
}

struct VariantFields {
    const std::function<QVariant(int)> &field;
    QString text(int position) const { return textOf(field(position)); }
    float number(int position, float unknown) const { return numberOf(field(position), unknown); }
};

} // namespace

FoodRecord FoodRecordFromFields(const std::function<QVariant(int)> &field)
{
    return recordFrom(VariantFields{field});
}

namespace {

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// A column of the current row as the Qt driver would give it, without its cache of whole rows.
QVariant columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QVariant();
    default: {
        const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(statement, column));
        const int bytes = sqlite3_column_bytes16(statement, column);
        return QVariant(QString::fromUtf16(text, bytes / 2));
    }
    }
}

// The fields of the statement's current row, read straight from SQLite. The registers hold
// their numbers as REAL or NULL and their texts as UTF-8, so the common cases take no variant
// and no conversion in SQLite; anything else goes the variant's way and so keeps its rules.
// Every sqlite3_column_* call takes the connection's mutex; the reader holds it for the whole
// table instead (see load) and reads each field once as a value.
struct StatementFields {
    sqlite3_stmt *statement;

    QString text(int position) const
    {
        sqlite3_value *value = sqlite3_column_value(statement, position - 1);
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return QString();
        case SQLITE_TEXT: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
            return QString::fromUtf8(text, sqlite3_value_bytes(value));
        }
        default:
            return textOf(columnValue(statement, position - 1));
        }
    }

    float number(int position, float unknown) const
    {
        sqlite3_value *value = sqlite3_column_value(statement, position - 1);
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return unknown;
        case SQLITE_FLOAT:
            return float(sqlite3_value_double(value));
        case SQLITE_TEXT:
            if (sqlite3_value_bytes(value) == 0)
                return unknown;
            break;
        default:
            break;
        }
        return numberOf(columnValue(statement, position - 1), unknown);
    }
};

// Holds the connection's mutex while one table is read: the values sqlite3_column_value gives
// may only be read under it, and one lock for the table replaces two for every field.
class ConnectionLock {
public:
    explicit ConnectionLock(sqlite3 *handle)
        : mutex(sqlite3_db_mutex(handle))
    {
        sqlite3_mutex_enter(mutex); // no mutex (a single-thread build) makes both calls nothing
    }
    ~ConnectionLock() { sqlite3_mutex_leave(mutex); }
    ConnectionLock(const ConnectionLock &) = delete;
    ConnectionLock &operator=(const ConnectionLock &) = delete;

private:
    sqlite3_mutex *mutex;
};

struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

// The number of rows, to reserve room; 0 when it cannot be told (the reading then only grows).
int rowCount(sqlite3 *handle, const QByteArray &sql)
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &raw, nullptr) != SQLITE_OK)
        return 0;
    const std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    return sqlite3_step(raw) == SQLITE_ROW ? sqlite3_column_int(raw, 0) : 0;
}

} // namespace

Status FoodIndex::load(const QSqlDatabase &db, const QString &table, bool withArticleNumbers)
{
    clear();
    keepsArticles = withArticleNumbers;
    // Straight through SQLite: the Qt driver keeps a copy of every row in variants first, which
    // made reading the national table the largest cost of opening a file.
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return Status::failure(QStringLiteral("Kan ej läsa tabellen %1: databasen är inte öppen").arg(table));
    const auto failed = [&](const char *message) {
        return Status::failure(
            QStringLiteral("Kan ej läsa tabellen %1: %2").arg(table, QString::fromUtf8(message)));
    };
    // Storage order, so that of two rows with one article number the same one wins as in the
    // table's own article index (which breaks ties by rowid).
    const QByteArray sql =
        QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(RegisterLayout::quoted(table)).toUtf8();
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &raw, nullptr) != SQLITE_OK)
        return failed(sqlite3_errmsg(handle));
    const std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    if (sqlite3_column_count(raw) < RegisterLayout::FieldCount)
        return Status::failure(QStringLiteral("Tabellen %1 har inte registrets %2 fält")
                                   .arg(table)
                                   .arg(RegisterLayout::FieldCount));
    // Room for every row at once: growing would copy the records and rehash the codes again and again.
    const QString count = QStringLiteral("SELECT count(*) FROM %1").arg(RegisterLayout::quoted(table));
    if (const int rows = rowCount(handle, count.toUtf8()); rows > 0) {
        foods.reserve(std::size_t(rows));
        byCode.reserve(rows);
        if (withArticleNumbers)
            articles.reserve(rows);
    }
    const StatementFields fields{raw};
    const ConnectionLock lock(handle);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        FoodRecord food = recordFrom(fields);
        if (withArticleNumbers) {
            const QString article = fields.text(Pos::ArticleNumber);
            if (!article.isEmpty() && !articles.contains(article))
                articles.insert(article, food.code);
        }
        byCode.insert(food.code, qsizetype(foods.size())); // a later row of the same code wins
        foods.push_back(std::move(food));
    }
    if (rc != SQLITE_DONE)
        return failed(sqlite3_errmsg(handle)); // under the lock: the message is still this failure's
    loaded = true;
    return Status::success();
}

Status FoodIndex::applyChanges(const QSqlDatabase &db, const QString &table)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return Status::failure(QStringLiteral("Kan ej läsa tabellen %1: databasen är inte öppen").arg(table));
    const auto failed = [&](const char *message) {
        return Status::failure(
            QStringLiteral("Kan ej läsa dina ändringar i %1: %2").arg(table, QString::fromUtf8(message)));
    };
    const QByteArray sql = RegisterChanges::changeRowsQuery().toUtf8();
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &raw, nullptr) != SQLITE_OK)
        return failed(sqlite3_errmsg(handle));
    const std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    const QByteArray name = table.toUtf8();
    if (sqlite3_bind_text(raw, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        return failed(sqlite3_errmsg(handle));
    const auto field = [raw](int position) { return columnValue(raw, position - 1); };
    QSet<QString> deleted;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        FoodRecord food = FoodRecordFromFields(field);
        const auto it = byCode.constFind(food.code);
        if (sqlite3_column_int(raw, RegisterLayout::FieldCount) != 0) {
            if (it != byCode.constEnd()) {
                deleted.insert(food.code);
                byCode.erase(it);
            }
            continue;
        }
        if (keepsArticles) {
            const QString article = textOf(field(Pos::ArticleNumber));
            if (!article.isEmpty() && !articles.contains(article))
                articles.insert(article, food.code);
        }
        if (it != byCode.constEnd()) {
            foods[std::size_t(it.value())] = std::move(food);
        } else {
            byCode.insert(food.code, qsizetype(foods.size()));
            foods.push_back(std::move(food));
        }
    }
    if (rc != SQLITE_DONE)
        return failed(sqlite3_errmsg(handle));
    if (deleted.isEmpty())
        return Status::success();
    // Deleted foods leave the storage too, so that a walk over every food does not meet them.
    std::vector<FoodRecord> kept;
    kept.reserve(foods.size());
    byCode.clear();
    for (FoodRecord &food : foods) {
        if (deleted.contains(food.code))
            continue;
        byCode.insert(food.code, qsizetype(kept.size()));
        kept.push_back(std::move(food));
    }
    foods = std::move(kept);
    for (auto it = articles.begin(); it != articles.end();) {
        if (deleted.contains(it.value()))
            it = articles.erase(it);
        else
            ++it;
    }
    return Status::success();
}

void FoodIndex::clear()
{
    foods.clear();
    byCode.clear();
    articles.clear();
    loaded = false;
}

const FoodRecord *FoodIndex::find(const QString &code) const
{
    const auto it = byCode.constFind(code);
    return it == byCode.constEnd() ? nullptr : &foods[std::size_t(it.value())];
}

QString FoodIndex::codeForArticleNumber(const QString &articleNumber) const
{
    return articles.value(articleNumber);
}
