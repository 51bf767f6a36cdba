/*
 * Maps the two recipe registers to their table, source and code names, and reads, writes and
 * deletes recipe rows through SqlTable. Each RecipeTable function opens its own SqlTable through
 * openTable, owned by a local unique_ptr, and positions it on a title with findKey before reading
 * with readRecipe or editing. Save keeps the lookup, the stale check and the write inside one
 * savepoint. LoadRecipeLists and RecipeListEntry serve the search list's recipe name lists.
 */
#include "recipes/RecipeRegister.h"

#include "base/SqlSavepoint.h"
#include "base/SqlTable.h"
#include "food/FoodNameLists.h"
#include "food/FoodRegisters.h"
#include "food/RecipeTables.h"

#include <algorithm>

QString RecipeTableName(RecipeRegister reg)
{
    return reg == RecipeRegister::Own ? QStringLiteral("recept") : QStringLiteral("recept2");
}

QString RecipeSourceName(RecipeRegister reg)
{
    return reg == RecipeRegister::Own ? QStringLiteral("egna") : QStringLiteral("allm");
}

RecipeRegister RecipeRegisterOfSource(const QString &source)
{
    // Any source other than exactly "egna", the empty one included, means the general register.
    return source == u"egna" ? RecipeRegister::Own : RecipeRegister::General;
}

std::optional<RecipeRegister> RecipeRegisterOfCode(const QString &code)
{
    // Matches the prefix anywhere in the code. The own prefix is tested first, so a code holding
    // both counts as Own.
    if (code.contains(QString::fromUtf16(OwnRecipeCodePrefix)))
        return RecipeRegister::Own;
    if (code.contains(QString::fromUtf16(GeneralRecipeCodePrefix)))
        return RecipeRegister::General;
    return std::nullopt;
}

Result<std::optional<int>> PortionsFromText(const QString &text)
{
    using R = Result<std::optional<int>>;
    // Surrounding blanks are dropped. Example: " 4 " gives 4, "0" is accepted, and "4.5" or "-1"
    // are refused.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return R::success(std::nullopt);
    bool whole = false;
    const int n = t.toInt(&whole);
    if (!whole || n < 0)
        return R::failure(QStringLiteral("Antal portioner måste vara ett heltal"));
    return R::success(n);
}

QString PortionsText(const std::optional<int> &portions)
{
    return portions ? QString::number(*portions) : QString();
}

namespace {

// The returned pointer is owned by `holder`, so it stays valid only while the caller's holder
// lives.
Result<SqlTable *> openTable(FoodRegisters &registers, RecipeRegister reg, std::unique_ptr<SqlTable> &holder)
{
    if (!registers.isOpen())
        return Result<SqlTable *>::failure(QStringLiteral("Receptregistret är inte öppnat"));
    holder = std::make_unique<SqlTable>(registers.database().connection(), RecipeTableName(reg));
    if (Status s = holder->open(); !s)
        return Result<SqlTable *>::failure(s.message);
    return Result<SqlTable *>::success(holder.get());
}

Recipe readRecipe(const SqlTable &t)
{
    Recipe r;
    r.title = t.text(QStringLiteral("Rubrik"));
    r.group1 = t.text(QStringLiteral("Grupp1"));
    r.group2 = t.text(QStringLiteral("Grupp2"));
    r.ingredients = t.text(QStringLiteral("kodgram"));
    r.method = t.text(QStringLiteral("Beskrivning"));
    const QVariant portions = t.value(QStringLiteral("GrundPort"));
    // A null or non-integer `GrundPort` leaves the portions as none.
    if (!portions.isNull()) {
        bool whole = false;
        const int n = portions.toInt(&whole);
        if (whole)
            r.portions = n;
    }
    r.extra1 = t.text(QStringLiteral("Reserv1"));
    r.extra2 = t.text(QStringLiteral("Reserv2"));
    return r;
}

// Compares every field readRecipe fills; Save uses it to tell whether the stored row changed since
// `asRead` was read.
bool sameRecipe(const Recipe &a, const Recipe &b)
{
    return a.title == b.title && a.group1 == b.group1 && a.group2 == b.group2 && a.ingredients == b.ingredients &&
           a.method == b.method && a.portions == b.portions && a.extra1 == b.extra1 && a.extra2 == b.extra2;
}

QVariant textValue(const QString &text, int length)
{
    return text.left(length);
}

} // namespace

