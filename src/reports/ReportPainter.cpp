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
    , titleAscent(ReportMetrics(fonts.title).ascent())
    , headerAscent(ReportMetrics(fonts.header).ascent())
    , detailAscent(ReportMetrics(fonts.detail).ascent())
    , summaryAscent(ReportMetrics(fonts.summary).ascent())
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
    const PageFonts f{FontForPainter(fonts.title, painter), FontForPainter(fonts.header, painter),
                      FontForPainter(fonts.detail, painter), FontForPainter(fonts.summary, painter)};
    painter.setPen(Qt::black);
    painter.setFont(f.detail);
    for (const PlacedBand &band : pages.pages[std::size_t(page)]) {
        switch (band.kind) {
        case PlacedBand::GroupHeader:
            paintHeader(painter, f, report.groups[std::size_t(band.group)], band.y);
            break;
        case PlacedBand::Line:
            paintLine(painter, report.groups[std::size_t(band.group)].items[std::size_t(band.index)], band.y);
            break;
        case PlacedBand::Pies: {
            const ReportGroup &group = report.groups[std::size_t(band.group)];
            PaintPiePair(painter, QRectF(ContentLeft, band.y + 6, ContentWidth, band.height - 12),
                         group.actual, group.ideal, fonts.pieTitle, fonts.pieMark);
            painter.setPen(Qt::black);
            painter.setFont(f.detail);
            break;
        }
        case PlacedBand::SummaryLine:
            painter.setFont(f.summary);
            painter.drawText(QPointF(ContentLeft, band.y + summaryAscent), pages.summaryLines[band.index]);
            break;
        }
    }
}

void ReportPainter::paintHeader(QPainter &painter, const PageFonts &f, const ReportGroup &group,
                                double y) const
{
    using namespace ReportPage;
    painter.setFont(f.title);
    painter.drawText(QPointF(ContentLeft, y + titleAscent), group.title);

    painter.setFont(f.header);
    const QFontMetricsF small = ReportMetrics(fonts.header);
    painter.drawText(QPointF(ContentRight - small.horizontalAdvance(report.heading), y + headerAscent),
                     report.heading);
    painter.drawText(
        QPointF(ContentRight - small.horizontalAdvance(report.dateText), y + fonts.headerLine + headerAscent),
        report.dateText);

    const double ruleY = y + pages.headerHeight - 5;
    painter.setPen(QPen(RuleColour, 0.75));
    painter.drawLine(QPointF(ContentLeft, ruleY), QPointF(ContentRight, ruleY));
    painter.setPen(Qt::black);
    painter.setFont(f.detail);
}

void ReportPainter::paintLine(QPainter &painter, const ReportItem &item, double y) const
{
    if (item.bar) {
        paintBar(painter, *item.bar, y);
        return;
    }
    if (!item.text.isEmpty())
        painter.drawText(QPointF(ReportPage::ContentLeft, y + detailAscent), item.text);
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

    const double baseline = y + detailAscent;
    painter.drawText(QPointF(left + LabelX, baseline), bar.label);
    painter.drawText(QPointF(left + PercentX, baseline), shape.percentLabel);
    painter.drawText(QPointF(left + RecommendationX, baseline), bar.recommendation);
}
