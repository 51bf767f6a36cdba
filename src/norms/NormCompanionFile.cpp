/*
 * Writes and reads the line files that keep a derived norm's inputs beside a Computation, and
 * turns a norm grid's value row into such lines and back. Writing flattens each entry to one line
 * so that every value keeps its line position; reading restores either the full 87 cells or the 66
 * cells of older files.
 */
#include "norms/NormCompanionFile.h"

#include "base/TextFile.h"

namespace {

// The longest companion file has 120 lines of a few dozen characters.
TextFile::Limits companionLimits()
{
    return {256 * 1024, 1000, 4000};
}

constexpr int OlderFileCells = 66;

} // namespace

Status WriteCompanionLines(const QString &path, const QStringList &lines)
{
    QStringList oneLineEach;
    oneLineEach.reserve(lines.size());
    for (const QString &line : lines) // a typed text never splits a line of the file
        oneLineEach.append(QString(line).replace(u'\n', u' ').replace(u'\r', u' '));
    return TextFile::writeLines(path, oneLineEach);
}

Status ReadCompanionLines(const QString &path, QStringList &lines)
{
    return TextFile::readLines(path, companionLimits(), lines);
}

void AppendNormCells(QStringList &lines, const NormGridRow &cells)
{
    for (const QString &cell : cells)
        lines.append(cell);
}

void ReadNormCells(const QStringList &lines, int first, int fullLength, NormGridRow &cells)
{
    const int count = lines.size() >= fullLength ? NormGridCells : OlderFileCells;
    for (int i = 0; i < count && first + i < lines.size(); ++i)
        cells[i] = lines[first + i];
}

void AppendDummyLines(QStringList &lines, int count)
{
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("dummy"));
}
