#pragma once

#include "base/Result.h"
#include "reports/ComputationFolderReader.h"

#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Reads the Computations of a folder ahead of whoever takes them, on worker threads, and hands
// them over in the order of the file list. A run over thousands of files spends its time reading
// and recalculating each one; the files do not depend on each other, so both cores can do it.
//
// Each worker has a ComputationFolderReader of its own (a Computation, its results and its food
// cache) over a FoodSnapshot the workers share; a reader goes back to the pool when its file has
// been taken and used. The number of readers is fixed, so memory stays flat however many files
// there are. The workers touch nothing else: no window, no program state, no register connection.
//
// When the food lookup cannot be read from several threads, every file is read on the taker's own
// thread when it is taken, with the same result.
class FolderReadAhead {
public:
    // Work done on a worker after its file was read whole (recalculating it, making its lines).
    using Work = std::function<void(const QString &fileName, ComputationFolderReader &reader, QStringList &lines)>;

    FolderReadAhead(QString folder, QStringList files, ComputationFolderReader::Setup setup, Work work);
    ~FolderReadAhead(); // waits for the workers
    FolderReadAhead(const FolderReadAhead &) = delete;
    FolderReadAhead &operator=(const FolderReadAhead &) = delete;

    struct File {
        QString name;
        Status status;   // a failure when the file could not be read whole; Work did not run then
        QStringList lines; // what Work made
        std::unique_ptr<ComputationFolderReader> reader; // holds the file until given back
    };
    // The next file of the list, once read; false when every file has been taken.
    bool take(File &file);
    // Hands a taken file's reader back for the files still to come.
    void giveBack(std::unique_ptr<ComputationFolderReader> reader);

    // How many threads read (0: the taker's own).
    int workers() const { return threads; }

private:
    struct Slot;
    void startReads();
    void readInto(File &file) const;

    const QString folder;
    const QStringList files;
    ComputationFolderReader::Setup setup;
    const Work work;
    std::shared_ptr<FoodLookup> sharedFoods; // what the workers' readers look foods up in
    int threads = 0;

    std::mutex mutex;
    std::condition_variable readDone;
    std::deque<std::shared_ptr<Slot>> reading; // in the order of the file list
    std::vector<std::unique_ptr<ComputationFolderReader>> idle;
    int nextToRead = 0;
    QThreadPool pool;
};
