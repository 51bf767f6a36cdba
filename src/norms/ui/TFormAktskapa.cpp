/*
 * Shows the activity table (name, factor, group) and lets the user change it once the fixed
 * password is given. The grid is read-only at first. UnlockActivityTable turns on editing and
 * swaps the unlock button for save and revert. Saving collects every grid row into the user's own
 * table. Reverting removes that table, blanks the grid and reads the delivered one.
 * TFormVeckoAktiviteter is an empty window that only takes its texts.
 */
#include "norms/ui/TFormAktskapa.h"

#include "app/ProgramState.h"
#include "norms/ActivityTable.h"
#include "widgets/Dialogs.h"
#include "widgets/EditLock.h"
#include "widgets/StringGrid.h"
#include "widgets/WindowTexts.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAktskapa::TFormAktskapa(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormAktskapa"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    ButtonLas = new QPushButton(this);
    ButtonLas->setObjectName(QStringLiteral("ButtonLas"));
    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setStyleSheet(QStringLiteral("color: red;"));
    LabelInfo->setVisible(false);
    ButtonSpara = new QPushButton(this);
    ButtonSpara->setObjectName(QStringLiteral("ButtonSpara"));
    ButtonSpara->setVisible(false);
    top->addWidget(ButtonLas);
    top->addWidget(LabelInfo, 1);
    top->addWidget(ButtonSpara);
    ButtonAterstall = new QPushButton(this);
    ButtonAterstall->setObjectName(QStringLiteral("ButtonAterstall"));
    ButtonAterstall->setVisible(false);
    top->addWidget(ButtonAterstall);
    layout->addLayout(top);
    // One heading row, then a row for each of ActivityTable::MaxActivities.
    StringGridTabell = new StringGrid(3, ActivityTable::MaxActivities + 1, this);
    StringGridTabell->setObjectName(QStringLiteral("StringGridTabell"));
    StringGridTabell->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridTabell->setColumnWidth(0, 380);
    StringGridTabell->setColumnWidth(1, 60);
    StringGridTabell->setColumnWidth(2, 120);
    layout->addWidget(StringGridTabell, 1);
    resize(640, 560);

    connect(ButtonLas, &QPushButton::clicked, this, &TFormAktskapa::UnlockActivityTable);
    connect(ButtonSpara, &QPushButton::clicked, this, &TFormAktskapa::SaveActivityTable);
    connect(ButtonAterstall, &QPushButton::clicked, this, &TFormAktskapa::RevertActivityTable);
    KeepWindowTexts(this, state.texts, [this] {
        StringGridTabell->SetCells(0, 0, state.texts.text(u"TFormAktskapa.Aktivitet"));
        StringGridTabell->SetCells(1, 0, state.texts.text(u"TFormAktskapa.Bmr"));
        StringGridTabell->SetCells(2, 0, state.texts.text(u"TFormAktskapa.Grupp"));
    });
    // Reads the table once at construction; the grid shows these values until saving or reverting.
    readTable();
}

void TFormAktskapa::readTable()
{
    auto table = ActivityTable::read(ActivityTable::pathIn(state.app.places));
    // On a failed read the user sees the message and the grid keeps what it showed.
    if (!table) {
        Dialogs::information(this, table.message);
        return;
    }
    // Only as many rows as the table has are written; rows below keep their old text, which is why
    // reverting blanks the grid first.
    for (int i = 0; i < table->size(); ++i) {
        StringGridTabell->SetCells(0, i + 1, table->at(i).name);
        StringGridTabell->SetCells(1, i + 1, table->at(i).factor);
        StringGridTabell->SetCells(2, i + 1, table->at(i).group);
    }
}

void TFormAktskapa::UnlockActivityTable()
{
    // The activity table is guarded by the fixed password, whatever losenord.txt says.
    if (!EditLock::Unlock(this, state.texts, state.app.EditLockPassword, EditLock::Variant::FixedPassword))
        return;
    // Never reset in this class, so the window stays editable for its lifetime once unlocked.
    unlocked = true;
    // Editing starts on double-click, on the edit key or on typing any key.
    StringGridTabell->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed);
    LabelInfo->setVisible(true);
    ButtonSpara->setVisible(true);
    ButtonAterstall->setVisible(true);
    ButtonLas->setVisible(false);
}

void TFormAktskapa::SaveActivityTable()
{
    QList<Activity> activities;
    // Every row up to MaxActivities is collected, empty ones included. Name and factor are
    // trimmed, but the group is taken as it stands.
    for (int row = 1; row <= ActivityTable::MaxActivities; ++row)
        activities.append({StringGridTabell->Cells(2, row), StringGridTabell->Cells(0, row).trimmed(),
                           StringGridTabell->Cells(1, row).trimmed()});
    if (Status s = ActivityTable::saveForUser(state.app.places, activities); !s) {
        Dialogs::information(this, s.message);
        return;
    }
    Dialogs::information(this, state.texts.text(u"TFormAktskapa.Saved"));
}

void TFormAktskapa::RevertActivityTable()
{
    // Nothing in the grid changes when the user's table cannot be removed.
    if (Status s = ActivityTable::revertForUser(state.app.places); !s) {
        Dialogs::information(this, s.message);
        return;
    }
    // Blanks all rows first so rows from a longer user table do not stay under a shorter delivered
    // one.
    for (int row = 1; row <= ActivityTable::MaxActivities; ++row)
        for (int column = 0; column < 3; ++column)
            StringGridTabell->SetCells(column, row, QString());
    readTable();
}

TFormVeckoAktiviteter::TFormVeckoAktiviteter(ProgramState &state, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TFormVeckoAktiviteter"));
    resize(600, 400);
    // Only the window's texts are applied; it has no widgets.
    KeepWindowTexts(this, state.texts);
}
