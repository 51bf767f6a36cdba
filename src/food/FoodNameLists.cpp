/*
 * Reads register tables into in-memory name lists for the search and works out each entry's
 * derived fields once. LoadFoodNameList reads a register's rows, lets FinishEntry derive the
 * upper-case and folded names, the twin line and the markers, and then SortByName puts the entries
 * in Swedish order. Recipe lists instead take their order from the query and get codes from their
 * position in it. The start-up loader reads every list in turn, collects each failure message and
 * still fills what it could. The food groups are drawn from the national list.
 */
#include "food/FoodNameLists.h"

#include "base/SqlFailure.h"
#include "food/FoldedText.h"
#include "food/FoodGroups.h"
#include "food/FoodRegisters.h"
#include "food/RegisterChanges.h"
#include "food/SearchListModel.h"
#include "food/SwedishOrder.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <numeric>

namespace {

constexpr int NameLength = 80; // the name a food row can hold

QString portionText(const QVariant &value)
{
    // A null portion gives an empty text rather than "0".
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating values keep at most seven significant digits, so a float 0.1 reads "0.1" and
        // 150.0 reads "150", not the long digits of its double form.
        return QString::number(value.toDouble(), 'g', 7);
    default:
        return value.toString();
    }
}

} // namespace

bool IsNorwegianFoodName(const QString &upperName)
{
    return upperName.contains(u"/NO");
}

bool IsDanishFoodName(const QString &upperName)
{
    return upperName.contains(u"/DK");
}

void FinishEntry(FoodListEntry &entry)
{
    // Cutting the name first makes every derived field below agree with the name as stored.
    if (entry.name.size() > NameLength)
        entry.name.truncate(NameLength);
    entry.upperName = entry.name.toUpper();
    entry.foldedName = FoldForSearch(entry.name);
    entry.twin = MakeTwinLine(entry.name, entry.code, entry.portion, entry.unit);
    // "RESERV" must be the whole name, while "UTGÅ" and the country markers may stand anywhere in
    // it.
    entry.reserved = entry.upperName == u"RESERV";
    entry.discontinued = entry.upperName.contains(u"UTGÅ");
    entry.norwegian = IsNorwegianFoodName(entry.upperName);
    entry.danish = IsDanishFoodName(entry.upperName);
}

FoodListEntry MakeFoodListEntry(const QString &code, const QString &name, const QString &portion,
                                const QString &unit, const QString &group)
{
    FoodListEntry e;
    e.code = code;
    e.name = name;
    e.portion = portion;
    e.unit = unit;
    e.group = group;
    FinishEntry(e);
    return e;
}

void SortByName(FoodNameList &list)
{
    // Each sort key is worked out once per entry rather than at every comparison.
    std::vector<QString> keys;
    keys.reserve(list.entries.size());
    for (const FoodListEntry &e : list.entries)
        keys.push_back(SwedishSortKey(e.name));
    std::vector<int> order(list.entries.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort runs over positions, so each entry is moved only once, below. Equal keys fall back
    // to the exact name, and entries with equal keys and names keep their read order through the
    // stable sort.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int primary = QString::compare(keys[a], keys[b], Qt::CaseSensitive);
        if (primary != 0)
            return primary < 0;
        return QString::compare(list.entries[a].name, list.entries[b].name, Qt::CaseSensitive) < 0;
    });
    std::vector<FoodListEntry> sorted;
    sorted.reserve(order.size());
    for (int i : order)
        sorted.push_back(std::move(list.entries[i]));
    list.entries = std::move(sorted);
}

NameListLoad LoadFoodNameList(QSqlDatabase &db, const QString &table, bool keepGroup,
                              const std::function<void(int)> &progress)
{
    NameListLoad load;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Table names come from the program itself, never from the user. A delivered register is
    // read with the user's changes laid over it.
    const QString sql =
        QStringLiteral("SELECT Kod, Livsmedel, Portionsstorlek, Enhet, Grupp1, Grupp2 FROM %1")
            .arg(RegisterChanges::rowsSource(db, table));
    // A failure to prepare or run the query gives an empty list together with the failure.
    if (!query.prepare(sql) || !query.exec()) {
        load.status = Sql::readFailure(query, table);
        return load;
    }
    while (query.next()) {
        FoodListEntry e;
        e.code = query.value(0).toString();
        e.name = query.value(1).toString();
        e.portion = portionText(query.value(2));
        e.unit = query.value(3).toString();
        // Without keepGroup an entry keeps an empty group and food group 0, although the query
        // still selects both columns.
        if (keepGroup) {
            e.group = query.value(4).toString();
            e.foodGroup = FoodGroup::FromField(query.value(5).toString());
        }
        FinishEntry(e);
        load.list.entries.push_back(std::move(e));
        // The count passed is the number of entries read so far: 1 on the first row.
        if (progress)
            progress(load.list.count());
    }
    // A walk that ends early keeps what was read, and says so.
    if (query.lastError().isValid())
        load.status = Sql::readFailure(query, table);
    // A part-read list is sorted too, so the search sees it in name order.
    SortByName(load.list);
    return load;
}

