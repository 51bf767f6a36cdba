#include "reports/PieChartPainter.h"

#include "reports/ReportLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

std::vector<PieSliceGeometry> PieGeometry(const ReportPie &pie)
{
    std::vector<PieSliceGeometry> out;
    const double total = pie.total();
    double start = 90;
    for (const ReportPieSlice &slice : pie.slices) {
        const double span = total > 0 ? -360.0 * slice.value / total : 0;
        out.push_back({start, span, start + span / 2});
        start += span;
    }
    return out;
}

QString PieMarkText(const ReportPie &pie, int slice)
{
    return pie.slices[slice].label + u' ' + pie.percentText(slice);
}

void PaintPie(QPainter &painter, const QRectF &area, const ReportPie &pie, const QFont &titleFont,
              const QFont &markFont, bool smooth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setRenderHint(QPainter::TextAntialiasing, smooth);
    painter.fillRect(area, Qt::white);
    painter.setFont(FontForPainter(titleFont, painter));
    painter.setPen(Qt::black);
    const double titleHeight = ReportMetrics(titleFont).height() * 1.6;
    painter.drawText(QRectF(area.left(), area.top(), area.width(), titleHeight), Qt::AlignCenter, pie.title);

    const QRectF plot(area.left(), area.top() + titleHeight, area.width(), area.height() - titleHeight);
    const double radius = std::min(plot.width() * 0.42, plot.height()) * 0.36;
    const QPointF centre = plot.center();
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const auto geometry = PieGeometry(pie);
    if (pie.total() <= 0) {
        painter.restore();
        return;
    }
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.6));
    for (std::size_t i = 0; i < geometry.size(); ++i) {
        painter.setBrush(pie.slices[int(i)].colour);
        if (std::abs(geometry[i].spanDegrees) >= 359.99)
            painter.drawEllipse(circle);
        else
            painter.drawPie(circle, qRound(geometry[i].startDegrees * 16),
                            qRound(geometry[i].spanDegrees * 16));
    }

    // Marks: a leader from the rim and a small box with the label and the share.
    painter.setFont(FontForPainter(markFont, painter));
    const QFontMetricsF markMetrics = ReportMetrics(markFont);
    for (std::size_t i = 0; i < geometry.size(); ++i) {
        if (pie.slices[int(i)].value <= 0)
            continue;
        const double a = qDegreesToRadians(geometry[i].midDegrees);
        const QPointF direction(std::cos(a), -std::sin(a));
        const QPointF rim = centre + direction * radius;
        const QPointF elbow = centre + direction * (radius + 12);
        const QString text = PieMarkText(pie, int(i));
        const double w = markMetrics.horizontalAdvance(text) + 8;
        const double h = markMetrics.height() + 4;
        const bool right = direction.x() >= 0;
        const QPointF end(elbow.x() + (right ? 8 : -8), elbow.y());
        painter.setPen(QPen(Qt::black, 0.6));
        painter.drawLine(rim, elbow);
        painter.drawLine(elbow, end);
        const QRectF box(right ? end.x() : end.x() - w, end.y() - h / 2, w, h);
        painter.setBrush(QColor(0xFF, 0xFF, 0xE1));
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.restore();
}

void PaintPiePair(QPainter &painter, const QRectF &area, const ReportPie &actual, const ReportPie &ideal,
                  const QFont &titleFont, const QFont &markFont)
{
    const double gap = 16;
    const double width = (area.width() - gap) / 2;
    PaintPie(painter, QRectF(area.left(), area.top(), width, area.height()), actual, titleFont, markFont);
    PaintPie(painter, QRectF(area.left() + width + gap, area.top(), width, area.height()), ideal, titleFont,
             markFont);
}
