/*
 * Encodes a bar line as the text "!label ?percent&recommendation@" and parses it back into a
 * label, a percent and a recommendation. ShapeOf turns a percent into a bar width and a label,
 * capping the width at the maximum.
 */
#include "reports/BarLine.h"

QString BarLine::text(const QString &shortName, const QString &amount, const QString &unit,
                      const QString &percent, const QString &recommendation)
{
    // Example: text("Fett", "12", "g", "45", "70") gives "!Fett 12 g ?45&70@". Parsing that gives
    // the label "Fett 12 g " with its trailing space, percent 45 and recommendation "70".
    return u'!' + shortName + u' ' + amount + u' ' + unit + QStringLiteral(" ?") + percent + u'&' +
           recommendation + u'@';
}

std::optional<BarLine> BarLine::parse(const QString &text)
{
    if (!isBarLine(text))
        return std::nullopt;
    BarLine bar;
    const qsizetype question = text.indexOf(u'?', 1);
    // Without '?', everything after '!' becomes the label, and the other fields keep BarLine's
    // initial values.
    if (question < 0) {
        bar.label = text.mid(1);
        return bar;
    }
    bar.label = text.mid(1, question - 1);
    const qsizetype ampersand = text.indexOf(u'&', question + 1);
    const qsizetype end = ampersand < 0 ? text.size() : ampersand;
    bool ok = false;
    // Text that is not a number, an empty percent included, gives 0, which ShapeOf shows as "
    // -" with no bar.
    const int percent = text.mid(question + 1, end - question - 1).trimmed().toInt(&ok);
    bar.percent = ok ? percent : 0;
    if (ampersand >= 0) {
        const qsizetype at = text.indexOf(u'@', ampersand + 1);
        // When '@' is missing, the recommendation runs to the end of the text.
        bar.recommendation = text.mid(ampersand + 1, (at < 0 ? text.size() : at) - ampersand - 1);
    }
    return bar;
}

BarShape ShapeOf(int percent)
{
    BarShape shape;
    // For zero or a negative percent, no width is set and only the dash label is returned.
    if (percent <= 0) {
        shape.percentLabel = QStringLiteral("    -");
        return shape;
    }
    shape.width = BarGeometry::PixelsPerPercent * percent;
    shape.percentLabel = QStringLiteral("   ") + QString::number(percent) + u'%';
    // Any width past MaxBarWidth is capped there, the label starts with "-> " instead of spaces,
    // and cut records that the bar was shortened.
    if (shape.width > BarGeometry::MaxBarWidth) {
        shape.percentLabel = QStringLiteral("-> ") + QString::number(percent) + u'%';
        shape.width = BarGeometry::MaxBarWidth;
        shape.cut = true;
    }
    return shape;
}
