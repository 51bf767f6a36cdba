#include "reports/RtfReportWriter.h"

#include "base/TextCodec.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPictures.h"

#include <QSaveFile>
#include <map>

namespace {

// Report pixels (1/96 inch) to twips.
int twips(double pixels)
{
    return qRound(pixels * 15);
}

// A byte of the document's code page, as RTF writes it.
QByteArray hexByte(char byte)
{
    return "\\'" + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
}

// Text in RTF: the control characters escaped, the letters of Windows-1252 (the document's
// code page, which every reader knows) as their bytes, any other character as a Unicode escape
// with its readable Windows-1252 form for readers without Unicode.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u >= 0x80) {
            const QByteArray encoded = TextCodec::encodeChar(c);
            if (encoded.size() == 1 && TextCodec::decode(encoded) == QString(c)) {
                out += hexByte(encoded[0]);
                continue;
            }
            out += "{\\uc" + QByteArray::number(encoded.size()) + "\\u" + QByteArray::number(qint16(u));
            for (char b : encoded)
                out += hexByte(b);
            out += '}';
        }
    }
    return out;
}

QByteArray picture(const QByteArray &png, const QSizeF &size)
{
    return "{\\pict\\pngblip\\picwgoal" + QByteArray::number(twips(size.width())) + "\\pichgoal" +
           QByteArray::number(twips(size.height())) + '\n' + png.toHex() + "}";
}

class RtfBuilder {
public:
    explicit RtfBuilder(const Report &r)
        : report(r)
        , fonts(ReportFonts::standard())
        , line(twips(fonts.detailLine))
    {
    }

    // The document a group at a time: `flush` takes what is made so far and returns false to stop.
    template <typename Flush> bool build(Flush flush)
    {
        using namespace ReportPage;
        out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
               "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
               "{\\colortbl;\\red0\\green0\\blue0;\\red128\\green128\\blue128;}\n"
               "{\\info{\\title " +
               escaped(report.documentTitle) +
               "}{\\author Velmora}}\n"
               "\\paperw" +
               QByteArray::number(twips(Width)) + "\\paperh" + QByteArray::number(twips(Height)) + "\\margl" +
               QByteArray::number(twips(LeftMargin)) + "\\margr" + QByteArray::number(twips(OtherMargin)) +
               "\\margt" + QByteArray::number(twips(OtherMargin)) + "\\margb" +
               QByteArray::number(twips(OtherMargin)) + "\\viewkind1\\widowctrl0\n";
        for (std::size_t g = 0; g < report.groups.size(); ++g) {
            group(report.groups[g], g > 0);
            if (!flush(out))
                return false;
            out.clear();
        }
        if (!report.summaryText.isEmpty()) {
            out += "\\pard\\plain\\f0\\fs20\\par\n";
            for (const QString &text : report.summaryText.split(u'\n'))
                out += "\\pard\\plain\\f0\\fs20 " + escaped(text) + "\\par\n";
        }
        out += "}\n";
        const bool ok = flush(out);
        out.clear();
        return ok;
    }

private:
    void group(const ReportGroup &g, bool newPage)
    {
        using namespace ReportPage;
        const QByteArray right = QByteArray::number(twips(ContentWidth));
        // The title at the left and the heading at the right, the date below it, a rule under both.
        out += "\\pard\\plain" + QByteArray(newPage ? "\\pagebb" : "") + "\\keepn\\tqr\\tx" + right +
               "\\f0\\fs32\\b " + escaped(g.title) + "\\b0\\fs18\\tab " + escaped(report.heading) + "\\par\n";
        out += "\\pard\\plain\\qr\\keepn\\brdrb\\brdrs\\brdrw10\\brdrcf2\\brsp40\\f0\\fs18 " +
               escaped(report.dateText) + "\\par\n";
        out += "\\pard\\plain\\f0\\fs18\\sl-" + QByteArray::number(line) + "\\slmult0\\par\n";
        for (const ReportItem &item : g.items) {
            if (item.bar)
                barRow(*item.bar);
            else
                out += "\\pard\\plain\\f0\\fs18\\sl-" + QByteArray::number(line) + "\\slmult0 " +
                       escaped(item.text) + "\\par\n";
        }
        if (report.showPies)
            out += "\\pard\\plain\\ql\\keep " + piePicture(g.actual) + ' ' + piePicture(g.ideal) + "\\par\n";
    }

    // The picture of a pie; the ideal pie, the same at every group's end, is drawn once.
    const QByteArray &piePicture(const ReportPie &pie)
    {
        QString key = pie.title;
        for (const ReportPieSlice &slice : pie.slices)
            key += u'|' + slice.label + u'=' + QString::number(slice.value);
        auto found = pies.find(key);
        if (found == pies.end()) {
            QSizeF size;
            const QByteArray png = PiePicturePng(pie, size);
            found = pies.emplace(key, picture(png, size)).first;
        }
        return found->second;
    }

    // A bar line as a table row: the label, the bar with its marks, the percentage and the
    // recommendation, each cell starting where the printout draws it.
    void barRow(const BarLine &bar)
    {
        using namespace BarGeometry;
        const BarShape shape = ShapeOf(bar.percent);
        auto found = bars.find(bar.percent);
        if (found == bars.end()) {
            QSizeF size;
            const QByteArray png = BarPicturePng(bar.percent, fonts.detailLine, size);
            found = bars.emplace(bar.percent, picture(png, size)).first;
        }
        out += "\\trowd\\trgaph0\\trleft0\\trrh-" + QByteArray::number(line) + "\\cellx" +
               QByteArray::number(twips(BarX)) + "\\cellx" + QByteArray::number(twips(PercentX)) + "\\cellx" +
               QByteArray::number(twips(RecommendationX)) + "\\cellx" +
               QByteArray::number(twips(ReportPage::ContentWidth)) + '\n';
        const QByteArray cell =
            "\\pard\\plain\\intbl\\f0\\fs18\\sl-" + QByteArray::number(line) + "\\slmult0 ";
        out += cell + "\\li" + QByteArray::number(twips(LabelX)) + ' ' + escaped(bar.label.trimmed()) +
               "\\cell\n";
        out += cell + found->second + "\\cell\n";
        out += cell + escaped(shape.percentLabel) + "\\cell\n";
        out += cell + escaped(bar.recommendation) + "\\cell\n";
        out += "\\row\n";
    }

    const Report &report;
    const ReportFonts fonts;
    const int line;
    QByteArray out;
    // One picture per percentage, made once.
    std::map<int, QByteArray> bars;
    std::map<QString, QByteArray> pies;
};

} // namespace

QByteArray RtfReportWriter::document(const Report &report)
{
    QByteArray rtf;
    RtfBuilder(report).build([&](const QByteArray &part) {
        rtf += part;
        return true;
    });
    return rtf;
}

Status RtfReportWriter::writeReport(const Report &report, const QString &path, ReportProgress &progress)
{
    // Written a group at a time: a long printout is never held whole in memory.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(ReportWriteFailed(path, file.errorString()));
    bool failed = false;
    int flushed = 0;
    const int groups = int(report.groups.size());
    const bool built = RtfBuilder(report).build([&](const QByteArray &part) {
        failed = file.write(part) != part.size();
        // The last part closes the document; it is no group of its own.
        return !failed && (flushed++ == groups || progress.advance());
    });
    if (!built && !failed) {
        file.cancelWriting();
        return stopped();
    }
    if (failed || !file.commit())
        return Status::failure(ReportWriteFailed(path, file.errorString()));
    return Status::success();
}
