#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Several files that replace the files of the same names in a folder together: they are written
// into a hidden folder beside them (inside the target folder, or in its parent while the target
// does not exist yet), and only commit() moves them into place, setting the earlier files aside
// until every new one is in. A cancelled or failed set leaves the target folder as it was, and a
// target folder that did not exist is not made.
class FileSetReplacement {
public:
    explicit FileSetReplacement(const QString &targetFolder);
    ~FileSetReplacement();
    FileSetReplacement(const FileSetReplacement &) = delete;
    FileSetReplacement &operator=(const FileSetReplacement &) = delete;

    // Makes the hidden folder the files are written into.
    Status begin();
    // Where to write the file `name` until commit.
    QString stagedPath(const QString &name) const;
    // Moves the named files into the target folder; on a failure the earlier files are put back.
    Status commit(const QStringList &names);
    // Drops what was written.
    void cancel();

    QString targetFolder() const { return target; }

private:
    void removeMadeFolders();

    QString target;
    std::unique_ptr<QTemporaryDir> staging;
    QStringList madeFolders; // folders begin() or commit() made, deepest last
};
