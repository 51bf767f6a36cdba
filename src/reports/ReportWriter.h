#pragma once

#include "base/Result.h"
#include "reports/Report.h"
#include "reports/ReportProgress.h"

#include <QString>
#include <memory>
#include <optional>

// The file kinds a printout can be written to, in the order of "Vilken typ av fil?".
enum class ReportFormat { Pdf = 0, Rtf = 1, Xlsx = 2, Html = 3, Text = 4 };

// Writes a report to a file of one kind. A write replaces the file only when the new one is
// complete, and a failure comes back with a message for the user. With a progress it counts the
// groups written and stops when asked to; a stopped write fails with no message and leaves the
// file as it was.
class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    Status write(const Report &report, const QString &path, ReportProgress *progress = nullptr);
    // The file-name extension of the kind, with its dot.
    virtual QString extension() const = 0;

protected:
    virtual Status writeReport(const Report &report, const QString &path, ReportProgress &progress) = 0;
    // The outcome of a write that was asked to stop.
    static Status stopped() { return Status::failure({}); }
};

std::unique_ptr<ReportWriter> MakeReportWriter(ReportFormat format);

// "pdf", "rtf", "xlsx", "html", "txt"; none for another name.
std::optional<ReportFormat> ReportFormatNamed(const QString &name);

// The message of a report file that could not be written.
QString ReportWriteFailed(const QString &path, const QString &reason = {});
