#pragma once

#include "norms/ui/NormBuilderWindow.h"

class NormValueGrid;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Normer per kg kroppsvikt": the table of norms per kg body weight below, the day norm for the
// chosen row, a weight, an age and a sex above, and "Aktivera vald norm." to install it.
class TFormKgKroppsvikt : public NormBuilderWindow {
    Q_OBJECT
public:
    TFormKgKroppsvikt(ProgramState &state, Shell &shell, QWidget *parent = nullptr);

    // The menu entry: the nutrient names into the day-norm grid, then the window.
    void OpenPerKgNorms();
    // A double-click on a per-kg row, a key in the weight or age field, a click in the sex group.
    void RefreshPerKgDayNorm();
    // "Aktivera vald norm.".
    void ActivatePerKgNorm();
    // "Klicka här för att ändra/skapa en norm.".
    void UnlockPerKgTable();
    // "Återställ levererade värden": the current row as delivered (the user's row goes).
    void RevertCurrentRow();
    // The per-kg row a double-click chose (its number), or 0.
    int chosenRow() const { return chosenNumber; }

    NormValueGrid *StringGridDag = nullptr;
    QLineEdit *EditVikt = nullptr;
    QLineEdit *EditAlder = nullptr;
    QButtonGroup *RadioGroupKon = nullptr;
    QPushButton *ButtonAktivera = nullptr;
    QTableWidget *DBGridKg = nullptr;
    QPushButton *ButtonAndra = nullptr;
    QPushButton *ButtonAterstall = nullptr; // shown once unlocked
    QLabel *LabelRDI = nullptr;
    QLabel *LabelInstruktion = nullptr;

protected:
    void restoreInputs() override;
    void hideEvent(QHideEvent *event) override;

private:
    void loadTable();
    void fillTable();
    void takeInputs();
    void chooseRow(int gridRow);
    void commitRow(int gridRow);

    QList<StandardNormRow> perKgRows;
    int chosenNumber = 0;
    bool unlocked = false;
    bool filling = false;
    int dirtyRow = -1;
};
