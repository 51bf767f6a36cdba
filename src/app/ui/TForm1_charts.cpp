// Results on the main window: the recalculation, the bar chart with its paging and zoom, the
// energy pies, the display-mode and chart-type buttons, the caption and the result views.
#include "analyses/DaysChartMeal.h"
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/Recalculate.h"
#include "calc/ui/BarChartView.h"
#include "calc/ui/MealGridEditor.h"
#include "calc/ui/ResultViews.h"
#include "calc/ui/RowColours.h"
#include "food/SearchListModel.h"
#include "widgets/FlowLayout.h"
#include "widgets/MenuHelpers.h"
#include "widgets/PieChart.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

// Creates a checkable tool button and adds it to the group under the given id. The group is
// exclusive by default, so checking one button unchecks the others. It also reports the id through
// idClicked.
QToolButton *modeButton(QWidget *parent, const char *name, QButtonGroup *group, int id)
{
    auto *b = named(new QToolButton(parent), name);
    b->setCheckable(true);
    group->addButton(b, id);
    return b;
}

// Builds a hidden chart view around one new pie series, with a 150 by 150 minimum so the pie and
// its legend stay readable. Only showChartKind(true) makes it visible.
QChartView *pieChart(QWidget *parent, const char *name, const char *seriesName)
{
    auto *view = named(new QChartView(parent), name);
    auto *pie = new QPieSeries;
    pie->setObjectName(QString::fromLatin1(seriesName));
    view->setChart(NewPieChart(pie));
    view->setMinimumSize(150, 150);
    view->setVisible(false);
    return view;
}

// Takes the series at index 0 to be the pie that pieChart gave to NewPieChart. It is meant only
// for views made by pieChart.
QPieSeries *pieOf(QChartView *view)
{
    return static_cast<QPieSeries *>(view->chart()->series().at(0));
}

} // namespace

