#pragma once

#include "analyses/FoodGroupTotals.h"
#include "analyses/FoodGroupTotalsCache.h"

#include <QWidget>
#include <memory>

struct ProgramState;
class BarChart;
class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;

// "Livsmedelsgrupper": grams eaten per food group, on the current day or per day on average.
class TFormLivsmedelsgrupper : public QWidget {
    Q_OBJECT
public:
    TFormLivsmedelsgrupper(ProgramState &state, QWidget *parent);

    // Every day's totals from the Computation, then the chart.
    void ComputeFoodGroupTotals();
    // The chart from the totals: the current day, or the average per eaten day.
    void DrawFoodGroupChart();

    const FoodGroupTotals &totals() const { return *groupTotals; }

    BarChart *ChartLivsgrupper;
    QButtonGroup *rgrupp1;
    QPlainTextEdit *Memo1;
    QCheckBox *CheckBoxEndastRavaror;

signals:
    // The check box was clicked: the main window's button shows whether searches are limited.
    void onlyFoodGroupsChanged(bool only);

private:
    ProgramState &state;
    std::unique_ptr<FoodGroupTotals> groupTotals = std::make_unique<FoodGroupTotals>();
    // Each row's group from the last recalculation: typing looks up only the row typed into.
    std::unique_ptr<FoodGroupTotalsCache> groupsSeen = std::make_unique<FoodGroupTotalsCache>();
};
