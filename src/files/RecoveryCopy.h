#pragma once

#include "base/CoreText.h"
#include "base/Result.h"
#include "base/TextTable.h"
#include "files/Document.h"

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The recovery copy: while the Computation has unsaved changes, the program keeps a copy of it
// in the user's state folder, so that a crash, a power cut or a killed process loses at most the
// last half minute of work. Every running program has a copy of its own, "aterstall_<name>.diet"
// with the companions a save writes (".norm", ".txt", ".dnamn") and "aterstall_<name>.info",
// which tells the file name the Computation had and the checksum of the ".diet" file, so that a
// copy damaged on disk is never taken for a whole one. The files of one copy are replaced
// together: a program killed while it writes them leaves the previous copy or the new one.
// A lock file beside the copy is held while its program runs, so that another program of the
// same user neither offers, removes nor writes it; a copy whose lock is free belongs to a program
// that ended without saving. Nothing here touches the user's file name, the list of earlier
// Computations or the changed flag, except a restore, which sets them as they were before the
// crash.
namespace RecoveryCopy {

// The start-up question and the messages about the copy, from the program's texts: the
// question and the damaged copy's notice from the table the windows show, the others from the
// core's messages (CoreText), as they are told where no window is at hand.
inline QString restoreQuestion(const TextTable &texts)
{
    return texts.text(u"program.AskRestoreRecoveryCopy");
}
inline QString writeFailed()
{
    return CoreText(u"program.RecoveryCopyNotWritten");
}
inline QString damaged(const TextTable &texts, const QString &setAsideAs)
{
    return texts.text(u"program.RecoveryCopyDamaged").arg(setAsideAs);
}
inline QString setAsideFailed(const QString &path)
{
    return CoreText(u"program.RecoveryCopyNotSetAside").arg(QDir::toNativeSeparators(path));
}
inline QString infoMissing(const QString &path)
{
    return CoreText(u"program.RecoveryCopyInfoMissing").arg(QDir::toNativeSeparators(path));
}
inline QString checksumDiffers()
{
    return CoreText(u"program.RecoveryCopyChanged");
}

// Where one program's copy lies: the state folder and the copy's own name in it.
struct Slot {
    QString folder;
    QString name; // "aterstall_..." ("aterstall" for a copy of a program that had only one)
};

// The copy's ".diet" file, and its companion with the given extension.
QString DietPath(const Slot &slot);
QString CompanionPath(const Slot &slot, const QString &extension);

// True when the slot holds a copy (its ".diet" file).
bool Exists(const Slot &slot);

// Writes the copy of the Computation: the files a save writes and the info file, replaced
// together. A failure or a kill keeps the previous copy whole.
Status Write(const Document &doc, const Slot &slot, const QString &dateText);

// What the info file tells about the copy.
struct Info {
    QString computationFileName; // as the caption showed it; empty for a Computation never saved
    bool dayNamesSet = false;    // the day names were edited, so the next save writes them
    QByteArray checksum;         // of the ".diet" file, hexadecimal
};

// Reads the info file and checks the ".diet" file against it; a failure says what is wrong.
Result<Info> Check(const Slot &slot);

struct RestoreOutcome {
    bool restored = false;
    QStringList messages; // why the copy could not be restored
};

// Reads a checked copy into the Computation through the open path of a saved one and puts back
// the file name it had, marked changed. The list of earlier Computations is not touched. A copy
// that fails the check or cannot be read whole leaves the Computation empty and unchanged and
// the norm, settings and diabetes entries as they were.
RestoreOutcome Restore(const Document &doc, const Slot &slot);

// Removes the copy and all its companions (missing files are no failure); not the lock.
void Remove(const Slot &slot);

// Renames the copy and its companions to "aterstall-YYYYMMDD-HHMMSS.*", so that a damaged copy
// is kept for a look but never offered again; gives the new ".diet" name.
Result<QString> SetAside(const Slot &slot, const QDateTime &when);

// The lock of one copy, held while the object lives; the lock file goes with it.
class Claim {
public:
    ~Claim();
    Claim(const Claim &) = delete;
    Claim &operator=(const Claim &) = delete;

    // A new copy's name for a starting program, locked; null when the folder takes no lock
    // file (read-only), so that the program runs without a copy rather than not at all.
    static std::unique_ptr<Claim> fresh(const QString &folder);
    // The lock of an existing copy when its program has ended; null while it runs.
    static std::unique_ptr<Claim> ofEnded(const Slot &slot);

    const Slot &slot() const { return where; }

private:
    explicit Claim(Slot slot);
    bool tryLock();
    Slot where;
    QLockFile lock;
};

// The name of every copy in the folder, with files or only a lock, whoever owns it.
QList<Slot> SlotsIn(const QString &folder);

// The copies in the folder whose programs ended without saving or closing, locked for the
// caller (another program starting now does not offer them too), newest first. A write such a
// program was killed in is finished or dropped first, so each is the previous or the newest
// whole copy. Slots without a copy (a program that ended with nothing unsaved) are cleaned up
// and not given.
std::vector<std::unique_ptr<Claim>> ClaimEnded(const QString &folder);

} // namespace RecoveryCopy
