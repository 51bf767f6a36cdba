/*
 * Reads one food into the value editor's 77 text rows and writes back only the rows the user
 * changed. ReadFoodValues takes the first register in the EditValues lookup chain that holds the
 * code, keeps the row exactly as read, and turns each row's field into text through fieldOf and
 * cellText. WriteFoodValues reads the stored row again, compares each cell with the text that was
 * shown, and converts and sets only the differing fields. It then stores the row with the row as
 * read, so the store can see a change made since.
 */
#include "registers/FoodValueEditing.h"

#include "food/FoodRegisters.h"
#include "food/NutrientCatalogue.h"
#include "food/RegisterLayout.h"
#include "food/RegisterRows.h"

#include <QLocale>

namespace {

// Rows 0 to 4: `Livsmedel`, `Enhet`, `Portionsstorlek`, `Grupp1`, the waste percentage.
constexpr int LeadingFields[FoodValueRows::FirstNutrientRow] = {2, 4, 3, 5, RegisterLayout::WastePosition};

// A field's type is looked up in the national layout, whichever register the food came from.
bool isNumberField(int position)
{
    return RegisterLayout::field(RegisterLayout::Kind::National, position).type ==
           RegisterLayout::FieldType::Real;
}

// A stored number; a text is read as the registers read it. Nothing for an empty field.
std::optional<double> storedNumber(const QVariant &v)
{
    // Only null or blank counts as empty; a non-blank text that numberFromText cannot read is
    // taken as 0.
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        if (v.toString().trimmed().isEmpty())
            return std::nullopt;
        return RegisterRows::numberFromText(v.toString()).value_or(0.0);
    }
    return v.toDouble();
}

QString cellText(const QVariant &v, int position, const NutrientCatalogue &catalogue)
{
    if (!isNumberField(position))
        return v.isNull() ? QString() : v.toString();
    const auto number = storedNumber(v);
    if (!number)
        return {};
    // Only nutrient positions use the catalogue's decimals; another number field such as the waste
    // percentage is written as short as it can be, so a stored 0.5 shows as "0.5".
    if (position >= RegisterLayout::FirstNutrientPosition && position <= RegisterLayout::LastNutrientPosition)
        return QString::number(*number, 'f', catalogue.Decimals[position]);
    return QString::number(*number, 'g', QLocale::FloatingPointShortest);
}

} // namespace

namespace FoodValueRows {

int fieldOf(int row)
{
    // Row 5 shows field 15 and row 76 shows field 86; positions are 1-based, so callers index the
    // row with position - 1.
    if (row < FirstNutrientRow)
        return LeadingFields[row];
    return row + 10;
}

} // namespace FoodValueRows

QString RegisterShortName(FoodRegister reg)
{
    // Only the national register is remembered by another name than its table's.
    return reg == FoodRegister::Brasol100 ? QStringLiteral("brasol") : FoodRegisters::tableName(reg);
}

Result<std::optional<FoodValues>> ReadFoodValues(FoodRegisters &registers, const QString &code,
                                                 const NutrientCatalogue &catalogue)
{
    using R = Result<std::optional<FoodValues>>;
    for (FoodRegister reg : FoodRegisters::chainOf(LookupChain::EditValues)) {
        const auto row = registers.row(reg, code);
        // A failing read ends the search instead of trying the next register.
        if (!row)
            return R::failure(row.message);
        if (!row->has_value())
            continue;
        FoodValues food;
        food.code = code;
        food.source = reg;
        food.row = **row;
        for (int r = 0; r < FoodValueRows::Count; ++r) {
            const int position = FoodValueRows::fieldOf(r);
            food.cells.append(cellText((**row)[position - 1], position, catalogue));
        }
        return R::success(food);
    }
    return R::success(std::nullopt);
}

Status WriteFoodValues(FoodRegisters &registers, const FoodValues &shown, const QStringList &cells,
                       const QStringList &labels)
{
    const auto stored = registers.row(shown.source, shown.code);
    if (!stored)
        return Status::failure(stored.message);
    if (!stored->has_value())
        return Status::failure(QStringLiteral("Livsmedel med nr %1 finns ej.").arg(shown.code));
    RegisterRow row = **stored;
    bool changed = false;
    // A cells list shorter than Count leaves the remaining rows alone.
    for (int r = 0; r < FoodValueRows::Count && r < cells.size(); ++r) {
        if (cells[r] == shown.cells.value(r))
            continue;
        changed = true;
        const int position = FoodValueRows::fieldOf(r);
        QVariant &field = row[position - 1];
        const QString text = cells[r];
        if (text.trimmed().isEmpty()) {
            field = QVariant(); // an emptied cell: for a nutrient, not known
            continue;
        }
        if (!isNumberField(position)) {
            field = text;
            continue;
        }
        const auto number = RegisterRows::numberFromText(text);
        // Returns before storeRow, so earlier changed fields in the local row copy are never
        // stored.
        if (!number)
            return Status::failure(
                QStringLiteral("\"%1\" på raden %2 är inget tal.").arg(text, labels.value(r)));
        field = *number;
    }
    // A write with nothing changed does not touch the register.
    if (!changed)
        return Status::success();
    return registers.storeRow(shown.source, shown.code, row,
                              shown.row.isEmpty() ? std::nullopt : std::optional<RegisterRow>(shown.row));
}
