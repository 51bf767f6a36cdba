#pragma once

#include "reports/Report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <vector>

class QPainter;

// The page of a printout, in report pixels (1/96 inch): A4 portrait with margins of 12.7 mm on
// the left and 6.35 mm elsewhere.
namespace ReportPage {
constexpr double Width = 210.0 / 25.4 * 96.0;
constexpr double Height = 297.0 / 25.4 * 96.0;
constexpr double LeftMargin = 12.7 / 25.4 * 96.0;
constexpr double OtherMargin = 6.35 / 25.4 * 96.0;
constexpr double ContentLeft = LeftMargin;
constexpr double ContentRight = Width - OtherMargin;
constexpr double ContentTop = OtherMargin;
constexpr double ContentBottom = Height - OtherMargin;
constexpr double ContentWidth = ContentRight - ContentLeft;
// The group footer with the two pies.
constexpr double PieBandHeight = 230;
} // namespace ReportPage

// Every output lays a printout out in report pixels (1/96 inch) and draws it with a painter
// scaled from report pixels to the device (its dots per inch / 96).
// The metrics of a font in report pixels.
QFontMetricsF ReportMetrics(const QFont &font);
// The font to set on such a painter, so that it is drawn at its point size.
QFont FontForPainter(const QFont &font, const QPainter &painter);
// Scales the painter from report pixels to its device.
void ScaleToReportPixels(QPainter &painter);

// The fonts of a printout, at their point sizes. The lines are fixed-pitch: Courier New, or the
// fixed-pitch font the system offers in its place.
struct ReportFonts {
    QFont title;   // the group title, 16 pt bold
    QFont header;  // the heading and the date, 9 pt
    QFont detail;  // the lines, 9 pt
    QFont summary; // the closing text, 10 pt
    QFont pieTitle;
    QFont pieMark;

    static ReportFonts standard();
    // Line heights in report pixels.
    double detailLine = 0;
    double titleLine = 0;
    double headerLine = 0;
    double summaryLine = 0;
};

// One band placed on a page, top at `y` (report pixels).
struct PlacedBand {
    enum Kind { GroupHeader, Line, Pies, SummaryLine };
    Kind kind = Line;
    int group = 0;
    int index = 0; // the item of the group, or the line of the closing text
    double y = 0;
    double height = 0;
};

// The printout cut into pages: a new page for every group, a line never split, the pies kept
// whole, the closing text after the last group.
struct ReportLayout {
    std::vector<std::vector<PlacedBand>> pages;
    std::vector<int> groupFirstPage;
    QStringList summaryLines; // the closing text wrapped to the page width
    double headerHeight = 0;

    static ReportLayout of(const Report &report, const ReportFonts &fonts);
};
