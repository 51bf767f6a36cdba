#include "reports/TextReportWriter.h"

#include "base/TextFile.h"

QStringList TextReportWriter::lines(const Report &report)
{
    QStringList out;
    for (std::size_t g = 0; g < report.groups.size(); ++g) {
        const ReportGroup &group = report.groups[g];
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            const bool newPage = g > 0 && i == 0;
            out.append(newPage ? u'\f' + group.items[i].text : group.items[i].text);
        }
        // A group is never empty in a Computation print, but a page break must not be lost.
        if (group.items.empty() && g > 0)
            out.append(QStringLiteral("\f"));
    }
    return out;
}

Status TextReportWriter::writeReport(const Report &report, const QString &path, ReportProgress &progress)
{
    // The text is small beside the other kinds: made whole, then counted as written.
    const QStringList text = lines(report);
    for (std::size_t g = 0; g < report.groups.size(); ++g)
        if (!progress.advance())
            return stopped();
    if (Status s = TextFile::writeLines(path, text); !s)
        return Status::failure(ReportWriteFailed(path, s.message));
    return Status::success();
}
