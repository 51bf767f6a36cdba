#include "base/WriteFailure.h"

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
        return QStringLiteral("Disken är full.");
    if (systemError == EFBIG)
        return QStringLiteral("Filen blev för stor för disken.");
    if (systemError == EROFS)
        return QStringLiteral("Disken är skrivskyddad.");
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("Mappen %1 finns inte.").arg(folder.filePath());
    if (!folder.isWritable())
        return QStringLiteral("Mappen %1 är skrivskyddad.").arg(folder.filePath());
    if (file.exists() && !file.isWritable())
        return QStringLiteral("Filen är skrivskyddad.");
    const QStorageInfo storage(folder.absoluteFilePath());
    if (reason.contains(QStringLiteral("No space"), Qt::CaseInsensitive) ||
        (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < NearlyFull))
        return QStringLiteral("Disken är full.");
    if (reason.contains(QStringLiteral("File too large"), Qt::CaseInsensitive))
        return QStringLiteral("Filen blev för stor för disken.");
    if (reason.contains(QStringLiteral("Permission denied"), Qt::CaseInsensitive))
        return QStringLiteral("Åtkomst nekad.");
    if (reason.isEmpty() || reason.contains(QStringLiteral("Unknown error"), Qt::CaseInsensitive))
        return QStringLiteral("Okänt fel vid skrivning.");
    return reason;
}

QString ReadFailureReason(const QString &path, const QString &reason)
{
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("Det är en mapp, inte en fil.");
    if (!file.exists())
        return QStringLiteral("Filen finns inte.");
    if (!file.isReadable())
        return QStringLiteral("Du har inte behörighet att läsa filen.");
    if (reason.isEmpty() || reason.contains(QStringLiteral("Unknown error"), Qt::CaseInsensitive))
        return QStringLiteral("Okänt fel vid läsning.");
    return reason;
}
