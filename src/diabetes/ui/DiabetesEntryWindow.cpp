/*
 * Builds the window that the glucose and insulin windows share. The member pointer `days` picks
 * the glucose or the insulin days inside the program state's diabetes entries. ShowDay fills the
 * grid from the chosen day. cellTyped writes each typed text back into that same day, after
 * cleaning it as the file will keep it. entriesEdited is emitted only when a stored text actually
 * changed.
 */
#include "diabetes/ui/DiabetesEntryWindow.h"

#include "app/ProgramState.h"
#include "diabetes/ui/DiabetesGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

DiabetesEntryWindow::DiabetesEntryWindow(ProgramState &programState,
                                         DaysOfEntries DiabetesEntries::*entryDays, const QString &objectName,
                                         QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , state(programState)
    , days(entryDays)
{
    setObjectName(objectName);
    column = new QVBoxLayout(this);
    // Two columns, clock and value. Row 0 is the heading and rows 1 to 29 follow.
    StringGrid1 = new DiabetesGrid(2, GridRows, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnWidth(0, 90);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < 2; ++c)
        StringGrid1->limitColumn(c, DiabetesEntries::TextLength);
    // Rows 21 to 29, which the entries cannot keep.
    StringGrid1->greyRows(DiabetesEntries::Rows + 1, GridRows - 1);
    column->addWidget(StringGrid1, 1);

    LabelRadgrans = new QLabel(this);
    LabelRadgrans->setObjectName(QStringLiteral("LabelRadgrans"));
    LabelRadgrans->setWordWrap(true);
    column->addWidget(LabelRadgrans);

    connect(StringGrid1, &DiabetesGrid::cellTyped, this, &DiabetesEntryWindow::cellTyped);
    resize(260, 620);
}

void DiabetesEntryWindow::setHeadings(const QString &clock, const QString &value)
{
    StringGrid1->SetCells(0, 0, clock);
    StringGrid1->SetCells(1, 0, value);
}

DiabetesEntryWindow::DaysOfEntries &DiabetesEntryWindow::daysOfEntries()
{
    // The member pointer is applied on each call, so the window always reaches the state's current
    // entries.
    return state.diabetes.*days;
}

void DiabetesEntryWindow::ShowDay(int day)
{
    if (day < 0 || day >= DiabetesEntries::Days)
        return;
    // A day outside 0 to 20 is ignored above, and the day shown before stays current.
    shownDay = day;
    const DiabetesEntries::DayPairs &pairs = daysOfEntries()[day];
    for (int r = 1; r <= DiabetesEntries::Rows; ++r) {
        StringGrid1->fillCell(0, r, pairs[r].clock);
        StringGrid1->fillCell(1, r, pairs[r].value);
    }
}

void DiabetesEntryWindow::cellTyped(int column, int row, const QString &text)
{
    // The heading and the grey rows are never stored.
    if (row < 1 || row > DiabetesEntries::Rows)
        return;
    DiabetesEntries::Pair &pair = daysOfEntries()[shownDay][row];
    const QString kept = DiabetesFieldText(text, DiabetesEntries::TextLength);
    QString &target = column == 0 ? pair.clock : pair.value;
    // The cell is rewritten with the kept text, so a typed "/" or an overlong text shows as it is
    // stored.
    StringGrid1->fillCell(column, row, kept);
    // Nothing is emitted when the stored text is unchanged.
    if (target == kept)
        return;
    target = kept;
    emit entriesEdited();
}
