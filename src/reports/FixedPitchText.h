#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QPainter;

// Report lines drawn as their glyphs side by side, without laying each line out as rich text.
// A report line is plain text in a fixed-pitch font without kerning, so its glyphs stand one
// advance after another; looking them up is many times faster than shaping, which is most of
// the time a long PDF takes. Only for devices that keep glyphs as they are (PDF and printers):
// a recording device such as the preview's wants the characters.
class FixedPitchText {
public:
    // `font` as set on `painter`, whose device decides its size in pixels.
    FixedPitchText(const QFont &font, const QPainter &painter);

    // False, having drawn nothing, when a character has no glyph of its own in the font (the
    // caller then draws the text as text, which finds another font for it).
    bool draw(QPainter &painter, const QPointF &baseline, const QString &text) const;

private:
    QRawFont raw;
};
