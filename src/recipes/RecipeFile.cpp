#include "recipes/RecipeFile.h"

#include "calc/RowEditing.h"
#include "recipes/RecipeInMeal.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace RecipeFile {

namespace {

// Offsets of the record's fields.
constexpr int CodeAt = 0, NameAt = 82, UnitTextAt = 163, PortionAt = 180;
constexpr int UnitNameAt[4] = {184, 208, 232, 256};
constexpr int UnitGramsAt[4] = {204, 228, 252, 276};
constexpr int GramsAt = 280, KgPriceAt = 284, WasteAt = 288, ExtraAt = 292, TimeAt = 313, SlotAt = 320;
constexpr int NutrientsAt = 324;

template <int N> bool readText(const char *record, int at, FixedText<N> &text)
{
    const auto length = static_cast<std::uint8_t>(record[at]);
    if (length > N)
        return false; // the length claims more than the field holds
    text.length = length;
    std::memset(text.chars, 0, N);
    std::memcpy(text.chars, record + at + 1, length);
    return true;
}

// Contents per 100 g, prices and percentages: nothing below zero has a meaning, and a huge
// value would overflow the sums of the meal.
constexpr float MaxValue = 1e6f;

// An amount of grams is never below zero; a content may be -1, which stands for "unknown".
constexpr float Unknown = -1.0f;

bool readSingle(const char *record, int at, float &value, float max = MaxValue)
{
    const quint32 bits = qFromLittleEndian<quint32>(record + at);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    const float min = max == RowEditing::MaxRowGrams ? 0.0f : Unknown;
    if (!std::isfinite(v) || v < min || v > max)
        return false;
    value = v;
    return true;
}

} // namespace

bool DecodeRecord(const char *record, MealRow &row)
{
    MealRow r;
    FixedText<16> *unitNames[4] = {&r.unitName1, &r.unitName2, &r.unitName3, &r.unitName4};
    float *unitGrams[4] = {&r.unitGrams1, &r.unitGrams2, &r.unitGrams3, &r.unitGrams4};
    bool ok = readText(record, CodeAt, r.code) && readText(record, NameAt, r.name) &&
              readText(record, UnitTextAt, r.unitText) && readSingle(record, PortionAt, r.portionGrams, RowEditing::MaxRowGrams) &&
              readSingle(record, GramsAt, r.grams, RowEditing::MaxRowGrams) && readSingle(record, KgPriceAt, r.kgPrice) &&
              readSingle(record, WasteAt, r.wastePercent) && readText(record, ExtraAt, r.extraText) &&
              readText(record, TimeAt, r.timeText);
    for (int k = 0; ok && k < 4; ++k)
        ok = readText(record, UnitNameAt[k], *unitNames[k]) &&
             readSingle(record, UnitGramsAt[k], *unitGrams[k], RowEditing::MaxRowGrams);
    for (int j = 0; ok && j < Nutrient::Count; ++j)
        ok = readSingle(record, NutrientsAt + 4 * j, r.nutrients[j]);
    if (!ok)
        return false;
    r.timeSlot = qFromLittleEndian<qint32>(record + SlotAt);
    if (r.timeSlot < 0 || r.timeSlot > 96)
        return false; // the day has 96 quarter-hours, and 96 means no time
    // A record without a code holds no food: it is an empty row.
    if (r.code.isEmpty())
        r.code.assign(QStringLiteral("0"));
    row = r;
    return true;
}

Import ReadIntoMeal(const QByteArray &data, MealRows &rows)
{
    Import result;
    result.firstRow = RecipeInMeal::FirstRowOfFreeEnd(rows);
    const qsizetype records = data.size() / RecordSize;
    int row = result.firstRow;
    for (qsizetype i = 1; i < records; ++i) {
        if (row > ComputationSize::RowsPerMeal) {
            result.rowsLeftOut = int(records - i);
            return result;
        }
        if (!DecodeRecord(data.constData() + i * RecordSize, rows[row])) {
            result.problem =
                QStringLiteral("Post %1 i receptfilen är skadad. Den och resten av filen lästes inte.")
                    .arg(i + 1);
            return result;
        }
        ++row;
        ++result.rowsRead;
    }
    if (data.size() % RecordSize != 0)
        result.problem =
            data.size() < RecordSize
                ? QStringLiteral("Filen är för kort för att vara en receptfil.")
                : QStringLiteral("Receptfilen är avkortad. Den ofullständiga sista posten lästes inte.");
    return result;
}

} // namespace RecipeFile
