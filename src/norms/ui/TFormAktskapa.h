#pragma once

#include <QWidget>

struct ProgramState;
class QLabel;
class QPushButton;
class StringGrid;

// "Aktiviteter med BMR-faktor.": the activity table, read-only until the fixed password unlocks
// it; "Spara" writes the user's own table.
class TFormAktskapa : public QWidget {
    Q_OBJECT
public:
    TFormAktskapa(ProgramState &state, QWidget *parent = nullptr);

    // "Klicka här för att ändra i aktivitetstabellen".
    void UnlockActivityTable();
    // "Återställ levererade värden": the user's table goes and the delivered one shows again.
    void RevertActivityTable();
    // "Spara".
    void SaveActivityTable();
    bool isUnlocked() const { return unlocked; }

    StringGrid *StringGridTabell = nullptr; // activity, factor, group
    QPushButton *ButtonLas = nullptr;
    QLabel *LabelInfo = nullptr;
    QPushButton *ButtonSpara = nullptr;
    QPushButton *ButtonAterstall = nullptr; // shown once unlocked

private:
    void readTable();

    ProgramState &state;
    bool unlocked = false;
};

// "VeckoAktiviteter": a window without content yet, where a week's activities will be planned.
class TFormVeckoAktiviteter : public QWidget {
    Q_OBJECT
public:
    TFormVeckoAktiviteter(ProgramState &state, QWidget *parent = nullptr);
};
