#pragma once

#include <atomic>

// How far the writing of a printout has come, in groups, and the request to stop it. A writer
// on a worker thread counts on it; the window reads it on its own thread and may ask it to stop.
// A writer that sees the request stops at the next group and leaves the target file as it was.
class ReportProgress {
public:
    void start(int groups)
    {
        doneGroups.store(0);
        totalGroups.store(groups);
    }
    // One more group written; false when the writing is to stop.
    bool advance()
    {
        doneGroups.fetch_add(1);
        return !stopRequested.load();
    }
    void cancel() { stopRequested.store(true); }
    bool cancelled() const { return stopRequested.load(); }
    int done() const { return doneGroups.load(); }
    int total() const { return totalGroups.load(); }

private:
    std::atomic<int> doneGroups{0};
    std::atomic<int> totalGroups{0};
    std::atomic<bool> stopRequested{false};
};
