/*
 * A window that shows and edits the Computation's notes. Typing writes the text straight into the
 * Computation and marks the files changed. notesEdited is emitted after a 1.5 second pause in
 * typing. TakeComputationNotes loads the Computation's text into the editor, with a flag that
 * stops this load from counting as an edit.
 */
#include "reports/ui/TFormInfo.h"

#include "app/ProgramState.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Long enough to let a sentence be typed, short enough that the recovery copy soon holds it.
constexpr int EditPauseMilliseconds = 1500;

} // namespace

TFormInfo::TFormInfo(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormInfo"));
    auto *column = new QVBoxLayout(this);
    Label1 = named(new QLabel(this), "Label1");
    Label1->setWordWrap(true);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(Label1);
    column->addWidget(Memo1, 1);
    resize(480, 360);

    editPause = new QTimer(this);
    editPause->setSingleShot(true);
    editPause->setInterval(EditPauseMilliseconds);
    // The timer is restarted on each change, so notesEdited comes once, 1500 ms after the last
    // keystroke.
    connect(editPause, &QTimer::timeout, this, &TFormInfo::notesEdited);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFormInfo::Memo1Change);

    KeepWindowTexts(this, state.texts);
    TakeComputationNotes();
}

void TFormInfo::ShowComputationInfo()
{
    TakeComputationNotes();
    show();
    raise();
    activateWindow();
}

void TFormInfo::TakeComputationNotes()
{
    // Skipped when the text is equal, because setPlainText would clear the editor's cursor
    // position and undo history.
    if (Memo1->toPlainText() == state.computation->InfoText)
        return;
    // taking makes Memo1Change ignore the textChanged that setPlainText sends, so a load neither
    // marks the files changed nor starts the timer.
    taking = true;
    Memo1->setPlainText(state.computation->InfoText);
    taking = false;
}

void TFormInfo::Memo1Change()
{
    if (taking)
        return;
    state.computation->InfoText = Memo1->toPlainText();
    state.files.ComputationChanged = true;
    editPause->start();
}
