/*
 * Tests the recovery copy of an open Computation. RecoveryCopy::Write puts the state's document
 * beside a slot's name as a .diet file with companions such as .norm, .txt, .dnamn and .info.
 * Check compares the .diet file against the SHA-256 checksum kept in the info file, and Restore
 * loads a copy into a fresh ProgramState only when it passes. Fixture builds an edited state over
 * a temporary program folder, and NextStart stands for the next start on that folder. Claims tie
 * each copy to a lock of its running program, so ClaimEnded offers only copies whose program has
 * ended. Started with the writer flag, this same executable becomes the writer process that the
 * kill test starts and kills again and again.
 */
#include "app/ProgramState.h"
#include "base/TextFile.h"
#include "files/ComputationFile.h"
#include "files/ComputationFiles.h"
#include "files/RecoveryCopy.h"
#include "support/FakeFoodLookup.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// A program state whose program folder is a temporary folder, with a few foods in the registers.
struct Fixture {
    // Serves both as the program folder of the state and as the folder the slot's files land in;
    // QTemporaryDir deletes it with the fixture.
    QTemporaryDir dir;
    // state.foods points at this lookup, so the fixture must outlive every use of the state and of
    // any NextStart made from it.
    FakeFoodLookup foods;
    ProgramState state;

    // Only codes 101 and 2208 exist here, and put dereferences its lookup result without a check,
    // so those are the only codes a test may pass to put.
    Fixture()
    {
        foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("101"), QStringLiteral("Mjölk"), 3.4f, 3,
                                                    4.8f, 200, QStringLiteral("glas")));
        foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("2208"), QStringLiteral("Bröd"), 9, 4, 45,
                                                    30, QStringLiteral("skiva")));
        state.foods = &foods;
        // Both a copy and a NextStart are built over this same folder, so they see the same
        // program folder.
        state.app.places = Places::portable(dir.path());
    }
    // Full path of a file in the temporary folder, used to predict where each of the copy's files
    // must appear.
    QString path(const QString &name) const { return dir.filePath(name); }
    // The copy as an older program, with one copy per folder, named it.
    RecoveryCopy::Slot slot() const { return {dir.path(), QStringLiteral("aterstall")}; }
    // Fills one meal row the way opening a Computation would: the code, then the name, unit,
    // portion grams and nutrients taken from the register, then the grams eaten.
    void put(int day, int meal, int row, const QString &code, float grams)
    {
        MealRow &r = state.computation->row(day, meal, row);
        const auto found = foods.FindFood(code, LookupChain::OpenComputation);
        r.code.assign(code);
        r.name.assign(found->record.name);
        r.unitText.assign(found->record.unit);
        r.portionGrams = found->record.portionGrams;
        r.nutrients = found->record.nutrients;
        r.grams = grams;
    }
    // A Computation opened from "vecka.diet" and then edited, as it stands before a crash.
    void editedComputation()
    {
        put(0, 0, 1, QStringLiteral("101"), 250);
        put(4, 2, 1, QStringLiteral("2208"), 60);
        // A note with two lines, so the restore test proves that a line break in the notes comes
        // back through the copy.
        state.computation->InfoText = QStringLiteral("Intervju 3 maj\nandra raden");
        state.computation->DayNames[1] = QStringLiteral("Tisdag");
        // The restore test checks that this flag comes back, and Check reports it as dayNamesSet.
        state.files.DayNamesSet = true;
        // This setting differs from a fresh state's, so a restore shows it carried over and a
        // refused copy shows it left alone.
        state.settings.WholeDayMode = true;
        // These norm values and this caption differ from the ones NextStart holds, so a test can
        // tell a restored norm from an untouched one.
        state.norm.values.fill(80.0f);
        state.norm.NormKind = QStringLiteral("standarnorm");
        state.norm.NormCaption = QStringLiteral("Norm: Män 31-60 år");
        // The name has extra text after the path; the info file must keep the whole string, since
        // both Check and Restore compare it exactly.
        state.files.ComputationFileName = path(QStringLiteral("vecka.diet")) + QStringLiteral("   3.5.2026");
        // Write must leave this list alone, and a restore must not add the copy to it.
        state.files.EarlierComputations = {path(QStringLiteral("vecka.diet")),
                                           path(QStringLiteral("maj.diet"))};
        // The Computation is unsaved, as it would be before a crash; the first test checks that
        // Write leaves this flag set.
        state.files.ComputationChanged = true;
    }
};

