#include "reports/ReportPainter.h"

#include "reports/FixedPitchText.h"
#include "reports/PieChartPainter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <optional>

namespace {

const QColor BarColour(0x00, 0x00, 0xFF);
const QColor RuleColour(0x80, 0x80, 0x80);

// A line's text in the detail font: as glyphs where the device keeps them, else as text.
void drawDetail(QPainter &painter, const QPointF &baseline, const QString &text, const FixedPitchText *glyphs)
{
    if (!glyphs || !glyphs->draw(painter, baseline, text))
        painter.drawText(baseline, text);
}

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

bool ReportPainter::paint(QPagedPaintDevice &device, const std::function<bool(int page)> &pageDone) const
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
        if (pageDone && !pageDone(page))
            return false;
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
    // A PDF (a file or a printer's) takes the lines as glyphs; the preview records text.
    std::optional<FixedPitchText> glyphs;
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf)
        glyphs.emplace(f.detail, painter);
    const FixedPitchText *lineGlyphs = glyphs ? &*glyphs : nullptr;
    for (const PlacedBand &band : pages.pages[std::size_t(page)]) {
        switch (band.kind) {
        case PlacedBand::GroupHeader:
            paintHeader(painter, f, report.groups[std::size_t(band.group)], band.y);
            break;
        case PlacedBand::Line:
            paintLine(painter, report.groups[std::size_t(band.group)].items[std::size_t(band.index)], band.y,
                      lineGlyphs);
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

void ReportPainter::paintLine(QPainter &painter, const ReportItem &item, double y,
                              const FixedPitchText *glyphs) const
{
    if (item.bar) {
        paintBar(painter, *item.bar, y, glyphs);
        return;
    }
    if (!item.text.isEmpty())
        drawDetail(painter, QPointF(ReportPage::ContentLeft, y + detailAscent), item.text, glyphs);
}

void ReportPainter::paintBar(QPainter &painter, const BarLine &bar, double y,
                             const FixedPitchText *glyphs) const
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
    drawDetail(painter, QPointF(left + LabelX, baseline), bar.label, glyphs);
    drawDetail(painter, QPointF(left + PercentX, baseline), shape.percentLabel, glyphs);
    drawDetail(painter, QPointF(left + RecommendationX, baseline), bar.recommendation, glyphs);
}
