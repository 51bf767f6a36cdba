/*
 * Browses the national table and adds buttons to copy a food into the own foods and to search by
 * name; the amino button stays hidden. Unlocking needs only a Yes answer. CopyToOwnFoods copies
 * the current row with the free function ::CopyToOwnFoods and emits copiedToOwnFoods with the
 * copy's code. Alfasokning switches to name order through ButtonAlfaClick, then moves to the row
 * nearestNameRow gives for the typed text.
 */
#include "registers/ui/TFormTab.h"

#include "app/ProgramState.h"
#include "registers/OwnFoodCopy.h"
#include "registers/RegisterTableModel.h"
#include "registers/ui/BrowserColumns.h"
#include "widgets/Dialogs.h"

#include <QLayout>
#include <QPushButton>

namespace {

QList<int> nationalColumns()
{
    return QList<int>{14, 7} + BrowserColumns::nutrients() + BrowserColumns::trailing(true);
}

} // namespace

TFormTab::TFormTab(ProgramState &state, QWidget *parent)
    : RegisterBrowser(state, QStringLiteral("TFormTab"), FoodRegister::Brasol100, nationalColumns(), parent)
{
    auto *row = new QHBoxLayout;
    ButtonKopiera = new QPushButton(this);
    ButtonKopiera->setObjectName(QStringLiteral("ButtonKopiera"));
    ButtonAlfasok = new QPushButton(this);
    ButtonAlfasok->setObjectName(QStringLiteral("ButtonAlfasok"));
    ButtonAmino = new QPushButton(this);
    ButtonAmino->setObjectName(QStringLiteral("ButtonAmino"));
    ButtonAmino->setVisible(false);
    row->addWidget(ButtonKopiera);
    row->addWidget(ButtonAlfasok);
    row->addWidget(ButtonAmino);
    row->addStretch();
    controls->addLayout(row);
    connect(ButtonKopiera, &QPushButton::clicked, this, &TFormTab::CopyToOwnFoods);
    connect(ButtonAlfasok, &QPushButton::clicked, this, &TFormTab::Alfasokning);
    finishTexts();
}

bool TFormTab::Unlock()
{
    return Dialogs::askYesNoCancel(this, text(QStringLiteral("UnlockQuestion"))) == Dialogs::Answer::Yes;
}

void TFormTab::setColumnTitles()
{
    RegisterBrowser::setColumnTitles();
    // Column 14 is titled as waste and column 17 as water, over the base titles.
    setColumnTitle(14, text(QStringLiteral("TitleAvfall")));
    setColumnTitle(17, text(QStringLiteral("TitleVatten")));
}

void TFormTab::CopyToOwnFoods()
{
    const QModelIndex current = DBGrid1->currentIndex();
    // Returns without a message when there is no model, no current row or no registers, or when
    // the pending row cannot be committed.
    if (!model() || !current.isValid() || !commitPendingRow() || !registers())
        return;
    const int row = DBGrid1->currentIndex().row();
    const QString code = model()->codeAt(row);
    // The name is taken from column 1 in EditRole, as stored rather than as displayed.
    const QString name = model()->index(row, 1).data(Qt::EditRole).toString();
    if (Dialogs::askYesNo(this, text(QStringLiteral("CopyQuestion")).arg(name)) != Dialogs::Answer::Yes)
        return;
    // The :: prefix calls the free function, not this member of the same name.
    const auto copied = ::CopyToOwnFoods(*registers(), code);
    if (!copied) {
        Dialogs::information(this, copied.message);
        return;
    }
    Dialogs::information(this, text(QStringLiteral("CopyDone")).arg(copied->name));
    // The emitted code is the copy's code in the own foods, taken from the result rather than from
    // the national row.
    emit copiedToOwnFoods(copied->code);
}

void TFormTab::Alfasokning()
{
    if (!model() || !commitPendingRow())
        return;
    // Name order is set before the prompt, so it remains even when the user cancels.
    ButtonAlfaClick();
    QString typed;
    if (!Dialogs::inputText(this, text(QStringLiteral("AlfaTitle")), text(QStringLiteral("AlfaPrompt")),
                            typed))
        return;
    const int row = model()->nearestNameRow(typed);
    // A negative row means no match, and the cursor stays where it is.
    if (row >= 0)
        goToRow(row);
}
