/*
 * Draws the 24-hour chart: food and insulin as area series whose outlines rise and fall at each
 * bar, glucose as a line with points, and a label item for each mark. setFood, setInsulin and
 * setGlucose turn the caller's bars and points into outline points and Mark records. They skip all
 * work when both equal what is already shown, and otherwise pass the marks to setMarks, which
 * keeps one MarkItem per mark in items. placeMarks then turns each anchor into a pixel position.
 * It runs after every change of marks or visibility, and whenever the plot area changes.
 */
#include "analyses/ui/DayProfileChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

namespace {

const QColor kFood(0x00, 0x00, 0xFF);
const QColor kInsulin(0x00, 0xFF, 0x00);
const QColor kGlucose(0xFF, 0x00, 0x00);
// The label boxes: light blue over food, pale lime over insulin, pale red over glucose.
const QColor kMarkBackground[3] = {QColor(0xAD, 0xD8, 0xE6), QColor(0xCC, 0xFF, 0xCC),
                                   QColor(0xFF, 0xE0, 0xE0)};

const QColor kWarning(0xC0, 0x00, 0x00);

// A small label box whose bottom centre stands on its anchor.
class MarkItem : public QGraphicsItem {
public:
    // The z value of 100 draws each label above the bars and the glucose line, so the series never
    // hide a label. The font metrics are kept for sizing the box in setText.
    MarkItem(const QColor &background, const QFont &font, QGraphicsItem *parent)
        : QGraphicsItem(parent)
        , background(background)
        , font(font)
        , metrics(font)
    {
        setZValue(100);
    }
    void setText(const QString &newText, bool newWarning)
    {
        // A default box is null, so the first call always sizes the box, even for an empty text.
        // Later calls with the same text and warning change nothing.
        if (newText == text && newWarning == warning && !box.isNull())
            return;
        // prepareGeometryChange must come before box changes, because boundingRect is computed
        // from box.
        prepareGeometryChange();
        text = newText;
        warning = newWarning;
        // The box is the text's advance plus 6 wide and the font height plus 2 high, centred on
        // the item's origin with its bottom 3 pixels above it. An advance of 40 gives a box from x
        // −23 to 23.
        box = QRectF(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
        box.moveBottomLeft(QPointF(-box.width() / 2, -3));
        update();
    }
    // One pixel of room on each side for the border pen, which is up to 1.5 wide on a warning.
    QRectF boundingRect() const override { return box.adjusted(-1, -1, 1, 1); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // A warning label gets a thicker border and text in the kWarning colour. Any other label
        // gets a width-0 (cosmetic) grey border and black text.
        painter->setPen(warning ? QPen(kWarning, 1.5) : QPen(Qt::gray, 0));
        painter->setBrush(background);
        painter->drawRect(box);
        painter->setFont(font);
        painter->setPen(warning ? kWarning : QColor(Qt::black));
        painter->drawText(box, Qt::AlignCenter, text);
    }

private:
    QString text;
    bool warning = false;
    QColor background;
    QFont font;
    QFontMetricsF metrics;
    QRectF box;
};

// The area's upper line is the outline that barOutline fills. The line is parented to the chart,
// and the area has no pen, so only the fill shows.
QAreaSeries *barSeries(QChart *chart, const QColor &colour)
{
    auto *outline = new QLineSeries(chart);
    auto *area = new QAreaSeries(outline);
    area->setColor(colour);
    area->setPen(Qt::NoPen);
    return area;
}

// The outline of bars standing on 0: up and down at each bar, along the axis between them.
QList<QPointF> barOutline(const QList<DayProfileBar> &bars, double width)
{
    // Four points per bar. A bar at x 8 with height 30 and width 0.12 gives (7.94, 0), (7.94, 30),
    // (8.06, 30), (8.06, 0), so the outline is back at 0 before the next bar.
    QList<QPointF> points;
    points.reserve(bars.size() * 4);
    const double half = width / 2;
    for (const DayProfileBar &bar : bars) {
        points.append({bar.x - half, 0});
        points.append({bar.x - half, bar.height});
        points.append({bar.x + half, bar.height});
        points.append({bar.x + half, 0});
    }
    return points;
}

// Ticks are anchored at 0 and spaced by interval: 24 with 2 gives 0, 2, … 24, and 100 with 10
// gives 0, 10, … 100. Labels show no decimals.
QValueAxis *fixedAxis(double maximum, double interval)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, maximum);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(interval);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

} // namespace

