/*
 * Builds the glucose window on DiabetesEntryWindow over DiabetesEntries::glucose and keeps its two
 * column headings in the current language.
 */
#include "diabetes/ui/TFormGlukos.h"

#include "app/ProgramState.h"
#include "widgets/WindowTexts.h"

TFormGlukos::TFormGlukos(ProgramState &programState, QWidget *parent)
    : DiabetesEntryWindow(programState, &DiabetesEntries::glucose, QStringLiteral("TFormGlukos"), parent)
{
    KeepWindowTexts(this, state.texts, [this] {
        setHeadings(state.texts.text(u"TFormGlukos.HeadingClock"),
                    state.texts.text(u"TFormGlukos.HeadingValue"));
    });
}
