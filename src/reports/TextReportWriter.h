#pragma once

#include "reports/ReportWriter.h"

// The report text itself: one line per line of the text store, record 0 first, a form feed
// before each new group, bar lines in their raw "!…?…&…@" form. Windows-1252, CR LF.
class TextReportWriter : public ReportWriter {
public:
    QString extension() const override { return QStringLiteral(".txt"); }

    static QStringList lines(const Report &report);

protected:
    Status writeReport(const Report &report, const QString &path, ReportProgress &progress) override;
};
