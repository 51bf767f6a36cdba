/*
 * Shows the registration as a table with one row per line: row r is line r + 1 and column c is
 * cell column c. `shown` holds the row count the view was last told. followLineCount brings it in
 * line with shownLines through insert and remove notifications, and it must run before any
 * dataChanged that names rows. Each edit is written straight into the registration, marks it dirty
 * and emits cellEdited with the column and line.
 */
#include "surveys/ui/SurveyGridModel.h"

#include <QBrush>
#include <QPalette>
#include <algorithm>

SurveyGridModel::SurveyGridModel(SurveyRegistration &registration, QObject *parent)
    : QAbstractTableModel(parent)
    , survey(registration)
    , shown(registration.shownLines())
{
}

int SurveyGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shown;
}

int SurveyGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SurveyColumn::Count;
}

QVariant SurveyGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return survey.cell(index.column(), lineOf(index));
    if (role == Qt::BackgroundRole && index.column() == SurveyColumn::LineNumber)
        return QPalette().brush(QPalette::Button); // the fixed column
    return {};
}

QVariant SurveyGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return survey.title(section);
    // Rows are numbered from 1, like the lines.
    return section + 1;
}

bool SurveyGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == SurveyColumn::LineNumber)
        return false;
    const int line = lineOf(index);
    const QString text = value.toString();
    // Unchanged text reports success but leaves `dirty` as it is and emits nothing.
    if (survey.cell(index.column(), line) == text)
        return true;
    survey.setCell(index.column(), line, text);
    survey.dirty = true;
    // Typing into the free last line makes it stored, so one more row must appear before the
    // change is announced.
    followLineCount();
    emit dataChanged(index, index);
    emit cellEdited(index.column(), line);
    return true;
}

Qt::ItemFlags SurveyGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == SurveyColumn::LineNumber)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void SurveyGridModel::followLineCount()
{
    const int rows = survey.shownLines();
    if (rows > shown) {
        beginInsertRows({}, shown, rows - 1);
        shown = rows;
        endInsertRows();
    } else if (rows < shown) {
        beginRemoveRows({}, rows, shown - 1);
        shown = rows;
        endRemoveRows();
    }
}

void SurveyGridModel::linesChanged(int line, int lastLine)
{
    followLineCount();
    const int first = std::clamp(line, 1, shown);
    // Example: linesChanged(3) with 4999 rows shown refreshes rows 2 to 4998, every column.
    const int last = lastLine <= 0 ? shown : std::clamp(lastLine, first, shown);
    emit dataChanged(index(rowOf(first), 0), index(rowOf(last), SurveyColumn::Count - 1));
}

void SurveyGridModel::reset()
{
    beginResetModel();
    // The row count is read between the begin and end calls, so the view never holds the old count
    // against the new lines.
    shown = survey.shownLines();
    endResetModel();
}

void SurveyGridModel::titlesChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, SurveyColumn::Count - 1);
}