DayProfileChart::DayProfileChart(QWidget *parent)
    : QChartView(parent)
{
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    Series1 = barSeries(chart, kFood);
    Series3 = barSeries(chart, kInsulin);
    Series4 = new QLineSeries(chart);
    Series4->setPen(QPen(kGlucose, 2));
    Series4->setPointsVisible(true);
    Series4->setMarkerSize(8);
    for (QAbstractSeries *s : std::initializer_list<QAbstractSeries *>{Series1, Series3, Series4})
        chart->addSeries(s);
    // Every series is in the chart before the axes are added and attached, since attachAxis needs
    // both the series and the axis to be in the chart.
    AxisX = fixedAxis(24, 2);
    AxisY = fixedAxis(100, 10);
    chart->addAxis(AxisX, Qt::AlignBottom);
    chart->addAxis(AxisY, Qt::AlignLeft);
    for (QAbstractSeries *s : std::initializer_list<QAbstractSeries *>{Series1, Series3, Series4}) {
        s->attachAxis(AxisX);
        s->attachAxis(AxisY);
    }
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    // Marks are positioned in pixels, so they are placed again whenever the plot area moves or
    // resizes.
    connect(chart, &QChart::plotAreaChanged, this, &DayProfileChart::placeMarks);
}

void DayProfileChart::setTitles(const QString &clockAxis, const QString &food, const QString &insulin,
                                const QString &glucose)
{
    AxisX->setTitleText(clockAxis);
    Series1->setName(food);
    Series3->setName(insulin);
    Series4->setName(glucose);
}

void DayProfileChart::setFood(const QList<DayProfileBar> &bars)
{
    setBars(Food, bars, FoodBarWidth);
}

void DayProfileChart::setInsulin(const QList<DayProfileBar> &bars)
{
    setBars(Insulin, bars, InsulinBarWidth);
}

void DayProfileChart::setBars(Series series, const QList<DayProfileBar> &bars, double width)
{
    // Only bars with a mark text get a label; the others are drawn without one.
    QList<QPointF> outline = barOutline(bars, width);
    QList<Mark> m;
    for (const DayProfileBar &bar : bars)
        if (!bar.mark.isEmpty())
            m.append({{bar.x, bar.height}, bar.mark, bar.warning});
    // Most recalculations change nothing here (a glucose value typed, another meal shown).
    if (outline == shownPoints[series] && m == marks[series])
        return;
    // Only Food and Insulin reach here; any other value takes the insulin area.
    QAreaSeries *area = series == Food ? Series1 : Series3;
    area->upperSeries()->replace(outline);
    shownPoints[series] = std::move(outline);
    setMarks(series, std::move(m));
}

void DayProfileChart::setGlucose(const QList<DayProfilePoint> &points)
{
    QList<QPointF> line;
    QList<Mark> m;
    for (const DayProfilePoint &p : points) {
        line.append({p.x, p.y});
        // Every point gets a Mark, even one with an empty text, so glucose labels match the points
        // one for one. Their warning flag stays false.
        m.append({{p.x, p.y}, p.mark});
    }
    if (line == shownPoints[Glucose] && m == marks[Glucose])
        return;
    Series4->replace(line);
    shownPoints[Glucose] = std::move(line);
    setMarks(Glucose, std::move(m));
}

