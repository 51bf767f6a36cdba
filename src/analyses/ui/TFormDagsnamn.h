#pragma once

#include <QWidget>

struct ProgramState;
class QPlainTextEdit;
class QPushButton;
class StringGrid;

// "Dagsnamn för utskrift": the names of the 21 days that printouts use.
class TFormDagsnamn : public QWidget {
    Q_OBJECT
public:
    TFormDagsnamn(ProgramState &state, QWidget *parent);

    // "Namnge dagar": the grid from the current names, then the window.
    void ShowDayNames();
    // "OK": the names typed become the day names (an empty cell gives "Dag " + its number).
    void Button1Click();

    StringGrid *StringGrid1;
    QPlainTextEdit *Memo1;
    QPushButton *Button1;

signals:
    // The day names changed: the Computation has unsaved changes.
    void dayNamesChanged();

private:
    ProgramState &state;
};