namespace {

// Recipe tables are ordered by the query itself and do not go through SortByName.
NameListLoad loadRecipeNameList(QSqlDatabase &db, const QString &table, QStringView codePrefix)
{
    NameListLoad load;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The order of the title index: Swedish name order, equal titles in the order they came.
    const QString sql =
        QStringLiteral("SELECT Rubrik, GrundPort FROM \"%1\" ORDER BY Rubrik COLLATE SWEDISH, rowid")
            .arg(table);
    if (!query.prepare(sql) || !query.exec()) {
        load.status = Sql::readFailure(query, table);
        return load;
    }
    while (query.next()) {
        FoodListEntry e;
        // The code is the entry's position in this order, so the third title of "recept" gets
        // "receptegna2". A title added or removed before it moves the codes that follow.
        e.code = codePrefix.toString() + QString::number(load.list.count());
        e.name = query.value(0).toString();
        e.portion = portionText(query.value(1));
        FinishEntry(e);
        load.list.entries.push_back(std::move(e));
    }
    if (query.lastError().isValid())
        load.status = Sql::readFailure(query, table);
    return load;
}

} // namespace

RecipeListsLoad LoadRecipeNameLists(QSqlDatabase &db)
{
    RecipeListsLoad load;
    QStringList problems;
    // A failure of one table is noted and the other is still read; each list keeps the rows read
    // before any failure.
    auto own = loadRecipeNameList(db, QStringLiteral("recept"), OwnRecipeCodePrefix);
    if (!own.status)
        problems << own.status.message;
    load.own = std::move(own.list);
    auto general = loadRecipeNameList(db, QStringLiteral("recept2"), GeneralRecipeCodePrefix);
    if (!general.status)
        problems << general.status.message;
    load.general = std::move(general.list);
    if (!problems.isEmpty())
        load.status = Status::failure(problems.join(u'\n'));
    return load;
}

QStringList GroupsOf(const FoodNameList &national)
{
    QStringList groups = DistinctGroups(national);
    // "Bröd" is added only when no national row has it, and at its place in Swedish order, so the
    // list stays sorted and holds it once.
    if (!groups.contains(QStringLiteral("Bröd"))) {
        groups.insert(std::lower_bound(groups.begin(), groups.end(), QStringLiteral("Bröd"), SwedishLess),
                      QStringLiteral("Bröd"));
    }
    return groups;
}

QStringList DistinctGroups(const FoodNameList &list)
{
    QStringList groups;
    for (const FoodListEntry &e : list.entries) {
        if (!e.group.isEmpty())
            groups.append(e.group);
    }
    // std::unique drops only equal neighbours, so the sort must come first.
    std::sort(groups.begin(), groups.end(), SwedishLess);
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

NameListsLoad LoadStartupNameLists(QSqlDatabase &db)
{
    NameListsLoad load;
    QStringList problems;
    auto national = LoadFoodNameList(db, QStringLiteral("brasol100"), true);
    if (!national.status)
        problems << national.status.message;
    load.lists.national = std::move(national.list);
    // The groups are drawn even from a part-read national list, so they match the rows the list
    // holds.
    load.lists.groups = GroupsOf(load.lists.national);

    auto manufacturers = LoadFoodNameList(db, QStringLiteral("fabrikant"), false);
    if (!manufacturers.status)
        problems << manufacturers.status.message;
    load.lists.manufacturers = std::move(manufacturers.list);

    auto own = LoadFoodNameList(db, QStringLiteral("egna"), false);
    if (!own.status)
        problems << own.status.message;
    load.lists.own = std::move(own.list);

    auto recipes = LoadRecipeNameLists(db);
    if (!recipes.status)
        problems << recipes.status.message;
    load.lists.ownRecipes = std::move(recipes.own);
    load.lists.generalRecipes = std::move(recipes.general);

    // The status fails when any table failed; the lists read in full are returned as they are.
    if (!problems.isEmpty())
        load.status = Status::failure(problems.join(u'\n'));
    return load;
}

NameListsLoad LoadStartupNameLists(FoodRegisters &registers)
{
    // The registers' own connection is used, so the lists read the same database the lookups do.
    QSqlDatabase db = registers.database().connection();
    return LoadStartupNameLists(db);
}

NameListLoad LoadDabasNameList(FoodRegisters &registers, const std::function<void(int)> &progress)
{
    QSqlDatabase db = registers.database().connection();
    // Dabas keeps its group column, from which DistinctGroups makes the list of companies.
    return LoadFoodNameList(db, FoodRegisters::tableName(FoodRegister::Dabas), true, progress);
}
