#include "reports/SourceTable.h"

#include "base/NumberText.h"
#include "reports/StatisticsFile.h"

#include <algorithm>
#include <cmath>

namespace {
// The code kept with a food is cut as the file format of the sources list always had it.
constexpr int CodeLength = 22;
} // namespace

SourceTable::SourceTable(int nutrientNumber)
    : nutrient(nutrientNumber)
{
}

void SourceTable::clear()
{
    entries.clear();
    byName.clear();
}

void SourceTable::addComputation(const Computation &computation, const CalculationResults &results,
                                 const RowsInUse *rowsInUse)
{
    const int energy = Nutrient::index(Nutrient::EnergyKJ);
    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m) {
            if (!(results.MealSums[d][m][energy] > 0.1f))
                continue;
            const MealRows &rows = computation.Rows[d][m];
            const int lastRow = LastRowToRead(rowsInUse, d, m);
            for (int r = 1; r <= lastRow; ++r)
                if (!rows[r].isEmpty())
                    addRow(rows[r]);
        }
}

void SourceTable::addRow(const MealRow &row)
{
    float amount = nutrient == 0 ? row.grams : row.nutrients[Nutrient::index(nutrient)] * 0.01f * row.grams;
    if (!(amount >= 0.00001f))
        amount = 0;
    const QByteArray key = QByteArray::fromRawData(row.name.chars, row.name.length);
    auto it = byName.constFind(key);
    if (it == byName.cend()) {
        byName.insert(QByteArray(key.constData(), key.size()), int(entries.size()));
        entries.push_back({row.name.toString(), row.code.toString().left(CodeLength), row.grams, amount});
        return;
    }
    Entry &e = entries[std::size_t(*it)];
    e.grams += row.grams;
    e.amount += amount;
}

QStringList SourceTable::resultLines(int decimals) const
{
    struct Line {
        double shown; // the amount as written, so that equal texts are equal numbers
        QString text;
    };
    std::vector<Line> lines;
    lines.reserve(entries.size());
    for (const Entry &e : entries) {
        if (e.name.isEmpty() || !(e.grams > 0.1f))
            continue;
        const QString amount = FixedNumber(double(e.amount), 8, decimals);
        QString text =
            amount + u';' + QString::number(double(e.grams), 'f', 0) + u';' + Statistics::Cell(e.code) + u';' +
            Statistics::Cell(e.name);
        const qsizetype point = text.indexOf(u'.');
        if (point >= 0 && point < amount.size())
            text[point] = u','; // the decimal comma of the amount
        lines.push_back({amount.toDouble(), std::move(text)});
    }
    // Largest first. The amounts are right-aligned in eight characters, so for amounts that fit
    // this is the descending text order; a wider amount still sorts by its size.
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        if (a.shown != b.shown)
            return a.shown > b.shown;
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) > 0;
    });
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (Line &l : lines)
        out.append(std::move(l.text));
    return out;
}
