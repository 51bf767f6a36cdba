/*
 * Builds the carbohydrate counting window: a four-column grid (meal, carbohydrates, ratio, dose),
 * warning labels, and a horizontal bar chart of the doses. ComputeCarbCounting takes the current
 * day's carbohydrate sums from state.results and the typed ratios from state.diabetes. It has
 * ::ComputeCarbCounting turn them into the rows kept in `shown`, then fills the grid, the notes
 * and the chart from that one result. A typed ratio goes through ratioTyped, which stores it,
 * recomputes and emits ratiosEdited only when the stored ratio changed. setTexts refreshes the
 * headings and recomputes so that meal and bar labels follow the language.
 */
#include "diabetes/ui/TFormKolhydratrakning.h"

#include "app/ProgramState.h"
#include "diabetes/ui/DiabetesGrid.h"
#include "diabetes/ui/DoseNotice.h"
#include "widgets/WindowTexts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {
// The ratio column; the constructor locks every other column.
constexpr int RatioColumn = 2;
}

TFormKolhydratrakning::TFormKolhydratrakning(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormKolhydratrakning"));
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;

    // One header row plus CarbCounting::Rows rows, each of which has an entry in `shown.rows`,
    // indexed from 1.
    StringGrid1 = new DiabetesGrid(4, CarbCounting::Rows + 1, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    const int widths[4] = {110, 70, 95, 80};
    for (int c = 0; c < 4; ++c)
        StringGrid1->setColumnWidth(c, widths[c]);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    // Only the ratio is typed; the rest is computed.
    for (int r = 1; r <= CarbCounting::Rows; ++r)
        for (int c : {0, 1, 3})
            StringGrid1->setEditable(c, r, false);
    // High enough for twelve rows of the default height, plus 4 pixels.
    StringGrid1->setMinimumSize(380, StringGrid1->verticalHeader()->defaultSectionSize() * 12 + 4);
    left->addWidget(StringGrid1);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    left->addWidget(Label1);
    LabelForslag = DoseNotice(this);
    left->addWidget(LabelForslag);
    LabelKvotVarning = DoseNotice(this);
    LabelKvotVarning->setObjectName(QStringLiteral("LabelKvotVarning"));
    LabelKvotVarning->setVisible(false);
    left->addWidget(LabelKvotVarning);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    left->addWidget(Label2);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Hidden, but its click still runs ComputeCarbCounting.
    Button1->setVisible(false);
    left->addWidget(Button1);
    left->addStretch();
    layout->addLayout(left);

    // The chart is built once with one series, one bar set and one axis in each direction.
    // fillChart finds each by position 0 and casts it, so this structure must stay as it is.
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    auto *series = new QHorizontalBarSeries(chart);
    auto *bars = new QBarSet(QString(), series);
    bars->setColor(QColor(0x00FF00)); // lime
    bars->setBorderColor(QColor(0x008000));
    series->append(bars);
    series->setLabelsVisible(false);
    chart->addSeries(series);
    auto *labels = new QBarCategoryAxis(chart);
    chart->addAxis(labels, Qt::AlignLeft);
    series->attachAxis(labels);
    auto *doses = new QValueAxis(chart);
    // Whole-number tick labels on the dose axis.
    doses->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(doses, Qt::AlignBottom);
    series->attachAxis(doses);
    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumSize(300, 300);
    // Hidden until fillChart shows it according to `shown.showChart`.
    Chart1->setVisible(false);
    layout->addWidget(Chart1, 1);

    connect(StringGrid1, &DiabetesGrid::cellTyped, this, &TFormKolhydratrakning::ratioTyped);
    connect(Button1, &QPushButton::clicked, this, &TFormKolhydratrakning::ComputeCarbCounting);
    KeepWindowTexts(this, state.texts, [this] { setTexts(); });
}

void TFormKolhydratrakning::setTexts()
{
    const TextTable &t = state.texts;
    // Row 0 of the grid is the header row, filled with texts here rather than by typing.
    StringGrid1->SetCells(0, 0, t.text(u"TFormKolhydratrakning.HeadingMeal"));
    StringGrid1->SetCells(1, 0, t.text(u"TFormKolhydratrakning.HeadingCarbs"));
    StringGrid1->SetCells(2, 0, t.text(u"TFormKolhydratrakning.HeadingRatio"));
    StringGrid1->SetCells(3, 0, t.text(u"TFormKolhydratrakning.HeadingDose"));
    ComputeCarbCounting(); // the meal names and bar labels are texts as well
}

void TFormKolhydratrakning::ComputeCarbCounting()
{
    const TextTable &t = state.texts;
    // The current day indexes both MealSums and DaySums below.
    const int day = state.computation->CurrentDay;
    const int carbs = Nutrient::index(Nutrient::Carbohydrate);
    // One carbohydrate sum per meal, zero-initialised before it is filled.
    std::array<float, CarbCounting::Meals> mealCarbs{};
    for (int m = 0; m < CarbCounting::Meals; ++m)
        mealCarbs[m] = state.results->MealSums[day][m][carbs];
    // Indexed like the grid rows: index 0 is blank to line up with the header row, and the last
    // entry labels the whole-day row.
    const std::array<QString, CarbCounting::Rows + 1> labels = {QString(),
                                                                t.text(u"TFormKolhydratrakning.BarBreakfast"),
                                                                t.text(u"TFormKolhydratrakning.BarLunch"),
                                                                t.text(u"TFormKolhydratrakning.BarDinner"),
                                                                t.text(u"TFormKolhydratrakning.BarSnack1"),
                                                                t.text(u"TFormKolhydratrakning.BarSnack2"),
                                                                t.text(u"TFormKolhydratrakning.BarSnack3"),
                                                                t.text(u"TFormKolhydratrakning.BarSnack4"),
                                                                t.text(u"TFormKolhydratrakning.BarSnack5"),
                                                                t.text(u"TFormKolhydratrakning.BarSnack6"),
                                                                t.text(u"TFormKolhydratrakning.BarDay")};
    // Kept in `shown` so that the grid, fillChart and Shown() all read the same result.
    shown = ::ComputeCarbCounting(mealCarbs, state.results->DaySums[day][carbs],
                                  state.diabetes.carbohydrateRatio, labels);
    for (int r = 1; r <= CarbCounting::Rows; ++r) {
        // Rows up to CarbCounting::Meals take the Computation's meal names; the rows after them
        // take the whole-day text.
        StringGrid1->fillCell(0, r,
                              r <= CarbCounting::Meals ? state.computation->MealNames[r - 1]
                                                       : t.text(u"TFormKolhydratrakning.WholeDayRow"));
        StringGrid1->fillCell(1, r, shown.rows[r].carbsText);
        // The cell shows the stored ratio, so a typed text is replaced by its kept form.
        StringGrid1->fillCell(RatioColumn, r, state.diabetes.carbohydrateRatio[r]);
        StringGrid1->markCell(RatioColumn, r, shown.rows[r].ratio == FactorCheck::OutOfRange);
        // A large dose stays a plain number in its (narrow) cell, in red; the note under the grid
        // asks for the factor to be checked.
        const bool large = shown.rows[r].largeDose;
        StringGrid1->fillCell(3, r, shown.rows[r].doseText);
        // The note becomes the tool tip only while the dose is marked large; markCell clears it
        // when the mark goes.
        StringGrid1->markCell(3, r, large, t.text(u"program.CheckFactor"));
    }
    // Both warnings can stand at once, one per line; with neither, the label is hidden.
    QStringList notes;
    if (shown.anyRatioOutOfRange)
        notes.append(t.text(u"program.FactorOutOfRange")
                         .arg(QLocale().toString(double(DoseLimits::MinFactor)),
                              QLocale().toString(double(DoseLimits::MaxFactor))));
    if (shown.anyLargeDose)
        notes.append(t.text(u"program.LargeDose").arg(QLocale().toString(double(DoseLimits::LargeDose))));
    LabelKvotVarning->setText(notes.join(u'\n'));
    LabelKvotVarning->setVisible(!notes.isEmpty());
    fillChart();
}

void TFormKolhydratrakning::fillChart()
{
    QChart *chart = Chart1->chart();
    // The static_casts rely on the single series and axes made in the constructor.
    auto *series = static_cast<QHorizontalBarSeries *>(chart->series().at(0));
    QBarSet *bars = series->barSets().at(0);
    auto *labels = static_cast<QBarCategoryAxis *>(chart->axes(Qt::Vertical).at(0));
    auto *doses = static_cast<QValueAxis *>(chart->axes(Qt::Horizontal).at(0));
    QStringList categories;
    QList<qreal> values;
    // The largest dose shown; it sets the length of the dose axis.
    float largest = 0;
    // Categories run from the bottom up: the whole day first, so that breakfast is at the top
    // as in the grid.
    for (int r = CarbCounting::Rows; r >= 1; --r) {
        // Walking the rows from last to first puts the bottom bar first.
        categories.append(shown.rows[r].barLabel);
        values.append(shown.rows[r].dose);
        largest = std::max(largest, shown.rows[r].dose);
    }
    // A bar set with as many values is updated in place. Any other count, such as the empty set on
    // the first call, is rebuilt from scratch.
    if (bars->count() != values.size()) {
        bars->remove(0, bars->count());
        bars->append(values);
    } else {
        for (int i = 0; i < values.size(); ++i)
            bars->replace(i, values[i]);
    }
    // Categories are reset only when a label changed, for example after a language change.
    if (labels->categories() != categories)
        labels->setCategories(categories);
    // 10% headroom: a largest dose of 8 gives a range of 0 to 8.8, which applyNiceNumbers then
    // rounds out to tidy ticks. With no dose above zero the axis still runs from 0 to 1.
    doses->setRange(0, largest > 0 ? double(largest) * 1.1 : 1.0);
    doses->applyNiceNumbers();
    Chart1->setVisible(shown.showChart);
}

void TFormKolhydratrakning::ratioTyped(int column, int row, const QString &text)
{
    // Only ratio cells of meal or day rows are handled.
    if (column != RatioColumn || row < 1 || row > CarbCounting::Rows)
        return;
    // The cell is given the kept form even when the stored ratio is unchanged, so a retyped
    // variant of the same value is shown normalised.
    const QString kept = DiabetesFieldText(text);
    StringGrid1->fillCell(column, row, kept);
    // An unchanged ratio neither recomputes nor emits, so it does not mark the Computation
    // changed.
    if (state.diabetes.carbohydrateRatio[row] == kept)
        return;
    state.diabetes.carbohydrateRatio[row] = kept;
    // Recomputed before the signal, so the window already shows the new dose when listeners react.
    ComputeCarbCounting();
    emit ratiosEdited();
}

void TFormKolhydratrakning::CommitOpenEditor()
{
    StringGrid1->commitOpenEditor();
}
