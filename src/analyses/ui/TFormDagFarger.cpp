/*
 * Shows the days chart's legend: one grid row per day, with the text, bar colour and boldness
 * given by DayColours, and radio buttons that choose the whole day or one meal. A click on a day
 * row flips that day's DayIncluded flag. A click on a meal stores DaysChartMeal. Both then emit
 * recalculationRequested. RefreshDayColourList rebuilds the rows and checks the button for the
 * stored meal.
 */
#include "analyses/ui/TFormDagFarger.h"

#include "analyses/DayColours.h"
#include "app/ProgramState.h"
#include "calc/ui/RowColours.h"
#include "widgets/MenuHelpers.h"
#include "widgets/StringGrid.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The colour of the bars of legend colour index 1 to 9, so that a day's name matches its bars.
QColor rowColour(int index)
{
    // Legend indices start at 1 while BarColour counts from 0, so index 1 takes BarColour(0).
    return BarColour(index - 1);
}

} // namespace

TFormDagFarger::TFormDagFarger(ProgramState &programState, QWidget *parent)
    : QWidget(parent)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormDagFarger"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // One column, with a heading row above the days, so day d sits at grid row d + 1. The grid
    // takes no edits, selection or focus, so a click only toggles a day.
    StringGrid1 = named(new StringGrid(1, ComputationSize::Days + 1, this), "StringGrid1");
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 2);
    StringGrid1->setMinimumWidth(110);
    setMaximumWidth(190); // a legend: the chart keeps the room
    layout->addWidget(StringGrid1, 1);

    RadioGroup1Box = named(new QGroupBox(this), "RadioGroup1");
    auto *meals = new QGridLayout(RadioGroup1Box);
    meals->setContentsMargins(4, 4, 4, 4);
    meals->setVerticalSpacing(0);
    RadioGroup1 = new QButtonGroup(this);
    // Button id i is the meal index, with 0 for the whole day. Meal i goes to row 1 + (i − 1) / 2
    // and column (i − 1) % 2, so meal 1 is at (1, 0), meal 2 at (1, 1) and meal 5 at (3, 0).
    for (int i = 0; i <= ComputationSize::Meals; ++i) {
        auto *b = new QRadioButton(RadioGroup1Box);
        b->setObjectName(QStringLiteral("RadioGroup1%1").arg(i));
        RadioGroup1->addButton(b, i);
        // "Hela dagen" across the top, the nine meals in two columns below it.
        if (i == 0)
            meals->addWidget(b, 0, 0, 1, 2);
        else
            meals->addWidget(b, 1 + (i - 1) / 2, (i - 1) % 2);
    }
    RadioGroup1->button(0)->setChecked(true);
    layout->addWidget(RadioGroup1Box);

    connect(StringGrid1, &QTableWidget::cellClicked, this,
            [this](int tableRow, int) { StringGrid1Click(StringGrid::gridRow(tableRow)); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int id) {
        // idClicked comes only from a user click, not from setChecked, so the sync in
        // RefreshDayColourList never lands here.
        state.analyses.DaysChartMeal = id;
        emit recalculationRequested();
    });
    KeepWindowTexts(this, state.texts, [this] {
        StringGrid1->SetCells(0, 0, state.texts.text(u"TFormDagFarger.Heading"));
        StringGrid1->setToolTip(state.texts.text(u"TFormDagFarger.Hint"));
    });
    RefreshDayColourList();
}

void TFormDagFarger::RefreshDayColourList()
{
    const auto texts = DayColours::Texts(*state.computation, *state.results);
    for (int d = 0; d < ComputationSize::Days; ++d) {
        // texts is indexed from 0 by day; the grid counts from 1 below its heading.
        const int row = d + 1;
        StringGrid1->SetCells(0, row, texts[d]);
        if (QTableWidgetItem *item = StringGrid1->item(StringGrid::tableRow(row), 0)) {
            item->setForeground(rowColour(DayColours::ColourIndex(row)));
            QFont f = item->font();
            // Boldness is judged from the day's text itself.
            f.setBold(DayColours::Bold(texts[d]));
            item->setFont(f);
        }
    }
    // The check follows the stored meal with the group's signals blocked. A stored value outside 0
    // to Meals picks the nearest end, so −1 checks the whole day.
    const QSignalBlocker block(RadioGroup1);
    RadioGroup1->button(std::clamp(state.analyses.DaysChartMeal, 0, ComputationSize::Meals))
        ->setChecked(true);
}

void TFormDagFarger::StringGrid1Click(int row)
{
    // Only a day the legend shows can be counted in or out; a blank row is no day to the user.
    if (row < 1 || row > ComputationSize::Days || StringGrid1->Cells(0, row).isEmpty())
        return;
    // Row 3 flips DayIncluded[2]. The legend is refilled at once from the new flag, before the
    // recalculation is asked for.
    bool &included = state.computation->DayIncluded[row - 1];
    included = !included;
    RefreshDayColourList();
    emit recalculationRequested();
}
