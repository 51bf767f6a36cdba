// Each report file kind written from the fixture and read back with a standard reader: the
// group titles, a bar line's percentage and the day sums are in it.
#include "base/TextCodec.h"
#include "reports/ComputationReport.h"
#include "reports/PdfOutline.h"
#include "reports/ReportPainter.h"
#include "reports/ReportWriter.h"
#include "reports/TextReportWriter.h"
#include "support/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

namespace {

// One printed computation with the text of its first day-sum line kept beside it, so each writer
// test checks its file against the numbers the printout itself holds.
struct Printed {
    ComputationPrintout printout;
    QString daySums; // the "* Dagsumma *" line of day 1, as the text holds it
};

// Every day in full detail with bars, energy, pies and the notes.
Printed printAll(const ReportFixture &f)
{
    // All days are printed, so every group of the report reaches the writers and the per-group
    // counts (page breaks, pies, bookmarks) cover more than one group.
    PrintChoices choices;
    choices.scope = PrintScope::AllDays;
    ReportDecor decor;
    decor.pies = true;
    decor.info = true;
    // The notes hold a Nordic letter and a line break, so each reader must bring back non-ASCII
    // text; the pdf test looks for the second line.
    decor.infoText = QStringLiteral("Intervju 3 maj\nÄter inte fisk");
    decor.heading = QStringLiteral("Anna Andersson");
    decor.dateText = QStringLiteral("2026-05-03");
    decor.documentTitle = QStringLiteral("Anna");
    Printed p{PrintComputation(f.source(), choices, decor), {}};
    // The lines come in day order, so the first line starting with the day-sum marker is day 1's;
    // the loop stops there.
    for (const ReportLine &line : p.printout.lines.all())
        if (line.text.startsWith(QStringLiteral("* Dagsumma *"))) {
            p.daySums = line.text;
            break;
        }
    return p;
}

// Runs a reader; its standard output.
QByteArray run(const QString &program, const QStringList &args)
{
    // Without the reader on the path the output is empty and the checks that follow fail, with
    // this warning telling why.
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        qWarning("%s is missing (scripts/test installs it)", qPrintable(program));
        return {};
    }
    QProcess p;
    p.start(program, args);
    // Waits at most two minutes. A non-zero exit only warns, and whatever the reader wrote to
    // standard output is still returned for the checks.
    p.waitForFinished(120000);
    if (p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

// The numbers of a line, in order ("* Dagsumma *   8000   1900 ..." gives 8000, 1900, ...).
QStringList numbersOf(const QString &line)
{
    // The text from character 50 on is split at runs of spaces, so a line whose label fills the
    // first 50 characters gives only its numbers, as strings in their order.
    return line.mid(50).split(u' ', Qt::SkipEmptyParts);
}

// Fails with the file kind in the message. Used for every kind, on the text a standard reader got
// back from the written file.
void verifyHoldsTheReport(const QString &text, const Printed &p, const char *kind)
{
    for (const ReportGroup &g : p.printout.report.groups)
        QVERIFY2(text.contains(g.title),
                 qPrintable(QStringLiteral("%1 lacks the title %2").arg(kind, g.title)));
    // Dinner of day 1: 667 % of the vitamin C need, drawn cut.
    QVERIFY2(text.contains(QStringLiteral("-> 667%")), kind);
    // The day sums, number by number in their order.
    qsizetype from = text.indexOf(QStringLiteral("Dagsumma"));
    // The search for the day sums starts at the first occurrence of the day-sum label.
    QVERIFY2(from >= 0, kind);
    // Each number must appear after the one before it; moving `from` past the match keeps a later
    // number from matching the same digits. For "8000 1900", 1900 is sought only after the end of
    // 8000.
    for (const QString &n : numbersOf(p.daySums)) {
        const qsizetype at = text.indexOf(n, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 lacks the day sum %2").arg(kind, n)));
        from = at + n.size();
    }
}

// The drawn cells of a workbook's first sheet as a reader sees them: per row, the columns with a
// solid fill and those with a line on their left edge; and the columns the scale labels centre on.
struct SheetDrawing {
    // Rows are ordered by the map, so iterating gives rows top to bottom.
    std::map<int, std::vector<int>> filled, leftLines; // row → columns
    // A merged cell's centre. With a merge C1:F1 it is (2 + 5 + 1) / 2 = 4.0: columns 2 to 5 span
    // left edges 2 to 6.
    std::map<QString, double> labelCentre;             // "50%" → column of its centre's left edge
};

// Letters of a cell reference read as base-26 digits with A as 1, then made zero-based. "AB12": A
// gives 1, B gives 1·26+2 = 28, so column 27; "C5" gives 2. Reading stops at the first digit.
int columnOf(const QString &ref)
{
    int c = 0;
    for (QChar ch : ref) {
        if (!ch.isLetter())
            break;
        c = c * 26 + (ch.unicode() - u'A' + 1);
    }
    return c - 1;
}

// Parses three parts of the workbook: styles, the first sheet and the shared strings. Style
// indices in the sheet are resolved through the cell formats to a fill and a border.
SheetDrawing drawingOf(const QByteArray &styles, const QByteArray &sheet, const QByteArray &strings)
{
    // styles.xml: which fills are solid, which borders have a left line, and each cell format's pair.
    std::vector<bool> solidFill, leftBorder;
    // One (fillId, borderId) pair per cell format, indexed by the style number that sheet cells
    // carry in their "s" attribute.
    std::vector<std::pair<int, int>> xf;
    {
        QXmlStreamReader x(styles);
        // The container seen last. It decides whether an element belongs to fills, borders or cell
        // formats, so that the xf elements of cellStyleXfs are not taken as cell formats.
        QString section;
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString n = x.name().toString();
            if (n == u"fills" || n == u"borders" || n == u"cellXfs" || n == u"cellStyleXfs")
                section = n;
            else if (n == u"fill" && section == u"fills")
                solidFill.push_back(false);
            else if (n == u"patternFill" && section == u"fills")
                solidFill.back() = x.attributes().value(QLatin1String("patternType")) == u"solid";
            else if (n == u"border" && section == u"borders")
                leftBorder.push_back(false);
            else if (n == u"left" && section == u"borders")
                leftBorder.back() = !x.attributes().value(QLatin1String("style")).isEmpty();
            else if (n == u"xf" && section == u"cellXfs")
                xf.emplace_back(x.attributes().value(QLatin1String("fillId")).toInt(),
                                x.attributes().value(QLatin1String("borderId")).toInt());
        }
    }
    // Index i holds the text that a string cell with value i refers to.
    QStringList shared;
    {
        QXmlStreamReader x(strings);
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"t")
                shared << x.readElementText();
    }
    SheetDrawing d;
    std::map<QString, QString> merges; // first cell → last cell
    std::map<QString, QString> textAt; // cell → its shared string
    QXmlStreamReader x(sheet);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == u"mergeCell") {
            const QStringList ends = x.attributes().value(QLatin1String("ref")).toString().split(u':');
            merges[ends.first()] = ends.last();
        } else if (x.name() == u"c") {
            const QString ref = x.attributes().value(QLatin1String("r")).toString();
            // The row number is the part of the reference from its first digit: "AB12" gives 12.
            const int row = ref.mid(ref.indexOf(QRegularExpression(QStringLiteral("[0-9]")))).toInt();
            const int s = x.attributes().value(QLatin1String("s")).toInt();
            const bool isString = x.attributes().value(QLatin1String("t")) == u"s";
            // Style 0 and styles outside the parsed formats are passed over, so cells with the
            // default look count as neither filled nor lined.
            if (s > 0 && s < int(xf.size())) {
                if (solidFill.at(std::size_t(xf[std::size_t(s)].first)))
                    d.filled[row].push_back(columnOf(ref));
                if (leftBorder.at(std::size_t(xf[std::size_t(s)].second)))
                    d.leftLines[row].push_back(columnOf(ref));
            }
            if (isString) {
                // Moves to the cell's first child. Only a <v> child is read as an index into the
                // shared strings.
                x.readNextStartElement();
                if (x.name() == u"v")
                    textAt[ref] = shared.value(x.readElementText().toInt());
            }
        }
    }
    // Only merges whose first cell holds a string give a label. The labels on the scale row are
    // the merged cells this finds.
    for (const auto &[first, last] : merges)
        if (textAt.count(first))
            d.labelCentre[textAt[first]] = (columnOf(first) + columnOf(last) + 1) / 2.0;
    return d;
}
} // namespace

