#include "reports/ReportLines.h"

#include <algorithm>

void ReportLines::clear()
{
    records.clear();
    keys.clear();
    records.push_back({QString(), 0});
}

void ReportLines::beginGroup(const QString &key)
{
    keys.push_back(key);
}

void ReportLines::add(QString text)
{
    records.push_back({std::move(text), std::max(0, currentGroup())});
}

QString ReportLines::keyOf(int index) const
{
    if (keys.empty())
        return {};
    return keys[std::size_t(record(index).group)];
}
