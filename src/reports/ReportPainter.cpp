#include "reports/ReportPainter.h"

#include "reports/PieChartPainter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

const QColor BarColour(0x00, 0x00, 0xFF);
const QColor RuleColour(0x80, 0x80, 0x80);

} // namespace

ReportPainter::ReportPainter(const Report &printed)
    : report(printed)
    , fonts(ReportFonts::standard())
    , pages(ReportLayout::of(printed, fonts))
{
}

bool ReportPainter::paint(QPagedPaintDevice &device) const
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        painter.save();
        ScaleToReportPixels(painter);
        paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

void ReportPainter::paintPage(QPainter &painter, int page) const
{
    using namespace ReportPage;
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PlacedBand &band : pages.pages[std::size_t(page)]) {
        switch (band.kind) {
        case PlacedBand::GroupHeader:
            paintHeader(painter, report.groups[std::size_t(band.group)], band.y);
            break;
        case PlacedBand::Line:
            paintLine(painter, report.groups[std::size_t(band.group)].items[std::size_t(band.index)], band.y);
            break;
        case PlacedBand::Pies: {
            const ReportGroup &group = report.groups[std::size_t(band.group)];
            PaintPiePair(painter, QRectF(ContentLeft, band.y + 6, ContentWidth, band.height - 12),
                         group.actual, group.ideal, fonts.pieTitle, fonts.pieMark);
            break;
        }
        case PlacedBand::SummaryLine:
            painter.setFont(FontForPainter(fonts.summary, painter));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(ContentLeft, band.y + ReportMetrics(fonts.summary).ascent()),
                             pages.summaryLines[band.index]);
            break;
        }
    }
}

void ReportPainter::paintHeader(QPainter &painter, const ReportGroup &group, double y) const
{
    using namespace ReportPage;
    painter.setPen(Qt::black);
    painter.setFont(FontForPainter(fonts.title, painter));
    painter.drawText(QPointF(ContentLeft, y + ReportMetrics(fonts.title).ascent()), group.title);

    painter.setFont(FontForPainter(fonts.header, painter));
    const QFontMetricsF small = ReportMetrics(fonts.header);
    const double right = ContentRight;
    painter.drawText(QPointF(right - small.horizontalAdvance(report.heading), y + small.ascent()),
                     report.heading);
    painter.drawText(
        QPointF(right - small.horizontalAdvance(report.dateText), y + fonts.headerLine + small.ascent()),
        report.dateText);

    const double ruleY = y + pages.headerHeight - 5;
    painter.setPen(QPen(RuleColour, 0.75));
    painter.drawLine(QPointF(ContentLeft, ruleY), QPointF(ContentRight, ruleY));
}

void ReportPainter::paintLine(QPainter &painter, const ReportItem &item, double y) const
{
    if (item.bar) {
        paintBar(painter, *item.bar, y);
        return;
    }
    if (item.text.isEmpty())
        return;
    painter.setPen(Qt::black);
    painter.setFont(FontForPainter(fonts.detail, painter));
    painter.drawText(QPointF(ReportPage::ContentLeft, y + ReportMetrics(fonts.detail).ascent()), item.text);
}

void ReportPainter::paintBar(QPainter &painter, const BarLine &bar, double y) const
{
    using namespace BarGeometry;
    const double left = ReportPage::ContentLeft;
    const double h = fonts.detailLine;
    const BarShape shape = ShapeOf(bar.percent);
    if (shape.width > 0)
        painter.fillRect(QRectF(left + BarX, y + (h - BarHeight) / 2, shape.width, BarHeight), BarColour);
    for (double x : MarkX)
        painter.fillRect(QRectF(left + x - MarkWidth / 2, y, MarkWidth, h), Qt::black);

    painter.setPen(Qt::black);
    painter.setFont(FontForPainter(fonts.detail, painter));
    const double baseline = y + ReportMetrics(fonts.detail).ascent();
    painter.drawText(QPointF(left + LabelX, baseline), bar.label);
    painter.drawText(QPointF(left + PercentX, baseline), shape.percentLabel);
    painter.drawText(QPointF(left + RecommendationX, baseline), bar.recommendation);
}