void TForm1::buildCalculationControls(QWidget *central, QVBoxLayout *middle, QVBoxLayout *right)
{
    // Editing buttons under the meal grid: the meal grid's own, then the whole Computation's.
    auto *edit = new FlowLayout;
    // These two buttons must exist before connectEditing runs at the end, since it connects their
    // clicked signals.
    ButtonBytAlla = named(new QPushButton(central), "ButtonBytAlla");
    ButtonAngra = named(new QPushButton(central), "ButtonAngra");
    for (QPushButton *b : {MealGrid->Button3, MealGrid->Button4, MealGrid->Button5, MealGrid->Button6,
                           ButtonBytAlla, ButtonAngra}) {
        b->setAutoDefault(false);
        edit->addWidget(b);
    }
    middle->addLayout(edit);

    // Result controls on the right.
    auto *modes = new QHBoxLayout;
    modes->addWidget(named(new QLabel(central), "Label2"));
    auto *modeGroup = new QButtonGroup(this);
    // The ids 0, 1 and 2 are the DisplayMode values that idClicked hands to SetDisplayMode.
    SpeedButton9 = modeButton(central, "SpeedButton9", modeGroup, 0);
    SpeedButton10 = modeButton(central, "SpeedButton10", modeGroup, 1);
    SpeedButton11 = modeButton(central, "SpeedButton11", modeGroup, 2);
    // setChecked does not emit clicked or idClicked, so no recalculation runs while the window is
    // still being built.
    SpeedButton9->setChecked(true);
    for (QToolButton *b : {SpeedButton9, SpeedButton10, SpeedButton11})
        modes->addWidget(b);
    connect(modeGroup, &QButtonGroup::idClicked, this, &TForm1::SetDisplayMode);
    modes->addStretch();
    right->addLayout(modes);

    // The chart type and zoom buttons, and below the chart the views' buttons, wrap onto a
    // further row rather than widen the window past a laptop's screen in a language with long
    // captions.
    auto *types = new FlowLayout;
    auto *typeGroup = new QButtonGroup(this);
    // The bar, pie and missing-values buttons share a group only for their exclusive look. Each
    // one also has its own clicked slot that sets the mode and recalculates.
    SpeedButton5 = modeButton(central, "SpeedButton5", typeGroup, 0);
    SpeedButton6 = modeButton(central, "SpeedButton6", typeGroup, 1);
    SpeedButton8 = modeButton(central, "SpeedButton8", typeGroup, 2);
    SpeedButton5->setChecked(true);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &TForm1::SpeedButton8Click);
    ButtonProcent = named(new QPushButton(central), "ButtonProcent");
    Button1 = named(new QPushButton(central), "Button1");
    Button2 = named(new QPushButton(central), "Button2");
    // The zoom-out button stays hidden until Button1Click has raised BarAxisMaximum.
    Button2->setVisible(false);
    SpinButton1 = named(new QSpinBox(central), "SpinButton1");
    // Pages are counted from 1, and fillBarChart subtracts 1. The maximum is set by
    // UpdateBarPageSize, which blocks this box's signals while it changes it.
    SpinButton1->setMinimum(1);
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton5, SpeedButton6, SpeedButton8,
                                                       ButtonProcent, Button1, Button2, SpinButton1})
        types->addWidget(w);
    right->addLayout(types);
    connect(ButtonProcent, &QPushButton::clicked, this, &TForm1::ButtonProcentClick);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    // Changing the page only refills the bars from the existing results, with no recalculation.
    connect(SpinButton1, &QSpinBox::valueChanged, this, [this] { fillBarChart(); });

    ChartStapel = named(new BarChartView(central), "ChartStapel");
    ChartStapel->setMinimumHeight(200);
    right->addWidget(ChartStapel, 3);
    ChartStapel->chart()->setTitle(state.texts.text(u"TForm1.ChartStapelTitle"));
    // The memo is a child of the chart view, so its geometry is in the view's coordinates.
    // fillBarChart shows it only in meal mode when the current meal's share is 0.001 or less,
    // which makes every bar empty.
    MemoStapel = named(new QPlainTextEdit(ChartStapel), "MemoStapel");
    MemoStapel->setStyleSheet(QStringLiteral("color: red"));
    MemoStapel->setReadOnly(true);
    MemoStapel->setGeometry(20, 60, 300, 70);
    MemoStapel->setVisible(false);
    // Inside the plot area at its right edge, clear of the nutrient names along the left axis
    // (the bars it explains are empty, so it hides nothing).
    connect(ChartStapel->chart(), &QChart::plotAreaChanged, MemoStapel, [this](const QRectF &plot) {
        // The width is the plot width less 16, kept between 120 and 300. A 500-wide plot gives
        // 484, capped to 300; a 100-wide plot gives 84, raised to 120. The memo then sits 8 pixels
        // inside the plot's top right corner.
        const int width = std::min(300, std::max(120, int(plot.width()) - 16));
        MemoStapel->setGeometry(int(plot.right()) - width - 8, int(plot.top()) + 8, width, 70);
    });

    // One pie over the other: each gets the column's whole width, and its legend room beside it.
    auto *pies = new QHBoxLayout;
    // A QHBoxLayout turned top-to-bottom stacks the two pies vertically.
    pies->setDirection(QBoxLayout::TopToBottom);
    ChartEnergi = pieChart(central, "ChartEnergi", "PieSeries1");
    ChartEnergiRek = pieChart(central, "ChartEnergiRek", "PieSeries2");
    pies->setSpacing(8);
    pies->addWidget(ChartEnergi, 1);
    pies->addWidget(ChartEnergiRek, 1);
    right->addLayout(pies);
    // Both pointers are kept so that showChartKind can find the pie row and the bar chart's item
    // in this column and move the stretch between them.
    resultColumn = right;
    pieRow = pies;
    CheckboxAlkohol = named(new QCheckBox(central), "CheckboxAlkohol");
    CheckboxAlkohol->setChecked(true);
    // It is shown only while the pies are shown (SpeedButton6Click). Its clicks switch
    // AlcoholFactor and recalculate.
    CheckboxAlkohol->setVisible(false);
    right->addWidget(CheckboxAlkohol);
    connect(CheckboxAlkohol, &QCheckBox::clicked, this, &TForm1::CheckboxAlkoholClick);

    // The row of buttons that open the subsystems' views (see Shell::functionButton).
    auto *views = new FlowLayout;
    right->addLayout(views);
    // The shell places the subsystems' function buttons into this flow layout.
    shell->setFunctionButtonArea(views);

    // Runs last because it connects to MealGrid, ButtonBytAlla and ButtonAngra, which all exist
    // only from this point on.
    connectEditing();
}

