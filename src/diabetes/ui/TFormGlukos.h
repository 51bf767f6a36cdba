#pragma once

#include "diabetes/ui/DiabetesEntryWindow.h"

// "Blodsocker": the blood-glucose readings of the current day, drawn as the curve of the
// 24-hour view when it shows them.
class TFormGlukos : public DiabetesEntryWindow {
    Q_OBJECT
public:
    explicit TFormGlukos(ProgramState &state, QWidget *parent = nullptr);
};
