/*
 * Lets the user rename the days. ShowDayNames fills a two-column grid, a fixed day label and the
 * current name on each row, and shows the window. Button1Click reads the name column back, stores
 * it through ApplyDayNames, marks the names as set and refills the column from what was stored.
 * dayNamesChanged then reports the change.
 */
#include "analyses/ui/TFormDagsnamn.h"

#include "analyses/DayColours.h"
#include "app/ProgramState.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/StringGrid.h"
#include "widgets/WindowTexts.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormDagsnamn::TFormDagsnamn(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormDagsnamn"));
    auto *layout = new QVBoxLayout(this);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    // Fixed at three text lines plus 12 pixels for the frame, so the memo never takes the grid's
    // room.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 3 + 12);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(Memo1);
    StringGrid1 = named(new StringGrid(2, ComputationSize::Days + 1, this), "StringGrid1");
    StringGrid1->setColumnWidth(0, 70);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    // Any edit trigger starts editing. The day-label column is made read-only in ShowDayNames,
    // only for cells that already have an item.
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    layout->addWidget(StringGrid1, 1);
    Button1 = named(new QPushButton(this), "Button1");
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TFormDagsnamn::Button1Click);
    KeepWindowTexts(this, state.texts, [this] {
        StringGrid1->SetCells(0, 0, state.texts.text(u"TFormDagsnamn.DayNumber"));
        StringGrid1->SetCells(1, 0, state.texts.text(u"TFormDagsnamn.NewName"));
        for (int r = 1; r <= ComputationSize::Days; ++r)
            StringGrid1->SetCells(0, r, state.texts.text(u"TFormDagsnamn.DayPrefix") + QString::number(r));
    });
    resize(380, 600);
}

void TFormDagsnamn::ShowDayNames()
{
    for (int r = 1; r <= ComputationSize::Days; ++r) {
        // The label is set again first, and only an existing item has its edit flag cleared.
        StringGrid1->SetCells(0, r, state.texts.text(u"TFormDagsnamn.DayPrefix") + QString::number(r));
        StringGrid1->SetCells(1, r, state.computation->DayNames[r - 1]);
        // The day numbers are headings, not names to edit.
        if (QTableWidgetItem *it = StringGrid1->item(StringGrid::tableRow(r), 0))
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    }
    show();
    raise();
    activateWindow();
}

void TFormDagsnamn::Button1Click()
{
    // A name still being typed counts too: leaving its cell commits it.
    StringGrid1->setCurrentItem(nullptr);
    QStringList names;
    // Grid rows 1 to Days give names 0 to Days − 1, in the order ApplyDayNames receives them.
    for (int r = 1; r <= ComputationSize::Days; ++r)
        names << StringGrid1->Cells(1, r);
    ApplyDayNames(*state.computation, names);
    // The flag is set whether or not any name actually changed.
    state.files.DayNamesSet = true;
    // The grid shows the names as stored, which can differ from what was typed.
    for (int r = 1; r <= ComputationSize::Days; ++r)
        StringGrid1->SetCells(1, r, state.computation->DayNames[r - 1]);
    emit dayNamesChanged();
    Dialogs::information(this, state.texts.text(u"TFormDagsnamn.Done"));
}
