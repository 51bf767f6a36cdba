// Each report file kind written from the fixture and read back with a standard reader: the
// group titles, a bar line's percentage and the day sums are in it.
#include "base/TextCodec.h"
#include "reports/ComputationReport.h"
#include "reports/PdfOutline.h"
#include "reports/ReportPainter.h"
#include "reports/ReportWriter.h"
#include "reports/TextReportWriter.h"
#include "support/ReportFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Printed {
    ComputationPrintout printout;
    QString daySums; // the "* Dagsumma *" line of day 1, as the text holds it
};

// Every day in full detail with bars, energy, pies and the notes.
Printed printAll(const ReportFixture &f)
{
    PrintChoices choices;
    choices.scope = PrintScope::AllDays;
    ReportDecor decor;
    decor.pies = true;
    decor.info = true;
    decor.infoText = QStringLiteral("Intervju 3 maj\nÄter inte fisk");
    decor.heading = QStringLiteral("Anna Andersson");
    decor.dateText = QStringLiteral("2026-05-03");
    decor.documentTitle = QStringLiteral("Anna");
    Printed p{PrintComputation(f.source(), choices, decor), {}};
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
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        qWarning("%s is missing (scripts/test installs it)", qPrintable(program));
        return {};
    }
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    if (p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

// The numbers of a line, in order ("* Dagsumma *   8000   1900 ..." gives 8000, 1900, ...).
QStringList numbersOf(const QString &line)
{
    return line.mid(50).split(u' ', Qt::SkipEmptyParts);
}

void verifyHoldsTheReport(const QString &text, const Printed &p, const char *kind)
{
    for (const ReportGroup &g : p.printout.report.groups)
        QVERIFY2(text.contains(g.title),
                 qPrintable(QStringLiteral("%1 lacks the title %2").arg(kind, g.title)));
    // Dinner of day 1: 667 % of the vitamin C need, drawn cut.
    QVERIFY2(text.contains(QStringLiteral("-> 667%")), kind);
    // The day sums, number by number in their order.
    qsizetype from = text.indexOf(QStringLiteral("Dagsumma"));
    QVERIFY2(from >= 0, kind);
    for (const QString &n : numbersOf(p.daySums)) {
        const qsizetype at = text.indexOf(n, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 lacks the day sum %2").arg(kind, n)));
        from = at + n.size();
    }
}

} // namespace

class TestReportWriters : public QObject {
    Q_OBJECT
private slots:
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
        const QStringList pageTexts = text.split(u'\f');
        for (std::size_t g = 0; g < p.printout.report.groups.size(); ++g)
            QVERIFY(pageTexts.value(pages.groupFirstPages()[g])
                        .trimmed()
                        .startsWith(p.printout.report.groups[g].title));
        // The outline: one bookmark per group, in order.
        const QString xml = QString::fromUtf8(
            run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                              QStringLiteral("-stdout"), QStringLiteral("-q"), file}));
        qsizetype from = xml.indexOf(QStringLiteral("<outline"));
        QVERIFY2(from >= 0, "no outline");
        for (const ReportGroup &g : p.printout.report.groups) {
            const qsizetype at = xml.indexOf(g.title.toHtmlEscaped(), from);
            QVERIFY2(at >= 0, qPrintable(g.title));
            from = at;
        }
    }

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
        QVERIFY(raw.count("\\pngblip") > qsizetype(p.printout.report.groups.size()));
        QVERIFY(raw.contains("Courier New"));
    }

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
        plain.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        verifyHoldsTheReport(plain, p, "xlsx");
        // The percentage as a number of its own, with a data bar over the bar column.
        QVERIFY(sheet.contains(QStringLiteral("<v>667</v>")));
        QVERIFY(sheet.contains(QStringLiteral("dataBar")));
        // A page break before each group after the first.
        QVERIFY(sheet.contains(
            QStringLiteral("<rowBreaks count=\"%1\"").arg(p.printout.report.groups.size() - 1)));
        // Two native pie charts per group.
        const QString list = QString::fromUtf8(run(QStringLiteral("unzip"), {QStringLiteral("-l"), file}));
        QCOMPARE(list.count(QStringLiteral("xl/charts/chart")),
                 qsizetype(2 * p.printout.report.groups.size()));
        const QString chart = QString::fromUtf8(run(
            QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/charts/chart1.xml")}));
        QVERIFY(chart.contains(QStringLiteral("pieChart")));
        QVERIFY(chart.contains(QStringLiteral("Energifördelning, VERKLIG")));
    }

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
        QCOMPARE(svgs.trimmed().toInt(), int(2 * p.printout.report.groups.size()));
        const QString bars = QString::fromUtf8(
            run(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"),
                                            QStringLiteral("count(//div[@class='bar'])"), file}));
        QVERIFY(bars.trimmed().toInt() > 9);
    }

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
        QVERIFY(bytes.contains("!Vit-C 150 mg ?667&23 mg@\r\n"));
    }

    void aFileThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<int>("format");
        for (int k = 0; k <= 4; ++k)
            QTest::addRow("%d", k) << k;
    }
    void aFileThatCannotBeWrittenIsReported()
    {
        QFETCH(int, format);
        const ReportFixture f;
        const Printed p = printAll(f);
        const QString file = QStringLiteral("/proc/velmora/saknas/utskrift");
        const Status s = MakeReportWriter(ReportFormat(format))->write(p.printout.report, file);
        QVERIFY(!s.ok);
        QVERIFY2(s.message.contains(QStringLiteral("Kan ej skriva utskriften")), qPrintable(s.message));
    }

    void anOutlineNeedsAReadablePdf()
    {
        QByteArray notPdf("hello");
        QVERIFY(!AddPdfOutline(notPdf, {{QStringLiteral("Dag 1"), 0}}).ok);
    }
};

QTEST_MAIN(TestReportWriters)
#include "tst_reportwriters.moc"
