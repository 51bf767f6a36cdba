#pragma once

#include "registers/ui/RegisterBrowser.h"

// "Dabas - livsmedelsföretag": the trade product register `dabas`, unlocked only with the fixed
// password, whatever losenord.txt says.
class TFormDabas : public RegisterBrowser {
    Q_OBJECT
public:
    TFormDabas(ProgramState &state, QWidget *parent = nullptr);

    QLabel *LabelDabas = nullptr; // the note on the quality of the data

protected:
    bool Unlock() override;
};
