/*
 * Runs the folder's reads on a thread pool and hands the files out in list order. The constructor
 * picks threaded or single-thread mode. startReads pairs each idle reader with the next file name
 * in a Slot that is queued in reading. take waits for the front slot to be ready, and giveBack
 * returns a reader and starts the next read. One mutex guards idle, reading, nextToRead and each
 * slot's ready flag, and startReads is only called while it is held.
 */
#include "reports/FolderReadAhead.h"

#include <QDir>
#include <QThread>

struct FolderReadAhead::Slot {
    File file;
    bool ready = false; // the worker is done with it
};

FolderReadAhead::FolderReadAhead(QString f, QStringList names, ComputationFolderReader::Setup s, Work w)
    : folder(std::move(f))
    , files(std::move(names))
    , setup(std::move(s))
    , work(std::move(w))
{
    const int cores = QThread::idealThreadCount();
    // Threads are used only with more than one core, more than one file, and a food lookup that
    // yields a concurrent copy.
    if (cores > 1 && files.size() > 1)
        sharedFoods = setup.foods.concurrentCopy();
    if (!sharedFoods) {
        // Single-thread mode has one reader: take returns false until the taken reader has been
        // given back.
        idle.push_back(std::make_unique<ComputationFolderReader>(setup));
        return;
    }
    threads = cores;
    pool.setMaxThreadCount(threads);
    // One reader more than there are workers: the taker uses one while the workers read on.
    const ComputationFolderReader::Setup shared{setup.texts,     setup.settings,      setup.norm,
                                                setup.selection, setup.alcoholFactor, *sharedFoods};
    // The loop runs for i from 0 to threads inclusive, so 4 threads get 5 readers.
    for (int i = 0; i <= threads; ++i)
        idle.push_back(std::make_unique<ComputationFolderReader>(shared));
    std::lock_guard lock(mutex);
    startReads();
}

FolderReadAhead::~FolderReadAhead()
{
    {
        std::lock_guard lock(mutex);
        // With nextToRead at the end, startReads starts nothing; the pool is then drained before
        // the members go.
        nextToRead = int(files.size()); // start nothing more
    }
    pool.waitForDone();
}

void FolderReadAhead::readInto(File &file) const
{
    file.status = file.reader->read(QDir(folder).filePath(file.name));
    // Work runs only after a read that succeeded.
    if (file.status)
        work(file.name, *file.reader, file.lines);
}

void FolderReadAhead::startReads()
{
    // Starts one read for each idle reader until the list is used up.
    while (!idle.empty() && nextToRead < files.size()) {
        auto slot = std::make_shared<Slot>();
        slot->file.name = files[nextToRead++];
        slot->file.reader = std::move(idle.back());
        idle.pop_back();
        reading.push_back(slot);
        // The lambda holds its own shared_ptr, so the slot lives until both the worker and the
        // taker are done with it.
        pool.start([this, slot] {
            readInto(slot->file); // the slot is the worker's alone until it is ready
            {
                std::lock_guard lock(mutex);
                slot->ready = true;
            }
            readDone.notify_all();
        });
    }
}

bool FolderReadAhead::take(File &file)
{
    std::unique_lock lock(mutex);
    // In single-thread mode the file is read on the caller's thread after the lock is released.
    if (threads == 0) {
        if (nextToRead >= files.size() || idle.empty())
            return false;
        file = File{files[nextToRead++], Status::success(), {}, std::move(idle.back())};
        idle.pop_back();
        lock.unlock();
        readInto(file);
        return true;
    }
    startReads();
    // No slot is queued once every file has been taken.
    if (reading.empty())
        return false;
    const std::shared_ptr<Slot> slot = reading.front();
    reading.pop_front();
    // Waits for the front slot even when later slots are already finished, which keeps the list
    // order.
    readDone.wait(lock, [&slot] { return slot->ready; });
    file = std::move(slot->file);
    return true;
}

void FolderReadAhead::giveBack(std::unique_ptr<ComputationFolderReader> reader)
{
    if (!reader)
        return;
    std::lock_guard lock(mutex);
    idle.push_back(std::move(reader));
    // In threaded mode a returned reader immediately starts the next file still to be read.
    if (threads > 0)
        startReads();
}
