/*
 * Stay-on-top window that charts grams per food group, either for the current day or as an average
 * per day. ComputeFoodGroupTotals refreshes groupTotals through groupsSeen from the computation
 * and the foods, then draws. DrawFoodGroupChart only reads the stored totals, so switching the
 * view or the texts redraws without recomputing. The check box writes the shared search setting
 * and emits a signal for the main window.
 */
#include "analyses/ui/TFormLivsmedelsgrupper.h"

#include "analyses/AnalysisNumbers.h"
#include "analyses/ui/BarChart.h"
#include "app/ProgramState.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Kept over the main window while the user goes on entering foods.
TFormLivsmedelsgrupper::TFormLivsmedelsgrupper(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormLivsmedelsgrupper"));
    // The totals start filled with zero-initialised groups, so a draw that comes before the first
    // computation still has values to read.
    groupTotals->fill(FoodGroupGrams{});
    auto *layout = new QVBoxLayout(this);

    ChartLivsgrupper = named(new BarChart(Qt::Horizontal, this), "ChartLivsgrupper");
    ChartLivsgrupper->setColour(QColor(0x40, 0x60, 0xC0));
    layout->addWidget(ChartLivsgrupper, 1);

    auto *choice = named(new QGroupBox(this), "rgrupp1");
    auto *choiceLayout = new QHBoxLayout(choice);
    rgrupp1 = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto *b = new QRadioButton(choice);
        b->setObjectName(QStringLiteral("rgrupp1%1").arg(i));
        rgrupp1->addButton(b, i);
        choiceLayout->addWidget(b);
    }
    choiceLayout->addStretch();
    rgrupp1->button(0)->setChecked(true);
    layout->addWidget(choice);

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 6 + 12);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(Memo1);
    CheckBoxEndastRavaror = named(new QCheckBox(this), "CheckBoxEndastRavaror");
    layout->addWidget(CheckBoxEndastRavaror);

    // Switching between the current day and the average only redraws from the stored totals.
    connect(rgrupp1, &QButtonGroup::idClicked, this, [this] { DrawFoodGroupChart(); });
    // clicked, unlike toggled, fires only on user action, so only the user writes the shared
    // search flag.
    connect(CheckBoxEndastRavaror, &QCheckBox::clicked, this, [this](bool checked) {
        state.search.OnlyFoodGroups = checked;
        emit onlyFoodGroupsChanged(checked);
    });
    KeepWindowTexts(this, state.texts, [this] {
        ChartLivsgrupper->setTitle(state.texts.text(u"TFormLivsmedelsgrupper.Title"));
        DrawFoodGroupChart();
    });
    resize(760, 620);
}

void TFormLivsmedelsgrupper::ComputeFoodGroupTotals()
{
    // Every day from its rows, so that the average per day is always that of the rows as they are.
    groupsSeen->compute(*state.computation, state.foods, *groupTotals);
    DrawFoodGroupChart();
}

void TFormLivsmedelsgrupper::DrawFoodGroupChart()
{
    // Button id 1 is passed as true, the current day comes from the computation, and both readings
    // are drawn from the stored totals.
    const FoodGroupGrams grams = FoodGroupValues(*groupTotals, *state.computation, *state.results,
                                                 rgrupp1->checkedId() == 1, state.computation->CurrentDay);
    QStringList labels;
    QList<qreal> values;
    // Group numbers run from FoodGroup::First to Count inclusive; group g reads grams at g - 1 and
    // its text key "program.FoodGroup<g>".
    for (int g = FoodGroup::First; g <= FoodGroup::Count; ++g) {
        labels << state.texts.text(QStringLiteral("program.FoodGroup%1").arg(g)) + u' ' +
                      ShownNumber(grams[g - 1], 0) + QStringLiteral(" g");
        values << qreal(grams[g - 1]);
    }
    ChartLivsgrupper->setBars(labels, values);
}
