#pragma once

#include <QWidget>

struct ProgramState;
class BarChart;
class QButtonGroup;
class QChartView;
class QLabel;
class QPieSeries;

// "Fettsammansättning": the energy shares of saturated, monounsaturated and polyunsaturated fat as
// bars or a pie, or omega-3 and omega-6 with their ratio, for the meal, the day or the period the
// main window shows.
class TFormFettStapel : public QWidget {
    Q_OBJECT
public:
    TFormFettStapel(ProgramState &state, QWidget *parent);

    // Fills the chart of the chosen view and shows only that one (every recalculation, and a
    // click on the view choice).
    void RefreshFatWindow();

    QButtonGroup *RadioGroupFett;
    BarChart *ChartFettStapel;
    QChartView *ChartFettCirkel;
    QPieSeries *FatPieSeries;
    BarChart *ChartOmega;
    BarChart *ChartKvot;
    QLabel *Label1;

private:
    void FatBars();
    void FatPie();
    void OmegaCharts();

    ProgramState &state;
    QWidget *omegaRow;
};
