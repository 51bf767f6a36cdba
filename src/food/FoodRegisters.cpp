/*
 * Looks up foods in the database's register tables: five tables, one per FoodRegister value and
 * kept at that value's position, each with a cached index that answers code lookups. open or
 * openFiles first closes, then opens the database and every table, and closes everything again if
 * any table fails. Lookups walk a chain of registers from chainOf and load an index on first use,
 * reloading it when the table's change count moves. Every write through storeRow, removeRow or
 * revertRow clears that register's index. Each reopen, reread or write raises the number
 * answersRevision reports, and close tells the close listeners first.
 */
#include "food/FoodRegisters.h"

#include "food/FoodSnapshot.h"
#include "food/RegisterLayout.h"

FoodRecord ReadFoodRecord(const SqlTable &t)
{
    // The record is built from the table's values at its current row.
    return FoodRecordFromFields([&t](int position) { return t.value(position); });
}

FoodRegisters::FoodRegisters()
{
    // Unopened tables until open(): every operation on them reports that they are not open.
    for (auto &t : tables)
        t = std::make_unique<SqlTable>();
}

FoodRegisters::~FoodRegisters()
{
    close();
}

QString FoodRegisters::tableName(FoodRegister reg)
{
    switch (reg) {
    case FoodRegister::Brasol100:
        return QStringLiteral("brasol100");
    case FoodRegister::Brasol2005:
        return QStringLiteral("brasol2005");
    case FoodRegister::Fabrikant:
        return QStringLiteral("fabrikant");
    case FoodRegister::Egna:
        return QStringLiteral("egna");
    case FoodRegister::Dabas:
        return QStringLiteral("dabas");
    }
    // Reached only for a value outside the enum, which has no table.
    return {};
}

QList<FoodRegister> FoodRegisters::chainOf(LookupChain chain)
{
    using R = FoodRegister;
    switch (chain) {
    case LookupChain::AddFood:
    case LookupChain::ShowPer100g:
    case LookupChain::EditValues:
        return {R::Brasol100, R::Fabrikant, R::Egna, R::Dabas};
    case LookupChain::OpenComputation:
        return {R::Brasol100, R::Brasol2005, R::Fabrikant, R::Egna, R::Dabas};
    case LookupChain::OpenOldComputation:
        return {R::Brasol100, R::Fabrikant, R::Egna};
    case LookupChain::StandardWeights:
        return {R::Brasol100};
    case LookupChain::ProductInfo:
        return {R::Brasol100, R::Fabrikant};
    case LookupChain::RecipeIngredients:
        return {R::Brasol100, R::Fabrikant, R::Egna, R::Dabas, R::Brasol2005};
    }
    return {};
}

Status FoodRegisters::open(const Places &places)
{
    // Closing first tells the listeners and drops the old indexes, even when the new open then
    // fails.
    close();
    if (Status s = db.open(places, texts); !s)
        return s;
    return openTablesOrClose();
}

Status FoodRegisters::openFiles(const QString &registerFile, const QString &ownFile)
{
    close();
    if (Status s = db.openFiles(registerFile, ownFile, texts); !s)
        return s;
    return openTablesOrClose();
}

Status FoodRegisters::openTablesOrClose()
{
    for (int i = 0; i < int(tables.size()); ++i) {
        const QString name = tableName(FoodRegister(i));
        // The position i is taken as the FoodRegister value, so the tables follow the enum's
        // order.
        tables[i] = std::make_unique<SqlTable>(db.connection(), name);
        if (Status s = tables[i]->open(); !s) {
            // One table that cannot open closes the whole set, so the registers are never half
            // open.
            close();
            return Status::failure(QStringLiteral("Kan ej öppna tabellen %1: %2").arg(name, s.message));
        }
    }
    opened = true;
    ++reopenedOrReread;
    return Status::success();
}

void FoodRegisters::close()
{
    // A listener may remove itself; go over a copy.
    const auto listeners = closeListeners;
    // The listeners run while the registers are still open, before any index or table is dropped;
    // the destructor's close runs them too.
    for (const auto &[id, listener] : listeners)
        listener();
    opened = false;
    ++reopenedOrReread;
    for (FoodIndex &index : indexes)
        index.clear();
    // The tables' queries must be gone before the connection is.
    for (auto &t : tables)
        t = std::make_unique<SqlTable>();
    db.close();
}

const FoodIndex *FoodRegisters::indexOf(FoodRegister reg)
{
    // An index is reused only while it is loaded and its table's change count is the one seen at
    // its load, so any later write to the table makes it load again.
    FoodIndex &index = indexes[int(reg)];
    const SqlTable &t = table(reg);
    if (index.isLoaded() && index.loadedAtChange == t.changeCount())
        return &index;
    if (Status s = index.load(db.connection(), t.tableName(), reg == FoodRegister::Brasol100); !s) {
        error = s.message;
        ++reopenedOrReread; // a later try may answer otherwise
        return nullptr;
    }
    // A delivered register then gets the user's changes laid over it. If that fails, the index is
    // cleared, so a half-changed index is never kept.
    if (isDelivered(reg)) {
        if (Status s = index.applyChanges(db.connection(), t.tableName()); !s) {
            index.clear();
            error = s.message;
            ++reopenedOrReread;
            return nullptr;
        }
    }
    index.loadedAtChange = t.changeCount();
    return &index;
}

void FoodRegisters::registerChanged(FoodRegister reg)
{
    // Clearing the index makes the next lookup read the register again, and the raised count tells
    // views that kept answers to drop them.
    indexes[int(reg)].clear();
    ++reopenedOrReread;
}

