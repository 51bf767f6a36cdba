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
    // Fast compression (Qt's quality 80 is zlib's level 1): the pictures are mostly white, so it
    // costs little in size. A picture of few colours goes with a palette, a third of the data.
    image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
        .save(&buffer, "PNG", 80);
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

QByteArray PiePicturePng(const ReportPie &pie, QSizeF &size)
{
    static const ReportFonts fonts = [] {
        ReportFonts f = ReportFonts::standard();
        f.pieTitle.setStyleStrategy(QFont::NoAntialias);
        f.pieMark.setStyleStrategy(QFont::NoAntialias);
        return f;
    }();
    size = QSizeF((ReportPage::ContentWidth - 16) / 2, ReportPage::PieBandHeight - 12);
    QImage image = canvas(size);
    QPainter painter(&image);
    ScaleToReportPixels(painter);
    // Drawn without smoothing, the picture has a handful of colours and is stored with a palette,
    // which makes a printout with a pie pair per group quick to write.
    PaintPie(painter, QRectF(QPointF(0, 0), size), pie, fonts.pieTitle, fonts.pieMark, false);
    painter.end();
    return png(image);
}
