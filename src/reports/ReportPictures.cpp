#include "reports/ReportPictures.h"

#include "reports/PieChartPainter.h"
#include "reports/ReportLayout.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

// Pictures are drawn at 192 dpi: sharp in print, small in the file.
constexpr double PictureScale = 2;

QImage canvas(const QSizeF &size)
{
    QImage image(qRound(size.width() * PictureScale), qRound(size.height() * PictureScale),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(3780 * PictureScale);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG", 9);
    return bytes;
}

} // namespace

QByteArray BarPicturePng(int percent, double lineHeight, QSizeF &size)
{
    using namespace BarGeometry;
    size = QSizeF(PercentX - BarX, lineHeight);
    QImage image = canvas(size);
    QPainter painter(&image);
    ScaleToReportPixels(painter);
    const BarShape shape = ShapeOf(percent);
    if (shape.width > 0)
        painter.fillRect(QRectF(0, (lineHeight - BarHeight) / 2, shape.width, BarHeight),
                         QColor(0x00, 0x00, 0xFF));
    for (double x : MarkX)
        painter.fillRect(QRectF(x - BarX - MarkWidth / 2, 0, MarkWidth, lineHeight), Qt::black);
    painter.end();
    return png(image);
}

QByteArray PiesPicturePng(const ReportGroup &group, QSizeF &size)
{
    const ReportFonts fonts = ReportFonts::standard();
    size = QSizeF(ReportPage::ContentWidth, ReportPage::PieBandHeight - 12);
    QImage image = canvas(size);
    QPainter painter(&image);
    ScaleToReportPixels(painter);
    PaintPiePair(painter, QRectF(QPointF(0, 0), size), group.actual, group.ideal, fonts.pieTitle,
                 fonts.pieMark);
    painter.end();
    return png(image);
}
