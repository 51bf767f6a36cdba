#include "app/ui/RunningProgram.h"

#include "base/TextTable.h"
#include "widgets/Dialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

const QByteArray ShowRequest = "visa\n";
const QByteArray Shown = "visas\n";
// Long enough for a busy program to answer, short enough that a hung one does not hold up the
// start for long.
constexpr int AnswerWait = 3000;

} // namespace

RunningProgram::RunningProgram(const QString &stateFolder, QObject *parent)
    : QObject(parent)
    , folder(stateFolder)
    , lock(QDir(stateFolder).filePath(QStringLiteral("velmora.lock")))
{
    // Held for as long as the program runs: only a program that is gone leaves a lock to take.
    lock.setStaleLockTime(0);
}

RunningProgram::~RunningProgram() = default;

QString RunningProgram::serverName(const QString &stateFolder)
{
    const QString canonical = QFileInfo(stateFolder).absoluteFilePath();
    return QStringLiteral("velmora-") +
           QString::fromLatin1(QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
}

RunningProgram::Start RunningProgram::begin(const TextTable &texts)
{
    if (lock.tryLock(0)) {
        server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        // A program that was killed leaves its socket behind; the lock says it is gone.
        QLocalServer::removeServer(serverName(folder));
        if (server->listen(serverName(folder))) {
            connect(server, &QLocalServer::newConnection, this, [this] {
                while (QLocalSocket *socket = server->nextPendingConnection()) {
                    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                        if (!socket->canReadLine())
                            return;
                        if (socket->readLine() == ShowRequest) {
                            emit showRequested();
                            socket->write(Shown);
                            socket->flush();
                        }
                        socket->disconnectFromServer();
                    });
                }
            });
        }
        return Start::Alone;
    }
    // A folder that takes no lock (read-only) leaves nothing to tell: the start goes on.
    if (lock.error() != QLockFile::LockFailedError)
        return Start::Alone;
    if (Dialogs::askYesNo(nullptr, texts.text(u"program.AlreadyRunning")) != Dialogs::Answer::Yes)
        return Start::AlongsideAnother;
    if (askRunningToShow())
        return Start::HandedOver;
    Dialogs::information(nullptr, texts.text(u"program.RunningProgramNotAnswering"));
    return Start::AlongsideAnother;
}

bool RunningProgram::askRunningToShow()
{
    QLocalSocket socket;
    socket.connectToServer(serverName(folder));
    if (!socket.waitForConnected(AnswerWait))
        return false;
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(AnswerWait))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(AnswerWait))
            return false;
    return socket.readLine() == Shown;
}
