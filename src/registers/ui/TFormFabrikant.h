#pragma once

#include "registers/ui/RegisterBrowser.h"

// "Pralinas företag": the manufacturers' register `fabrikant`.
class TFormFabrikant : public RegisterBrowser {
    Q_OBJECT
public:
    TFormFabrikant(ProgramState &state, QWidget *parent = nullptr);

protected:
    bool Unlock() override;
};