void TForm1::Recalculate()
{
    ::Recalculate(state);
    const bool wholeDay = state.settings.WholeDayMode;
    showBreakfastCaption();
    // In whole-day mode the first meal button is widened to 374 and stands for the whole day. The
    // other meal buttons are hidden, and the first one is forced checked.
    MealButtons[0]->setMinimumWidth(wholeDay ? 374 : 0);
    for (int m = 1; m < ComputationSize::Meals; ++m)
        MealButtons[m]->setVisible(!wholeDay);
    if (wholeDay)
        MealButtons[0]->setChecked(true);

    MealGrid->PaintMealGrid();
    // The day selector is refreshed before SetChartTitle, because the title takes the day text
    // from ComboBox1->currentText().
    refreshDaySelector();
    SetChartTitle();
    FillCharts();
    UpdateCaption();
    PaintMealButtons();
    scheduleRecoveryCopy();
    // The windows of the other subsystems refresh after the main window, in their install order.
    emit shell->recalculated();
}

void TForm1::refreshDaySelector()
{
    const CalculationResults &res = *state.results;
    const int kj = Nutrient::index(Nutrient::EnergyKJ);
    // A day whose summed energy in kJ is above 0.1 gets the "eaten" wording. Items are rewritten
    // only when their text differs, and the index is set only when it differs, so an unchanged
    // recalculation touches no item.
    for (int d = 0; d < ComputationSize::Days; ++d) {
        const QString text =
            state.texts.text(res.DaySums[d][kj] > 0.1f ? u"TForm1.DayEaten" : u"TForm1.Day").arg(d + 1);
        if (ComboBox1->itemText(d) != text)
            ComboBox1->setItemText(d, text);
    }
    if (ComboBox1->currentIndex() != state.computation->CurrentDay)
        ComboBox1->setCurrentIndex(state.computation->CurrentDay);
}

void TForm1::SetChartTitle()
{
    const TextTable &texts = state.texts;
    const bool missing = state.app.MissingValuesMode;
    const QString missingTitle = texts.text(u"program.ChartMissingTitle");
    const QString day = ComboBox1->currentText();
    QString title;
    // The title is built per DisplayMode. In meal mode the missing-values title replaces only the
    // leading part, so the meal and day still follow. In day mode and in the period mode it
    // replaces the whole title.
    switch (state.app.DisplayMode) {
    case 0: {
        const QString meal =
            state.settings.WholeDayMode
                ? texts.text(u"program.ChartOneDay")
                : texts.text(QStringLiteral("program.ChartMeal%1").arg(state.computation->CurrentMeal + 1));
        title = (missing ? missingTitle : texts.text(u"program.ChartMealTitle")) + meal + day;
        break;
    }
    case 1:
        // The conditional binds as missing ? missingTitle : (day title + day), so in
        // missing-values mode no day is appended.
        title = missing ? missingTitle : texts.text(u"program.ChartDayTitle") + day;
        break;
    default:
        // In the period mode, a positive DaysChartMeal chooses one meal (its index plus 1) and
        // gets DaysChartMeal's own title. Zero means the whole day.
        title = missing ? missingTitle
                : state.analyses.DaysChartMeal > 0
                    ? DaysChartMeal::Title(texts, *state.computation, state.analyses.DaysChartMeal - 1)
                    : texts.text(u"program.ChartPeriodTitle");
    }
    ChartStapel->chart()->setTitle(title);
}

