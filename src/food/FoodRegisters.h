#pragma once

#include "base/SqlTable.h"
#include "food/FoodIndex.h"
#include "food/FoodLookup.h"
#include "food/RegisterChanges.h"
#include "food/RegisterDatabase.h"
#include "food/RegisterRows.h"

#include <QHash>
#include <QList>
#include <array>
#include <functional>
#include <map>
#include <memory>

// The current row of a register table as a FoodRecord. A nutrient field (positions 15 to 86)
// that is empty gives -1 (unknown), a stored 0 gives 0; text fields that hold numbers are read
// with TextToNumber, so a register may hold decimal commas or points.
FoodRecord ReadFoodRecord(const SqlTable &table);

// The food registers on the program's register database: every food code is resolved here.
// Lookups answer from an in-memory copy of each register (FoodIndex), read on its first lookup
// and read again after the register's SqlTable has written to it. Whoever changes a register
// another way (a QSqlTableModel grid, a bulk load) calls registerChanged.
//
// The user sees the delivered registers with the user's own changes laid over them (kept in
// egna.sqlite, RegisterChanges): every lookup, name list and browser reads them so, and every
// edit a user makes goes through storeRow, removeRow or revertRow.
class FoodRegisters : public FoodLookup {
public:
    FoodRegisters();
    ~FoodRegisters() override;

    // Opens the delivered register.sqlite and the user's egna.sqlite and the five tables.
    Status open(const Places &places);
    Status openFiles(const QString &registerFile, const QString &ownFile);
    void close();
    bool isOpen() const { return opened; }
    // What the user should be told about the last open (a damaged own file set aside), or empty.
    const QString &startNotice() const { return db.startNotice(); }

    // The first register of the chain that holds the code wins.
    std::optional<FoundFood> FindFood(const QString &code, LookupChain chain) override;
    // The register's food with this code, or nullptr (valid until the register changes).
    const FoodRecord *find(FoodRegister reg, const QString &code);
    QString CodeForArticleNumber(const QString &articleNumber) override;
    // From the in-memory registers without copying the food.
    int FoodGroupOf(const QString &code) override;
    // Changes at every write through a register's SqlTable, every registerChanged and every open
    // or close: the same events after which the in-memory copies are read again.
    std::uint64_t answersRevision() override;
    // The registers as they are now, in memory (a FoodSnapshot); nothing when one cannot be read.
    std::shared_ptr<FoodLookup> concurrentCopy() override;

    // The recipe browsers' preview consults brasol100, dabas, egna and brasol2005 in turn and
    // takes every register that holds the code.
    QList<FoundFood> FindFoodInEach(const QString &code);

    // Why the last lookup found nothing although the code may exist (a database error), or empty.
    const QString &lastError() const { return error; }

    // --- Rows as the user sees them, and the user's edits ---
    // The row with this code, or nothing.
    Result<std::optional<RegisterRow>> row(FoodRegister reg, const QString &code);
    // Writes a row the user edited (`originalCode`: the code it had; empty for a new row). For the
    // delivered registers the row goes into the user's changes, never into register.sqlite.
    // With `asRead` (the row as the editor read it) a write over another program's change of the
    // same fields is refused (RegisterRows::store).
    Status storeRow(FoodRegister reg, const QString &originalCode, const RegisterRow &row,
                    const std::optional<RegisterRow> &asRead = std::nullopt);
    // The texts the registers' own messages are taken from (the program's table, in the user's
    // language); without them the delivered Swedish ones.
    void setTexts(const TextTable *table) { texts = table; }
    const TextTable *messageTexts() const { return texts; }
    Status removeRow(FoodRegister reg, const QString &code);
    // Drops the user's change of a delivered row (nothing for the own foods).
    Status revertRow(FoodRegister reg, const QString &code);
    // The codes of the delivered register's rows the user changed or added.
    Result<QHash<QString, RegisterChanges::RowChange>> changedRows(FoodRegister reg);
    // What to SELECT FROM to read the register as the user sees it (RegisterChanges::rowsSource).
    QString rowsSource(FoodRegister reg);
    // Every food of the register as the user sees it, in storage order; nullptr when it cannot be
    // read (lastError says why). Valid until the register changes.
    const std::vector<FoodRecord> *foods(FoodRegister reg);
    static bool isDelivered(FoodRegister reg) { return reg != FoodRegister::Egna; }

    // Called just before the connection closes, so that whoever holds a model on it lets go
    // first. Returns an id for removeCloseListener.
    int addCloseListener(std::function<void()> listener);
    void removeCloseListener(int id);

    SqlTable &table(FoodRegister reg) { return *tables[int(reg)]; }
    // The register was changed without its SqlTable: its in-memory copy is read again.
    void registerChanged(FoodRegister reg);
    RegisterDatabase &database() { return db; }

    static QString tableName(FoodRegister reg);
    static QList<FoodRegister> chainOf(LookupChain chain);

private:
    Status openTablesOrClose();
    const FoodIndex *indexOf(FoodRegister reg);

    const TextTable *texts = nullptr;
    RegisterDatabase db;
    std::array<std::unique_ptr<SqlTable>, 5> tables;
    std::array<FoodIndex, 5> indexes;
    bool opened = false;
    std::uint64_t reopenedOrReread = 0; // the high bits of answersRevision
    QString error;
    std::map<int, std::function<void()>> closeListeners;
    int nextListener = 0;
};
