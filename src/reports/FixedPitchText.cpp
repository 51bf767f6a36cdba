/*
 * Draws a report line as a single glyph run, skipping text shaping. The constructor resolves the
 * font for the painter's device once. draw looks up one glyph per character and places each one at
 * the sum of the advances before it. It refuses text that the font does not cover.
 */
#include "reports/FixedPitchText.h"

#include <QGlyphRun>
#include <QPainter>

FixedPitchText::FixedPitchText(const QFont &font, const QPainter &painter)
    : raw(QRawFont::fromFont(QFont(font, painter.device())))
{
}

bool FixedPitchText::draw(QPainter &painter, const QPointF &baseline, const QString &text) const
{
    if (!raw.isValid())
        return false;
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    // Fails when the glyph count differs from the character count, or when a character maps to
    // glyph 0, the font's missing glyph.
    if (glyphs.size() != text.size() || glyphs.contains(0u))
        return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF at;
    // Each glyph starts where the previous advance ended: advances of 7 and 7 put the glyphs at 0
    // and 7.
    for (const QPointF &advance : advances) {
        positions.append(at);
        at += advance;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(baseline, run);
    return true;
}
