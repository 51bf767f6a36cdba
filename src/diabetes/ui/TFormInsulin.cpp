#include "diabetes/ui/TFormInsulin.h"

#include "app/ProgramState.h"
#include "widgets/WindowTexts.h"

TFormInsulin::TFormInsulin(ProgramState &programState, QWidget *parent)
    : DiabetesEntryWindow(programState, &DiabetesEntries::insulin, QStringLiteral("TFormInsulin"), parent)
{
    // The doses given, as the user types them: no suggestion, so no notice about suggestions.
    KeepWindowTexts(this, state.texts, [this] {
        setHeadings(state.texts.text(u"TFormInsulin.HeadingClock"),
                    state.texts.text(u"TFormInsulin.HeadingValue"));
    });
}
