/*
 * Builds the about window: two read-only, word-wrapping text areas side by side, data on the left
 * and program on the right. fill builds both texts from the text table and the current register
 * sizes. It runs on every text change and each time the window is shown.
 */
#include "app/ui/TFormOm.h"

#include "app/AboutText.h"
#include "app/ProgramState.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>

TFormOm::TFormOm(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormOm"));
    auto *columns = new QHBoxLayout(this);
    MemoData = named(new QPlainTextEdit(this), "MemoData");
    MemoProgram = named(new QPlainTextEdit(this), "MemoProgram");
    for (QPlainTextEdit *memo : {MemoData, MemoProgram}) {
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    columns->addWidget(MemoData, 3);
    // The stretch is 3 to 2, so at 900 pixels wide the data column takes about 540 and the program
    // column about 360, less margins.
    columns->addWidget(MemoProgram, 2);
    resize(900, 520);
    KeepWindowTexts(this, state.texts, [this] { fill(); });
}

void TFormOm::ShowAbout()
{
    fill();
    show();
    raise();
    activateWindow();
}

void TFormOm::fill()
{
    // Register sizes are read again on each fill, not cached.
    MemoData->setPlainText(AboutDataText(state.texts, ReadRegisterSizes(state.registers.get())));
    MemoProgram->setPlainText(AboutProgramText(state.texts));
}
