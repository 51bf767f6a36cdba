#pragma once

#include "reports/ReportWriter.h"

#include <QByteArray>

// The printout as an RTF document for Word or LibreOffice: the lines as real paragraphs in
// Courier New, a page break before each group, the group title in bold, the bar lines as table
// rows with the bar as a picture, and the pies as a picture at each group's end.
class RtfReportWriter : public ReportWriter {
public:
    QString extension() const override { return QStringLiteral(".rtf"); }

    static QByteArray document(const Report &report);

protected:
    Status writeReport(const Report &report, const QString &path, ReportProgress &progress) override;
};
