/*
 * Browses the Dabas register with a note label added under the browser's controls. Editing is
 * unlocked through EditLock's fixed-password variant, which is given the configured edit-lock
 * password and the window's wrong-password text.
 */
#include "registers/ui/TFormDabas.h"

#include "app/ProgramState.h"
#include "registers/ui/BrowserColumns.h"
#include "widgets/EditLock.h"

#include <QLabel>
#include <QLayout>

TFormDabas::TFormDabas(ProgramState &state, QWidget *parent)
    : RegisterBrowser(state, QStringLiteral("TFormDabas"), FoodRegister::Dabas,
                      BrowserColumns::nutrients() + BrowserColumns::trailing(true), parent)
{
    LabelDabas = new QLabel(this);
    LabelDabas->setObjectName(QStringLiteral("LabelDabas"));
    controls->addWidget(LabelDabas);
    finishTexts();
}

bool TFormDabas::Unlock()
{
    return EditLock::Unlock(this, state.texts, state.app.EditLockPassword, EditLock::Variant::FixedPassword,
                            text(QStringLiteral("WrongPassword")));
}
