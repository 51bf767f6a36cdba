#include "reports/ReportWriter.h"

#include "base/CoreText.h"
#include "base/WriteFailure.h"
#include "reports/HtmlReportWriter.h"
#include "reports/PdfReportWriter.h"
#include "reports/RtfReportWriter.h"
#include "reports/TextReportWriter.h"
#include "reports/XlsxReportWriter.h"

#include <QDir>

Status ReportWriter::write(const Report &report, const QString &path, ReportProgress *progress)
{
    ReportProgress own;
    ReportProgress &counted = progress ? *progress : own;
    counted.start(int(report.groups.size()));
    return writeReport(report, path, counted);
}

std::unique_ptr<ReportWriter> MakeReportWriter(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf:
        return std::make_unique<PdfReportWriter>();
    case ReportFormat::Rtf:
        return std::make_unique<RtfReportWriter>();
    case ReportFormat::Xlsx:
        return std::make_unique<XlsxReportWriter>();
    case ReportFormat::Html:
        return std::make_unique<HtmlReportWriter>();
    case ReportFormat::Text:
        return std::make_unique<TextReportWriter>();
    }
    return nullptr;
}

std::optional<ReportFormat> ReportFormatNamed(const QString &name)
{
    const QString n = name.toLower();
    if (n == u"pdf")
        return ReportFormat::Pdf;
    if (n == u"rtf")
        return ReportFormat::Rtf;
    if (n == u"xlsx")
        return ReportFormat::Xlsx;
    if (n == u"html")
        return ReportFormat::Html;
    if (n == u"txt")
        return ReportFormat::Text;
    return std::nullopt;
}

QString ReportWriteFailed(const QString &path, const QString &reason)
{
    QString text =
        CoreText(u"program.ReportNotWritten").arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += u'\n' + WriteFailureReason(path, reason);
    return text;
}
