#pragma once

#include "reports/ReportWriter.h"

#include <QString>

// The printout as one self-contained HTML page (UTF-8) for a browser: a section per group that
// starts a new page when printed, the lines as preformatted text, the bar lines as bars sized
// in CSS with their marks, the pies as inline SVG.
class HtmlReportWriter : public ReportWriter {
public:
    QString extension() const override { return QStringLiteral(".html"); }

    static QString document(const Report &report);

protected:
    Status writeReport(const Report &report, const QString &path, ReportProgress &progress) override;
};
