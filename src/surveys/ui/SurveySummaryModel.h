#pragma once

#include "surveys/SurveySummary.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The summary grid: 75 columns, the line numbers in column 0, the sums written as they are
// exported (two decimals) only for the lines the view shows.
class SurveySummaryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SurveySummaryModel(const std::vector<SurveySummaryLine> &lines, const QStringList &titles,
                       QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The lines or the titles were replaced.
    void reset(int nutrientColumns);
    int nutrientColumns() const { return nutrients; }

private:
    const std::vector<SurveySummaryLine> &lines;
    const QStringList &titles;
    int nutrients = 0;
};
