#pragma once

#include "reports/Report.h"

#include <QByteArray>
#include <QSizeF>

// Pictures of the drawn parts of a printout, for outputs that hold text and pictures.

// The bar of a bar line with its three marks: the stretch from the bar's start to the
// percentage label (370 report pixels) by one line, as PNG; `size` gets its size in report pixels.
QByteArray BarPicturePng(int percent, double lineHeight, QSizeF &size);

// One pie of a group's end, half the page's width by the pie band, as PNG.
QByteArray PiePicturePng(const ReportPie &pie, QSizeF &size);
