#pragma once

#include "reports/Report.h"

#include <QFont>
#include <QRectF>
#include <vector>

class QPainter;

// Where each slice of a pie lies, in degrees counterclockwise from three o'clock (the first
// slice starts at twelve o'clock and they follow clockwise).
struct PieSliceGeometry {
    double startDegrees = 0;
    double spanDegrees = 0; // negative: clockwise
    double midDegrees = 0;
};
std::vector<PieSliceGeometry> PieGeometry(const ReportPie &pie);

// The text of a slice's mark: its label and its share, "Prot 15 %".
QString PieMarkText(const ReportPie &pie, int slice);

// Draws a pie chart with its title and marks on a white ground filling `area` (report pixels,
// on a painter scaled to them); `smooth` false draws without antialiasing, in a few colours.
void PaintPie(QPainter &painter, const QRectF &area, const ReportPie &pie, const QFont &titleFont,
              const QFont &markFont, bool smooth = true);

// The actual and the ideal pie side by side in `area`.
void PaintPiePair(QPainter &painter, const QRectF &area, const ReportPie &actual, const ReportPie &ideal,
                  const QFont &titleFont, const QFont &markFont);