// A second start on the same program folder: a new state with the same registers.
struct NextStart {
    ProgramState state;
    // Shares the fixture's food lookup, so the fixture must outlive it. The caption differs from
    // the copy's, so a restore that writes the norm shows.
    explicit NextStart(Fixture &before)
    {
        state.foods = &before.foods;
        state.app.places = Places::portable(before.dir.path());
        state.norm.NormCaption = QStringLiteral("Norm: Kvinnor 31-60 år (standardnorm)");
    }
};

// Drops the last `bytes` bytes of a file in place, as a write stopped partway would leave it. A
// QVERIFY here returns only from this helper, so a failure is recorded while the calling test goes
// on.
void cutShort(const QString &path, int bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() - bytes));
}

// main checks for this first argument, and the kill test passes it followed by the folder to turn
// the executable into a writer.
const char *const kWriterMode = "--writer";

// Two versions of a large Computation, each whole in every part a copy or a save keeps: rows,
// notes, day names, norm and the name the Computation had.
struct Version {
    // Food code put into every filled row of this version.
    const char *code;
    // Letter that marks this version's notes, every day name, the norm caption and the file name.
    const char *tag;
};
// The writer alternates between the two entries, so a restore that mixes parts of both shows up as
// null in versionIn.
const Version kVersions[] = {{"101", "A"}, {"2208", "B"}};

// Clears the Computation, fills rows 1 to 20 of meal 0 on every day with the version's food at 100
// g, and sets the notes, each day name, the norm caption and the file name from the tag. The clear
// leaves nothing of an earlier fill outside the rows written here.
void fill(ProgramState &state, FakeFoodLookup &foods, const QString &folder, const Version &v)
{
    ClearComputation(*state.computation, true);
    const auto found = foods.FindFood(QString::fromLatin1(v.code), LookupChain::OpenComputation);
    // Twenty rows on each day make the Computation large, as the note on Version calls for.
    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int r = 1; r <= 20; ++r) {
            MealRow &row = state.computation->row(d, 0, r);
            row.code.assign(QString::fromLatin1(v.code));
            row.name.assign(found->record.name);
            row.unitText.assign(found->record.unit);
            row.portionGrams = found->record.portionGrams;
            row.nutrients = found->record.nutrients;
            row.grams = 100;
        }
    const QString tag = QString::fromLatin1(v.tag);
    state.computation->InfoText = QStringLiteral("Anteckning ") + tag;
    for (int d = 0; d < ComputationSize::Days; ++d)
        state.computation->DayNames[d] = QStringLiteral("Dag %1%2").arg(tag).arg(d);
    state.files.DayNamesSet = false; // as read from a ".dnamn": the copy keeps them all the same
    state.norm.NormCaption = QStringLiteral("Norm ") + tag;
    // The name differs per version, so the name a restore brings back shows which version the info
    // file held.
    state.files.ComputationFileName = QDir(folder).filePath(QStringLiteral("kund-") + tag + QStringLiteral(".diet"));
    state.files.ComputationChanged = true;
}

// Which version the state holds; null when its parts are of both or of none.
const Version *versionIn(const ProgramState &state)
{
    // Samples the last filled row of day 20, the first row of day 0, the notes, day 20's name and
    // the norm caption. All of them must match one version, so a .diet of one version with
    // companions of the other yields null.
    const QString code = state.computation->row(20, 0, 20).code.toString();
    for (const Version &v : kVersions) {
        const QString tag = QString::fromLatin1(v.tag);
        if (code == QString::fromLatin1(v.code) && state.computation->row(0, 0, 1).code.toString() == code &&
            state.computation->InfoText == QStringLiteral("Anteckning ") + tag &&
            state.computation->DayNames[20] == QStringLiteral("Dag ") + tag + QStringLiteral("20") &&
            state.norm.NormCaption == QStringLiteral("Norm ") + tag)
            return &v;
    }
    // Null when the parts come from both versions or from neither.
    return nullptr;
}

