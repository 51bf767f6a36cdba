/*
 * Turns a Report into a single HTML page. The stylesheet comes from the page and bar geometry in
 * pixels. Each group becomes a section with a header, its text lines in preformatted blocks, its
 * bar lines as absolutely placed spans and, if chosen, its two pies as inline SVG. The last
 * section also holds the closing text. document builds the page as one string. writeReport streams
 * the same parts through a QSaveFile, which replaces the target only when the write is committed.
 */
#include "reports/HtmlReportWriter.h"

#include "reports/PieChartPainter.h"
#include "reports/ReportLayout.h"

#include <QSaveFile>
#include <QtMath>

namespace {

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString px(double value)
{
    // Two decimals and a unit, for example 1.5 gives "1.50px".
    return QString::number(value, 'f', 2) + QStringLiteral("px");
}

QString styleSheet(const ReportFonts &fonts)
{
    using namespace ReportPage;
    using namespace BarGeometry;
    // The detail line height sets the height of text lines, bar rows and reference marks alike.
    const double line = fonts.detailLine;
    // The first arg call fills %1 to %9; the second fills the lowest placeholders still left, %10
    // to %13. The fill's top, (line - BarHeight) / 2, centres the bar in its row: a 12 px line
    // gives 3 px.
    return QStringLiteral(
               "body{margin:0;background:#e8e8e8;color:#000;font-family:'Courier New','Liberation "
               "Mono',monospace;"
               "font-size:9pt}\n"
               "section{background:#fff;width:%1;min-height:%2;margin:16px auto;padding:%3 %4 %3 %5;"
               "box-shadow:0 1px 4px rgba(0,0,0,.3)}\n"
               "header{display:flex;justify-content:space-between;align-items:flex-start;"
               "border-bottom:1px solid #808080;padding-bottom:4px;margin-bottom:4px}\n"
               "h1{font-size:16pt;font-weight:bold;margin:0;font-family:inherit}\n"
               ".heading{text-align:right;white-space:pre;line-height:%6}\n"
               "pre{margin:0;font:inherit;line-height:%6}\n"
               ".bar{position:relative;height:%6;white-space:pre;line-height:%6}\n"
               ".bar span{position:absolute;top:0}\n"
               ".bar .label{left:%7}.bar .percent{left:%8}.bar .rec{left:%9}\n"
               ".bar .fill{left:%10;top:%11;height:%12;background:#00f}\n"
               ".bar .mark{top:0;height:%6;width:%13;background:#000}\n"
               ".pies{display:flex;justify-content:space-between;margin-top:6px}\n"
               ".pies svg{width:49%;height:auto}\n"
               ".summary{font-size:10pt}\n"
               "@media print{body{background:#fff}section{margin:0;box-shadow:none;break-before:page;"
               "min-height:0}section:first-child{break-before:auto}.pies{break-inside:avoid}}\n"
               "@page{size:A4 portrait;margin:0}\n")
        .arg(px(ContentWidth), px(ContentBottom - ContentTop), px(ContentTop), px(OtherMargin),
             px(LeftMargin), px(line), px(LabelX), px(PercentX), px(RecommendationX))
        .arg(px(BarX), px((line - BarHeight) / 2), px(BarHeight), px(MarkWidth));
}

QString barLine(const BarLine &bar)
{
    using namespace BarGeometry;
    const BarShape shape = ShapeOf(bar.percent);
    QString html = QStringLiteral("<div class=\"bar\">");
    // A zero-width bar gets no fill span.
    if (shape.width > 0)
        html += QStringLiteral("<span class=\"fill\" style=\"width:%1\"></span>").arg(px(shape.width));
    // Each mark is centred on its position: 240 gives a left edge of 239.25 px.
    for (double x : MarkX)
        html += QStringLiteral("<span class=\"mark\" style=\"left:%1\"></span>").arg(px(x - MarkWidth / 2));
    html += QStringLiteral("<span class=\"label\">%1</span><span class=\"percent\">%2</span>"
                           "<span class=\"rec\">%3</span></div>\n")
                .arg(escaped(bar.label), escaped(shape.percentLabel), escaped(bar.recommendation));
    return html;
}

// A pie as SVG, laid out as the printed one: the title on top, the slices clockwise from twelve
// o'clock, each with a leader and a boxed mark.
QString pieSvg(const ReportPie &pie)
{
    // The pie centre sits in the middle of the area below the title: cx = 175, cy = 24 + 97 = 121.
    const double w = 350, h = 218, titleHeight = 24;
    const double cx = w / 2, cy = titleHeight + (h - titleHeight) / 2, r = 62;
    QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" role=\"img\">"
                       "<rect width=\"%1\" height=\"%2\" fill=\"#fff\"/>"
                       "<text x=\"%3\" y=\"16\" text-anchor=\"middle\" font-family=\"Arial,sans-serif\" "
                       "font-size=\"12\" font-weight=\"bold\">%4</text>")
            .arg(w)
            .arg(h)
            .arg(cx)
            .arg(escaped(pie.title));
    const auto geometry = PieGeometry(pie);
    // Angles are measured counterclockwise from three o'clock; y is subtracted because SVG y grows
    // downward.
    auto at = [&](double degrees, double radius) {
        const double a = qDegreesToRadians(degrees);
        return QPointF(cx + radius * std::cos(a), cy - radius * std::sin(a));
    };
    auto n = [](double v) { return QString::number(v, 'f', 2); };
    // A pie whose total is 0 or less shows only its background and title.
    if (pie.total() > 0) {
        for (std::size_t i = 0; i < geometry.size(); ++i) {
            const auto &g = geometry[i];
            const QString fill = pie.slices[int(i)].colour.name();
            // An SVG arc whose end equals its start draws nothing, so a full slice is drawn as a
            // circle.
            if (std::abs(g.spanDegrees) >= 359.99) {
                svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"#404040\" "
                                      "stroke-width=\"0.6\"/>")
                           .arg(n(cx), n(cy), n(r), fill);
                continue;
            }
            const QPointF a = at(g.startDegrees, r), b = at(g.startDegrees + g.spanDegrees, r);
            // The large-arc flag is set for spans above 180 degrees; the sweep flag is always 1.
            const int large = std::abs(g.spanDegrees) > 180 ? 1 : 0;
            svg +=
                QStringLiteral("<path d=\"M%1 %2L%3 %4A%5 %5 0 %6 1 %7 %8Z\" fill=\"%9\" stroke=\"#404040\" "
                               "stroke-width=\"0.6\"/>")
                    .arg(n(cx), n(cy), n(a.x()), n(a.y()), n(r))
                    .arg(large)
                    .arg(n(b.x()), n(b.y()), fill);
        }
        // Marks are drawn in a second pass so that they lie over every slice; slices of zero or
        // less get none.
        for (std::size_t i = 0; i < geometry.size(); ++i) {
            if (pie.slices[int(i)].value <= 0)
                continue;
            // The leader runs from the rim out 12 px along the slice's middle angle, then 8 px
            // sideways toward the side the elbow lies on.
            const QPointF rim = at(geometry[i].midDegrees, r), elbow = at(geometry[i].midDegrees, r + 12);
            const bool right = elbow.x() >= cx;
            const QPointF end(elbow.x() + (right ? 8 : -8), elbow.y());
            const QString text = PieMarkText(pie, int(i));
            // The box width is estimated at 6.2 px per character plus 8: five characters give 39
            // px.
            const double boxWidth = text.size() * 6.2 + 8, boxHeight = 15;
            const double boxLeft = right ? end.x() : end.x() - boxWidth;
            svg += QStringLiteral("<polyline points=\"%1,%2 %3,%4 %5,%6\" fill=\"none\" stroke=\"#000\" "
                                  "stroke-width=\"0.6\"/>")
                       .arg(n(rim.x()), n(rim.y()), n(elbow.x()), n(elbow.y()), n(end.x()), n(end.y()));
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#ffffe1\" "
                                  "stroke=\"#000\" stroke-width=\"0.6\"/>")
                       .arg(n(boxLeft), n(end.y() - boxHeight / 2), n(boxWidth), n(boxHeight));
            svg += QStringLiteral(
                       "<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-family=\"Arial,sans-serif\" "
                       "font-size=\"10.5\">%3</text>")
                       .arg(n(boxLeft + boxWidth / 2), n(end.y() + 3.8), escaped(text));
        }
    }
    return svg + QStringLiteral("</svg>");
}

} // namespace