int TForm1::BarPageSize(int chartHeight, int selectedCount)
{
    // A page holds about one bar per 28 pixels of chart height, rounded. For example, 300 pixels
    // gives 10.7, which rounds to 11.
    const int n = qRound(chartHeight / 28.0);
    // The page size is lowered whenever k full pages (k up to 4) would leave exactly one bar for a
    // final page. With 23 nutrients and 11 per page, k=2 gives 23, so p drops to 10 and the pages
    // hold 10, 10 and 3 bars instead of 11, 11 and 1.
    int p = std::min(n, selectedCount);
    // No page may hold a single bar.
    for (int k = 1; k <= 4; ++k)
        if (k * p + 1 == selectedCount)
            --p;
    // With no selected nutrients p is 0, and the result is raised to 1 so later divisions by the
    // page size stay valid.
    return std::max(p, 1);
}

void TForm1::UpdateBarPageSize()
{
    const int count = state.results->SelectedNutrientCount;
    BarPageSizeShown = BarPageSize(ChartStapel->height(), count);
    // The number of pages is rounded up, so 23 nutrients at 10 per page give 3.
    const int pages = count <= 0 ? 1 : (count + BarPageSizeShown - 1) / BarPageSizeShown;
    // Lowering the maximum can clamp the value and emit valueChanged, which would refill the bars
    // early. The blocker suppresses that.
    const QSignalBlocker block(SpinButton1);
    SpinButton1->setMaximum(std::max(pages, 1));
    // The page box appears only when the nutrients span more than one page and the bar chart is
    // not hidden. In pie mode ChartStapel is hidden, so the box stays hidden.
    SpinButton1->setVisible(BarPageSizeShown < count && ChartStapel->isVisibleTo(this));
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    keepWrappedRowsWhole();
    // The page size depends on the chart's height, so each resize recomputes it and refills the
    // bars. The null test covers a resize that arrives before ChartStapel has been created.
    if (ChartStapel) {
        UpdateBarPageSize();
        fillBarChart();
    }
}

void TForm1::FillCharts()
{
    // BarPageSizeShown must be current before fillBarChart slices the nutrients into pages.
    UpdateBarPageSize();
    fillBarChart();
    fillEnergyPies();
}

