/*
 * Builds a tool window with two fixed-pitch nutrient lists side by side, a pie chart under each,
 * and three check boxes. ShowFood either writes the new food to the right pane while the left
 * stays locked, or moves the left pane's lines to the right and puts the new food on the left. It
 * then redraws the pies from the shares it is given. Clicking a row in either list selects the
 * same row in the other. An event filter hides the window on a left press in the watched widgets.
 */
#include "food/ui/TFormVisaNv.h"

#include "widgets/MenuHelpers.h"
#include "widgets/PieChart.h"
#include "widgets/WindowTexts.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

namespace {

QChartView *makePie(QWidget *parent, const char *name)
{
    // Each chart starts with one empty pie series. drawPie and sliceTexts later take
    // series().first(), so this must stay the chart's first series.
    auto *view = named(new QChartView(NewPieChart(new QPieSeries), parent), name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    return view;
}

} // namespace

TFormVisaNv::TFormVisaNv(const TextTable &texts, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , texts(texts)
{
    setObjectName(QStringLiteral("TFormVisaNv"));

    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    // Falls back to the system fixed font when Courier New does not resolve to a fixed-pitch font,
    // so the nutrient columns line up.
    if (!QFontInfo(fixed).fixedPitch())
        fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    ListBoxVisaNv = named(new QListWidget(this), "ListBoxVisaNv");
    ListBoxVisaNv1 = named(new QListWidget(this), "ListBoxVisaNv1");
    ListBoxVisaNvH = named(new QListWidget(this), "ListBoxVisaNvH");
    ListBoxVisaNvH->setVisible(false);
    for (QListWidget *list : {ListBoxVisaNv, ListBoxVisaNv1}) {
        list->setFont(fixed);
        list->setMinimumWidth(260);
    }
    connect(ListBoxVisaNv, &QListWidget::itemClicked, this, &TFormVisaNv::ListBoxVisaNvClick);
    connect(ListBoxVisaNv1, &QListWidget::itemClicked, this, &TFormVisaNv::ListBoxVisaNv1Click);

    ChartEnergi = makePie(this, "ChartEnergi");
    ChartEnergi2 = makePie(this, "ChartEnergi2");

    CheckBoxVisaAllaNv = named(new QCheckBox(this), "CheckBoxVisaAllaNv");
    CheckBoxLatsta = named(new QCheckBox(this), "CheckBoxLatsta");
    CheckBoxStayOnTop = named(new QCheckBox(this), "CheckBoxStayOnTop");

    auto *grid = new QGridLayout(this);
    grid->addWidget(ListBoxVisaNv, 0, 0);
    grid->addWidget(ListBoxVisaNv1, 0, 1);
    grid->addWidget(ChartEnergi, 1, 0);
    grid->addWidget(ChartEnergi2, 1, 1);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(CheckBoxVisaAllaNv);
    boxes->addWidget(CheckBoxLatsta);
    boxes->addWidget(CheckBoxStayOnTop);
    boxes->addStretch();
    grid->addLayout(boxes, 2, 0, 1, 2);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 2);
    resize(640, 720);
    KeepWindowTexts(this, texts, [this] {
        for (QChartView *chart : {ChartEnergi, ChartEnergi2})
            chart->chart()->setTitle(this->texts.text(u"TFormVisaNv.ChartTitle"));
    });
}

void TFormVisaNv::replaceLines(QListWidget *list, const QStringList &lines)
{
    list->clear();
    list->addItems(lines);
}

void TFormVisaNv::drawPie(QChartView *view, const FoodEnergyShareArray &shares) const
{
    auto *series = static_cast<QPieSeries *>(view->chart()->series().first());
    series->clear();
    for (const EnergySlice &s : EnergyPieSlices(shares, texts)) {
        // A slice with share 33.6 gets a label ending in " 34%" through qRound, while the slice
        // value keeps 33.6.
        auto *slice = series->append(QStringLiteral("%1 %2%").arg(s.label).arg(qRound(s.share)), s.share);
        slice->setColor(QColor(Qt::GlobalColor(s.colour)));
    }
    ShowPieLegend(series);
}

QStringList TFormVisaNv::sliceTexts(QChartView *view)
{
    QStringList texts;
    const auto *series = static_cast<QPieSeries *>(view->chart()->series().first());
    for (const QPieSlice *slice : series->slices())
        texts.append(slice->label());
    return texts;
}

void TFormVisaNv::ShowFood(const QStringList &lines, const FoodEnergyShareArray &shares,
                           const FoodEnergyShareArray &previousShares)
{
    replaceLines(ListBoxVisaNvH, lines);
    if (CheckBoxLatsta->isChecked()) {
        // The left pane keeps its food; the new one goes to the right.
        replaceLines(ListBoxVisaNv1, lines);
        drawPie(ChartEnergi2, shares);
    } else {
        // The left pane's lines and selected row are captured before it is overwritten. This lets
        // the previous food move right and the same nutrient row stay selected on the left.
        QStringList left;
        for (int i = 0; i < ListBoxVisaNv->count(); ++i)
            left.append(ListBoxVisaNv->item(i)->text());
        const int row = ListBoxVisaNv->currentRow();
        replaceLines(ListBoxVisaNv1, left);
        // The right pane now holds the food shown before, so it gets previousShares.
        drawPie(ChartEnergi2, previousShares);
        replaceLines(ListBoxVisaNv, lines);
        // The row is restored only if it still exists in the new lines. A row of -1, meaning no
        // selection, is skipped.
        if (row >= 0 && row < ListBoxVisaNv->count())
            ListBoxVisaNv->setCurrentRow(row);
        drawPie(ChartEnergi, shares);
    }
    show();
    raise();
    // After either branch, the right pane follows the left pane's selected row when it has that
    // many lines.
    const int row = ListBoxVisaNv->currentRow();
    if (row >= 0 && row < ListBoxVisaNv1->count())
        ListBoxVisaNv1->setCurrentRow(row);
}

void TFormVisaNv::ListBoxVisaNvClick()
{
    const int row = ListBoxVisaNv->currentRow();
    if (row >= 0 && row < ListBoxVisaNv1->count())
        ListBoxVisaNv1->setCurrentRow(row);
}

void TFormVisaNv::ListBoxVisaNv1Click()
{
    const int row = ListBoxVisaNv1->currentRow();
    if (row >= 0 && row < ListBoxVisaNv->count())
        ListBoxVisaNv->setCurrentRow(row);
}

void TFormVisaNv::hideOnClickIn(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool TFormVisaNv::eventFilter(QObject *watched, QEvent *event)
{
    // The window hides only on a left press, only while it is visible and only while the box is
    // ticked. The event is still passed on, so the watched widget also receives its click.
    if (event->type() == QEvent::MouseButtonPress && CheckBoxStayOnTop->isChecked() && isVisible()) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}
