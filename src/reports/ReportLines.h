#pragma once

#include <QString>
#include <array>
#include <vector>

// One line of a printout: its fixed-pitch text and the group (page group) it belongs to. The
// group's key is its title.
struct ReportLine {
    QString text;
    int group = 0;
};

// The text store every Computation printout is made from: record 0 is an empty line that falls
// into the first group, then one record per printed line. It grows as a print needs, so a
// whole 21-day Computation in full detail fits.
class ReportLines {
public:
    ReportLines() { clear(); }

    // Back to record 0 only, with no groups (the start of every print).
    void clear();

    // Starts a new page group with its key; the lines added after it belong to it. The first
    // group also takes record 0.
    void beginGroup(const QString &key);
    void add(QString text);
    void addEmpty() { add(QString()); }

    // Records, record 0 included; the next free line is count().
    int count() const { return int(records.size()); }
    const ReportLine &record(int index) const { return records[std::size_t(index)]; }
    const std::vector<ReportLine> &all() const { return records; }

    int groupCount() const { return int(keys.size()); }
    // The key (title) of group `group`; record 0's group is the first key.
    const QString &groupKey(int group) const { return keys[std::size_t(group)]; }
    // The key of a record: its group's key.
    QString keyOf(int index) const;
    // The group lines are added to now (-1 before the first group).
    int currentGroup() const { return int(keys.size()) - 1; }

private:
    std::vector<ReportLine> records;
    std::vector<QString> keys;
};

// The energy shares (protein, fat, carbohydrate, alcohol, in % of energy) of one summary, kept
// for the actual pie at the end of the group that printed the summary.
struct ChartSlot {
    int group = 0;
    std::array<float, 4> shares{};
};

// The summaries' shares in print order, each tied to its group, so that a group without a
// summary (a day with no energy) never shifts the pies of the groups after it.
class ChartSlots {
public:
    void clear() { entries.clear(); }
    void add(int group, const std::array<float, 4> &shares) { entries.push_back({group, shares}); }
    int count() const { return int(entries.size()); }
    const ChartSlot &at(int index) const { return entries[std::size_t(index)]; }

private:
    std::vector<ChartSlot> entries;
};
