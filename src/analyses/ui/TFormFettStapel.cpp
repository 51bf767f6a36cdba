/*
 * Shows the fat composition of whatever unit the main window currently displays, in one of three
 * views chosen by radio buttons. The views are energy-percentage bars, a pie of fat types, or
 * omega-3 and omega-6 bars beside a ratio bar. RefreshFatWindow is the single entry point: it
 * makes only the checked view's widget visible and fills it. The data comes from the
 * FatComposition functions, fed by the unit that shownUnit picks from the shared results, display
 * mode, day and meal. Text changes and view clicks both end in that refresh.
 */
#include "analyses/ui/TFormFettStapel.h"

#include "analyses/FatComposition.h"
#include "analyses/ui/BarChart.h"
#include "app/ProgramState.h"
#include "widgets/MenuHelpers.h"
#include "widgets/PieChart.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QChart>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The six labels are brace-initialised in FatLabels' member order; all three views take the same
// set.
FatLabels labelsOf(const TextTable &t)
{
    return {t.text(u"program.FatSaturated"),       t.text(u"program.FatMonounsaturated"),
            t.text(u"program.FatPolyunsaturated"), t.text(u"program.FatOther"),
            t.text(u"program.FatOmega3"),          t.text(u"program.FatOmega6")};
}

// Splits the points into the parallel label and value lists that BarChart::setBars takes.
template <typename Points> void fill(BarChart *chart, const Points &points, const QString &format)
{
    QStringList labels;
    QList<qreal> values;
    for (const FatPoint &p : points) {
        labels << p.label;
        values << qreal(p.value);
    }
    chart->setBars(labels, values, format);
}

} // namespace

TFormFettStapel::TFormFettStapel(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormFettStapel"));
    auto *layout = new QVBoxLayout(this);

    auto *choice = named(new QGroupBox(this), "RadioGroupFett");
    auto *choiceLayout = new QHBoxLayout(choice);
    RadioGroupFett = new QButtonGroup(this);
    // Button ids 0 to 2 are the view numbers that RefreshFatWindow switches on; button 0 starts
    // checked, so the bars are the first view shown.
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(choice);
        b->setObjectName(QStringLiteral("RadioGroupFett%1").arg(i));
        RadioGroupFett->addButton(b, i);
        choiceLayout->addWidget(b);
    }
    choiceLayout->addStretch();
    RadioGroupFett->button(0)->setChecked(true);
    layout->addWidget(choice);

    ChartFettStapel = named(new BarChart(Qt::Horizontal, this), "ChartFettStapel");
    layout->addWidget(ChartFettStapel, 1);

    ChartFettCirkel = named(new QChartView(this), "ChartFettCirkel");
    FatPieSeries = new QPieSeries;
    ChartFettCirkel->setChart(NewPieChart(FatPieSeries));
    ChartFettCirkel->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(ChartFettCirkel, 1);

    // The two omega charts side by side, shown and hidden together with their row.
    omegaRow = new QWidget(this);
    auto *omega = new QHBoxLayout(omegaRow);
    omega->setContentsMargins(0, 0, 0, 0);
    ChartOmega = named(new BarChart(Qt::Horizontal, omegaRow), "ChartOmega");
    ChartKvot = named(new BarChart(Qt::Vertical, omegaRow), "ChartKvot");
    // The ratio chart keeps a fixed 0 to 20 range, so the height of its single bar compares across
    // refreshes instead of always filling the chart.
    ChartKvot->setColour(QColor(0x00, 0xFF, 0x00));
    ChartKvot->setValueRange(0, 20);
    omega->addWidget(ChartOmega, 3);
    omega->addWidget(ChartKvot, 1);
    layout->addWidget(omegaRow, 1);

    Label1 = named(new QLabel(this), "Label1");
    Label1->setWordWrap(true);
    layout->addWidget(Label1);

    // idClicked fires only on user clicks, so checking button 0 in the constructor does not
    // refresh by itself; the text callback below does that.
    connect(RadioGroupFett, &QButtonGroup::idClicked, this, [this] { RefreshFatWindow(); });
    KeepWindowTexts(this, state.texts, [this] {
        ChartFettStapel->setTitle(state.texts.text(u"TFormFettStapel.TitleBars"));
        ChartFettCirkel->chart()->setTitle(state.texts.text(u"TFormFettStapel.TitlePie"));
        ChartOmega->setTitle(state.texts.text(u"TFormFettStapel.TitleOmega"));
        ChartKvot->setTitle(state.texts.text(u"TFormFettStapel.TitleRatio"));
        RefreshFatWindow();
    });
    resize(640, 420);
}

void TFormFettStapel::RefreshFatWindow()
{
    // Only the widget of the chosen view is visible; any id other than 1 or 2 falls to the bars.
    const int view = RadioGroupFett->checkedId();
    ChartFettStapel->setVisible(view == 0);
    ChartFettCirkel->setVisible(view == 1);
    omegaRow->setVisible(view == 2);
    switch (view) {
    case 1:
        FatPie();
        break;
    case 2:
        OmegaCharts();
        break;
    default:
        FatBars();
        break;
    }
}

namespace {
// All three views read their unit through this function, so they always describe the same meal,
// day or period for the current display mode.
FatUnit shownUnit(const ProgramState &s)
{
    return FatUnitOf(*s.results, s.app.DisplayMode, s.computation->CurrentDay, s.computation->CurrentMeal);
}
} // namespace

void TFormFettStapel::FatBars()
{
    const QString format = QStringLiteral("@value") + state.texts.text(u"TFormFettStapel.EnergyPercent");
    QList<FatPoint> bars = ::FatBars(shownUnit(state), labelsOf(state.texts));
    for (FatPoint &p : bars)
        p.value = std::round(p.value * 10) / 10; // "#,#0.#": one decimal at most
    fill(ChartFettStapel, bars, format);
}

void TFormFettStapel::FatPie()
{
    // Slice i takes colour i, in the order that ::FatPie returns the slices.
    static const QColor colours[4] = {Qt::red, QColor(0x00, 0x80, 0x00), Qt::yellow, Qt::white};
    FatPieSeries->clear();
    const QList<FatPoint> slices = ::FatPie(shownUnit(state), labelsOf(state.texts));
    // The sum serves both the empty check and the percentages: slices of 30, 15 and 5 give a total
    // of 50 and the labels 60%, 30% and 10%.
    float total = 0;
    for (const FatPoint &p : slices)
        total += p.value;
    // A unit without fat shows an empty pie.
    if (total <= 0)
        return;
    for (int i = 0; i < slices.size(); ++i) {
        QPieSlice *slice = FatPieSeries->append(slices[i].label, slices[i].value);
        slice->setBrush(colours[i]);
        slice->setBorderColor(Qt::darkGray);
        slice->setLabel(
            QStringLiteral("%1 %2%").arg(slices[i].label).arg(qRound(slices[i].value * 100 / total)));
    }
    ShowPieLegend(FatPieSeries);
}

void TFormFettStapel::OmegaCharts()
{
    const OmegaChart c = ::OmegaCharts(shownUnit(state), labelsOf(state.texts));
    QList<FatPoint> bars = c.bars;
    for (FatPoint &p : bars)
        p.value = std::round(p.value * 10) / 10; // "#,#0.0"
    fill(ChartOmega, bars, QStringLiteral("@value") + state.texts.text(u"TFormFettStapel.EnergyPercent"));
    // The ratio is rounded to one decimal like the bars and shown as a single bar with its trimmed
    // label.
    ChartKvot->setBars({c.ratioLabel.trimmed()}, {std::round(c.ratio * 10) / 10}, QStringLiteral("@value"));
}
