#pragma once

#include "reports/ReportWriter.h"

// The printout as a PDF file, drawn as the preview shows it, with a bookmark per group.
class PdfReportWriter : public ReportWriter {
public:
    QString extension() const override { return QStringLiteral(".pdf"); }

protected:
    Status writeReport(const Report &report, const QString &path, ReportProgress &progress) override;
};