namespace {

QString documentHead(const Report &report)
{
    // The stylesheet always uses the standard report fonts.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"sv\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
           escaped(report.documentTitle) + QStringLiteral("</title>\n<style>\n") +
           styleSheet(ReportFonts::standard()) + QStringLiteral("</style>\n</head>\n<body>\n");
}

const QString DocumentTail = QStringLiteral("</body>\n</html>\n");

// One group's section; the last group carries the closing text.
QString groupSection(const Report &report, std::size_t g)
{
    const ReportGroup &group = report.groups[g];
    // Section ids count from 1: the first group is "grupp1".
    QString html =
        QStringLiteral("<section id=\"grupp%1\">\n<header><h1>%2</h1><div class=\"heading\">%3\n%4</div>"
                       "</header>\n")
            .arg(g + 1)
            .arg(escaped(group.title), escaped(report.heading), escaped(report.dateText));
    // Consecutive text lines share one preformatted block separated by newlines; a bar line closes
    // the open block.
    bool inText = false;
    for (const ReportItem &item : group.items) {
        if (item.bar) {
            if (inText)
                html += QStringLiteral("</pre>\n");
            inText = false;
            html += barLine(*item.bar);
            continue;
        }
        if (!inText)
            html += QStringLiteral("<pre>");
        else
            html += u'\n';
        inText = true;
        // An empty line still takes its height in the preformatted block.
        html += item.text.isEmpty() ? QStringLiteral(" ") : escaped(item.text);
    }
    if (inText)
        html += QStringLiteral("</pre>\n");
    if (report.showPies)
        html += QStringLiteral("<div class=\"pies\">") + pieSvg(group.actual) + pieSvg(group.ideal) +
                QStringLiteral("</div>\n");
    // Only the last section carries the closing text, and only when that text is not empty.
    if (g + 1 == report.groups.size() && !report.summaryText.isEmpty())
        html += QStringLiteral("<pre class=\"summary\">\n") + escaped(report.summaryText) +
                QStringLiteral("</pre>\n");
    html += QStringLiteral("</section>\n");
    return html;
}

} // namespace

QString HtmlReportWriter::document(const Report &report)
{
    QString html = documentHead(report);
    for (std::size_t g = 0; g < report.groups.size(); ++g)
        html += groupSection(report, g);
    return html + DocumentTail;
}

Status HtmlReportWriter::writeReport(const Report &report, const QString &path, ReportProgress &progress)
{
    // Written a group at a time: a long printout is never held whole in memory.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(ReportWriteFailed(path, file.errorString()));
    // A write counts as failed when fewer bytes are written than were given.
    auto put = [&](const QString &text) {
        const QByteArray bytes = text.toUtf8();
        return file.write(bytes) == bytes.size();
    };
    bool ok = put(documentHead(report));
    // Writing stops at the first failed group; the progress is still advanced for that group.
    for (std::size_t g = 0; ok && g < report.groups.size(); ++g) {
        ok = put(groupSection(report, g));
        // When progress reports a stop, the partial file is discarded and the target stays as it
        // was.
        if (!progress.advance()) {
            file.cancelWriting();
            return stopped();
        }
    }
    // The file is committed only after every part was written; any failure reports the file's
    // error text.
    if (!ok || !put(DocumentTail) || !file.commit())
        return Status::failure(ReportWriteFailed(path, file.errorString()));
    return Status::success();
}
