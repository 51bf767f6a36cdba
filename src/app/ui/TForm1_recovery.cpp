// The recovery copy of the unsaved Computation: kept while there are unsaved changes, offered
// at the next start when the program ended without saving, removed when the work is saved or
// deliberately discarded.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "files/ComputationFiles.h"
#include "files/RecoveryCopy.h"
#include "widgets/Dialogs.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimer>

namespace {

// Long enough that typing is not slowed by writes, short enough that a crash costs little.
constexpr int DefaultRecoveryInterval = 30 * 1000;

} // namespace

void TForm1::buildRecoveryCopy()
{
    recoveryTimer = new QTimer(this);
    recoveryTimer->setObjectName(QStringLiteral("recoveryTimer"));
    recoveryTimer->setSingleShot(true);
    recoveryTimer->setInterval(DefaultRecoveryInterval);
    connect(recoveryTimer, &QTimer::timeout, this, &TForm1::writeRecoveryCopy);
}

void TForm1::setRecoveryInterval(int milliseconds)
{
    recoveryTimer->setInterval(milliseconds);
}

void TForm1::OfferRecoveryCopy()
{
    const QString dir = state.app.places.stateFolder();
    recoveryClaim = RecoveryCopy::Claim::fresh(dir);
    // The copies of programs that ended without saving; a copy of a program that still runs is
    // that program's and is not even looked at. One is restored at most (the window holds one
    // Computation); those after it stay, locked by no one, for the next start.
    auto ended = RecoveryCopy::ClaimEnded(dir);
    for (auto &copy : ended) {
        if (Dialogs::askYesNo(this, RecoveryCopy::restoreQuestion(state.texts)) != Dialogs::Answer::Yes) {
            RecoveryCopy::Remove(copy->slot());
            continue;
        }
        const auto outcome = RecoveryCopy::Restore(DocumentOf(state), copy->slot());
        if (outcome.restored) {
            // Shown as after "Hämta beräkning"; the copy becomes this program's own and stays
            // until the work is saved or discarded.
            refreshAfterFileCommand();
            ComputationFiles::RebuildMealTypeLists(*state.computation, state.recent);
            recoveryClaim = std::move(copy);
            break;
        }
        // Kept under another name for a look, never offered again, never opened half.
        const auto aside = RecoveryCopy::SetAside(copy->slot(), QDateTime::currentDateTime());
        QStringList text{aside ? RecoveryCopy::damaged(state.texts, *aside) : aside.message};
        text << outcome.messages;
        Dialogs::information(this, text.join(u'\n'));
    }
    recoveryArmed = true;
}

void TForm1::scheduleRecoveryCopy()
{
    // Not restarted by later changes: steady typing must not put the copy off for ever.
    if (recoveryArmed && state.files.ComputationChanged && !recoveryTimer->isActive())
        recoveryTimer->start();
}

void TForm1::writeRecoveryCopy()
{
    recoveryTimer->stop();
    if (!recoveryArmed || !state.files.ComputationChanged)
        return;
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const Status s = recoveryClaim ? RecoveryCopy::Write(DocumentOf(state), recoveryClaim->slot(), date)
                                   : Status::failure(RecoveryCopy::writeFailed());
    if (!s) {
        // Once until a copy succeeds again: a full disk must not bring a message every half minute.
        if (!recoveryFailureShown)
            Dialogs::information(this, s.message);
        recoveryFailureShown = true;
    } else {
        recoveryFailureShown = false;
    }
}

void TForm1::discardRecoveryCopy()
{
    recoveryTimer->stop();
    // Only this program's own copy: another program's is that program's work.
    if (recoveryArmed && recoveryClaim)
        RecoveryCopy::Remove(recoveryClaim->slot());
}
