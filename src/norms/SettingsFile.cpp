#include "norms/SettingsFile.h"

#include "base/NumberText.h"
#include "base/TextFile.h"

#include <QRegularExpression>
#include <algorithm>

namespace SettingsFile {

QString fileName()
{
    return QStringLiteral("velmora.para");
}

TextFile::Limits limits()
{
    return {64 * 1024, 1000, 0};
}

Result<QStringList> read(const QString &path)
{
    auto lines = TextFile::readLines(path, limits());
    if (!lines)
        return Result<QStringList>::failure(lines.message);
    return Result<QStringList>::success(cellsOf(*lines));
}

namespace {

// A cell as the grid keeps it: a number with a decimal point or comma, or empty (a cleared cell
// is 0). Anything else in the file is damage, not something typed.
bool isCellText(const QString &line)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    return line.isEmpty() || number.match(line).hasMatch();
}

} // namespace

QStringList cellsOf(const QStringList &lines)
{
    // A line the file lacks, or one that holds no number, keeps its default: a short or damaged
    // file must not turn the ideal distribution into 0/0/0/0/0/0 without a word.
    const QStringList defaults = cellsOf(MealSettings{});
    QStringList cells;
    for (int i = 0; i < LineCount; ++i)
        cells << (i < lines.size() && isCellText(lines.at(i)) ? lines.at(i) : defaults.at(i));
    return cells;
}

Status write(const QString &path, const QStringList &cells)
{
    QStringList lines = cells.mid(0, LineCount);
    while (lines.size() < LineCount)
        lines << QString();
    return TextFile::writeLines(path, lines);
}

void apply(MealSettings &settings, const QStringList &cells)
{
    for (int m = 0; m < 9; ++m) {
        settings.MealShareTexts[m] = cells.value(m);
        settings.MealShares[m] = TextToNumber(cells.value(m)) / 100.0f;
    }
    for (int i = 0; i < 6; ++i)
        settings.IdealEnergyDistribution[i] = TextToNumber(cells.value(9 + i));
}

QString idealText(float value)
{
    return QString::number(double(value), 'g', 6);
}

void setMealShares(MealSettings &settings, std::span<const float> shares)
{
    const size_t count = std::min(shares.size(), settings.MealShares.size());
    for (size_t m = 0; m < count; ++m) {
        settings.MealShares[m] = shares[m];
        settings.MealShareTexts[m] = idealText(shares[m] * 100.0f);
    }
}

QStringList cellsOf(const MealSettings &settings)
{
    QStringList cells;
    for (const QString &text : settings.MealShareTexts)
        cells << text;
    for (float v : settings.IdealEnergyDistribution)
        cells << idealText(v);
    return cells;
}

} // namespace SettingsFile