std::uint64_t FoodRegisters::answersRevision()
{
    // The tables' counts start again at every open, which the high bits count: two states of
    // the registers never give the same number.
    std::uint64_t writes = 0;
    for (const auto &t : tables)
        if (t)
            writes += t->changeCount();
    // The open-and-reread count sits from bit 40 up and the write counts below it: with the count
    // at 2 and three writes in all, the number is 2·2^40 + 3.
    return (reopenedOrReread << 40) + writes;
}

const FoodRecord *FoodRegisters::find(FoodRegister reg, const QString &code)
{
    if (!opened)
        return nullptr;
    const FoodIndex *index = indexOf(reg);
    return index ? index->find(code) : nullptr;
}

std::optional<FoundFood> FoodRegisters::FindFood(const QString &code, LookupChain chain)
{
    // The error is cleared first, so after the call it holds only a failure of this lookup.
    error.clear();
    if (!opened)
        return std::nullopt;
    // Registers are tried in the chain's order and the first that holds the code wins; a register
    // whose index cannot load is passed over.
    for (FoodRegister reg : chainOf(chain)) {
        if (const FoodRecord *food = find(reg, code))
            return FoundFood{reg, *food};
    }
    return std::nullopt;
}

int FoodRegisters::FoodGroupOf(const QString &code)
{
    error.clear();
    if (!opened)
        return 0;
    // The first two registers of the chain that opening a Computation uses are the national ones.
    const FoodRecord *food = find(FoodRegister::Brasol100, code);
    if (!food)
        food = find(FoodRegister::Brasol2005, code);
    return food ? food->foodGroup : 0;
}

std::shared_ptr<FoodLookup> FoodRegisters::concurrentCopy()
{
    error.clear();
    if (!opened)
        return nullptr;
    std::array<FoodIndex, 5> copies;
    // The recipe-ingredient chain names all five registers, so every index is loaded and copied;
    // one that cannot load means no copy at all.
    for (FoodRegister reg : chainOf(LookupChain::RecipeIngredients)) { // every register
        const FoodIndex *index = indexOf(reg);
        if (!index)
            return nullptr;
        copies[int(reg)] = *index;
    }
    // The snapshot owns its copies, so later writes here do not change its answers.
    return std::make_shared<FoodSnapshot>(std::move(copies));
}

QList<FoundFood> FoodRegisters::FindFoodInEach(const QString &code)
{
    error.clear();
    QList<FoundFood> hits;
    if (!opened)
        return hits;
    // Each register in this order that holds the code adds one hit; unlike FindFood, the walk does
    // not stop at the first.
    for (FoodRegister reg :
         {FoodRegister::Brasol100, FoodRegister::Dabas, FoodRegister::Egna, FoodRegister::Brasol2005}) {
        if (const FoodRecord *food = find(reg, code))
            hits.append(FoundFood{reg, *food});
    }
    return hits;
}

QString FoodRegisters::CodeForArticleNumber(const QString &articleNumber)
{
    error.clear();
    // An empty article number returns at once, without loading the national index.
    if (!opened || articleNumber.isEmpty())
        return {};
    const FoodIndex *index = indexOf(FoodRegister::Brasol100);
    return index ? index->codeForArticleNumber(articleNumber) : QString();
}

Result<std::optional<RegisterRow>> FoodRegisters::row(FoodRegister reg, const QString &code)
{
    if (!opened)
        return Result<std::optional<RegisterRow>>::failure(
            QStringLiteral("Livsmedelsregistren är inte öppna."));
    // The row is read from the database on each call, not from the cached index.
    return RegisterRows::read(db.connection(), tableName(reg), code);
}

Status FoodRegisters::storeRow(FoodRegister reg, const QString &originalCode, const RegisterRow &row,
                               const std::optional<RegisterRow> &asRead)
{
    if (!opened)
        return Status::failure(QStringLiteral("Livsmedelsregistren är inte öppna."));
    const Status s = RegisterRows::store(db.connection(), tableName(reg), originalCode, row, asRead, texts);
    // The register counts as changed whether or not the store succeeded, so its index is read
    // again either way.
    registerChanged(reg);
    return s;
}

Status FoodRegisters::removeRow(FoodRegister reg, const QString &code)
{
    if (!opened)
        return Status::failure(QStringLiteral("Livsmedelsregistren är inte öppna."));
    const Status s = RegisterRows::remove(db.connection(), tableName(reg), code);
    registerChanged(reg);
    return s;
}

Status FoodRegisters::revertRow(FoodRegister reg, const QString &code)
{
    if (!opened)
        return Status::failure(QStringLiteral("Livsmedelsregistren är inte öppna."));
    const Status s = RegisterRows::revert(db.connection(), tableName(reg), code);
    registerChanged(reg);
    return s;
}

Result<QHash<QString, RegisterChanges::RowChange>> FoodRegisters::changedRows(FoodRegister reg)
{
    return RegisterChanges::changedRows(db.connection(), tableName(reg));
}

QString FoodRegisters::rowsSource(FoodRegister reg)
{
    return RegisterChanges::rowsSource(db.connection(), tableName(reg));
}

const std::vector<FoodRecord> *FoodRegisters::foods(FoodRegister reg)
{
    error.clear();
    if (!opened)
        return nullptr;
    const FoodIndex *index = indexOf(reg);
    // The pointer is into the cached index's list, which a write to the register or a close
    // clears.
    return index ? &index->all() : nullptr;
}

int FoodRegisters::addCloseListener(std::function<void()> listener)
{
    // Each call takes the next number, so ids are handed out in rising order.
    const int id = nextListener++;
    closeListeners.emplace(id, std::move(listener));
    return id;
}

void FoodRegisters::removeCloseListener(int id)
{
    closeListeners.erase(id);
}
