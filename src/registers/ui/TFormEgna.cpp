/*
 * Browses the own foods and adds an "End" button and a "Klar" button, which stays hidden until the
 * browser is unlocked. Unlocking goes through EditLock with the program-password variant, and
 * column 17 is titled as water. "Klar" commits any pending row, then rebuilds the search state's
 * own-food list with ReloadOwnFoodList.
 */
#include "registers/ui/TFormEgna.h"

#include "app/ProgramState.h"
#include "registers/OwnFoodCopy.h"
#include "registers/RegisterTableModel.h"
#include "registers/ui/BrowserColumns.h"
#include "widgets/Dialogs.h"
#include "widgets/EditLock.h"

#include <QLayout>
#include <QPushButton>

TFormEgna::TFormEgna(ProgramState &state, QWidget *parent)
    : RegisterBrowser(state, QStringLiteral("TFormEgna"), FoodRegister::Egna,
                      QList<int>{7} + BrowserColumns::nutrients() + BrowserColumns::trailing(true), parent)
{
    auto *row = new QHBoxLayout;
    ButtonEnd = new QPushButton(this);
    ButtonEnd->setObjectName(QStringLiteral("ButtonEnd"));
    ButtonKlar = new QPushButton(this);
    ButtonKlar->setObjectName(QStringLiteral("ButtonKlar"));
    // afterUnlock makes the button visible once editing is unlocked.
    ButtonKlar->setVisible(false);
    row->addWidget(ButtonEnd);
    row->addWidget(ButtonKlar);
    row->addStretch();
    controls->addLayout(row);
    connect(ButtonEnd, &QPushButton::clicked, this, &TFormEgna::ButtonEndClick);
    connect(ButtonKlar, &QPushButton::clicked, this, &TFormEgna::ButtonKlarClick);
    finishTexts();
}

bool TFormEgna::Unlock()
{
    return EditLock::Unlock(this, state.texts, state.app.EditLockPassword, EditLock::Variant::ProgramPassword,
                            text(QStringLiteral("WrongPassword")));
}

void TFormEgna::afterUnlock()
{
    ButtonKlar->setVisible(true);
}

void TFormEgna::setColumnTitles()
{
    RegisterBrowser::setColumnTitles();
    setColumnTitle(17, text(QStringLiteral("TitleVatten")));
}

void TFormEgna::ButtonEndClick()
{
    // The pending row is committed first; if that fails, the cursor does not move.
    if (!model() || !commitPendingRow())
        return;
    // fetchAll makes rowCount count every row rather than only those fetched so far. With no rows,
    // goToRow receives -1.
    model()->fetchAll();
    goToRow(model()->rowCount() - 1);
}

void TFormEgna::ButtonKlarClick()
{
    // Committing first lets the rebuilt list include the row just edited.
    if (!commitPendingRow() || !registers())
        return;
    if (Status s = ReloadOwnFoodList(*registers(), state.search.lists); !s) {
        Dialogs::information(this, s.message);
        return;
    }
    Dialogs::information(this, text(QStringLiteral("ListReady")));
}
