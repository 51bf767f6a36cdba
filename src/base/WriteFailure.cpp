#include "base/WriteFailure.h"

#include "base/CoreText.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <QStorageInfo>

namespace {

// Below this much free space a failed write is taken for a full disk: a write that did not fit
// gives its space back when its temporary file is removed, so "no space at all" is rarely seen.
constexpr qint64 NearlyFull = 1024 * 1024;

} // namespace

QString WriteFailureReason(const QString &path, const QString &reason, int systemError)
{
    if (systemError == ENOSPC || systemError == EDQUOT)
        return CoreText(u"program.CoreDiskFull");
    if (systemError == EFBIG)
        return CoreText(u"program.CoreFileTooLarge");
    if (systemError == EROFS)
        return CoreText(u"program.CoreDiskReadOnly");
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return CoreText(u"program.CoreFolderMissing").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return CoreText(u"program.CoreFolderReadOnly").arg(QDir::toNativeSeparators(folder.filePath()));
    if (file.exists() && !file.isWritable())
        return CoreText(u"program.CoreFileReadOnly");
    const QStorageInfo storage(folder.absoluteFilePath());
    if (reason.contains(QStringLiteral("No space"), Qt::CaseInsensitive) ||
        (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < NearlyFull))
        return CoreText(u"program.CoreDiskFull");
    if (reason.contains(QStringLiteral("File too large"), Qt::CaseInsensitive))
        return CoreText(u"program.CoreFileTooLarge");
    if (reason.contains(QStringLiteral("Permission denied"), Qt::CaseInsensitive))
        return CoreText(u"program.CoreAccessDenied");
    if (reason.isEmpty() || reason.contains(QStringLiteral("Unknown error"), Qt::CaseInsensitive))
        return CoreText(u"program.CoreUnknownWriteError");
    return reason;
}

QString ReadFailureReason(const QString &path, const QString &reason)
{
    const QFileInfo file(path);
    if (file.isDir())
        return CoreText(u"program.CoreIsAFolder");
    if (!file.exists())
        return CoreText(u"program.CoreFileMissing");
    if (!file.isReadable())
        return CoreText(u"program.CoreFileNotReadable");
    if (reason.isEmpty() || reason.contains(QStringLiteral("Unknown error"), Qt::CaseInsensitive))
        return CoreText(u"program.CoreUnknownReadError");
    return reason;
}

QString CannotWriteFile(const QString &path, const QString &reason, int systemError)
{
    return CoreText(u"program.CoreCannotWriteFile")
        .arg(QDir::toNativeSeparators(path), WriteFailureReason(path, reason, systemError));
}

QString CannotWriteFile(const QString &path)
{
    return CoreText(u"program.CoreCannotWriteFileBare").arg(QDir::toNativeSeparators(path));
}

QString CannotReadFile(const QString &path, const QString &reason)
{
    return CoreText(u"program.CoreCannotReadFile").arg(QDir::toNativeSeparators(path), ReadFailureReason(path, reason));
}