void DayProfileChart::setMarksVisible(Series series, bool visible)
{
    // placeMarks sets each item's visibility, so hiding a series' labels keeps their items and
    // texts for when they are shown again.
    marksVisible[series] = visible;
    placeMarks();
}

// These read the marks last set, whether or not their labels are visible or inside the plot.
QStringList DayProfileChart::markTexts(Series series) const
{
    QStringList texts;
    for (const Mark &m : marks[series])
        texts.append(m.text);
    return texts;
}

QList<QPointF> DayProfileChart::markAnchors(Series series) const
{
    QList<QPointF> anchors;
    for (const Mark &m : marks[series])
        anchors.append(m.anchor);
    return anchors;
}

QList<bool> DayProfileChart::markWarnings(Series series) const
{
    QList<bool> warnings;
    for (const Mark &m : marks[series])
        warnings.append(m.warning);
    return warnings;
}

void DayProfileChart::setMarks(Series series, QList<Mark> newMarks)
{
    marks[series] = std::move(newMarks);
    QList<QGraphicsItem *> &shown = items[series];
    // The label items are kept from one drawing to the next and only given new texts.
    while (shown.size() > marks[series].size())
        delete shown.takeLast();
    if (shown.size() < marks[series].size()) {
        // Only new items get this font, 0.8 of the widget's. Items kept from before keep theirs.
        // Each item is a child of the chart, so the chart deletes any not deleted here.
        QFont font = this->font();
        font.setPointSizeF(font.pointSizeF() * 0.8);
        while (shown.size() < marks[series].size())
            shown.append(new MarkItem(kMarkBackground[series], font, chart()));
    }
    // After this loop, items[series] and marks[series] have the same length. placeMarks relies on
    // this when it indexes both with i.
    for (int i = 0; i < shown.size(); ++i)
        static_cast<MarkItem *>(shown[i])->setText(marks[series][i].text, marks[series][i].warning);
    placeMarks();
}

void DayProfileChart::placeMarks()
{
    // The order follows the Series enum, so each anchor is mapped through its own series' axes.
    QAbstractSeries *const seriesOf[3] = {Series1, Series3, Series4};
    const QRectF plot = chart()->plotArea();
    const QRectF whole = chart()->rect();
    // Labels are placed series by series; one that would cover a label placed before it moves
    // up above that one, so that every label stays readable.
    QList<QRectF> taken;
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < items[s].size(); ++i) {
            QPointF at = chart()->mapToPosition(marks[s][i].anchor, seriesOf[s]);
            // A label beside the fixed clock axis is not shown, as its bar is not; a bar taller than
            // the axis is cut at its top, and its label stands there.
            const bool inside = at.x() >= plot.left() - 1 && at.x() <= plot.right() + 1;
            at.setY(std::clamp(at.y(), plot.top(), plot.bottom()));
            QRectF box = items[s][i]->boundingRect().translated(at);
            // The box is pushed back inside the chart horizontally, right edge first and then
            // left. A label wider than the chart ends flush with the left edge.
            if (box.right() > whole.right())
                at.rx() -= box.right() - whole.right();
            if (box.left() < whole.left())
                at.rx() += whole.left() - box.left();
            box = items[s][i]->boundingRect().translated(at);
            const bool shown = marksVisible[s] && inside;
            // Each pass lifts the box so its bottom sits 1 pixel above the top of the first placed
            // box it meets: a bottom at 200 against a top at 180 moves up by 21. There are at most
            // 50 passes. Hidden labels skip this and are never added to taken, so they push
            // nothing.
            for (int guard = 0; shown && guard < 50; ++guard) {
                const auto cover = std::find_if(taken.cbegin(), taken.cend(),
                                                [&box](const QRectF &r) { return r.intersects(box); });
                if (cover == taken.cend())
                    break;
                at.ry() -= box.bottom() - cover->top() + 1;
                box = items[s][i]->boundingRect().translated(at);
            }
            items[s][i]->setPos(at);
            items[s][i]->setVisible(shown);
            if (shown)
                taken.append(box);
        }
}
