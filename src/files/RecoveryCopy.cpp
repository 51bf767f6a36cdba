#include "files/RecoveryCopy.h"

#include "base/FileSet.h"
#include "base/TextFile.h"
#include "files/ComputationFile.h"
#include "files/ComputationFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <optional>

namespace RecoveryCopy {

namespace {

const QString kBaseName = QStringLiteral("aterstall");
// A running program's copy: the base name, this mark and a name of its own.
const QChar kOwnMark = u'_';
const QString kLockExtension = QStringLiteral(".lock");
const QString kNameKey = QStringLiteral("namn=");
const QString kDayNamesKey = QStringLiteral("dagsnamn=");
const QString kChecksumKey = QStringLiteral("kontroll=");

// Every file that can belong to a copy; the ".diet" file first, since its presence is what
// makes a copy, so a removal cut short leaves no copy, only companions the next write replaces.
// The derived norms' companions are listed because a save of such a norm writes them too.
const char *const kExtensions[] = {".diet",  ".info",   ".norm", ".txt",   ".dnamn",  ".akt",
                                   ".enorm", ".harris", ".pers", ".kropp", ".ketogen"};

QString pathIn(const QString &dir, const QString &base, const QString &extension)
{
    return QDir(dir).filePath(base + extension);
}

QString infoPath(const Slot &slot)
{
    return CompanionPath(slot, QStringLiteral(".info"));
}

// The journal of a write of the copy cut short (the one a save of its ".diet" file keeps).
QString journalPath(const Slot &slot)
{
    return CompanionPath(slot, QStringLiteral(".sparas"));
}

Result<QByteArray> checksumOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::failure(file.errorString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return Result<QByteArray>::failure(file.errorString());
    return Result<QByteArray>::success(hash.result().toHex());
}

} // namespace

QString DietPath(const Slot &slot)
{
    return CompanionPath(slot, QStringLiteral(".diet"));
}

QString CompanionPath(const Slot &slot, const QString &extension)
{
    return pathIn(slot.folder, slot.name, extension);
}

bool Exists(const Slot &slot)
{
    return QFileInfo(DietPath(slot)).isFile();
}

Status Write(const Document &doc, const Slot &slot, const QString &dateText)
{
    // The info file is replaced together with the ".diet" file it names the checksum of, so that
    // a kill between the two cannot make a whole copy look damaged, and a ".diet" file cut short
    // or changed on disk is still refused instead of read half.
    const ComputationFiles::ExtraFile info{
        infoPath(slot), [&](const QString &path, const QString &newDietFile) {
            const auto checksum = checksumOf(newDietFile);
            if (!checksum)
                return Status::failure(checksum.message);
            const QStringList lines{kNameKey + doc.files.ComputationFileName,
                                    kDayNamesKey + (doc.files.DayNamesSet ? u'1' : u'0'),
                                    kChecksumKey + QString::fromLatin1(*checksum)};
            return TextFile::writeLines(path, lines);
        }};
    // Every day name is written: a copy restored without them would show the default names
    // instead of those of the opened Computation.
    const auto written = ComputationFiles::WriteFiles(doc, DietPath(slot), dateText, true, {info});
    if (!written.saved) {
        // Only why the copy could not be written: the user saved nothing, so the save's own
        // heading ("Kan ej spara beräkningen") would read as if the user's save had failed.
        QStringList why = written.messages.join(u'\n').split(u'\n');
        why.removeAll(ComputationFile::saveFailed());
        return Status::failure(writeFailed() + u'\n' + why.join(u'\n'));
    }
    if (!written.messages.isEmpty())
        return Status::failure(writeFailed() + u'\n' + written.messages.join(u'\n'));
    return Status::success();
}

Result<Info> Check(const Slot &slot)
{
    const QString info_ = infoPath(slot);
    const auto lines = TextFile::readLines(info_);
    if (!lines)
        return Result<Info>::failure(infoMissing(info_));
    Info info;
    bool named = false;
    for (const QString &line : *lines) {
        if (line.startsWith(kNameKey)) {
            info.computationFileName = line.mid(kNameKey.size());
            named = true;
        } else if (line.startsWith(kDayNamesKey)) {
            info.dayNamesSet = line.mid(kDayNamesKey.size()) == u"1";
        } else if (line.startsWith(kChecksumKey)) {
            info.checksum = line.mid(kChecksumKey.size()).trimmed().toLatin1();
        }
    }
    if (!named || info.checksum.isEmpty())
        return Result<Info>::failure(infoMissing(info_));
    const auto actual = checksumOf(DietPath(slot));
    if (!actual)
        return Result<Info>::failure(actual.message);
    if (*actual != info.checksum)
        return Result<Info>::failure(checksumDiffers());
    return Result<Info>::success(info);
}

RestoreOutcome Restore(const Document &doc, const Slot &slot)
{
    RestoreOutcome out;
    const auto info = Check(slot);
    if (!info) {
        out.messages.append(info.message);
        return out;
    }
    // The open path reads the norm and the settings before the ".diet" file; a copy that then
    // fails must not leave them behind.
    const ActiveNorm norm = doc.norm;
    const MealSettings settings = doc.settings;
    const DiabetesEntries diabetes = doc.diabetes;
    const std::optional<NormBuilderState> builders =
        doc.builders.builders ? std::optional(*doc.builders.builders) : std::nullopt;
    ClearComputation(doc.computation, true);
    const auto read = ComputationFiles::Read(doc, DietPath(slot));
    if (!read.opened || read.oldLayout) {
        ClearComputation(doc.computation, true);
        doc.norm = norm;
        doc.settings = settings;
        doc.diabetes = diabetes;
        if (builders)
            *doc.builders.builders = *builders;
        out.messages = read.messages;
        return out;
    }
    doc.files.ComputationFileName = info->computationFileName;
    doc.files.ComputationChanged = true;
    doc.files.DayNamesSet = info->dayNamesSet;
    out.restored = true;
    return out;
}

void Remove(const Slot &slot)
{
    // The journal first: a removal cut short must not leave a write to be finished later.
    QFile::remove(journalPath(slot));
    for (const char *extension : kExtensions)
        QFile::remove(FileSet::stagedName(CompanionPath(slot, QString::fromLatin1(extension))));
    for (const char *extension : kExtensions)
        QFile::remove(CompanionPath(slot, QString::fromLatin1(extension)));
}

Result<QString> SetAside(const Slot &slot, const QDateTime &when)
{
    const QString stamp = kBaseName + u'-' + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString base = stamp;
    for (int n = 2; QFileInfo::exists(pathIn(slot.folder, base, QStringLiteral(".diet"))); ++n)
        base = stamp + u'-' + QString::number(n);
    const QString diet = pathIn(slot.folder, base, QStringLiteral(".diet"));
    if (!QFile::rename(DietPath(slot), diet))
        return Result<QString>::failure(setAsideFailed(DietPath(slot)));
    for (const char *extension : kExtensions) {
        const QString ext = QString::fromLatin1(extension);
        if (ext != u".diet" && QFileInfo::exists(CompanionPath(slot, ext)))
            QFile::rename(CompanionPath(slot, ext), pathIn(slot.folder, base, ext));
    }
    return Result<QString>::success(diet);
}

Claim::Claim(Slot slot)
    : where(std::move(slot))
    , lock(CompanionPath(where, kLockExtension))
{
    // Held for as long as the program runs: only a program that no longer runs (on this
    // machine) leaves a lock that another may take.
    lock.setStaleLockTime(0);
}

Claim::~Claim() = default;

bool Claim::tryLock()
{
    return lock.tryLock(0);
}

std::unique_ptr<Claim> Claim::fresh(const QString &folder)
{
    const QString own = kBaseName + kOwnMark +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) + kOwnMark +
                        QString::number(QCoreApplication::applicationPid());
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? own : own + kOwnMark + QString::number(n);
        // A name whose files are there belongs to another copy, even when its lock is free.
        if (QFileInfo::exists(pathIn(folder, name, QStringLiteral(".diet"))) ||
            QFileInfo::exists(pathIn(folder, name, kLockExtension)))
            continue;
        std::unique_ptr<Claim> claim(new Claim(Slot{folder, name}));
        if (claim->tryLock())
            return claim;
        if (claim->lock.error() != QLockFile::LockFailedError)
            return nullptr;
    }
    return nullptr;
}

