#include "reports/PdfReportWriter.h"

#include "reports/PdfOutline.h"
#include "reports/ReportPainter.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

Status PdfReportWriter::write(const Report &report, const QString &path)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        if (!buffer.open(QIODevice::WriteOnly))
            return Status::failure(ReportWriteFailed(path));
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setTitle(report.documentTitle);
        const ReportPainter painter(report);
        if (!painter.paint(writer))
            return Status::failure(ReportWriteFailed(path));
        QList<PdfOutlineEntry> outline;
        for (std::size_t g = 0; g < report.groups.size(); ++g)
            if (!report.groups[g].title.isEmpty())
                outline.append({report.groups[g].title, painter.groupFirstPages()[g]});
        // The writer has finished the file when its painter ended; the bookmarks go on top.
        if (Status s = AddPdfOutline(pdf, outline); !s)
            return Status::failure(ReportWriteFailed(path, s.message));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        return Status::failure(ReportWriteFailed(path, file.errorString()));
    return Status::success();
}
