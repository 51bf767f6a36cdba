/*
 * Backs a list view with two parallel string lists: the display role reads the visible line and
 * Qt::UserRole reads the twin at the same row. Content is replaced inside one model reset, either
 * by beginFill, append calls and endFill or by a single setLines call. setVisibleAt edits one row
 * in place.
 */
#include "food/SearchListModel.h"

int SearchListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(visibleLines.size());
}

QVariant SearchListModel::data(const QModelIndex &index, int role) const
{
    // Rows at or past the end return an empty QVariant rather than indexing the lists.
    if (!index.isValid() || index.row() >= visibleLines.size())
        return {};
    if (role == Qt::DisplayRole)
        return visibleLines.at(index.row());
    if (role == Qt::UserRole)
        return twinLines.at(index.row());
    return {};
}

void SearchListModel::beginFill(qsizetype expectedLines)
{
    beginResetModel();
    filling = true;
    visibleLines.clear();
    twinLines.clear();
    visibleLines.reserve(expectedLines);
    twinLines.reserve(expectedLines);
}

void SearchListModel::append(const QString &visible, const QString &twin)
{
    visibleLines.append(visible);
    twinLines.append(twin);
}

void SearchListModel::endFill()
{
    filling = false;
    endResetModel();
}

void SearchListModel::setLines(QStringList visible, QStringList twins)
{
    beginResetModel();
    visibleLines = std::move(visible);
    twinLines = std::move(twins);
    // Pads the twins with empty strings, or cuts them, to the visible count, so the UserRole
    // lookup in data stays in range for every visible row.
    twinLines.resize(visibleLines.size());
    endResetModel();
}

void SearchListModel::setVisibleAt(int i, const QString &visible)
{
    // Equal text returns early, so no dataChanged is emitted and the view does not redraw.
    if (i < 0 || i >= visibleLines.size() || visibleLines[i] == visible)
        return;
    visibleLines[i] = visible;
    emit dataChanged(index(i), index(i), {Qt::DisplayRole});
}

QString MakeTwinLine(const QString &name, const QString &code, const QString &amount, const QString &unit)
{
    return name + u'{' + code + u'}' + amount + u'@' + unit;
}

QString CodeFromTwinLine(const QString &twin)
{
    // The code is the last "{…}": a name may hold braces of its own ("Gröt {vegan}").
    const qsizetype open = twin.lastIndexOf(u'{');
    const qsizetype close = open < 0 ? -1 : twin.indexOf(u'}', open);
    if (open < 0 || close < 0)
        return {};
    // For "Gröt{12}100@g", open is 4 and close is 7, so mid(5, 2) gives "12". A line with no "{",
    // or no "}" after the last one, gives an empty string.
    return twin.mid(open + 1, close - open - 1);
}
