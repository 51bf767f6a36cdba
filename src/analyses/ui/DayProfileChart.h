#pragma once

#include "analyses/DayProfile.h"

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <array>

class QAreaSeries;
class QGraphicsItem;
class QLineSeries;
class QValueAxis;

// The chart of the 24-hour view: thin bars at exact clock times (a bar series would put its bars
// at category positions), drawn as one area per series whose outline rises and falls at each
// bar; a line with points for the blood glucose; and a label over every bar and point. The
// axes are fixed: 0 to 24 hours and 0 to 100.
class DayProfileChart : public QChartView {
    Q_OBJECT
public:
    enum Series { Food, Insulin, Glucose };
    // Bar widths in hours: the insulin bars are wider, a quarter-hour apart from their food.
    static constexpr double FoodBarWidth = 0.12;
    static constexpr double InsulinBarWidth = 0.2;

    explicit DayProfileChart(QWidget *parent = nullptr);

    void setFood(const QList<DayProfileBar> &bars);
    void setInsulin(const QList<DayProfileBar> &bars);
    void setGlucose(const QList<DayProfilePoint> &points);
    void setMarksVisible(Series series, bool visible);
    void setTitles(const QString &clockAxis, const QString &food, const QString &insulin,
                   const QString &glucose);

    // What is drawn: the labels of a series and the points they stand on.
    QStringList markTexts(Series series) const;
    QList<QPointF> markAnchors(Series series) const;
    // Which labels are drawn as warnings (red).
    QList<bool> markWarnings(Series series) const;

    QAreaSeries *Series1 = nullptr; // "Mat"
    QAreaSeries *Series3 = nullptr; // "Insulin"
    QLineSeries *Series4 = nullptr; // "Blodsocker"
    QValueAxis *AxisX = nullptr;
    QValueAxis *AxisY = nullptr;

private:
    struct Mark {
        QPointF anchor;
        QString text;
        bool warning = false;
        bool operator==(const Mark &) const = default;
    };
    void setBars(Series series, const QList<DayProfileBar> &bars, double width);
    void setMarks(Series series, QList<Mark> marks);
    void placeMarks();

    std::array<QList<QPointF>, 3> shownPoints;
    std::array<QList<Mark>, 3> marks;
    std::array<QList<QGraphicsItem *>, 3> items;
    std::array<bool, 3> marksVisible{true, true, true};
};
