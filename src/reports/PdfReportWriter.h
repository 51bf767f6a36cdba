#pragma once

#include "reports/ReportWriter.h"

// The printout as a PDF file, drawn as the preview shows it, with a bookmark per group.
class PdfReportWriter : public ReportWriter {
public:
    Status write(const Report &report, const QString &path) override;
    QString extension() const override { return QStringLiteral(".pdf"); }
};
