#include "reports/ReportLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// Text is measured as on a 96 dpi device, the unit of the layout.
const QPaintDevice &layoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

QFont fixedPitch(double points, bool bold = false)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferOutline);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Glyph advances as designed, so that columns keep their places at every size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QFont proportional(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double lineHeight(const QFont &font)
{
    return QFontMetricsF(font, &layoutDevice()).lineSpacing();
}

// The closing text broken into lines that fit the page, at blanks where possible.
QStringList wrap(const QString &text, const QFont &font, double width)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    const QFontMetricsF metrics(font, &layoutDevice());
    const int perLine = std::max(10, int(width / std::max(1.0, metrics.horizontalAdvance(u'M'))));
    for (QString line : text.split(u'\n')) {
        line.remove(u'\r');
        while (line.size() > perLine) {
            qsizetype cut = line.lastIndexOf(u' ', perLine);
            if (cut <= 0)
                cut = perLine;
            out.append(line.left(cut));
            line = line.mid(cut).trimmed();
        }
        out.append(line);
    }
    return out;
}

} // namespace

QFontMetricsF ReportMetrics(const QFont &font)
{
    return QFontMetricsF(font, &layoutDevice());
}

QFont FontForPainter(const QFont &font, const QPainter &painter)
{
    QFont scaled(font);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * 96.0 / std::max(1, dpi));
    return scaled;
}

void ScaleToReportPixels(QPainter &painter)
{
    const double sx = painter.device()->logicalDpiX() / 96.0;
    const double sy = painter.device()->logicalDpiY() / 96.0;
    painter.scale(sx, sy);
}

ReportFonts ReportFonts::standard()
{
    ReportFonts f;
    f.title = fixedPitch(16, true);
    f.header = fixedPitch(9);
    f.detail = fixedPitch(9);
    f.summary = fixedPitch(10);
    f.pieTitle = proportional(9, true);
    f.pieMark = proportional(8);
    f.detailLine = lineHeight(f.detail);
    f.titleLine = lineHeight(f.title);
    f.headerLine = lineHeight(f.header);
    f.summaryLine = lineHeight(f.summary);
    return f;
}

ReportLayout ReportLayout::of(const Report &report, const ReportFonts &fonts)
{
    using namespace ReportPage;
    ReportLayout layout;
    // The title on the left; the heading and the date on two lines at the right; a rule below.
    layout.headerHeight = std::max(fonts.titleLine, 2 * fonts.headerLine) + 10;
    layout.summaryLines = wrap(report.summaryText, fonts.summary, ContentWidth);

    double y = ContentTop;
    auto newPage = [&] {
        layout.pages.emplace_back();
        y = ContentTop;
    };
    auto place = [&](PlacedBand::Kind kind, int group, int index, double height) {
        if (y + height > ContentBottom && !layout.pages.back().empty())
            newPage();
        layout.pages.back().push_back({kind, group, index, y, height});
        y += height;
    };

    for (std::size_t g = 0; g < report.groups.size(); ++g) {
        const ReportGroup &group = report.groups[g];
        newPage();
        layout.groupFirstPage.push_back(int(layout.pages.size()) - 1);
        place(PlacedBand::GroupHeader, int(g), 0, layout.headerHeight);
        for (std::size_t i = 0; i < group.items.size(); ++i)
            place(PlacedBand::Line, int(g), int(i), fonts.detailLine);
        if (report.showPies)
            place(PlacedBand::Pies, int(g), 0, PieBandHeight);
    }
    if (layout.pages.empty())
        newPage();
    if (!layout.summaryLines.isEmpty()) {
        y += fonts.summaryLine; // a blank line between the last group and the text
        for (int i = 0; i < layout.summaryLines.size(); ++i)
            place(PlacedBand::SummaryLine, int(report.groups.size()) - 1, i, fonts.summaryLine);
    }
    return layout;
}
