#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class TextTable;

// One user's data is used by one program at a time as far as the user can tell: a second start
// is told that the program is already running and may show that program instead. While the
// first program runs it holds a lock in the user's state folder and listens under a name made
// from that folder, so that programs of other users or of other data are not concerned.
class RunningProgram : public QObject {
    Q_OBJECT
public:
    enum class Start {
        Alone,             // no other program of this data runs; this one is the one others ask
        AlongsideAnother,  // another runs, and the user chose to start one more
        HandedOver,        // the running program was asked to show itself: this one ends
    };

    explicit RunningProgram(const QString &stateFolder, QObject *parent = nullptr);
    ~RunningProgram() override;

    // Takes the lock of the data; when another program holds it, asks the user (Dialogs) whether
    // to show that program or to go on.
    Start begin(const TextTable &texts);

    // The name the running program listens under.
    static QString serverName(const QString &stateFolder);

signals:
    // Another start of the same data asked this program to show its window.
    void showRequested();

private:
    bool askRunningToShow();
    QString folder;
    QLockFile lock;
    QLocalServer *server = nullptr;
};
