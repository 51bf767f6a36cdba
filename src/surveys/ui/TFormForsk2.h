#pragma once

#include "surveys/SurveySummary.h"

#include <QStringList>
#include <QWidget>
#include <vector>

struct ProgramState;
class QPushButton;
class QTableView;
class SurveySummaryModel;

// "Sammanställning": per subject the sums of each meal and day and the daily average of a
// registration; "Till Excel" writes them to a ".skv" file.
class TFormForsk2 : public QWidget {
    Q_OBJECT
public:
    TFormForsk2(ProgramState &state, QWidget *parent = nullptr);
    ~TFormForsk2() override;

    // The summary to show, with the titles of the nutrient columns (from column 8).
    void setSummary(std::vector<SurveySummaryLine> lines, const QStringList &nutrientTitles);
    const std::vector<SurveySummaryLine> &summary() const { return lines; }
    // A cell as the grid shows it; line 0 gives the titles.
    QString Cells(int column, int line) const;
    // "Till Excel": false when nothing was written.
    bool ExportSummary();

    QTableView *Grid1 = nullptr;
    SurveySummaryModel *Grid1Model = nullptr;
    QPushButton *ButtonTillExcel = nullptr;

private:
    void applyTitles();

    ProgramState &state;
    std::vector<SurveySummaryLine> lines;
    QStringList titles; // columns 0 to 74
    QStringList nutrientTitles;
};
