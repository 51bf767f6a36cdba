/*
 * Shows one bar set in a vertical or horizontal chart view and recomputes margins and value range
 * whenever the title, the bars or the size change. A horizontal chart hides its category labels
 * and paints the bar labels itself in drawForeground, top to bottom in the given order, while the
 * series receives its categories and values reversed. Unless setValueRange was called, fitMargins
 * stretches the value axis so the longest bar's value mark fits in the plot.
 */
#include "analyses/ui/BarChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QFontMetrics>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QResizeEvent>
#include <QValueAxis>
#include <algorithm>

namespace {

// fitMargins measures with the same fonts drawForeground paints with, so the margins match the
// painted text.
QFont labelFont(const QWidget *w)
{
    QFont f = w->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    return f;
}

QFont titleFont(const QWidget *w)
{
    QFont f = w->font();
    f.setBold(true);
    return f;
}

} // namespace

// The series type follows the orientation, and the category axis goes left for horizontal bars and
// bottom for vertical ones, the value axis on the other side.
BarChart::BarChart(Qt::Orientation orientation, QWidget *parent)
    : QChartView(parent)
    , orientation(orientation)
    , categories(new QBarCategoryAxis)
    , axis(new QValueAxis)
{
    if (orientation == Qt::Horizontal)
        series = new QHorizontalBarSeries;
    else
        series = new QBarSeries;
    set = new QBarSet(QString());
    series->append(set);
    series->setBarWidth(0.7);
    auto *c = new QChart;
    c->legend()->hide();
    c->addSeries(series);
    const bool horizontal = orientation == Qt::Horizontal;
    c->addAxis(categories, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    c->addAxis(axis, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(axis);
    categories->setGridLineVisible(false);
    categories->setLabelsVisible(!horizontal); // a horizontal chart draws its own
    categories->setLabelsFont(labelFont(this));
    axis->setLabelFormat(QStringLiteral("%g"));
    c->setAnimationOptions(QChart::NoAnimation);
    setChart(c);
    // The labels beside the bars are drawn against the plot area, which the chart lays out only
    // after new margins: once it has moved, the whole view is painted again, or a repaint of the
    // moved plot alone would cover the ends of the labels drawn against its old place.
    connect(c, &QChart::plotAreaChanged, viewport(), [this] { viewport()->update(); });
    setRenderHint(QPainter::Antialiasing, true);
    setColour(Qt::red);
    fitMargins();
}

void BarChart::setTitle(const QString &title)
{
    titleText = title;
    fitMargins();
    viewport()->update();
}

void BarChart::setColour(const QColor &colour)
{
    set->setColor(colour);
    set->setBorderColor(colour.darker(130));
    set->setLabelColor(Qt::black); // the theme's label colour does not show
}

void BarChart::setValueRange(qreal min, qreal max)
{
    // From here on fitMargins leaves the range alone; no shown method turns this back off.
    fixedRange = true;
    axis->setRange(min, max);
    // applyNiceNumbers may widen the range to round tick values.
    axis->applyNiceNumbers();
}

void BarChart::setBars(const QStringList &labels, const QList<qreal> &values, const QString &valueFormat)
{
    barLabels = labels;
    barValues = values;
    markFormat = valueFormat;
    // Category names must differ; equal labels are told apart by trailing blanks.
    QStringList unique = labels;
    for (qsizetype i = 0; i < unique.size(); ++i)
        while (unique.indexOf(unique[i]) != i)
            unique[i] += u' ';
    QList<qreal> shown = values;
    // A horizontal chart draws its first category at the bottom.
    if (orientation == Qt::Horizontal) {
        std::reverse(unique.begin(), unique.end());
        std::reverse(shown.begin(), shown.end());
    }
    // The old bars are removed before the new ones are appended.
    set->remove(0, set->count());
    categories->clear();
    categories->append(unique);
    set->append(shown);
    // An empty format hides the value marks; otherwise each mark is drawn outside the bar's end.
    series->setLabelsVisible(!valueFormat.isEmpty());
    if (!valueFormat.isEmpty()) {
        series->setLabelsFormat(valueFormat);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    }
    fitMargins();
    viewport()->update();
}

void BarChart::fitMargins()
{
    const QFontMetrics titleMetrics(titleFont(this));
    const QFontMetrics labelMetrics(labelFont(this));
    // The top margin leaves room for the title that drawForeground paints.
    const int top = titleText.isEmpty() ? 4 : titleMetrics.height() + 10;
    int left = 4;
    int mark = 0;
    if (orientation == Qt::Horizontal) {
        for (const QString &l : barLabels)
            left = std::max(left, labelMetrics.horizontalAdvance(l) + 14);
        if (!markFormat.isEmpty()) {
            const QFontMetrics marks(set->labelFont());
            for (qreal v : barValues) {
                QString text = markFormat;
                // Each mark's width is estimated by putting QString::number of the value in place
                // of "@value", plus 10 px.
                text.replace(QStringLiteral("@value"), QString::number(v));
                mark = std::max(mark, marks.horizontalAdvance(text) + 10);
            }
        }
    }
    chart()->setMargins(QMargins(left, top, 12, 4));
    if (fixedRange)
        return;
    // The longest bar leaves room for its value mark inside the plot, where the chart draws it.
    const qreal top0 = barValues.isEmpty() ? 0 : *std::max_element(barValues.cbegin(), barValues.cend());
    // An estimate of the plot width from the widget's width, never below 60.
    const qreal plotWidth = std::max(60, width() - left - 40);
    // The range is stretched by plotWidth / (plotWidth - mark), with the divisor at least a third
    // of the plot, so at most threefold; e.g. 300 and 60 give 1.25, so a longest bar of 80 sets
    // the top to 100 before rounding. Without marks there is 5% headroom.
    const qreal room = mark > 0 ? plotWidth / std::max<qreal>(plotWidth - mark, plotWidth / 3) : 1.05;
    // Empty values, or a largest value of 0 or less, give the range 0 to 1.
    axis->setRange(0, top0 > 0 ? top0 * room : 1);
    axis->applyNiceNumbers();
}

void BarChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // The left margin and the value range both depend on the widget's width.
    fitMargins();
}

void BarChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    // The chart is painted first so the title and labels lie over it.
    QChartView::drawForeground(painter, rect);
    painter->save();
    painter->setPen(Qt::black);
    const QRectF whole = chart()->geometry();
    if (!titleText.isEmpty()) {
        painter->setFont(titleFont(this));
        const QFontMetrics m(painter->font());
        painter->drawText(QRectF(whole.left(), whole.top() + 4, whole.width(), m.height()),
                          Qt::AlignHCenter | Qt::AlignVCenter, titleText);
    }
    const QRectF plot = chart()->plotArea();
    if (orientation == Qt::Horizontal && !barLabels.isEmpty() && plot.height() > 0) {
        painter->setFont(labelFont(this));
        // Each label is centred in an equal share of the plot's height, label 0 at the top,
        // matching the reversed categories that the series draws from the bottom.
        const qreal step = plot.height() / barLabels.size();
        for (int i = 0; i < barLabels.size(); ++i) {
            const QRectF cell(whole.left(), plot.top() + i * step, plot.left() - whole.left() - 6, step);
            painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter, barLabels[i]);
        }
    }
    painter->restore();
}