std::unique_ptr<Claim> Claim::ofEnded(const Slot &slot)
{
    std::unique_ptr<Claim> claim(new Claim(slot));
    if (!claim->tryLock())
        return nullptr;
    return claim;
}

QList<Slot> SlotsIn(const QString &folder)
{
    QList<Slot> found;
    QSet<QString> seen;
    const QStringList names =
        QDir(folder).entryList({kBaseName + QStringLiteral("*")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : names) {
        const QString base = file.section(u'.', 0, 0);
        // Copies set aside ("aterstall-<date>") are no program's.
        if (base != kBaseName && !base.startsWith(kBaseName + kOwnMark))
            continue;
        if (!seen.contains(base)) {
            seen.insert(base);
            found.append(Slot{folder, base});
        }
    }
    return found;
}

std::vector<std::unique_ptr<Claim>> ClaimEnded(const QString &folder)
{
    std::vector<std::unique_ptr<Claim>> ended;
    for (const Slot &slot : SlotsIn(folder)) {
        std::unique_ptr<Claim> claim = Claim::ofEnded(slot);
        if (!claim)
            continue; // its program runs: its copy is its own
        // The program may have been killed while it replaced its copy.
        ComputationFiles::FinishInterruptedSave(DietPath(slot), {infoPath(slot)});
        if (!Exists(slot)) {
            Remove(slot);
            continue;
        }
        ended.push_back(std::move(claim));
    }
    std::stable_sort(ended.begin(), ended.end(), [](const auto &a, const auto &b) {
        return QFileInfo(DietPath(a->slot())).lastModified() > QFileInfo(DietPath(b->slot())).lastModified();
    });
    return ended;
}

} // namespace RecoveryCopy
