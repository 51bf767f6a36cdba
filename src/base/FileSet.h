#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

// Files in one folder that belong together (a Computation with its notes, day names and norm) and
// are replaced together: a program killed at any moment of a replacement leaves either the old
// files or the new ones, never some of each.
//
// Each new file is written under a staging name beside its target. When all are whole on disk,
// a journal naming them is written (itself atomically), then the staged files are renamed over
// their targets and the files that leave the set are removed, then the journal is removed. A
// journal found later means the new files were all whole: finishInterrupted completes the
// replacement. Staged files without a journal belong to a replacement that never began and are
// removed.
class FileSet {
public:
    explicit FileSet(const QString &journal);
    ~FileSet();
    FileSet(const FileSet &) = delete;
    FileSet &operator=(const FileSet &) = delete;

    // The name to write the new content of `target` under (in the target's folder).
    QString stage(const QString &target);
    // `target` is not part of the new set: removed when the set is replaced.
    void remove(const QString &target);
    // Replaces the targets by the staged files. Every staged file must have been written.
    Status commit();
    // Removes the staged files; the old files stay as they are.
    void cancel();

    // The staging name of a target.
    static QString stagedName(const QString &target);
    // Completes a replacement cut short (a journal is there), or removes what a replacement that
    // never began left (`targets` names the files a set can have). Also removes the temporary
    // files an atomic write of one of the targets left when it was killed.
    static Status finishInterrupted(const QString &journal, const QStringList &targets);

private:
    QString journal;
    QStringList staged;  // targets with a staged file
    QStringList removed; // targets that leave the set
    bool finished = false;
};

// Removes what an atomic write of `path` that was killed part-way left beside it: the whole
// new content under a temporary name that was never renamed. Only files older than a minute
// are taken, so that a write still going on in another program keeps its file.
void RemoveLeftoverTemporaries(const QString &path);