// Adds the same two foods as Fixture. The writer process and each kill-test run build their own
// lookup with it.
void addFoods(FakeFoodLookup &foods)
{
    foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("101"), QStringLiteral("Mjölk"), 3.4f, 3, 4.8f,
                                                200, QStringLiteral("glas")));
    foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("2208"), QStringLiteral("Bröd"), 9, 4, 45, 30,
                                                QStringLiteral("skiva")));
}

// The writer process: takes over the copy a killed writer left (as a program does whose user
// restores it), else a copy of its own, then writes the copy and saves "kund.diet" with the two
// versions in turn until it is killed. Says "ready" once both exist.
int runWriter(const QString &folder)
{
    FakeFoodLookup foods;
    addFoods(foods);
    ProgramState state;
    state.foods = &foods;
    state.app.places = Places::portable(folder);
    // Taking over the copy a killed writer left keeps one slot name across all kills; the kill
    // test's final count of one slot depends on this.
    auto ended = RecoveryCopy::ClaimEnded(folder);
    // Claim::fresh makes a new slot with its own lock when nothing was left over. A null claim
    // means no lock could be had, and the writer exits with code 2.
    std::unique_ptr<RecoveryCopy::Claim> claim =
        ended.empty() ? RecoveryCopy::Claim::fresh(folder) : std::move(ended.front());
    if (!claim) {
        std::fputs("no lock\n", stderr);
        return 2;
    }
    const QString file = QDir(folder).filePath(QStringLiteral("kund.diet"));
    // Loops forever with the versions in turn. Each pass writes the recovery copy and then saves
    // kund.diet, so a kill can land anywhere in either write.
    for (unsigned n = 0;; ++n) {
        fill(state, foods, folder, kVersions[n % 2]);
        if (!RecoveryCopy::Write(DocumentOf(state), claim->slot(), QStringLiteral("d")) ||
            !ComputationFiles::Save(DocumentOf(state), file, QStringLiteral("d")).saved) {
            std::fputs("write failed\n", stderr);
            return 3;
        }
        // After the second pass, the copy and kund.diet both exist and each version has been
        // written once, so the parent may start its random wait and kill.
        if (n == 1) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    }
}

} // namespace

