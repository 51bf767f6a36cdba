/*
 * Keeps a registration as column titles plus a vector of lines, where a line is allocated only
 * when a non-empty cell is first written past the end or into an empty slot. setCell is the one
 * way in for cell text: it cleans the text, grows the vector through lineAt and, for amount
 * columns, parses the number once into `amounts`, so amount() never parses. cell() makes up the
 * line number for any line and gives empty text for lines never written. addFood and recomputeLine
 * build on setCell, and SurveyUnitLines reads cells back for the right-click unit list.
 */
#include "surveys/SurveyRegistration.h"

#include "base/NumberText.h"

#include <algorithm>
#include <charconv>

namespace {

// Titles pass through this too, since both titles and cells end up as cells of the saved file.
QString cleanCell(QString text)
{
    text.replace(u';', u',');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

bool isAmountColumn(int column)
{
    return column >= SurveyColumn::FirstAmount &&
           column < SurveyColumn::FirstAmount + SurveyColumn::MaxNutrients;
}

} // namespace

// With chars_format::fixed and no precision, to_chars writes the shortest fixed text that reads
// back as the same float, e.g. 12.5f gives "12.5" and 100.0f gives "100"; 64 characters hold the
// widest float in fixed form.
QString RegisterNumberText(float value)
{
    if (value < 0)
        return {};
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return QString::number(double(value));
    return QString::fromLatin1(buffer, end - buffer);
}

// Only the first MaxNutrients nutrients are kept, and `decimals` stays parallel to `columns`. Each
// nutrient titles both its amount column and its per-100g column; amount titles past K stay empty,
// which titledAmountColumns counts on.
SurveyRegistration::SurveyRegistration(const QList<int> &nutrients, const NutrientCatalogue &catalogue)
    : columns(nutrients.mid(0, SurveyColumn::MaxNutrients))
{
    static const char *const fixed[] = {"",       "ID",   "Dagnr",     "Dag Id",
                                        "Måltid", "Gram", "Livsmedel", "Livskod"};
    for (int c = 0; c < SurveyColumn::FirstAmount; ++c)
        titles[c] = QString::fromUtf8(fixed[c]);
    for (int k = 0; k < columns.size(); ++k) {
        const int n = columns[k];
        decimals.append(catalogue.Decimals[n]);
        titles[SurveyColumn::FirstAmount + k] = catalogue.DisplayName[n];
        titles[SurveyColumn::FirstPer100g + k] = catalogue.DisplayName[n];
    }
    titles[SurveyColumn::Unit] = QStringLiteral("Enhet");
    titles[SurveyColumn::Unit + 1] = QStringLiteral("gram");
    for (int u = 0; u < 4; ++u) {
        titles[SurveyColumn::FirstExtraUnit + 2 * u] = QStringLiteral("Enhet%1").arg(u + 1);
        titles[SurveyColumn::FirstExtraUnit + 2 * u + 1] = QStringLiteral("gram%1").arg(u + 1);
    }
}

QString SurveyRegistration::title(int column) const
{
    return column >= 0 && column < SurveyColumn::Count ? titles[column] : QString();
}

void SurveyRegistration::setTitle(int column, const QString &text)
{
    if (column > 0 && column < SurveyColumn::Count)
        titles[column] = cleanCell(text);
}

// Stops at the first untitled amount column, so after a file is loaded the count follows the
// file's titles, not K.
int SurveyRegistration::titledAmountColumns() const
{
    int n = 0;
    while (n < SurveyColumn::MaxNutrients && !titles[SurveyColumn::FirstAmount + n].isEmpty())
        ++n;
    return n;
}

QString SurveyRegistration::cell(int column, int line) const
{
    if (line < 1 || column < 0 || column >= SurveyColumn::Count)
        return {};
    if (column == SurveyColumn::LineNumber)
        return QString::number(line);
    // A null slot is a line that is inside the vector but was never written.
    if (line > storedLines() || !lines[std::size_t(line - 1)])
        return {};
    return lines[std::size_t(line - 1)]->cells[column];
}

SurveyRegistration::Line &SurveyRegistration::lineAt(int line)
{
    // Growing fills the new slots with null, so only lines that are actually written cost a Line.
    if (line > storedLines())
        lines.resize(std::size_t(line));
    auto &slot = lines[std::size_t(line - 1)];
    if (!slot)
        slot = std::make_unique<Line>();
    return *slot;
}

void SurveyRegistration::setCell(int column, int line, const QString &text)
{
    if (line < 1 || column <= SurveyColumn::LineNumber || column >= SurveyColumn::Count)
        return;
    // An empty text past the end neither grows the vector nor allocates, so a file of empty lines
    // or a cleared cell below the last line adds nothing; inside the stored range an empty write
    // still allocates a Line.
    if (text.isEmpty() && line > storedLines())
        return;
    Line &l = lineAt(line);
    l.cells[column] = cleanCell(text);
    if (isAmountColumn(column))
        l.amounts[column - SurveyColumn::FirstAmount] = TextToNumber(l.cells[column]);
}

float SurveyRegistration::amount(int column, int line) const
{
    if (!isAmountColumn(column) || line < 1 || line > storedLines() || !lines[std::size_t(line - 1)])
        return 0;
    return lines[std::size_t(line - 1)]->amounts[column - SurveyColumn::FirstAmount];
}

int SurveyRegistration::shownLines() const
{
    // One more than the stored lines, so there is always a free line to type into: 5000 stored
    // lines show 5001 rows.
    return std::max(MinimumLines, storedLines() + 1);
}

int SurveyRegistration::firstFreeLine() const
{
    // A gap left by a removed food is reused before the end of the list.
    for (int line = 1; line <= storedLines(); ++line)
        if (!isUsed(line))
            return line;
    return storedLines() + 1;
}

int SurveyRegistration::addFood(const FoodRecord &food, const QString &code)
{
    using namespace SurveyColumn;
    // Grams are set to 100, so each amount equals the per-100g value and needs no computing.
    const int line = firstFreeLine();
    setCell(Grams, line, QStringLiteral("100"));
    setCell(Food, line, food.name);
    setCell(Code, line, code);
    setCell(Unit, line, food.unit);
    setCell(Unit + 1, line,
            food.unit.isEmpty() && food.portionGrams == 0 ? QString()
                                                          : RegisterNumberText(food.portionGrams));
    for (int u = 0; u < 4; ++u) {
        const bool none = food.unitNames[u].isEmpty() && food.unitGrams[u] == 0;
        setCell(FirstExtraUnit + 2 * u, line, food.unitNames[u]);
        setCell(FirstExtraUnit + 2 * u + 1, line, none ? QString() : RegisterNumberText(food.unitGrams[u]));
    }
    // For 100 g the amount is the value per 100 g, as the register gives it.
    for (int k = 0; k < columns.size(); ++k) {
        const QString value = RegisterNumberText(food.nutrients[Nutrient::index(columns[k])]);
        setCell(FirstAmount + k, line, value);
        setCell(FirstPer100g + k, line, value);
    }
    if (line > 1)
        for (int c = Id; c <= Meal; ++c)
            setCell(c, line, cell(c, line - 1));
    dirty = true;
    return line;
}

void SurveyRegistration::recomputeLine(int line)
{
    using namespace SurveyColumn;
    if (line < 1 || line > storedLines())
        return;
    // Reads the per-100g text cells, not the amounts, and writes the results back through setCell
    // so the kept floats follow. Example: grams "150" and per 100 g "2.4" give 3.6, written with
    // that nutrient's decimals.
    const float grams = TextToNumber(cell(Grams, line));
    for (int k = 0; k < columns.size(); ++k) {
        const float per100 = TextToNumber(cell(FirstPer100g + k, line));
        setCell(FirstAmount + k, line, FixedNumber(double(grams * per100 / 100.0f), 0, decimals[k]));
    }
}

void SurveyRegistration::removeLine(int line)
{
    if (line < 1 || line > storedLines())
        return;
    lines.erase(lines.begin() + (line - 1));
}

void SurveyRegistration::insertLine(int line)
{
    // Only inside the stored range; the line after the last one is already empty.
    if (line < 1 || line > storedLines())
        return;
    lines.insert(lines.begin() + (line - 1), nullptr);
}

void SurveyRegistration::clear()
{
    // The titles, nutrients and decimals stay; only the lines go.
    lines.clear();
    dirty = false;
}

QStringList SurveyUnitLines(const SurveyRegistration &survey, int line)
{
    using namespace SurveyColumn;
    QStringList out{survey.cell(Food, line)};
    const auto padded = [](const QString &text) { return text.leftJustified(3, u' '); };
    for (int u = 0; u < 4; ++u) {
        const QString unit = survey.cell(FirstExtraUnit + 2 * u, line);
        if (unit.isEmpty())
            continue;
        const QString grams = survey.cell(FirstExtraUnit + 2 * u + 1, line);
        out.append(padded(unit) + QStringLiteral(" g/") + grams);
        if (unit == u"dl") {
            const double dl = TextToNumber(grams);
            // Grams per dl divided by 6.6 for a tablespoon and by 20 for a teaspoon, rounded to
            // whole grams: 100 g/dl gives "15" g/msk and "5" g/tsk.
            out.append(padded(QString::number(dl / 6.6, 'f', 0)) + QStringLiteral(" g/msk"));
            out.append(padded(QString::number(dl / 20, 'f', 0)) + QStringLiteral(" g/tsk"));
        }
    }
    return out;
}
