#pragma once

#include "base/Result.h"

#include <QString>

// Where every file of the program lives. Nothing else builds a path to a data file.
//  - delivered: the data that comes with the program (registers, standard norms, texts, the
//    manual); read only, and replaced as a whole by an update;
//  - user data: what the user makes and changes (own foods, recipes, changed norms, own
//    activities, edited advice texts); never replaced;
//  - settings: the small configuration files;
//  - state: lists the program keeps between runs and the recovery copy;
//  - throw-away: pages written only to be shown (help, previews).
// An installed program keeps each user's files in that user's folders (XDG base directories);
// a program folder holding portable.txt keeps everything in itself, as a copied folder did
// before there was an installation.
class Places {
public:
    // A program folder holding this file is portable.
    static QString portableMarker() { return QStringLiteral("portable.txt"); }

    // Everything in `folder`; throw-away pages still go to the user's own throw-away folder.
    static Places portable(const QString &folder);
    // Delivered data in `deliveredFolder`, the user's files in the user's XDG folders:
    // $XDG_DATA_HOME/velmora, $XDG_CONFIG_HOME/velmora, $XDG_STATE_HOME/velmora (else
    // ~/.local/state/velmora), and $XDG_RUNTIME_DIR/velmora (else the cache folder).
    static Places installed(const QString &deliveredFolder);
    // The places of the program in `programFolder` (where the executable lies): portable when
    // the folder holds portable.txt; else installed, with the delivered data in
    // ../share/velmora beside the program's bin folder.
    static Places forProgram(const QString &programFolder);

    bool isPortable() const { return portableMode; }

    QString deliveredFolder() const { return deliveredDir; }
    QString userDataFolder() const { return userDataDir; }
    QString settingsFolder() const { return settingsDir; }
    QString stateFolder() const { return stateDir; }
    QString throwAwayFolder() const { return throwAwayDir; }
    // Where files the user reads or keeps (printouts, the first save of a Computation) go when
    // the user has not chosen a folder: the portable folder, else the user's documents folder
    // (the home folder when there is none).
    QString documentsFolder() const { return documentsDir; }

    QString delivered(const QString &name) const;
    QString userData(const QString &name) const;
    QString settings(const QString &name) const;
    QString state(const QString &name) const;
    QString throwAway(const QString &name) const;

    // Makes the folders the user writes to that do not exist yet, readable by the user alone
    // (the files hold health data). A folder that cannot be made is a failure that names it.
    Status makeFolders() const;

private:
    bool portableMode = true;
    QString deliveredDir;
    QString userDataDir;
    QString settingsDir;
    QString stateDir;
    QString throwAwayDir;
    QString documentsDir;
};