// Each slot builds its own fixture, so every test works in its own temporary folder.
class TestRecoveryCopy : public QObject {
    Q_OBJECT
private slots:
    // Writes a copy of an edited state and checks four things. All five files must stand beside
    // the slot, and the .diet lines must equal what a save of the same Computation writes with the
    // same date text. The info file's first line must be namn= followed by the name. The state's
    // name, earlier list and changed flag must stay as they were.
    void theCopyIsWrittenWithItsCompanionsAndTouchesNoState()
    {
        Fixture f;
        f.editedComputation();
        const QString name = f.state.files.ComputationFileName;
        const QStringList earlier = f.state.files.EarlierComputations;
        // Nothing is in the slot before the write, so the later Exists checks show what Write
        // made.
        QVERIFY(!RecoveryCopy::Exists(f.slot()));

        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(),
                                    QStringLiteral("11.12.2026")));
        QVERIFY(RecoveryCopy::Exists(f.slot()));
        QCOMPARE(RecoveryCopy::DietPath(f.slot()), f.path(QStringLiteral("aterstall.diet")));
        for (const char *file :
             {"aterstall.diet", "aterstall.norm", "aterstall.txt", "aterstall.dnamn", "aterstall.info"})
            QVERIFY2(QFileInfo::exists(f.path(QString::fromLatin1(file))), file);
        // The ".diet" file is the one a save writes.
        const auto diet = TextFile::readLines(f.path(QStringLiteral("aterstall.diet")));
        QCOMPARE(*diet, ComputationFile::Lines(*f.state.computation, true, f.state.diabetes,
                                               QStringLiteral("11.12.2026")));
        QCOMPARE(TextFile::readLines(f.path(QStringLiteral("aterstall.info")))->value(0),
                 QStringLiteral("namn=") + name);

        QCOMPARE(f.state.files.ComputationFileName, name);
        QCOMPARE(f.state.files.EarlierComputations, earlier);
        QVERIFY(f.state.files.ComputationChanged);
        // Nothing was written where the user keeps the Computation.
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("vecka.diet"))));

        // Check reads the info file back: its ok() and message tell whether the copy passed, and
        // its fields hold the stored name and day-name flag.
        const auto info = RecoveryCopy::Check(f.slot());
        QVERIFY2(info.ok(), qPrintable(info.message));
        QCOMPARE(info->computationFileName, name);
        QVERIFY(info->dayNamesSet);
    }

    // Restores into a NextStart state and compares rows, notes, a day name, whole-day mode and the
    // norm with what the fixture wrote.
    void aRestoreGivesTheChangedComputationUnderItsOldName()
    {
        Fixture f;
        f.editedComputation();
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(),
                                    QStringLiteral("11.12.2026")));

        NextStart next(f);
        const auto outcome = RecoveryCopy::Restore(DocumentOf(next.state), f.slot());
        QVERIFY2(outcome.restored, qPrintable(outcome.messages.join(u'\n')));
        const Computation &c = *next.state.computation;
        QCOMPARE(c.row(0, 0, 1).name.toString(), QStringLiteral("Mjölk"));
        QCOMPARE(c.row(0, 0, 1).grams, 250.0f);
        QCOMPARE(c.row(4, 2, 1).name.toString(), QStringLiteral("Bröd"));
        QCOMPARE(c.row(4, 2, 1).grams, 60.0f);
        QCOMPARE(c.InfoText, QStringLiteral("Intervju 3 maj\nandra raden"));
        QCOMPARE(c.DayNames[1], QStringLiteral("Tisdag"));
        QVERIFY(next.state.settings.WholeDayMode);
        QCOMPARE(next.state.norm.NormCaption, QStringLiteral("Norm: Män 31-60 år"));
        QCOMPARE(next.state.norm.values[0], 80.0f);

        // The old file name and the changed flag come back, so the restored Computation counts as
        // unsaved under the name it had.
        QCOMPARE(next.state.files.ComputationFileName, f.state.files.ComputationFileName);
        QVERIFY(next.state.files.ComputationChanged);
        QVERIFY(next.state.files.DayNamesSet);
        // The copy is no Computation of the user's: it never enters the earlier list.
        QVERIFY(next.state.files.EarlierComputations.isEmpty());
        // A restore does not delete the copy.
        QVERIFY(RecoveryCopy::Exists(f.slot()));
    }

    // Both cuts must be caught by the checksum rather than by the reader. Cutting 1200 bytes
    // reaches back into the meal rows.
    void aCopyCutShortIsRefusedAndNothingOfItIsRead_data()
    {
        QTest::addColumn<int>("bytes");
        // In the last meal's end line "*20/8": the reader alone would take "*20/" for it.
        QTest::newRow("last line") << 3;
        QTest::newRow("meal blocks") << 1200;
    }
    // Each cut must make Check report checksumDiffers. Restore must then refuse with that as its
    // only message and leave the next start's Computation, norm, settings and file state exactly
    // as they were.
    void aCopyCutShortIsRefusedAndNothingOfItIsRead()
    {
        QFETCH(int, bytes);
        Fixture f;
        f.editedComputation();
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(),
                                    QStringLiteral("11.12.2026")));
        cutShort(f.path(QStringLiteral("aterstall.diet")), bytes);

        QCOMPARE(RecoveryCopy::Check(f.slot()).message, RecoveryCopy::checksumDiffers());
        NextStart next(f);
        // A copy of the untouched norm, compared after the refused restore to show that none of
        // the copy's norm was applied.
        const ActiveNorm normBefore = next.state.norm;
        const auto outcome = RecoveryCopy::Restore(DocumentOf(next.state), f.slot());
        QVERIFY(!outcome.restored);
        QCOMPARE(outcome.messages, QStringList{RecoveryCopy::checksumDiffers()});
        QVERIFY(next.state.computation->row(0, 0, 1).isEmpty());
        QVERIFY(next.state.computation->InfoText.isEmpty());
        // Day 1 keeps the default name a fresh state gives it.
        QCOMPARE(next.state.computation->DayNames[1], QStringLiteral("Dag 2"));
        QCOMPARE(next.state.norm.NormCaption, normBefore.NormCaption);
        QCOMPARE(next.state.norm.values, normBefore.values);
        QVERIFY(!next.state.settings.WholeDayMode);
        QVERIFY(!next.state.files.ComputationChanged);
        QVERIFY(next.state.files.ComputationFileName.isEmpty());
    }

    // The truncated body below comes with a matching checksum, so only the Computation reader can
    // refuse it.
    void aCopyWhoseBodyCannotBeReadLeavesEverythingAsItWas()
    {
        // A copy that passes the checksum but is no whole Computation (written by something else,
        // its info file made to match): the reader's fault is reported, no row or norm stays.
        Fixture f;
        f.editedComputation();
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(),
                                    QStringLiteral("11.12.2026")));
        QStringList lines = *TextFile::readLines(f.path(QStringLiteral("aterstall.diet")));
        // Keeps only the first 20 lines, which are too few for a whole Computation.
        lines = lines.mid(0, 20);
        QVERIFY(TextFile::writeLines(f.path(QStringLiteral("aterstall.diet")), lines));
        QFile diet(f.path(QStringLiteral("aterstall.diet")));
        QVERIFY(diet.open(QIODevice::ReadOnly));
        // Hashes the shortened file as hex SHA-256, the same form the info file stores.
        const QByteArray sum = QCryptographicHash::hash(diet.readAll(), QCryptographicHash::Sha256).toHex();
        QStringList info = *TextFile::readLines(f.path(QStringLiteral("aterstall.info")));
        // The info file's third line holds the checksum after kontroll=; replacing it makes the
        // info file match the cut .diet.
        info[2] = QStringLiteral("kontroll=") + QString::fromLatin1(sum);
        QVERIFY(TextFile::writeLines(f.path(QStringLiteral("aterstall.info")), info));

        NextStart next(f);
        const ActiveNorm normBefore = next.state.norm;
        const auto outcome = RecoveryCopy::Restore(DocumentOf(next.state), f.slot());
        QVERIFY(!outcome.restored);
        // Only the start of the message is fixed, namely the reader's open-failure text; what
        // follows is not checked.
        QVERIFY(outcome.messages.value(0).startsWith(ComputationFile::openFailed()));
        QVERIFY(next.state.computation->row(0, 0, 1).isEmpty());
        QVERIFY(next.state.computation->InfoText.isEmpty());
        QCOMPARE(next.state.norm.NormCaption, normBefore.NormCaption);
        QVERIFY(!next.state.settings.WholeDayMode);
        QVERIFY(!next.state.files.ComputationChanged);
    }

    // Without the info file there is no checksum to compare, so Check must fail and name the
    // missing file's full path.
    void aCopyWithoutItsInfoFileIsRefused()
    {
        Fixture f;
        f.editedComputation();
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(),
                                    QStringLiteral("11.12.2026")));
        QVERIFY(QFile::remove(f.path(QStringLiteral("aterstall.info"))));
        const auto info = RecoveryCopy::Check(f.slot());
        QVERIFY(!info.ok());
        QCOMPARE(info.message, RecoveryCopy::infoMissing(f.path(QStringLiteral("aterstall.info"))));
    }

    // A Write with empty notes must delete the .txt left by the earlier Write. Otherwise a restore
    // would bring back notes the user had cleared.
    void notesEmptiedSinceTheLastCopyAreNotRestored()
    {
        Fixture f;
        f.editedComputation();
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(), QStringLiteral("d")));
        f.state.computation->InfoText.clear();
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(), QStringLiteral("d")));
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("aterstall.txt"))));
        NextStart next(f);
        QVERIFY(RecoveryCopy::Restore(DocumentOf(next.state), f.slot()).restored);
        QVERIFY(next.state.computation->InfoText.isEmpty());
    }

    // SetAside renames each file of the copy to the slot name plus the timestamp of `when`, to the
    // second. It leaves no aterstall.* file behind and returns the new .diet path. A second
    // set-aside within the same second gets a -2 suffix instead of replacing the first.
    void aDamagedCopyIsSetAsideUnderADatedName()
    {
        Fixture f;
        f.editedComputation();
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(), QStringLiteral("d")));
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
        const auto aside = RecoveryCopy::SetAside(f.slot(), when);
        QVERIFY2(aside.ok(), qPrintable(aside.message));
        QCOMPARE(*aside, f.path(QStringLiteral("aterstall-20260102-030405.diet")));
        QVERIFY(!RecoveryCopy::Exists(f.slot()));
        for (const char *file : {"aterstall-20260102-030405.diet", "aterstall-20260102-030405.norm",
                                 "aterstall-20260102-030405.txt", "aterstall-20260102-030405.info"})
            QVERIFY2(QFileInfo::exists(f.path(QString::fromLatin1(file))), file);
        QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("aterstall.*")}), QStringList{});

        // A second one within the same second does not replace the first.
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(), QStringLiteral("d")));
        QCOMPARE(*RecoveryCopy::SetAside(f.slot(), when),
                 f.path(QStringLiteral("aterstall-20260102-030405-2.diet")));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("aterstall-20260102-030405.diet"))));
    }

    // Two fresh claims on one folder get different slot names. While a copy's claim is alive,
    // neither ClaimEnded nor Claim::ofEnded takes it. Once the claim is dropped, ClaimEnded offers
    // the copy once, and a second call finds nothing while the first caller still holds it.
    void aCopyIsOnlyOfferedOnceItsProgramHasEnded()
    {
        Fixture f;
        f.editedComputation();
        auto running = RecoveryCopy::Claim::fresh(f.dir.path());
        QVERIFY(running);
        auto other = RecoveryCopy::Claim::fresh(f.dir.path());
        QVERIFY(other);
        QVERIFY(running->slot().name != other->slot().name);
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), running->slot(), QStringLiteral("d")));
        // Its program runs: no one else takes it.
        QVERIFY(RecoveryCopy::ClaimEnded(f.dir.path()).empty());
        QVERIFY(!RecoveryCopy::Claim::ofEnded(running->slot()));
        QVERIFY(RecoveryCopy::Exists(running->slot()));

        // Ended without removing it: offered, and only once at a time.
        const RecoveryCopy::Slot slot = running->slot();
        // Dropping the claim stands for its program ending without calling Remove; the copy's
        // files stay, as Check shows below.
        running.reset();
        auto ended = RecoveryCopy::ClaimEnded(f.dir.path());
        // The other claim is still alive, so only the dropped one is offered.
        QCOMPARE(ended.size(), size_t(1));
        QCOMPARE(ended.front()->slot().name, slot.name);
        QVERIFY(RecoveryCopy::ClaimEnded(f.dir.path()).empty());
        QVERIFY(RecoveryCopy::Check(slot).ok());
        // The other running program's lock, with no copy, is neither taken nor removed.
        QVERIFY(QFileInfo::exists(RecoveryCopy::CompanionPath(other->slot(), QStringLiteral(".lock"))));
    }

    // A real writer process killed at random moments of its recovery write and of its save: the
    // copy offered afterwards is whole (the one written before or the one being written, with its
    // info file and day names), and so is the saved Computation.
    void aWriterKilledAtAnyMomentLeavesTheOldOrTheNewCopy()
    {
        // One folder is shared by all 30 runs, so each writer meets whatever the previous killed
        // writer left.
        QTemporaryDir dir;
        const QString folder = dir.path();
        int found[2] = {0, 0};
        int midway = 0; // kills that left a write or save to finish or drop
        for (int kill = 0; kill < 30; ++kill) {
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Starts this same executable in writer mode. The writer's stderr is forwarded, so its
            // failure text appears in the test log.
            writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWriterMode), folder});
            QVERIFY(writer.waitForStarted());
            // Allows the writer up to a minute to report ready.
            const QDeadlineTimer deadline(60 * 1000);
            // Polls in 200 ms steps until a line arrives, the writer exits or the minute runs out.
            // The comparison that follows fails on anything but ready.
            while (!writer.canReadLine() && writer.state() == QProcess::Running && !deadline.hasExpired())
                writer.waitForReadyRead(200);
            QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
            // A random pause of 0 to 119 ms moves the kill to a different point of the
            // write-and-save loop on each run.
            QTest::qSleep(int(QRandomGenerator::global()->bounded(120)));
            writer.kill();
            QVERIFY(writer.waitForFinished(10 * 1000));
            // Leftover .sparas or .ny files mean the kill fell inside a write or a save; they only
            // feed the count in the log line.
            if (!QDir(folder).entryList({QStringLiteral("*.sparas"), QStringLiteral("*.ny")}).isEmpty())
                ++midway;

            // Exactly one ended copy must be offered: the one this run's writer took over or made.
            auto ended = RecoveryCopy::ClaimEnded(folder);
            QCOMPARE(ended.size(), size_t(1));
            FakeFoodLookup foods;
            addFoods(foods);
            ProgramState restored;
            restored.foods = &foods;
            restored.app.places = Places::portable(folder);
            const auto outcome = RecoveryCopy::Restore(DocumentOf(restored), ended.front()->slot());
            QVERIFY2(outcome.restored, qPrintable(outcome.messages.join(u'\n')));
            // A non-null result means every sampled part of the copy comes from one version.
            const Version *copy = versionIn(restored);
            QVERIFY2(copy, qPrintable(restored.computation->InfoText));
            // The stored name must carry the same tag as the body, which shows the info file
            // belongs to the same version as the .diet.
            QCOMPARE(restored.files.ComputationFileName,
                     QDir(folder).filePath(QStringLiteral("kund-%1.diet").arg(QString::fromLatin1(copy->tag))));
            ++found[copy == &kVersions[0] ? 0 : 1];

            ProgramState opened;
            opened.foods = &foods;
            opened.app.places = Places::portable(folder);
            // The Computation is cleared before reading, so any row versionIn sees must come from
            // kund.diet.
            ClearComputation(*opened.computation, true);
            // The saved file must also read back whole, as either version.
            const auto read = ComputationFiles::Read(DocumentOf(opened), QDir(folder).filePath(QStringLiteral("kund.diet")));
            QVERIFY2(read.opened, qPrintable(read.messages.join(u'\n')));
            QVERIFY(versionIn(opened));
        }
        qInfo("copies found: %d of the first version, %d of the second; %d kills midway", found[0], found[1],
              midway);
        // Exactly one copy: each writer took over the one the killed writer left.
        QCOMPARE(RecoveryCopy::SlotsIn(folder).size(), 1);
    }

    // Remove must delete every file whose name starts with the slot's name. A second Remove with
    // nothing left must not fail.
    void removeTakesEveryFileOfTheCopy()
    {
        Fixture f;
        f.editedComputation();
        QVERIFY(RecoveryCopy::Write(DocumentOf(f.state), f.slot(), QStringLiteral("d")));
        RecoveryCopy::Remove(f.slot());
        QVERIFY(!RecoveryCopy::Exists(f.slot()));
        QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("aterstall*")}), QStringList{});
        RecoveryCopy::Remove(f.slot()); // nothing left is no failure
    }
};

// Serves two roles: with exactly the writer flag and a folder, it runs runWriter and returns its
// exit code; otherwise it runs the test class under QTest.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kWriterMode) == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    TestRecoveryCopy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_recoverycopy.moc"
