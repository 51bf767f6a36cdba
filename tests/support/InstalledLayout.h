#pragma once

#include "base/Places.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

// An installed program in a temporary root: the executables' folder root/usr/bin (without
// portable.txt), the delivered data in root/usr/share/velmora, and a user whose XDG folders
// (and home) lie under root/home/<user>. The environment points at the current user's folders
// while the layout lives, and is put back afterwards.
class InstalledLayout {
public:
    InstalledLayout();
    ~InstalledLayout();
    InstalledLayout(const InstalledLayout &) = delete;
    InstalledLayout &operator=(const InstalledLayout &) = delete;

    QString programFolder() const;
    QString deliveredFolder() const;
    // Switches the environment to another user of the same machine (made on first use).
    void becomeUser(const QString &user);
    QString home() const;
    Places places() const { return Places::forProgram(programFolder()); }

    // A checksum of every delivered file, to tell that none was written.
    QHash<QString, QByteArray> deliveredChecksums() const;
    // Takes write access from the delivered folder, as an installation under /usr has it.
    void makeDeliveredReadOnly() const;

private:
    QTemporaryDir root;
    QString currentUser;
    QHash<QByteArray, QByteArray> savedEnvironment;
    QHash<QByteArray, bool> wasSet;
};
