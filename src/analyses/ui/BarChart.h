#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QString>

class QAbstractBarSeries;
class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

// A bar chart of one series with a label per bar, horizontal or vertical, as the analysis
// windows draw them. A horizontal chart lists its first bar at the top, as a list is read, and
// draws its labels itself, whole: they carry names and amounts, which the chart's own axis would
// cut at the window's edge. The title is drawn whole above the plot for the same reason.
class BarChart : public QChartView {
    Q_OBJECT
public:
    BarChart(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return titleText; }

    // Replaces the bars. `valueFormat` (for example "@value energi%") shows each bar's value at
    // its end; empty shows none.
    void setBars(const QStringList &labels, const QList<qreal> &values, const QString &valueFormat = {});
    void setColour(const QColor &colour);
    // A fixed range of the value axis (otherwise it fits the bars).
    void setValueRange(qreal min, qreal max);

    // The bars as set, first bar first.
    QStringList labels() const { return barLabels; }
    QList<qreal> values() const { return barValues; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    // Room for the title above, the labels at the left and the value marks at the right.
    void fitMargins();

    Qt::Orientation orientation;
    QAbstractBarSeries *series;
    QBarSet *set;
    QBarCategoryAxis *categories;
    QValueAxis *axis;
    QString titleText;
    QStringList barLabels;
    QList<qreal> barValues;
    QString markFormat;
    bool fixedRange = false;
};
