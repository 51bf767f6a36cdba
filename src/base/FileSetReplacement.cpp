#include "base/FileSetReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Makes the folder and the missing folders above it; gives the ones it made, top first.
bool makeFolders(const QString &path, QStringList &made)
{
    QStringList missing;
    QString p = QDir::cleanPath(path);
    while (!QFileInfo::exists(p)) {
        missing.prepend(p);
        const QString up = QFileInfo(p).absolutePath();
        if (up == p)
            break;
        p = up;
    }
    for (const QString &folder : missing) {
        if (!QDir().mkdir(folder))
            return false;
        made.append(folder);
    }
    return true;
}

} // namespace

FileSetReplacement::FileSetReplacement(const QString &targetFolder)
    : target(QDir::cleanPath(QDir(targetFolder).absolutePath()))
{
}

FileSetReplacement::~FileSetReplacement()
{
    cancel();
}

Status FileSetReplacement::begin()
{
    cancel();
    const QFileInfo info(target);
    if (info.exists() && !info.isDir())
        return Status::failure(QStringLiteral("%1 är ingen mapp").arg(nativeName(target)));
    // Beside the files it replaces, so that moving a file into place is a rename on one disk.
    QString home = target;
    if (!info.exists()) {
        home = info.absolutePath();
        if (!makeFolders(home, madeFolders)) {
            removeMadeFolders();
            return Status::failure(QStringLiteral("Kan ej skapa mappen %1").arg(nativeName(home)));
        }
    }
    staging = std::make_unique<QTemporaryDir>(
        QDir(home).filePath(QStringLiteral(".") + info.fileName() + QStringLiteral("-XXXXXX")));
    if (!staging->isValid()) {
        const QString why = staging->errorString();
        staging.reset();
        removeMadeFolders();
        return Status::failure(QStringLiteral("Kan ej skriva i mappen %1: %2").arg(nativeName(home), why));
    }
    return Status::success();
}

QString FileSetReplacement::stagedPath(const QString &name) const
{
    return staging ? staging->filePath(name) : QString();
}

Status FileSetReplacement::commit(const QStringList &names)
{
    if (!staging)
        return Status::failure(QStringLiteral("Kan ej skriva i mappen %1").arg(nativeName(target)));
    const int madeBefore = int(madeFolders.size());
    if (!makeFolders(target, madeFolders))
        return Status::failure(QStringLiteral("Kan ej skapa mappen %1").arg(nativeName(target)));
    const QDir to(target);
    QStringList setAside; // names whose earlier file now lies in the staging folder
    QStringList placed;   // names whose new file is in place
    auto asideName = [](const QString &name) { return QStringLiteral("earlier-") + name; };
    QString fault;
    for (const QString &name : names) {
        const QString destination = to.filePath(name);
        if (QFileInfo(destination).exists() || QFileInfo(destination).isSymLink()) {
            QFile earlier(destination);
            if (!earlier.rename(staging->filePath(asideName(name)))) {
                fault = QStringLiteral("Kan ej ersätta filen %1: %2")
                            .arg(nativeName(destination), earlier.errorString());
                break;
            }
            setAside.append(name);
        }
        QFile written(staging->filePath(name));
        if (!written.rename(destination)) {
            fault = QStringLiteral("Kan ej skriva filen %1: %2")
                        .arg(nativeName(destination), written.errorString());
            break;
        }
        placed.append(name);
    }
    if (fault.isEmpty()) {
        staging.reset(); // removes the earlier files with the folder
        madeFolders.clear();
        return Status::success();
    }
    // Back as it was: the new files out, the earlier ones in.
    for (const QString &name : placed)
        QFile::remove(to.filePath(name));
    for (const QString &name : setAside)
        QFile::rename(staging->filePath(asideName(name)), to.filePath(name));
    while (madeFolders.size() > madeBefore)
        QDir().rmdir(madeFolders.takeLast());
    return Status::failure(fault);
}

void FileSetReplacement::cancel()
{
    staging.reset();
    removeMadeFolders();
}

void FileSetReplacement::removeMadeFolders()
{
    // Only empty folders go: whatever someone else put there meanwhile stays.
    while (!madeFolders.isEmpty())
        QDir().rmdir(madeFolders.takeLast());
}
