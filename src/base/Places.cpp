#include "base/Places.h"

#include "base/CoreText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString programName = QStringLiteral("velmora");

QString within(const QString &base)
{
    return QDir(base).filePath(programName);
}

// A per-user folder for pages written only to be shown: the session's runtime folder when the
// desktop gave one, else the user's cache folder. Never the shared /tmp, where a second user
// could not replace the first user's page.
QString userThrowAwayFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return within(runtime);
    return within(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
}

// Qt has no place for state files; the XDG base directories name $XDG_STATE_HOME with
// ~/.local/state as its default.
QString userStateFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return within(state);
    return within(QDir::home().filePath(QStringLiteral(".local/state")));
}

Status makeFolder(const QString &path)
{
    // No folder (places not yet found) is the working folder, which is there.
    if (path.isEmpty() || QFileInfo(path).isDir())
        return Status::success();
    const QFileInfo info(path);
    QDir parent(info.absolutePath());
    if (!parent.exists() && !QDir().mkpath(parent.absolutePath()))
        return Status::failure(CoreText(u"program.CoreCannotCreateFolder").arg(QDir::toNativeSeparators(parent.absolutePath())));
    if (!parent.mkdir(info.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        && !QFileInfo(path).isDir())
        return Status::failure(CoreText(u"program.CoreCannotCreateFolder").arg(QDir::toNativeSeparators(path)));
    return Status::success();
}

} // namespace

Places Places::portable(const QString &folder)
{
    Places places;
    places.portableMode = true;
    const QString dir = QDir(folder).absolutePath();
    places.deliveredDir = dir;
    places.userDataDir = dir;
    places.settingsDir = dir;
    places.stateDir = dir;
    places.throwAwayDir = userThrowAwayFolder();
    places.documentsDir = dir;
    return places;
}

Places Places::installed(const QString &deliveredFolder)
{
    Places places;
    places.portableMode = false;
    places.deliveredDir = QDir(deliveredFolder).absolutePath();
    places.userDataDir = within(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    places.settingsDir = within(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    places.stateDir = userStateFolder();
    places.throwAwayDir = userThrowAwayFolder();
    // A home without a documents folder (a new account without a desktop) has the home itself.
    places.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (places.documentsDir.isEmpty() || !QFileInfo(places.documentsDir).isDir())
        places.documentsDir = QDir::homePath();
    return places;
}

Places Places::forProgram(const QString &programFolder)
{
    const QDir program(programFolder);
    if (program.exists(portableMarker()))
        return portable(program.absolutePath());
    // /usr/bin/velmora reads /usr/share/velmora, /opt/x/bin/velmora reads /opt/x/share/velmora.
    const QString shared = QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/velmora")));
    if (QFileInfo(shared).isDir())
        return installed(shared);
    return installed(program.absolutePath());
}

QString Places::delivered(const QString &name) const
{
    return QDir(deliveredDir).filePath(name);
}

QString Places::userData(const QString &name) const
{
    return QDir(userDataDir).filePath(name);
}

QString Places::settings(const QString &name) const
{
    return QDir(settingsDir).filePath(name);
}

QString Places::state(const QString &name) const
{
    return QDir(stateDir).filePath(name);
}

QString Places::throwAway(const QString &name) const
{
    return QDir(throwAwayDir).filePath(name);
}

Status Places::makeFolders() const
{
    for (const QString &dir : {userDataDir, settingsDir, stateDir, throwAwayDir})
        if (Status s = makeFolder(dir); !s)
            return s;
    return Status::success();
}
