#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The fixed-pitch layout of printed lines: numbers written (w:d), value cells of seven
// characters six to a line, and blocks whose first line carries a 50-character label.
namespace LineLayout {

constexpr int LabelWidth = 50;
constexpr int CellWidth = 7;
constexpr int CellsPerLine = 6;

// `value` in fixed notation with `decimals` decimals, right-aligned in at least `width`
// characters; `point` is the decimal separator. A value that rounds to zero is never "-0".
QString fixed(double value, int width, int decimals, QChar point);
// The same, appended to a line.
void appendFixed(QString &line, double value, int width, int decimals, QChar point);

// `text` padded with blanks on the right to at least `width` characters.
QString padRight(const QString &text, int width);
// `text` padded with blanks on the left to at least `width` characters.
QString padLeft(const QString &text, int width);

// A value cell: the text right-aligned in seven characters; a longer text stays whole.
QString cell(const QString &text);
void appendCell(QString &line, const QString &text);

// A block's label in its 50 characters: padded, or cut to 46 with "..." and a blank.
QString labelField(const QString &label);

// The lines of a block: the label in its 50 characters on the first line, 50 blanks on the
// others, and the cells six per line; always at least one line.
QStringList block(const QString &label, const QStringList &cells);

// The lines of a heading block: as `block`, each name right-aligned over its value cell. Six
// names of at most six characters share a line; where one is longer the six are staggered over
// two lines (the first, third and fifth on one), so that each name, up to 12 characters, still
// ends over its column with a blank before it.
QStringList headingBlock(const QString &label, const QStringList &names);

} // namespace LineLayout
