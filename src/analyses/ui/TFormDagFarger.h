#pragma once

#include <QWidget>

struct ProgramState;
class QButtonGroup;
class QGroupBox;
class StringGrid;

// "Dagarnas färger": the legend of the main window's days chart, shown beside it in the "Dagar"
// mode. Each eaten day in the colour of its bars, bold and marked "*" while it is counted in the
// period; a click on a day counts it in or leaves it out. "Visa" chooses the whole day or one
// meal for the days chart.
class TFormDagFarger : public QWidget {
    Q_OBJECT
public:
    TFormDagFarger(ProgramState &state, QWidget *parent);

    // Refills the legend from the day sums, the day names and the inclusion flags.
    void RefreshDayColourList();
    // A click on legend row `row` (1 to 21): the day is counted in the period, or no longer.
    void StringGrid1Click(int row);

    StringGrid *StringGrid1;
    QGroupBox *RadioGroup1Box;
    QButtonGroup *RadioGroup1;

signals:
    // The state changed (a day counted in or out, a meal chosen): recalculate.
    void recalculationRequested();

private:
    ProgramState &state;
};
