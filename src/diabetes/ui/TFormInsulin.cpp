#include "diabetes/ui/TFormInsulin.h"

#include "app/ProgramState.h"
#include "diabetes/ui/DoseNotice.h"
#include "widgets/WindowTexts.h"

#include <QLabel>
#include <QVBoxLayout>

TFormInsulin::TFormInsulin(ProgramState &programState, QWidget *parent)
    : DiabetesEntryWindow(programState, &DiabetesEntries::insulin, QStringLiteral("TFormInsulin"), parent)
{
    LabelForslag = DoseNotice(this);
    column->addWidget(LabelForslag);
    KeepWindowTexts(this, state.texts, [this] {
        setHeadings(state.texts.text(u"TFormInsulin.HeadingClock"),
                    state.texts.text(u"TFormInsulin.HeadingValue"));
    });
}