void TForm1::fillBarChart()
{
    const ProgramState &s = state;
    const CalculationResults &res = *s.results;
    const Computation &comp = *s.computation;
    const int d = comp.CurrentDay, m = comp.CurrentMeal;
    const int mode = s.app.DisplayMode;
    const bool missingMode = s.app.MissingValuesMode;
    // These are the sums, percents, missing counts and energy shares of the unit the display mode
    // selects: the meal, the day or the period.
    const UnitResults unit = ResultsOfUnit(res, mode, d, m);
    const float share = s.settings.MealShares[m];
    // Meal values are divided by the meal's share of the day, so 20% in a meal with share 0.25 is
    // drawn as 80%. A share of 0.001 or less gives 0 instead of a division by almost nothing.
    auto scaled = [share](float v) { return share <= 0.001f ? 0.0f : v / share; };

    MemoStapel->setVisible(share <= 0.001f && mode == 0 && ChartStapel->isVisibleTo(this));

    // The nutrients of the shown page.
    int selected[Nutrient::Count];
    int count = 0;
    // selected gets the chosen nutrients' numbers in catalogue order, and count is how many there
    // are.
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        if (s.selection.Selected[n])
            selected[count++] = n;
    // The page index is clamped to the pages that exist. With 23 nutrients at 10 per page, the
    // last page is (22)/10 = 2, so a box value of 5 shows page 2. With count 0 the bound is 0.
    const int page = std::clamp(SpinButton1->value() - 1, 0, std::max(0, (count - 1) / BarPageSizeShown));
    const int first = page * BarPageSizeShown;
    const int last = std::min(count, first + BarPageSizeShown);

    // The "Saknade värden" button is red when a shown nutrient lacks values anywhere in the mode.
    bool anyMissing = false;
    // The scan covers every selected nutrient, not only the shown page, so the button turns red
    // even when the gap is on another page.
    for (int i = 0; i < count && !anyMissing; ++i) {
        anyMissing = unit.missing[Nutrient::index(selected[i])] > 0;
    }
    SpeedButton8->setStyleSheet(anyMissing ? QStringLiteral("color: red") : QStringLiteral("color: #000080"));

    QHorizontalStackedBarSeries *series = ChartStapel->series();
    QStringList labels;
    // Toggled by ButtonProcentClick. It chooses whether the labels carry percentages or amounts.
    const bool showPercent = barsInPercent;
    // The bars are planned first and then written into the existing bar sets where their
    // number allows, since rebuilding the series costs more than the whole recalculation.
    struct PlannedSet {
        QColor colour;
        QList<qreal> values;
        void append(qreal v) { values.append(v); }
    };
    // The reserve is the largest number of sets any mode can plan, one per row of a meal.
    std::vector<PlannedSet> sets;
    sets.reserve(ComputationSize::RowsPerMeal);
    auto newSet = [&sets](int index) {
        sets.push_back(PlannedSet{BarColour(index), {}});
        return &sets.back();
    };

    if (missingMode) {
        PlannedSet *set = newSet(0);
        // The nutrients are walked from the page's end back to its start. Horizontal bar
        // categories are drawn from the bottom up, so the first selected nutrient ends at the top.
        // Values and labels follow the same order, so they stay paired.
        for (int i = last - 1; i >= first; --i) {
            const int n = selected[i];
            const int j = Nutrient::index(n);
            const int c = unit.missing[j];
            set->append(c * 10);
            // The short name is padded with three spaces and cut to 15 characters, then the
            // missing count is appended.
            labels << (s.catalogue.ShortName[n] + QStringLiteral("   ")).left(15) +
                          s.texts.text(u"program.ChartMissingCount").arg(c);
        }
    } else {
        if (mode == 0) {
            // Every filled row gets its own series, also beyond 100 rows.
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                if (comp.currentMeal()[r].isEmpty())
                    continue;
                PlannedSet *set = newSet(r - 1);
                for (int i = last - 1; i >= first; --i)
                    set->append(scaled(res.RowPercent[r][Nutrient::index(selected[i])]));
            }
        } else if (mode == 1) {
            // Day mode plans one set per meal, empty meals included. Its colours are those that
            // PaintMealButtons gives the meal buttons.
            for (int meal = 0; meal < ComputationSize::Meals; ++meal) {
                PlannedSet *set = newSet(meal);
                for (int i = last - 1; i >= first; --i)
                    set->append(res.MealPercent[d][meal][Nutrient::index(selected[i])]);
            }
        } else {
            // Each included day's percent is divided by the number of eaten days, so the stacked
            // bar shows the average. For example, 90% on one of 3 days adds 30. With fewer than 1
            // eaten day, every value is 0. A chosen meal takes DaysChartMeal::DayValue instead.
            const float days = float(res.IncludedEatenDays);
            const int chosenMeal = s.analyses.DaysChartMeal - 1; // -1: the whole day
            for (int day = 0; day < ComputationSize::Days; ++day) {
                if (!comp.DayIncluded[day])
                    continue;
                PlannedSet *set = newSet(day);
                for (int i = last - 1; i >= first; --i) {
                    const int j = Nutrient::index(selected[i]);
                    set->append(chosenMeal >= 0 ? DaysChartMeal::DayValue(res, s.settings, chosenMeal, day, j)
                                : days < 1      ? 0.0f
                                                : res.DayPercent[day][j] / days);
                }
            }
        }
        // The labels are walked in the same reversed order as the bar values above.
        for (int i = last - 1; i >= first; --i) {
            const int n = selected[i];
            const int j = Nutrient::index(n);
            QString value;
            const int chosenMeal = s.analyses.DaysChartMeal - 1; // days mode: -1 for the whole day
            if (showPercent) {
                // Meal mode shows the share-scaled percent, and the period mode with a chosen meal
                // asks DaysChartMeal. Every other case shows the unit's own percent. All are
                // rounded to whole numbers.
                const float pct = mode == 0 ? scaled(unit.percent[j])
                                  : mode == 2 && chosenMeal >= 0
                                      ? DaysChartMeal::Percent(res, comp, s.settings, chosenMeal, j)
                                      : unit.percent[j];
                value = QString::number(double(pct), 'f', 0) + QStringLiteral("%");
            } else {
                const float amount =
                    mode == 2 && chosenMeal >= 0 ? DaysChartMeal::Amount(res, chosenMeal, j) : unit.sums[j];
                value = ViewNumber(amount, s.catalogue.Decimals[n], 6) + s.catalogue.UnitName[n];
            }
            // The name is padded with one space and cut to 13 characters before the value is
            // appended.
            labels << (s.catalogue.ShortName[n] + QStringLiteral(" ")).left(13) + value;
        }
    }
    // Labels must be distinct for the category axis; a nutrient without a name still gets a bar.
    for (int i = 0; i < labels.size(); ++i)
        while (labels.indexOf(labels[i]) != i)
            labels[i] += u' ';
    // The categories are replaced only when the labels changed.
    if (ChartStapel->categoryAxis()->categories() != labels)
        ChartStapel->categoryAxis()->setCategories(labels);
    const QList<QBarSet *> existing = series->barSets();
    // The existing sets are reused only when their number and each set's length match the plan.
    // Then only changed colours and values are written.
    bool reuse = existing.size() == qsizetype(sets.size());
    for (qsizetype k = 0; reuse && k < existing.size(); ++k)
        reuse = existing[k]->count() == sets[k].values.size();
    if (reuse) {
        for (qsizetype k = 0; k < existing.size(); ++k) {
            QBarSet *set = existing[k];
            if (set->color() != sets[k].colour) {
                set->setColor(sets[k].colour);
                set->setBorderColor(sets[k].colour);
            }
            for (int i = 0; i < set->count(); ++i)
                if (set->at(i) != sets[k].values[i])
                    set->replace(i, sets[k].values[i]);
        }
    } else {
        // clear() removes and deletes all current bar sets before the planned ones are created.
        series->clear();
        QList<QBarSet *> created;
        created.reserve(qsizetype(sets.size()));
        for (const PlannedSet &planned : sets) {
            auto *set = new QBarSet(QString());
            set->setColor(planned.colour);
            set->setBorderColor(planned.colour);
            set->append(planned.values);
            created << set;
        }
        series->append(created);
    }
    // The range is reapplied on every fill because the zoom buttons change BarAxisMaximum.
    ChartStapel->valueAxis()->setRange(0, BarAxisMaximum);
    // In missing-values mode the bars show counts times 10, not percentages, so the value labels
    // are hidden.
    ChartStapel->valueAxis()->setLabelsVisible(!missingMode);
    ChartStapel->viewport()->update();
}

