/*
 * Reads and writes the standard-weights grid of one national food (register `Brasol100`).
 * `ReadStandardWeights` turns the stored row into eleven cell texts, one per grid row.
 * `SaveStandardWeights` parses the edited texts back into the stored row. Both go through
 * `fieldsOf`, which maps a 1-based grid row to 1-based register positions, so a position p is
 * element p - 1 of a row. A row shows its first field and is saved into all of its fields, so rows
 * 1 and 2 also fill unit 1.
 */
#include "registers/StandardWeights.h"

#include "food/FoodRegisters.h"
#include "food/RegisterLayout.h"
#include "food/RegisterRows.h"

#include <QLocale>

namespace {

// Positions: `Portionsstorlek` 3, `Enhet` 4, the waste percentage 14, then port1 87, enhet1 88,
// port2 89, enhet2 90, port3 91, enhet3 92, port4 93, enhet4 94.
const QList<int> RowFields[StandardWeightRows::Count] = {
    {4, 88}, {3, 87}, {90}, {89}, {92}, {91}, {94}, {93}, {RegisterLayout::WastePosition}, {}, {},
};

bool isNumberField(int position)
{
    return RegisterLayout::field(RegisterLayout::Kind::National, position).type ==
           RegisterLayout::FieldType::Real;
}

QString cellText(const QVariant &v, int position)
{
    if (v.isNull())
        return {};
    // A non-number field, or text already held in a number field, is shown as stored; only a
    // numeric value is formatted.
    if (!isNumberField(position) || v.typeId() == QMetaType::QString)
        return v.toString();
    // Shortest form that reads back to the same double, so 12.5 shows as "12.5" and not
    // "12.500000".
    return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
}

} // namespace

namespace StandardWeightRows {

QList<int> fieldsOf(int row)
{
    // Rows outside 1 to Count have no fields, so callers skip them.
    if (row < 1 || row > Count)
        return {};
    return RowFields[row - 1];
}

} // namespace StandardWeightRows

Result<std::optional<WeightGridFood>> ReadStandardWeights(FoodRegisters &registers, const QString &code)
{
    using R = Result<std::optional<WeightGridFood>>;
    const auto row = registers.row(FoodRegister::Brasol100, code);
    if (!row)
        return R::failure(row.message);
    // A missing food is a success with no value, kept apart from a failed read.
    if (!row->has_value())
        return R::success(std::nullopt);
    WeightGridFood food;
    food.code = (**row)[0].toString();
    food.name = (**row)[1].toString();
    // The whole row is kept so that a later save can pass it as `asRead`.
    food.row = **row;
    for (int r = 1; r <= StandardWeightRows::Count; ++r) {
        const QList<int> fields = StandardWeightRows::fieldsOf(r);
        // Rows 10 and 11 have no fields and get an empty cell, so `cells` stays indexed by row -
        // 1.
        food.cells.append(fields.isEmpty() ? QString()
                                           : cellText((**row)[fields.first() - 1], fields.first()));
    }
    return R::success(food);
}

Result<bool> SaveStandardWeights(FoodRegisters &registers, const QString &code, const QStringList &cells,
                                 const std::optional<RegisterRow> &asRead)
{
    const auto stored = registers.row(FoodRegister::Brasol100, code);
    if (!stored)
        return Result<bool>::failure(stored.message);
    if (!stored->has_value())
        return Result<bool>::success(false);
    // Starts from the stored row, so fields that no grid row names keep their values.
    RegisterRow row = **stored;
    for (int r = 1; r <= StandardWeightRows::Count; ++r) {
        // A cell missing from a short list reads as empty and so empties its fields.
        const QString text = cells.value(r - 1);
        for (int position : StandardWeightRows::fieldsOf(r)) {
            QVariant value;
            // A blank or whitespace-only cell leaves the value null, which empties the field.
            if (!text.trimmed().isEmpty()) {
                value = text;
                if (isNumberField(position)) {
                    const auto number = RegisterRows::numberFromText(text);
                    // The first unreadable number stops the save before `storeRow`, so nothing at
                    // all is written.
                    if (!number)
                        return Result<bool>::failure(
                            QStringLiteral("\"%1\" är inget tal (fältet %2).")
                                .arg(text,
                                     RegisterLayout::field(RegisterLayout::Kind::National, position).name));
                    value = *number;
                }
            }
            // Every field of the row gets the same value: grid row 1 "st" goes into positions 4
            // and 88.
            row[position - 1] = value;
        }
    }
    // `asRead` is passed on, so a refusal because of another program's change comes back as a
    // failure.
    if (Status s = registers.storeRow(FoodRegister::Brasol100, code, row, asRead); !s)
        return Result<bool>::failure(s.message);
    return Result<bool>::success(true);
}
