#pragma once

#include "base/Result.h"
#include "food/FoodLookup.h"
#include "registers/ui/CommittingView.h"

#include <QList>
#include <QTableView>
#include <QWidget>

struct ProgramState;
class FoodRegisters;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;
class RegisterTableModel;

using RegisterGrid = CommittingView<QTableView>;

// What the four register browsers share: a whole register as a grid of its fields, code or
// name order, read-only until unlocked, then edited in place; a changed row is written when the
// user leaves it. Rows of a delivered register that the user changed are marked, and their
// right-click menu puts the delivered values back.
class RegisterBrowser : public QWidget {
    Q_OBJECT
public:
    ~RegisterBrowser() override;

    // Reads the register into the grid (on first use); a failure says why.
    Status openRegister();
    RegisterTableModel *model() const { return tableModel; }
    FoodRegister registerId() const { return reg; }
    bool isUnlocked() const { return unlocked; }

    // "Nummerordning" and "Alfabetisk ordning": the order, then the first row.
    void ButtonNummerClick();
    void ButtonAlfaClick();
    // The unlock button: the window's lock, then an editable grid and the red note.
    void ButtonAndraClick();
    // "Återställ levererade värden" on the current row.
    void Aterstall1Click();
    // "Återställ borttagna livsmedel": a deleted delivered food, chosen from a list, comes back.
    void AterstallBorttagna1Click();

    // The register was changed elsewhere: read it again, staying on the current food.
    void RegisterChanged();
    // Writes the row being edited; false (after telling the user why) when it was refused.
    bool commitPendingRow();
    QString currentCode() const;
    // Makes the row of this code current; false when the grid has none.
    bool goToCode(const QString &code);
    void goToRow(int row);

    RegisterGrid *DBGrid1 = nullptr;
    QPushButton *ButtonNummer = nullptr;
    QPushButton *ButtonAlfa = nullptr;
    QPushButton *ButtonAndra = nullptr;
    QLabel *LabelAndra = nullptr; // the red note shown once unlocked
    QMenu *PopupMenuRad = nullptr;
    QAction *Aterstall1 = nullptr;
    QAction *AterstallBorttagna1 = nullptr;

protected:
    // The fields shown after `Kod`, `Livsmedel`, `Portionsstorlek` and `Enhet`, by position.
    RegisterBrowser(ProgramState &state, const QString &objectName, FoodRegister reg,
                    const QList<int> &columns, QWidget *parent);
    // Asks as the window's lock asks; true when the grid may be edited.
    virtual bool Unlock() = 0;
    // Done after unlocking (a window shows its own controls).
    virtual void afterUnlock() {}
    // The titles of the columns that do not show their field's name.
    virtual void setColumnTitles();
    void setColumnTitle(int position, const QString &title);
    // Sets the window's texts now and after every change of language (at the end of a window's
    // constructor).
    void finishTexts();
    // A window text "<Window>.<name>".
    QString text(const QString &name) const;
    FoodRegisters *registers() const;
    QVBoxLayout *controls = nullptr; // the buttons' column, for the window's own buttons
    ProgramState &state;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void arrangeColumns();
    void fitColumnsToTitles();
    void dropModel();
    void showRowMenu(const QPoint &pos);
    void currentRowChanged(const QModelIndex &current, const QModelIndex &previous);
    bool keyPressed(QKeyEvent *event);
    void deleteCurrentRow();
    void appendRow();

    FoodRegister reg;
    QList<int> shownColumns;
    RegisterTableModel *tableModel = nullptr;
    FoodRegisters *listened = nullptr;
    int closeListener = -1;
    bool unlocked = false;
    bool committing = false;
};
