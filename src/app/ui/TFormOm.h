#pragma once

#include <QWidget>

struct ProgramState;
class QPlainTextEdit;

// The about window: the data the program rests on (the national food tables and their
// editions, the trade and manufacturers' registers, the norm and activity sources) and the
// program itself (name, version, where to find help).
class TFormOm : public QWidget {
    Q_OBJECT
public:
    TFormOm(ProgramState &state, QWidget *parent = nullptr);

    // Fills both text areas again (the registers may have changed) and shows the window.
    void ShowAbout();

    QPlainTextEdit *MemoData = nullptr;
    QPlainTextEdit *MemoProgram = nullptr;

private:
    void fill();
    ProgramState &state;
};