class TestReportWriters : public QObject {
    Q_OBJECT
private slots:
    // The pdf text is read with pdftotext in layout mode, the outline with pdftohtml's XML output.
    void pdfHoldsTheTextTheBookmarksAndAPageAGroup()
    {
        const ReportFixture f;
        const Printed p = printAll(f);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("utskrift.pdf"));
        const Status s = MakeReportWriter(ReportFormat::Pdf)->write(p.printout.report, file);
        QVERIFY2(s.ok, qPrintable(s.message));
        const QString text = QString::fromUtf8(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}));
        verifyHoldsTheReport(text, p, "pdf");
        QVERIFY(text.contains(QStringLiteral("Energifördelning, VERKLIG")));
        QVERIFY(text.contains(QStringLiteral("Äter inte fisk")));
        // Every group starts a page: the text of each page begins with a group title or goes on.
        const ReportPainter pages(p.printout.report);
        // pdftotext ends each page with a form feed, so index k of this list is the text of page
        // k.
        const QStringList pageTexts = text.split(u'\f');
        for (std::size_t g = 0; g < p.printout.report.groups.size(); ++g)
            QVERIFY(pageTexts.value(pages.groupFirstPages()[g])
                        .trimmed()
                        .startsWith(p.printout.report.groups[g].title));
        // The outline: one bookmark per group, in order.
        const QString xml = QString::fromUtf8(
            run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                              QStringLiteral("-stdout"), QStringLiteral("-q"), file}));
        // Bookmark titles are sought in order after the outline starts. HTML-escaping the title
        // matches how the XML writes characters such as "&".
        qsizetype from = xml.indexOf(QStringLiteral("<outline"));
        QVERIFY2(from >= 0, "no outline");
        for (const ReportGroup &g : p.printout.report.groups) {
            const qsizetype at = xml.indexOf(g.title.toHtmlEscaped(), from);
            QVERIFY2(at >= 0, qPrintable(g.title));
            from = at;
        }
    }

    // The rtf checks cover unrtf's text and the raw file: page breaks, embedded pictures and the
    // font.
    void rtfHoldsTheText()
    {
        const ReportFixture f;
        const Printed p = printAll(f);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("utskrift.rtf"));
        const Status s = MakeReportWriter(ReportFormat::Rtf)->write(p.printout.report, file);
        QVERIFY2(s.ok, qPrintable(s.message));
        // unrtf writes the document's own code page.
        const QString text = TextCodec::decode(
            run(QStringLiteral("unrtf"), {QStringLiteral("--text"), QStringLiteral("--nopict"), file}));
        verifyHoldsTheReport(text, p, "rtf");
        const QByteArray raw = [&] {
            QFile in(file);
            in.open(QIODevice::ReadOnly);
            return in.readAll();
        }();
        // A page break before each group after the first, the bars and pies as pictures.
        QCOMPARE(raw.count("\\pagebb"), qsizetype(p.printout.report.groups.size() - 1));
        // More pictures than groups, since a group carries bars as well as its pies.
        QVERIFY(raw.count("\\pngblip") > qsizetype(p.printout.report.groups.size()));
        QVERIFY(raw.contains("Courier New"));
    }

    // Reads the drawn cells of sheet 1 through the zip parts and checks each bar's length against
    // the percentage scale printed above the bars.
    void xlsxBarsEndOnTheirScale()
    {
        const ReportFixture f;
        const Printed p = printAll(f);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("utskrift.xlsx"));
        QVERIFY(MakeReportWriter(ReportFormat::Xlsx)->write(p.printout.report, file).ok);
        auto part = [&](const char *name) {
            return run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QString::fromLatin1(name)});
        };
        const SheetDrawing d =
            drawingOf(part("xl/styles.xml"), part("xl/worksheets/sheet1.xml"), part("xl/sharedStrings.xml"));
        // The scale's labels stand evenly, and where 0 % falls follows from them.
        QVERIFY(d.labelCentre.count(QStringLiteral("50%")) && d.labelCentre.count(QStringLiteral("100%")) &&
                d.labelCentre.count(QStringLiteral("150%")));
        const double m50 = d.labelCentre.at(QStringLiteral("50%")),
                     m100 = d.labelCentre.at(QStringLiteral("100%")),
                     m150 = d.labelCentre.at(QStringLiteral("150%"));
        // Equal spacing between the three labels; QCOMPARE compares doubles with a relative
        // tolerance.
        QCOMPARE(m150 - m100, m100 - m50);
        // Cells per percent from the 50–100 % gap; 0 % lies 50 % left of the 50 % label. With
        // centres 10 and 20: 0.2 cells per percent, origin 0, and a bar cut at 185 % is 37 cells.
        const double cellsPerPercent = (m100 - m50) / 50, origin = m50 - 50 * cellsPerPercent;
        std::vector<int> percents;
        for (const ReportGroup &g : p.printout.report.groups)
            for (const ReportItem &item : g.items)
                if (item.bar)
                    percents.push_back(item.bar->percent);
        // Every bar line carries the three marks under the labels, and its bar runs from 0 % to its
        // percentage on the same scale (to the nearest cell; cut at 185 %).
        QCOMPARE(d.leftLines.size(), percents.size());
        std::size_t i = 0;
        for (const auto &[row, lines] : d.leftLines) {
            for (double m : {m50, m100, m150})
                QVERIFY2(std::find(lines.begin(), lines.end(), int(m)) != lines.end(),
                         qPrintable(QString::number(row)));
            const int percent = percents[i++];
            const std::vector<int> cells = d.filled.count(row) ? d.filled.at(row) : std::vector<int>{};
            const double wanted = std::min(percent, 185) * cellsPerPercent;
            // The bar length is allowed within half a cell of the scale; a small positive
            // percentage may round to a single cell instead of none.
            QVERIFY2(std::abs(double(cells.size()) - wanted) <= 0.5 || (percent > 0 && cells.size() == 1),
                     qPrintable(QStringLiteral("%1 %: %2 cells").arg(percent).arg(cells.size())));
            for (std::size_t k = 0; k < cells.size(); ++k)
                QCOMPARE(cells[k], int(origin) + int(k));
        }
    }

    // Checks the xlsx shared strings, page setup, row breaks and the native pie charts, as unzip
    // extracts them.
    void xlsxHoldsTheTextTheNumbersAndTheCharts()
    {
        const ReportFixture f;
        const Printed p = printAll(f);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("utskrift.xlsx"));
        const Status s = MakeReportWriter(ReportFormat::Xlsx)->write(p.printout.report, file);
        QVERIFY2(s.ok, qPrintable(s.message));
        const QString strings = QString::fromUtf8(run(
            QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/sharedStrings.xml")}));
        const QString sheet =
            QString::fromUtf8(run(QStringLiteral("unzip"),
                                  {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")}));
        // The shared strings as XML holds them: "->" is written "-&gt;".
        QString plain = strings;
        plain.replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        // &amp; is replaced last; replacing it first would turn an escaped "&amp;gt;" into "&gt;"
        // and then wrongly into ">".
        plain.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        verifyHoldsTheReport(plain, p, "xlsx");
        // One page wide whatever the reader's fonts, however long.
        QVERIFY(sheet.contains(QStringLiteral("<pageSetUpPr fitToPage=\"1\"/>")));
        // A fitToHeight of 0 leaves the page count in height free, while the width still fits one
        // page.
        QVERIFY(sheet.contains(QStringLiteral("fitToHeight=\"0\"")));
        // A page break before each group after the first.
        QVERIFY(sheet.contains(
            QStringLiteral("<rowBreaks count=\"%1\"").arg(p.printout.report.groups.size() - 1)));
        // Two native pie charts per group.
        const QString list = QString::fromUtf8(run(QStringLiteral("unzip"), {QStringLiteral("-l"), file}));
        // Each chart part's path shows once in the archive listing. Two pies per group: eight
        // chart parts for four groups.
        QCOMPARE(list.count(QStringLiteral("xl/charts/chart")),
                 qsizetype(2 * p.printout.report.groups.size()));
        const QString chart = QString::fromUtf8(run(
            QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/charts/chart1.xml")}));
        QVERIFY(chart.contains(QStringLiteral("pieChart")));
        QVERIFY(chart.contains(QStringLiteral("Energifördelning, VERKLIG")));
    }

    // Queries the html with xmllint's XPath: the h1 texts, the body text, the count of svg
    // elements and the count of bar divs.
    void htmlHoldsTheTextTheBarsAndThePies()
    {
        const ReportFixture f;
        const Printed p = printAll(f);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("utskrift.html"));
        const Status s = MakeReportWriter(ReportFormat::Html)->write(p.printout.report, file);
        QVERIFY2(s.ok, qPrintable(s.message));
        const QString titles = QString::fromUtf8(
            run(QStringLiteral("xmllint"),
                {QStringLiteral("--html"), QStringLiteral("--xpath"), QStringLiteral("//h1/text()"), file}));
        for (const ReportGroup &g : p.printout.report.groups)
            QVERIFY2(titles.contains(g.title), qPrintable(g.title));
        const QString text = QString::fromUtf8(
            run(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"),
                                            QStringLiteral("string(/html/body)"), file}));
        verifyHoldsTheReport(text, p, "html");
        const QString svgs = QString::fromUtf8(
            run(QStringLiteral("xmllint"),
                {QStringLiteral("--html"), QStringLiteral("--xpath"), QStringLiteral("count(//svg)"), file}));
        // count() prints a number, so the trimmed output parses as an int.
        QCOMPARE(svgs.trimmed().toInt(), int(2 * p.printout.report.groups.size()));
        const QString bars = QString::fromUtf8(
            run(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"),
                                            QStringLiteral("count(//div[@class='bar'])"), file}));
        QVERIFY(bars.trimmed().toInt() > 9);
    }

    // The text writer's bytes: CRLF line ends and form feeds between groups.
    void textHasAFormFeedBeforeEachNewGroup()
    {
        const ReportFixture f;
        const Printed p = printAll(f);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("utskrift.txt"));
        QVERIFY(MakeReportWriter(ReportFormat::Text)->write(p.printout.report, file).ok);
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QCOMPARE(bytes.count('\f'), qsizetype(p.printout.report.groups.size() - 1));
        QVERIFY(bytes.startsWith("\r\n")); // record 0
        // The vitamin C line of day 1's dinner with its markup characters and a CRLF end, exactly
        // as the text file holds it.
        QVERIFY(bytes.contains("!Vit-C 150 mg ?667&23 mg@\r\n"));
    }

    void aFileThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<int>("format");
        // The values 0 to 4 are used as report formats, one row per value.
        for (int k = 0; k <= 4; ++k)
            QTest::addRow("%d", k) << k;
    }
    void aFileThatCannotBeWrittenIsReported()
    {
        QFETCH(int, format);
        const ReportFixture f;
        const Printed p = printAll(f);
        // A path inside /proc whose folders do not exist, so every writer's write fails.
        const QString file = QStringLiteral("/proc/velmora/saknas/utskrift");
        const Status s = MakeReportWriter(ReportFormat(format))->write(p.printout.report, file);
        QVERIFY(!s.ok);
        QVERIFY2(s.message.contains(QStringLiteral("Kan ej skriva utskriften")), qPrintable(s.message));
    }

    // The format is carried as an int so that one data column serves the tests that share this
    // table.
    void eachKind_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("PDF") << int(ReportFormat::Pdf);
        QTest::newRow("RTF") << int(ReportFormat::Rtf);
        QTest::newRow("Excel") << int(ReportFormat::Xlsx);
        QTest::newRow("HTML") << int(ReportFormat::Html);
        QTest::newRow("text") << int(ReportFormat::Text);
    }

    // "Avbryt" during a write: the file the user chose keeps what it held, and nothing is left
    // beside it.
    void aCancelledWriteLeavesTheFileAsItWas_data() { eachKind_data(); }
    // The progress is cancelled before the write starts, so every writer must stop, return a
    // failure with an empty message and leave the earlier file untouched.
    void aCancelledWriteLeavesTheFileAsItWas()
    {
        QFETCH(int, format);
        const ReportFixture f;
        const Printed p = printAll(f);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("utskrift"));
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the previous printout");
        }
        ReportProgress progress;
        progress.cancel();
        const Status s = MakeReportWriter(ReportFormat(format))->write(p.printout.report, file, &progress);
        QVERIFY(!s.ok);
        QVERIFY2(s.message.isEmpty(), qPrintable(s.message)); // nothing to tell the user
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the previous printout"));
        // Exactly one file, hidden ones included: the old printout, with nothing else left beside
        // it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // The progress counts every group once and ends where it said it would.
    void theProgressReachesTheEnd_data() { eachKind_data(); }
    // A full write with progress; each group is expected to count once.
    void theProgressReachesTheEnd()
    {
        QFETCH(int, format);
        const ReportFixture f;
        const Printed p = printAll(f);
        // More than two groups, so a count that is off by one group fails.
        QVERIFY(p.printout.report.groups.size() > 2);
        QTemporaryDir dir;
        ReportProgress progress;
        const Status s = MakeReportWriter(ReportFormat(format))
                             ->write(p.printout.report, dir.filePath(QStringLiteral("utskrift")), &progress);
        QVERIFY2(s.ok, qPrintable(s.message));
        QCOMPARE(progress.total(), int(p.printout.report.groups.size()));
        QCOMPARE(progress.done(), progress.total());
    }

    // Bytes that are not a PDF make adding a one-entry outline fail.
    void anOutlineNeedsAReadablePdf()
    {
        QByteArray notPdf("hello");
        QVERIFY(!AddPdfOutline(notPdf, {{QStringLiteral("Dag 1"), 0}}).ok);
    }
};

// Builds the application object and runs each private slot as a test; each _data slot feeds the
// test of the same name.
QTEST_MAIN(TestReportWriters)
#include "tst_reportwriters.moc"
