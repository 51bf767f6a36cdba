#pragma once

#include "diabetes/ui/DiabetesEntryWindow.h"

// "Insulin": the insulin doses given on the current day, kept and saved with the Computation.
class TFormInsulin : public DiabetesEntryWindow {
    Q_OBJECT
public:
    explicit TFormInsulin(ProgramState &state, QWidget *parent = nullptr);
};
