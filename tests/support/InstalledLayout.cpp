#include "support/InstalledLayout.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

const QList<QByteArray> &variables()
{
    static const QList<QByteArray> names = {"HOME",           "XDG_DATA_HOME",   "XDG_CONFIG_HOME",
                                            "XDG_STATE_HOME", "XDG_CACHE_HOME",  "XDG_RUNTIME_DIR"};
    return names;
}

// The files a package delivers; the build's program folder may hold a user's files too.
const QStringList &deliveredNames()
{
    static const QStringList names = {"register.sqlite", "normer.sqlite", "normkroppsvikt.sqlite",
                                      "nvnamn.txt",      "sprak.skv",     "aktiv.txt",
                                      "info.txt",        "README.md"};
    return names;
}

} // namespace

InstalledLayout::InstalledLayout()
{
    for (const QByteArray &name : variables()) {
        wasSet.insert(name, qEnvironmentVariableIsSet(name.constData()));
        savedEnvironment.insert(name, qgetenv(name.constData()));
    }
    QDir(root.path()).mkpath(QStringLiteral("usr/bin"));
    QDir(root.path()).mkpath(QStringLiteral("usr/share/velmora"));
    const QDir program(QStringLiteral(VELMORA_PROGRAM_DIR));
    for (const QString &name : deliveredNames())
        QFile::copy(program.filePath(name), QDir(deliveredFolder()).filePath(name));
    becomeUser(QStringLiteral("anna"));
}

InstalledLayout::~InstalledLayout()
{
    // Give write access back, so that the temporary folder can be removed.
    QDir delivered(deliveredFolder());
    QFile::setPermissions(deliveredFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(programFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString &name : delivered.entryList(QDir::Files))
        QFile::setPermissions(delivered.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    for (const QByteArray &name : variables()) {
        if (wasSet.value(name))
            qputenv(name.constData(), savedEnvironment.value(name));
        else
            qunsetenv(name.constData());
    }
}

QString InstalledLayout::programFolder() const
{
    return QDir(root.path()).filePath(QStringLiteral("usr/bin"));
}

QString InstalledLayout::deliveredFolder() const
{
    return QDir(root.path()).filePath(QStringLiteral("usr/share/velmora"));
}

QString InstalledLayout::home() const
{
    return QDir(root.path()).filePath(QStringLiteral("home/") + currentUser);
}

void InstalledLayout::becomeUser(const QString &user)
{
    currentUser = user;
    const QString h = home();
    QDir().mkpath(h);
    QDir().mkpath(h + QStringLiteral("/run"));
    qputenv("HOME", h.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (h + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (h + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (h + QStringLiteral("/.cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (h + QStringLiteral("/run")).toLocal8Bit());
    // The state folder follows its default, ~/.local/state.
    qunsetenv("XDG_STATE_HOME");
}

QHash<QString, QByteArray> InstalledLayout::deliveredChecksums() const
{
    QHash<QString, QByteArray> sums;
    QDirIterator it(QDir(root.path()).filePath(QStringLiteral("usr")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            sums.insert(path, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return sums;
}

void InstalledLayout::makeDeliveredReadOnly() const
{
    QDir delivered(deliveredFolder());
    for (const QString &name : delivered.entryList(QDir::Files))
        QFile::setPermissions(delivered.filePath(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(deliveredFolder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(programFolder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
}
