// The activity window's views: the activity list in the chosen unit and the energy chart.
#include "app/ProgramState.h"
#include "norms/ActivityNorm.h"
#include "norms/ui/TFormAktiv.h"
#include "widgets/StringGrid.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

namespace {

// Multiplies kcal values for the kJ view: 1500 kcal is 6276 kJ.
constexpr float KilojoulesPerKcal = 4.184f;

// llround rounds halves away from zero: 2.5 gives "3" and 14.644 gives "15".
QString whole(double value)
{
    return QString::number(std::llround(value));
}

} // namespace

void TFormAktiv::showHeadings()
{
    const bool kj = RadioGroupEnhet->checkedId() == 1;
    StringGridAkt->SetCells(0, 0, state.texts.text(u"TFormAktiv.Aktivitet"));
    StringGridAkt->SetCells(
        1, 0, kj ? state.texts.text(u"TFormAktiv.KJPerMin") : state.texts.text(u"TFormAktiv.KcalPerMin"));
    StringGridAkt->SetCells(2, 0, state.texts.text(u"TFormAktiv.Minuter"));
    StringGridAkt->SetCells(
        3, 0, kj ? state.texts.text(u"TFormAktiv.PlusKJ") : state.texts.text(u"TFormAktiv.PlusKcal"));
    // The labels are found by the object names the constructor passed to addLabelledEdit, so those
    // names must stay the same.
    findChild<QWidget *>(QStringLiteral("LabelBMR"))
        ->setProperty("text",
                      kj ? state.texts.text(u"TFormAktiv.BmrKJ") : state.texts.text(u"TFormAktiv.BmrKcal"));
    findChild<QWidget *>(QStringLiteral("LabelAktivitet"))
        ->setProperty("text", kj ? state.texts.text(u"TFormAktiv.ActivityKJ")
                                 : state.texts.text(u"TFormAktiv.ActivityKcal"));
}

void TFormAktiv::showActivities(const ActivityResult &result)
{
    // The kJ view shows the same rows: rate and extra energy times 4.184, whole numbers.
    const bool kj = RadioGroupEnhet->checkedId() == 1;
    // State always holds kcal; the view multiplies by this factor only when it shows values.
    const float unit = kj ? KilojoulesPerKcal : 1.0f;
    showHeadings();
    const ActivityInputs &in = state.normBuilders.activity;
    for (int i = 0; i < ActivityListRows; ++i) {
        const ActivityListRow &row = in.rows[i];
        const bool used = !row.isEmpty();
        StringGridAkt->SetCells(0, i + 1, row.activity);
        StringGridAkt->SetCells(1, i + 1,
                                !used ? QString()
                                : kj  ? whole(double(result.rate[i] * unit))
                                      : QString::number(double(result.rate[i]), 'f', 2));
        StringGridAkt->SetCells(2, i + 1, row.minutes);
        // Rows without an activity leave rate and extra energy blank, but their activity, minutes
        // and factor texts are still written as stored.
        StringGridAkt->SetCells(3, i + 1, used ? whole(double(result.extra[i] * unit)) : QString());
        StringGridAkt->SetCells(4, i + 1, row.factor);
    }
    // 'f' with 0 decimals rounds the same way as whole() for positive values.
    EditBMR->setText(QString::number(double(result.bmr * unit), 'f', 0));
    EditAktivitet->setText(whole(double(result.activityTotal * unit)));
    EditMinuter->setText(QString::number(result.minutesLeft));
}

// Three sets in one stacked horizontal series over two categories. Each set gets a value in only
// one category, so category 0 shows intake alone and category 1 stacks resting on activity. The
// left axis is the category axis and the bottom axis the value axis; DrawChart finds them again by
// their orientation.
void TFormAktiv::buildChart()
{
    intakeSet = new QBarSet(QString(), this);
    intakeSet->setColor(QColor(210, 30, 30)); // intake red
    restingSet = new QBarSet(QString(), this);
    restingSet->setColor(QColor(0, 110, 0)); // resting consumption dark green
    activitySet = new QBarSet(QString(), this);
    activitySet->setColor(QColor(140, 225, 140)); // activities light green
    auto *series = new QHorizontalStackedBarSeries(this);
    series->append({intakeSet, restingSet, activitySet});
    // Created without a parent; the QChartView constructed below takes ownership of it.
    chart = new QChart;
    chart->addSeries(series);
    chart->legend()->setVisible(false);
    auto *categories = new QBarCategoryAxis(chart);
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    auto *values = new QValueAxis(chart);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    QFont title = chart->titleFont();
    title.setPointSizeF(title.pointSizeF() * 0.85);
    chart->setTitleFont(title);
    ChartEnergi = new QChartView(chart, this);
    ChartEnergi->setObjectName(QStringLiteral("ChartEnergi"));
    ChartEnergi->setRenderHint(QPainter::Antialiasing);
    ChartEnergi->setMinimumSize(300, 240);
}

void TFormAktiv::DrawChart()
{
    // Returns while the chart has not been built.
    if (!chart)
        return;
    const bool kj = RadioGroupEnhet->checkedId() == 1;
    const int day = state.computation->CurrentDay;
    const int energy = Nutrient::index(kj ? Nutrient::EnergyKJ : Nutrient::EnergyKcal);
    const float unit = kj ? KilojoulesPerKcal : 1.0f;
    const ActivityInputs &in = state.normBuilders.activity;
    // With no basal rate yet, an empty result makes the consumption bar zero.
    const ActivityResult r = in.bmr > 0 ? ComputeActivity(in) : ActivityResult{};
    // Negative day sums are drawn as zero.
    const qreal intake = std::max(0.0f, state.results->DaySums[day][energy]);
    const qreal resting = r.bmr * unit;
    const qreal active = r.activityTotal * unit;
    // Bars "Intag" and "Förbrukn.": intake alone; the resting rate with the activities on top.
    intakeSet->remove(0, intakeSet->count());
    restingSet->remove(0, restingSet->count());
    activitySet->remove(0, activitySet->count());
    intakeSet->append({intake, 0});
    restingSet->append({0, resting});
    activitySet->append({0, active});
    auto *categories = qobject_cast<QBarCategoryAxis *>(chart->axes(Qt::Vertical).value(0));
    categories->setCategories(
        {state.texts.text(u"TFormAktiv.ChartIntake"), state.texts.text(u"TFormAktiv.ChartConsumption")});
    auto *values = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
    // At least 100 kcal: an empty window's axis of 0 to 1 would read "0 1 1 2" in whole kcal.
    values->setRange(0, std::max({intake, resting + active, 100.0}) * 1.05);
    values->applyNiceNumbers();
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->setTitle(state.texts.text(u"TFormAktiv.ChartTitle"));
}
