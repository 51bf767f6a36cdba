#include "reports/PdfReportWriter.h"

#include "reports/PdfOutline.h"
#include "reports/ReportPainter.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

// Copies the scratch file into the target a piece at a time, so that a long printout is never
// held whole in memory, then adds `tail`.
bool copyInto(QFile &scratch, QSaveFile &file, const QByteArray &tail)
{
    if (!scratch.seek(0))
        return false;
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = scratch.read(piece.data(), piece.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (file.write(piece.constData(), n) != n)
            return false;
    }
    return file.write(tail) == tail.size();
}

} // namespace

Status PdfReportWriter::writeReport(const Report &report, const QString &path, ReportProgress &progress)
{
    // The pages are drawn into a scratch file beside the target, which is read in place for the
    // bookmarks; the target is replaced only by the complete file.
    QTemporaryFile scratch(QFileInfo(path).absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!scratch.open())
        return Status::failure(ReportWriteFailed(path, scratch.errorString()));
    const ReportPainter painter(report);
    {
        QPdfWriter writer(&scratch);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setTitle(report.documentTitle);
        // A group is written when the page before the next group's first is drawn.
        const std::vector<int> &firstPages = painter.groupFirstPages();
        std::size_t written = 0;
        const auto pageDone = [&](int page) {
            for (; written < firstPages.size(); ++written) {
                const int lastPage =
                    written + 1 < firstPages.size() ? firstPages[written + 1] - 1 : painter.pageCount() - 1;
                if (lastPage > page)
                    break;
                if (!progress.advance())
                    return false;
            }
            return true;
        };
        if (!painter.paint(writer, pageDone))
            return progress.cancelled() ? stopped() : Status::failure(ReportWriteFailed(path));
    }
    if (!scratch.flush())
        return Status::failure(ReportWriteFailed(path, scratch.errorString()));

    QList<PdfOutlineEntry> outline;
    for (std::size_t g = 0; g < report.groups.size(); ++g)
        if (!report.groups[g].title.isEmpty())
            outline.append({report.groups[g].title, painter.groupFirstPages()[g]});
    // The writer has finished the file when its painter ended; the bookmarks go on top.
    Result<QByteArray> bookmarks = Result<QByteArray>::failure({});
    {
        uchar *mapped = scratch.map(0, scratch.size());
        if (!mapped)
            return Status::failure(ReportWriteFailed(path, scratch.errorString()));
        const QByteArray pdf =
            QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), scratch.size());
        bookmarks = PdfOutlineUpdate(pdf, outline);
        scratch.unmap(mapped);
    }
    if (!bookmarks)
        return Status::failure(ReportWriteFailed(path, bookmarks.message));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !copyInto(scratch, file, *bookmarks) || !file.commit())
        return Status::failure(ReportWriteFailed(path, file.errorString()));
    return Status::success();
}
