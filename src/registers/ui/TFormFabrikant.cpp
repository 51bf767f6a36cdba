/*
 * Browses the manufacturers' register, with column 8 placed before the nutrient columns. Editing
 * unlocks only on a Yes answer; No and Cancel both keep it locked.
 */
#include "registers/ui/TFormFabrikant.h"

#include "registers/ui/BrowserColumns.h"
#include "widgets/Dialogs.h"

TFormFabrikant::TFormFabrikant(ProgramState &state, QWidget *parent)
    : RegisterBrowser(state, QStringLiteral("TFormFabrikant"), FoodRegister::Fabrikant,
                      QList<int>{8} + BrowserColumns::nutrients() + BrowserColumns::trailing(false), parent)
{
    finishTexts();
}

bool TFormFabrikant::Unlock()
{
    return Dialogs::askYesNoCancel(this, text(QStringLiteral("UnlockQuestion"))) == Dialogs::Answer::Yes;
}
