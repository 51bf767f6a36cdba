#pragma once

#include "reports/Report.h"
#include "reports/ReportLayout.h"

#include <functional>

class FixedPitchText;
class QPainter;
class QPagedPaintDevice;

// Draws a report as a banded printout: each group from a new page with its title in bold, the
// heading and the print date at the right, the lines in a fixed-pitch font, bar lines as bars
// with their 50, 100 and 150 % marks, the pies at each group's end and the closing text last.
// The screen preview, the printer and the PDF file are all drawn by it.
class ReportPainter {
public:
    explicit ReportPainter(const Report &report);

    int pageCount() const { return int(pages.pages.size()); }
    // The page on which each group starts.
    const std::vector<int> &groupFirstPages() const { return pages.groupFirstPage; }

    // Draws page `page` on a painter scaled to report pixels, the paper's corner at 0,0.
    void paintPage(QPainter &painter, int page) const;
    // Every page onto a paged device (a printer or a PDF writer), which it sets to A4 portrait
    // without margins of its own. False when the device cannot be painted on, or when
    // `pageDone`, told of each page drawn, returns false to stop.
    bool paint(QPagedPaintDevice &device, const std::function<bool(int page)> &pageDone = {}) const;

private:
    // The fonts as set on the painter of the page being drawn.
    struct PageFonts {
        QFont title, header, detail, summary;
    };
    void paintHeader(QPainter &painter, const PageFonts &f, const ReportGroup &group, double y) const;
    void paintLine(QPainter &painter, const ReportItem &item, double y, const FixedPitchText *glyphs) const;
    void paintBar(QPainter &painter, const BarLine &bar, double y, const FixedPitchText *glyphs) const;

    const Report &report;
    ReportFonts fonts;
    ReportLayout pages;
    // Baselines below the top of a line, in report pixels.
    double titleAscent = 0, headerAscent = 0, detailAscent = 0, summaryAscent = 0;
};
