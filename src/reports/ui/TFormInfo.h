#pragma once

#include <QWidget>

struct ProgramState;
class QLabel;
class QPlainTextEdit;
class QTimer;

// "Info": free notes that belong to the current Computation. They are saved beside it, read
// back with it, emptied by a new Computation and can be printed. Every change marks the
// Computation changed.
class TFormInfo : public QWidget {
    Q_OBJECT
public:
    TFormInfo(ProgramState &state, QWidget *parent = nullptr);

    // Shows the notes of the current Computation.
    void ShowComputationInfo();
    // Takes the notes of the Computation again when another one was opened or started.
    void TakeComputationNotes();

    QLabel *Label1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

signals:
    // The notes were edited and the typing has paused: a good moment to recalculate, which also
    // keeps the recovery copy of the unsaved work.
    void notesEdited();

private:
    void Memo1Change();

    ProgramState &state;
    QTimer *editPause = nullptr;
    bool taking = false;
};