namespace RecipeTable {

Result<std::optional<Recipe>> Find(FoodRegisters &registers, RecipeRegister reg, const QString &title)
{
    using R = Result<std::optional<Recipe>>;
    std::unique_ptr<SqlTable> holder;
    const auto table = openTable(registers, reg, holder);
    if (!table)
        return R::failure(table.message);
    // A failed lookup is passed on as a failure, and a missing title as success with none. When
    // found, the table stands on that row for readRecipe.
    const auto found = (*table)->findKey(title);
    if (!found)
        return R::failure(found.message);
    if (!*found)
        return R::success(std::nullopt);
    return R::success(readRecipe(**table));
}

Result<std::optional<Recipe>> FindByListName(FoodRegisters &registers, RecipeRegister reg,
                                             const QString &name, int among)
{
    using R = Result<std::optional<Recipe>>;
    // With `among` 0 the exact title is tried first. Its result is returned on error, on a hit, or
    // for an empty name.
    if (among == 0) {
        // The exact title, if there is one, sorts before every longer title beginning with it.
        auto exact = Find(registers, reg, name);
        if (!exact || exact->has_value() || name.isEmpty())
            return exact;
    }
    // A name list keeps the first 80 characters of a longer title, in the list's order.
    const auto title =
        Sql::scalar(registers.database().connection(),
                    QStringLiteral("SELECT (SELECT Rubrik FROM %1 WHERE substr(Rubrik, 1, ?) = ? "
                                   "ORDER BY Rubrik COLLATE SWEDISH, rowid LIMIT 1 OFFSET ?)")
                        .arg(Sql::quoted(RecipeTableName(reg))),
                    {int(name.size()), name, std::max(among, 0)});
    if (!title)
        return R::failure(title.message);
    if (title->isNull())
        return R::success(std::nullopt);
    // The chosen title is looked up again exactly, so the recipe is read through the same path as
    // Find.
    return Find(registers, reg, title->toString());
}

Status Save(FoodRegisters &registers, RecipeRegister reg, const Recipe &recipe, bool replace, bool withExtras,
            const std::optional<Recipe> &asRead)
{
    using namespace RecipeTables;
    std::unique_ptr<SqlTable> holder;
    const auto table = openTable(registers, reg, holder);
    if (!table)
        return Status::failure(table.message);
    SqlTable &t = **table;
    // The row is read and written in one transaction, so that no other program writes it between.
    Sql::Savepoint transaction(t.database(), QStringLiteral("recipesave"));
    if (!transaction.status())
        return transaction.status();
    // The key is cut to the title length before the lookup, so a longer title is stored, and
    // matched, under its first TitleLength characters.
    const QString title = recipe.title.left(TitleLength);
    const auto found = t.findKey(title);
    if (!found)
        return Status::failure(found.message);
    if (*found) {
        if (!replace)
            return Status::failure(QStringLiteral("Recept med detta namn finns redan"));
        // Checked only when `asRead` is given: the stored row is compared with the writer's copy
        // before anything is edited.
        if (asRead && !sameRecipe(readRecipe(t), *asRead))
            return RegisterRows::staleWrite(registers.messageTexts(), u"program.StaleRecipe", title);
        if (Status s = t.edit(); !s)
            return s;
    } else {
        t.append();
    }
    const std::pair<const char *, QVariant> fields[] = {
        {"Rubrik", title},
        {"kodgram", recipe.ingredients},
        {"Beskrivning", recipe.method},
        {"Grupp1", textValue(recipe.group1, GroupLength)},
        {"Grupp2", textValue(recipe.group2, GroupLength)},
        {"GrundPort", recipe.portions ? QVariant(*recipe.portions) : QVariant()},
    };
    for (const auto &[name, value] : fields) {
        if (Status s = t.setValue(QString::fromLatin1(name), value); !s) {
            // A failed field cancels the pending edit or append before returning.
            t.cancel();
            return s;
        }
    }
    // Without `withExtras` the two extra fields are not set, so an edited row keeps the values it
    // already holds.
    if (withExtras) {
        if (Status s = t.setValue(QStringLiteral("Reserv1"), textValue(recipe.extra1, Extra1Length)); !s) {
            t.cancel();
            return s;
        }
        if (Status s = t.setValue(QStringLiteral("Reserv2"), textValue(recipe.extra2, Extra2Length)); !s) {
            t.cancel();
            return s;
        }
    }
    if (Status s = t.post(); !s)
        return s;
    // The edit is posted first and only then is the savepoint released.
    return transaction.release();
}

Result<bool> Remove(FoodRegisters &registers, RecipeRegister reg, const QString &title)
{
    std::unique_ptr<SqlTable> holder;
    const auto table = openTable(registers, reg, holder);
    if (!table)
        return Result<bool>::failure(table.message);
    const auto found = (*table)->findKey(title);
    if (!found)
        return Result<bool>::failure(found.message);
    // A missing title is success with false, not a failure.
    if (!*found)
        return Result<bool>::success(false);
    if (Status s = (*table)->remove(); !s)
        return Result<bool>::failure(s.message);
    return Result<bool>::success(true);
}

} // namespace RecipeTable

Status LoadRecipeLists(FoodRegisters &registers, FoodNameLists &lists)
{
    // Both lists are emptied when the registers are closed, so no lists from an earlier read
    // remain.
    if (!registers.isOpen()) {
        lists.ownRecipes = {};
        lists.generalRecipes = {};
        return Status::failure(QStringLiteral("Receptregistret är inte öppnat"));
    }
    QSqlDatabase db = registers.database().connection();
    RecipeListsLoad load = LoadRecipeNameLists(db);
    // The lists are taken from the load whatever its status, and the status is returned as it
    // came.
    lists.ownRecipes = std::move(load.own);
    lists.generalRecipes = std::move(load.general);
    return load.status;
}

const FoodListEntry *RecipeListEntry(const FoodNameList &list, const QString &code, const QString &title)
{
    // The first entry with the code is kept. With an empty title it is returned as it is, even
    // when null.
    const FoodListEntry *byCode = nullptr;
    for (const FoodListEntry &e : list.entries)
        if (e.code == code) {
            byCode = &e;
            break;
        }
    if (title.isEmpty() || (byCode && byCode->name == title))
        return byCode;
    // The code's entry no longer shows the title, so the first entry with exactly this title is
    // used instead.
    for (const FoodListEntry &e : list.entries)
        if (e.name == title)
            return &e;
    return nullptr;
}