void TForm1::fillEnergyPies()
{
    const Computation &comp = *state.computation;
    // The eaten pie takes the energy shares of the unit the display mode selects. The recommended
    // pie takes the three shares from the settings, with no alcohol.
    const EnergyShares &shares =
        ResultsOfUnit(*state.results, state.app.DisplayMode, comp.CurrentDay, comp.CurrentMeal).energyShares;
    FillEnergyPie(pieOf(ChartEnergi), state.texts, shares[EnergyShare::Protein], shares[EnergyShare::Fat],
                  shares[EnergyShare::Carbohydrate], shares[EnergyShare::Alcohol]);
    QPieSeries *ideal = pieOf(ChartEnergiRek);
    const auto &dist = state.settings.IdealEnergyDistribution;
    FillEnergyPie(ideal, state.texts, dist[0], dist[1], dist[2], 0);
    // If more than 1 unit of the eaten energy comes from alcohol, the recommended pie gets a
    // yellow alcohol slice of 5. The legend is shown after this, so the slice appears in it.
    if (shares[EnergyShare::Alcohol] > 1) {
        QPieSlice *slice = ideal->append(state.texts.text(u"program.PieAlcoholMax"), 5);
        slice->setBrush(Qt::yellow);
    }
    ShowPieLegend(ideal);
}

