/*
 * Presents the summary lines owned by the window that creates it as a flat table: rows are the
 * lines, and the column count is fixed by SurveySummaryColumn::Count. Each shown value comes from
 * SurveySummaryCell, using the nutrient count last passed to reset. The lines and titles are held
 * by reference, so the owner must change them first and then call reset, which makes views read
 * everything again.
 */
#include "surveys/ui/SurveySummaryModel.h"

#include <QPalette>

SurveySummaryModel::SurveySummaryModel(const std::vector<SurveySummaryLine> &summary,
                                       const QStringList &columnTitles, QObject *parent)
    : QAbstractTableModel(parent)
    , lines(summary)
    , titles(columnTitles)
{
}

int SurveySummaryModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: an index that has a parent has no rows under it.
    return parent.isValid() ? 0 : int(lines.size());
}

int SurveySummaryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SurveySummaryColumn::Count;
}

QVariant SurveySummaryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return SurveySummaryCell(lines, index.column(), index.row() + 1, nutrients);
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QPalette().brush(QPalette::Button);
    if (role == Qt::TextAlignmentRole && index.column() >= SurveyColumn::FirstAmount)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant SurveySummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return titles.value(section);
    // The vertical header shows 1-based numbers, so section 4 is labelled 5.
    return section + 1;
}

void SurveySummaryModel::reset(int nutrientColumns)
{
    beginResetModel();
    // The count is changed between the begin and end calls, so the views read counts and cells
    // only after the change.
    nutrients = nutrientColumns;
    endResetModel();
}
