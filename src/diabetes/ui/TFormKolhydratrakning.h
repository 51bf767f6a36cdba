#pragma once

#include "diabetes/CarbCounting.h"

#include <QWidget>

struct ProgramState;
class DiabetesGrid;
class QChartView;
class QLabel;
class QPushButton;

// "Beräkning av Insulindos enligt kolhydratmetoden.": each meal of the current day with its
// carbohydrates, the carbohydrate ratio the user types for it and the insulin dose that gives,
// and the doses as a bar chart.
class TFormKolhydratrakning : public QWidget {
    Q_OBJECT
public:
    explicit TFormKolhydratrakning(ProgramState &state, QWidget *parent = nullptr);

    // Carbohydrates and doses of the current day from the last recalculation and the typed ratios.
    void ComputeCarbCounting();
    const CarbCounting &Shown() const { return shown; }
    // Takes a ratio still being typed.
    void CommitOpenEditor();

    DiabetesGrid *StringGrid1 = nullptr;
    QPushButton *Button1 = nullptr; // "Beräkna insulindosen", hidden
    QChartView *Chart1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *LabelForslag = nullptr;
    QLabel *LabelKvotVarning = nullptr; // shown while a ratio is outside the limits or a dose is large

signals:
    // The user changed a typed ratio.
    void ratiosEdited();

private:
    void ratioTyped(int column, int row, const QString &text);
    void setTexts();
    void fillChart();

    ProgramState &state;
    CarbCounting shown;
};