void TForm1::Button1Click()
{
    // Only the axis range changes, with no refill; fillBarChart reapplies the new maximum later.
    BarAxisMaximum += 100;
    Button2->setVisible(true);
    ChartStapel->valueAxis()->setRange(0, BarAxisMaximum);
}

void TForm1::Button2Click()
{
    // Each click lowers the maximum by 100 while it is above 110. For example, 300 goes to 200 and
    // the button stays; 200 goes to 100 and the button hides; at 100 nothing changes.
    if (BarAxisMaximum > 110)
        BarAxisMaximum -= 100;
    if (BarAxisMaximum < 110)
        Button2->setVisible(false);
    ChartStapel->valueAxis()->setRange(0, BarAxisMaximum);
}

void TForm1::ButtonProcentClick()
{
    // The caption names what the next click shows.
    barsInPercent = !barsInPercent;
    ButtonProcent->setText(
        state.texts.text(barsInPercent ? u"TForm1.ButtonProcentValue" : u"TForm1.ButtonProcentPercent"));
    // A full recalculation rewrites the labels in the other form.
    Recalculate();
}

void TForm1::showChartKind(bool pies)
{
    ChartEnergi->setVisible(pies);
    ChartEnergiRek->setVisible(pies);
    ChartStapel->setVisible(!pies);
    // The chart shown takes the column's free height; a hidden one (the bar chart stays in a row
    // with the day-colour legend) would keep its share empty.
    for (int i = 0; i < resultColumn->count(); ++i) {
        QLayoutItem *item = resultColumn->itemAt(i);
        if (item->layout() == pieRow)
            resultColumn->setStretch(i, pies ? 3 : 0);
        else if (QWidget *w = item->widget(); w && (w == ChartStapel || w->isAncestorOf(ChartStapel)))
            resultColumn->setStretch(i, pies ? 0 : 3);
    }
}

void TForm1::SpeedButton5Click()
{
    state.app.MissingValuesMode = false;
    SpeedButton5->setChecked(true);
    // Bar chart of values: the missing-values mode is left, the alcohol box is hidden, and the
    // missing-values button is offered again.
    showChartKind(false);
    CheckboxAlkohol->setVisible(false);
    SpeedButton8->setVisible(true);
    Recalculate();
}

void TForm1::SpeedButton6Click()
{
    state.app.MissingValuesMode = false;
    SpeedButton6->setChecked(true);
    showChartKind(true);
    // The page box is hidden at once. UpdateBarPageSize also keeps it hidden while ChartStapel is
    // not visible.
    SpinButton1->setVisible(false);
    CheckboxAlkohol->setVisible(true);
    SpeedButton8->setVisible(false);
    Recalculate();
}

void TForm1::SpeedButton8Click()
{
    // The missing counts use the bar chart. Recalculate redraws it with missingMode set.
    state.app.MissingValuesMode = true;
    SpeedButton8->setChecked(true);
    showChartKind(false);
    Recalculate();
}

void TForm1::SetDisplayMode(int mode)
{
    // Out-of-range ids are clamped to 0–2. Checking the button covers calls that do not come from
    // the button group.
    state.app.DisplayMode = std::clamp(mode, 0, 2);
    QToolButton *buttons[3] = {SpeedButton9, SpeedButton10, SpeedButton11};
    buttons[state.app.DisplayMode]->setChecked(true);
    Recalculate();
}

void TForm1::CheckboxAlkoholClick()
{
    // The checked box sets AlcoholFactor to 2900 and the clear box sets it to 0. The recalculation
    // and the pies pick up the change.
    state.app.AlcoholFactor = CheckboxAlkohol->isChecked() ? 2900 : 0;
    Recalculate();
}
