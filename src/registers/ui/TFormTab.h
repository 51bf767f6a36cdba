#pragma once

#include "registers/ui/RegisterBrowser.h"

// "Nationella databaser": the national food table `brasol100`, "Näring per 100 gram". Besides
// the browser's own commands: a national food copied into the own foods, and the search for a
// name in name order.
class TFormTab : public RegisterBrowser {
    Q_OBJECT
public:
    TFormTab(ProgramState &state, QWidget *parent = nullptr);

    // "Kopiera livsmedel till Egna-tabellen": the current food into the own foods.
    void CopyToOwnFoods();
    // "Alfasökning": name order, then the first food whose name sorts at or after the text asked.
    void Alfasokning();

    QPushButton *ButtonKopiera = nullptr;
    QPushButton *ButtonAlfasok = nullptr;
    QPushButton *ButtonAmino = nullptr; // kept hidden

signals:
    // A food was copied into the own foods under this code.
    void copiedToOwnFoods(const QString &code);

protected:
    bool Unlock() override;
    void setColumnTitles() override;
};
