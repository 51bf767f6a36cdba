#pragma once

#include "reports/ReportWriter.h"

// The printout as an Excel workbook: one row per line in Courier New, a page break before each
// group, the bar lines split into the label, the percentage as a number with a data bar (cut at
// 185 %), the percentage text and the recommendation, and the pies as native pie charts.
class XlsxReportWriter : public ReportWriter {
public:
    QString extension() const override { return QStringLiteral(".xlsx"); }

protected:
    Status writeReport(const Report &report, const QString &path, ReportProgress &progress) override;
};
