#pragma once

#include "diabetes/DiabetesEntries.h"

#include <QWidget>
#include <array>

struct ProgramState;
class DiabetesGrid;
class QLabel;
class QVBoxLayout;

// What the blood-glucose and the insulin windows share: a grid of clock times and values of the
// current day, edited straight into the Computation's entries of the day it shows. The grid has
// 29 rows; a day keeps 20, so rows 21 to 29 are shown grey, closed to typing, with a note.
class DiabetesEntryWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int GridRows = 30; // the heading and rows 1 to 29

    // Shows the entries of `day`; what is typed from now on belongs to that day.
    void ShowDay(int day);
    int ShownDay() const { return shownDay; }

    DiabetesGrid *StringGrid1 = nullptr;
    QLabel *LabelRadgrans = nullptr;

signals:
    // The user changed an entry of the shown day.
    void entriesEdited();

protected:
    using DaysOfEntries = std::array<DiabetesEntries::DayPairs, DiabetesEntries::Days>;
    DiabetesEntryWindow(ProgramState &state, DaysOfEntries DiabetesEntries::*days, const QString &objectName,
                        QWidget *parent);
    void setHeadings(const QString &clock, const QString &value);
    QVBoxLayout *column = nullptr;
    ProgramState &state;

private:
    void cellTyped(int column, int row, const QString &text);
    DaysOfEntries &daysOfEntries();

    DaysOfEntries DiabetesEntries::*days;
    int shownDay = 0;
};
