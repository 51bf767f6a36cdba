#include "base/FileSet.h"

#include "base/CoreText.h"
#include "base/WriteFailure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace {

const QString StagedSuffix = QStringLiteral(".ny");
const QChar Replace = u'+';
const QChar Drop = u'-';

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Replaces `to` by `from` in one step (rename over an existing file).
Status renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error)
        return Status::failure(CannotWriteFile(to, QString::fromLocal8Bit(error.message()), error.value()));
    return Status::success();
}

Status removeFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return Status::success();
    QFile file(path);
    if (!file.remove())
        return Status::failure(CoreText(u"program.CoreCannotRemoveFile")
                                   .arg(QDir::toNativeSeparators(path), WriteFailureReason(path, file.errorString())));
    return Status::success();
}

QString inFolderOf(const QString &journal, const QString &name)
{
    return QFileInfo(journal).dir().filePath(name);
}

} // namespace

FileSet::FileSet(const QString &journal)
    : journal(journal)
{
}

FileSet::~FileSet()
{
    if (!finished)
        cancel();
}

QString FileSet::stagedName(const QString &target)
{
    return target + StagedSuffix;
}

QString FileSet::stage(const QString &target)
{
    if (!staged.contains(target))
        staged.append(target);
    removed.removeAll(target);
    const QString name = stagedName(target);
    RemoveLeftoverTemporaries(target);
    RemoveLeftoverTemporaries(name);
    return name;
}

void FileSet::remove(const QString &target)
{
    staged.removeAll(target);
    if (!removed.contains(target))
        removed.append(target);
}

void FileSet::cancel()
{
    finished = true;
    for (const QString &target : staged)
        QFile::remove(stagedName(target));
}

Status FileSet::commit()
{
    finished = true;
    // The journal names the files by their names in the folder, one a line: a name holding a
    // line break cannot be written into it.
    QByteArray lines;
    for (const QString &target : staged) {
        if (!QFileInfo::exists(stagedName(target))) {
            cancel();
            return Status::failure(CannotWriteFile(target));
        }
    }
    auto add = [&](QChar kind, const QString &target) {
        const QString name = QFileInfo(target).fileName();
        if (name.contains(u'\n') || name.contains(u'\r'))
            return false;
        lines += QString(kind + name).toUtf8() + '\n';
        return true;
    };
    for (const QString &target : staged)
        if (!add(Replace, target)) {
            cancel();
            return Status::failure(CoreText(u"base.NameHasLineBreak").arg(target));
        }
    for (const QString &target : removed)
        add(Drop, target);
    {
        QSaveFile file(journal);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(lines) != lines.size() ||
            !file.commit()) {
            const QString why = file.errorString();
            cancel();
            return Status::failure(CoreText(u"program.CoreCannotWriteFile")
                                       .arg(QDir::toNativeSeparators(staged.value(0, journal)),
                                            WriteFailureReason(journal, why)));
        }
    }
    // From here on the new set is the one that counts: what is not finished now is finished at
    // the next start or save.
    return finishInterrupted(journal, {});
}

Status FileSet::finishInterrupted(const QString &journal, const QStringList &targets)
{
    QFile file(journal);
    if (!file.exists()) {
        for (const QString &target : targets) {
            QFile::remove(stagedName(target));
            RemoveLeftoverTemporaries(target);
            RemoveLeftoverTemporaries(stagedName(target));
        }
        RemoveLeftoverTemporaries(journal);
        return Status::success();
    }
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(CannotReadFile(journal, file.errorString()));
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    for (const QByteArray &line : lines) {
        QString text = QString::fromUtf8(line);
        if (text.endsWith(u'\r'))
            text.chop(1);
        if (text.size() < 2)
            continue;
        const QString target = inFolderOf(journal, text.mid(1));
        if (text.front() == Replace) {
            // A staged file that is gone was renamed before the interruption.
            if (QFileInfo::exists(stagedName(target)))
                if (Status s = renameOver(stagedName(target), target); !s)
                    return s;
        } else if (text.front() == Drop) {
            if (Status s = removeFile(target); !s)
                return s;
        }
    }
    return removeFile(journal);
}

void RemoveLeftoverTemporaries(const QString &path)
{
    const QFileInfo info(path);
    QDir dir = info.dir();
    const QString name = info.fileName();
    if (name.isEmpty() || !dir.exists())
        return;
    // An atomic write names its temporary file after the file with six letters or digits added.
    static const QRegularExpression six(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-60);
    QString pattern;
    for (QChar c : name)
        pattern += (c == u'[' || c == u'*' || c == u'?') ? QStringLiteral("[") + c + u']' : QString(c);
    const QStringList candidates =
        dir.entryList({pattern + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &candidate : candidates) {
        if (!six.match(candidate.mid(name.size() + 1)).hasMatch())
            continue;
        const QFileInfo leftover(dir.filePath(candidate));
        if (leftover.lastModified().toUTC() < old)
            QFile::remove(leftover.filePath());
    }
}
