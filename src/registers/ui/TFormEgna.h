#pragma once

#include "registers/ui/RegisterBrowser.h"

// "Egna": the user's own foods `egna`, unlocked with the program's password. "Klar" gives the
// search list the own foods as they are now.
class TFormEgna : public RegisterBrowser {
    Q_OBJECT
public:
    TFormEgna(ProgramState &state, QWidget *parent = nullptr);

    // "End of table": the last row.
    void ButtonEndClick();
    // "Klar": ReloadOwnFoodList.
    void ButtonKlarClick();

    QPushButton *ButtonEnd = nullptr;
    QPushButton *ButtonKlar = nullptr; // shown once unlocked

protected:
    bool Unlock() override;
    void afterUnlock() override;
    void setColumnTitles() override;
};
