#pragma once

#include "base/Result.h"
#include "food/FoodLookup.h"
#include "food/RegisterChanges.h"

#include <QHash>
#include <QSqlTableModel>
#include <functional>
#include <optional>

class FoodRegisters;

// A whole food register as a table model for the register browsers: every row and all 96 fields
// (column c is field position c + 1), as the user sees the register.
//
// The grid edits a working copy of the register in the connection's in-memory database
// (RegisterDatabase::workSchema): a STRICT table with the register's name, key and fields, so
// that the database itself refuses a duplicate `Kod`, an empty `Kod` or a text in a number field,
// in its own words, before anything is stored. Each row that passes is written in the same
// transaction through FoodRegisters, into the user's file (own foods into `egna`, changes to a
// delivered register into the user's changes), so the copy and the registers never part.
//
// A changed row is written when the user leaves it (submitPending, called by the window); the
// views' own requests to submit are ignored, so that Enter or Tab in a cell never stores half a
// row.
class RegisterTableModel : public QSqlTableModel {
    Q_OBJECT
public:
    enum class Order {
        Code, // the primary index ("Nummerordning")
        Name, // the index "livsmedel", Swedish order ("Alfabetisk ordning")
    };

    RegisterTableModel(FoodRegisters &registers, FoodRegister reg, QObject *parent = nullptr);

    // Makes the working copy and reads it in code order.
    Status open();
    FoodRegister registerId() const { return reg; }
    QString tableName() const;

    // Reads the rows again in this order (pending edits are lost: submit them first).
    Status setOrder(Order order);
    Order order() const { return currentOrder; }

    // Reads every row into the model (the model reads on demand while the grid scrolls).
    void fetchAll();
    QString codeAt(int row) const;
    // The row of this code, or -1.
    int rowOfCode(const QString &code);
    // In name order: the row of the first food whose name sorts at or after the text, or the
    // last row when none does (the nearest-key search).
    int nearestNameRow(const QString &text);

    // How the row differs from the delivered register (nothing for the own foods).
    std::optional<RegisterChanges::RowChange> changeAt(int row) const;
    // Tool tips of the changed and the added rows.
    void setChangeTexts(const QString &changed, const QString &added);

    // Writes the row the user changed, added or deleted, if any. On a failure (the database's
    // words) the row goes back to what is stored and nothing is written.
    Status submitPending();
    // A new empty row at the end, to be typed into; its row. A new row left without anything
    // typed into it goes away again.
    int appendFood();
    // Deletes the row's food.
    Status removeFood(int row);
    // Drops the user's change of a delivered row and reads the register again.
    Status revertToDelivered(int row);
    // The delivered foods the user deleted from this register (none for the own foods), in the
    // order deleted: their codes and delivered names. A deleted food has no row to point at.
    struct DeletedFood {
        QString code;
        QString name;
    };
    Result<QList<DeletedFood>> deletedFoods() const;
    // Brings a deleted delivered food back with its delivered values and reads the register again.
    Status restoreDeleted(const QString &code);
    // Copies the register again after it was changed elsewhere (the value editor, the standard
    // weights, a copy into the own foods) and reads the rows in the current order.
    Status reload();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool submit() override;
    // The rows are read as the grid shows them, a block at a time, and the statement reading
    // them is ended after each block: a statement left open for the rows not yet shown would
    // make the connection keep its read lock on the user's file while the window waits, and
    // every other program's write to it would wait and fail. The next block starts the statement
    // again and steps over the rows already read (the copy does not change in between: every
    // write of the grid reads the rows again).
    bool select() override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;

protected:
    QString orderByClause() const override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    // Fills the working copy; `create` makes it first.
    Status copyRegister(bool create);
    Status readChanges();
    Status makeNameIndex();
    bool isNumberColumn(int column) const;
    QString copyName() const;
    // Writes the working copy and then the register, both or neither.
    bool writeThrough(const std::function<bool()> &writeCopy, const std::function<Status()> &writeRegister);
    Result<QVector<QVariant>> copiedRow(const QString &code);
    // Ends the reading statement after a block; steps it again over the rows read before the
    // next. False when the rows are no longer there to step over.
    void pauseReading();
    bool resumeReading();

    FoodRegisters &registers;
    FoodRegister reg;
    Order currentOrder = Order::Code;
    QHash<QString, RegisterChanges::RowChange> changes;
    QString changedText;
    QString addedText;
    int newRow = -1; // the row appendFood made, until it is written or dropped
    bool newRowTyped = false;
    int rowsRead = -1; // the rows the paused statement had read, or -1 while it is not paused
};
