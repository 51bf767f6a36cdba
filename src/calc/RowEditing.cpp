/*
 * Carries out the meal grid's edits as functions on plain rows, so each one works without a
 * window. Rows are addressed from 1 to RowsPerMeal. Insert and delete move whole rows, and a
 * delete refills the freed last row with ClearRow. Food rows are filled from a FoodRecord, and the
 * unit list that UnitListEntries builds is read back by ApplyUnitEntry. A code replacement runs in
 * three steps: the new code is looked up, then written into matching rows, and those rows are
 * refilled from the found food while their amount and time are kept.
 */
#include "calc/RowEditing.h"

#include "base/NumberText.h"
#include "calc/TimeSlot.h"
#include "food/FoodLookup.h"
#include "food/FoodPairList.h"
#include "food/FoodRecord.h"

#include <QtMath>
#include <algorithm>
#include <cstring>

namespace RowEditing {

// Starts from a default row so that no field of the previous food survives, then gives it the code
// "0".
void ClearRow(MealRow &row)
{
    row = MealRow{};
    row.code.assign(QStringLiteral("0"));
}

int FirstFreeRow(const MealRows &rows)
{
    // Row 0 is never looked at; only rows 1 to RowsPerMeal are searched.
    for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r)
        if (rows[r].isEmpty())
            return r;
    // When every row is filled, the last row is returned and its food gets overwritten.
    return ComputationSize::RowsPerMeal;
}

int PrepareTargetRow(MealRows &rows, int row, bool insert)
{
    // A row of 0 or below means that no row was chosen.
    if (row <= 0)
        return FirstFreeRow(rows);
    row = std::min(row, ComputationSize::RowsPerMeal);
    // The shift runs from the end upwards so each row is copied before it is overwritten. The
    // target row keeps a copy of its old contents until the caller fills it. At the last row
    // nothing moves and its food is replaced.
    if (insert && row < ComputationSize::RowsPerMeal) {
        for (int r = ComputationSize::RowsPerMeal; r > row; --r)
            rows[r] = rows[r - 1];
    }
    return row;
}

void CopyAlternativeUnits(MealRow &row, const FoodRecord &food)
{
    row.unitName1.assign(food.unitNames[0]);
    row.unitGrams1 = food.unitGrams[0];
    row.unitName2.assign(food.unitNames[1]);
    row.unitGrams2 = food.unitGrams[1];
    row.unitName3.assign(food.unitNames[2]);
    row.unitGrams3 = food.unitGrams[2];
    row.unitName4.assign(food.unitNames[3]);
    row.unitGrams4 = food.unitGrams[3];
}

void FillRowFromFood(MealRow &row, const FoodRecord &food, bool withWasteAndExtra)
{
    ClearRow(row);
    row.code.assign(food.code);
    row.name.assign(food.name);
    row.unitText.assign(food.unit);
    row.portionGrams = food.portionGrams;
    // Grams equal one portion, so a new row starts with a count of 1.
    row.grams = food.portionGrams;
    row.kgPrice = food.kgPrice;
    CopyAlternativeUnits(row, food);
    if (withWasteAndExtra) {
        row.wastePercent = food.wastePercent;
        row.extraText.assign(food.extraText);
    }
    row.nutrients = food.nutrients;
}

void CopyTimeFromRowAbove(MealRows &rows, int row)
{
    // Row 1 has no row above it, and out-of-range rows are left alone.
    if (row <= 1 || row > ComputationSize::RowsPerMeal)
        return;
    const MealRow &above = rows[row - 1];
    // An empty time above leaves this row's own time as it is.
    if (above.timeText.isEmpty())
        return;
    rows[row].timeText = above.timeText;
    rows[row].timeSlot = above.timeSlot;
}

void SetTextRow(MealRow &row, const QString &text)
{
    ClearRow(row);
    row.code.assign(text);
    row.name.assign(text);
}

bool AmountInRange(double grams)
{
    // Refuses NaN and infinities, as well as negative amounts and amounts over MaxRowGrams.
    return std::isfinite(grams) && grams >= 0 && grams <= MaxRowGrams;
}

double GramsOfCount(const MealRow &row, double count)
{
    // A count of 2 with a 120 g portion gives 240 g; this is computed in double, while SetCount
    // works in float.
    return row.portionGrams > 0.01f ? count * double(row.portionGrams) : 0.0;
}

void SetCount(MealRow &row, float count)
{
    row.grams = row.portionGrams > 0.01f ? count * row.portionGrams : 0.0f;
}

void SetTimeFrom(MealRows &rows, int row, const QString &text)
{
    if (row < 1 || row > ComputationSize::RowsPerMeal)
        return;
    FixedText<5> time;
    // The text is cut to what FixedText<5> keeps before the slot is read, so the stored text and
    // the slot agree.
    time.assign(text);
    const int slot = TimeToSlot(time.toString());
    // Every later row takes the time too, empty rows included.
    for (int r = row; r <= ComputationSize::RowsPerMeal; ++r) {
        rows[r].timeText = time;
        rows[r].timeSlot = slot;
    }
}

float GramStep(const MealRow &row)
{
    // A 120 g portion steps by 12 g; portions under 0.5 g step by 10 g.
    return row.portionGrams >= 0.5f ? row.portionGrams * 0.1f : 10.0f;
}

void DeleteRow(MealRows &rows, int row)
{
    if (row < 1 || row > ComputationSize::RowsPerMeal)
        return;
    // Each row takes the one below it; the last row is then cleared, since it would otherwise stay
    // a copy of its neighbour.
    for (int r = row; r < ComputationSize::RowsPerMeal; ++r)
        rows[r] = rows[r + 1];
    ClearRow(rows[ComputationSize::RowsPerMeal]);
}

int ReplaceCodeEverywhere(Computation &computation, const QString &oldCode, const QString &newCode)
{
    FixedText<81> oldText;
    // The code is cut as a row's FixedText<81> cuts it, so a long code compares with what the rows
    // actually store.
    oldText.assign(oldCode);
    int changed = 0;
    for (DayRows &day : computation.Rows)
        for (MealRows &meal : day)
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                MealRow &row = meal[r];
                // Lengths are compared first, so memcmp reads only the oldText.length characters
                // that both hold; empty rows are never renamed.
                if (row.isEmpty() || row.code.length != oldText.length ||
                    std::memcmp(row.code.chars, oldText.chars, oldText.length) != 0)
                    continue;
                row.code.assign(newCode);
                ++changed;
            }
    return changed;
}

namespace {

QString unitEntry(float grams, const QString &unit)
{
    // Grams are rounded and padded to three characters: 12.4 g with the unit "dl" gives " 12
    // g/dl".
    return QStringLiteral("%1 g/%2").arg(qRound(grams), 3).arg(unit);
}

} // namespace

QStringList UnitListEntries(const MealRow &row, bool danish)
{
    QStringList list;
    list << row.name.toString();
    // Both the dl and the tsk entries use this word for the tablespoon.
    const QString tablespoon = danish ? QStringLiteral("spsk") : QStringLiteral("msk");
    const std::pair<const FixedText<16> *, float> units[4] = {{&row.unitName1, row.unitGrams1},
                                                              {&row.unitName2, row.unitGrams2},
                                                              {&row.unitName3, row.unitGrams3},
                                                              {&row.unitName4, row.unitGrams4}};
    for (const auto &[nameText, grams] : units) {
        // A unit with (nearly) zero grams is left out.
        if (grams <= 0.001f)
            continue;
        const QString name = nameText->toString();
        list << unitEntry(grams, name);
        if (name == QStringLiteral("dl")) {
            // 1 dl counts as 6.6 tablespoons and 20 teaspoons: 100 g per dl lists 15 g per
            // tablespoon and 5 g per teaspoon.
            list << unitEntry(grams / 6.6f, tablespoon) << unitEntry(grams / 20.0f, QStringLiteral("tsk"));
        } else if (name == QStringLiteral("msk") || name == QStringLiteral("spsk") ||
                   name == QStringLiteral("ssk")) {
            // Spoon units lead back to the others: 15 g per tablespoon gives 99 g per dl and 5 g
            // per teaspoon.
            list << unitEntry(grams * 6.6f, QStringLiteral("dl"))
                 << unitEntry(grams / 3.0f, QStringLiteral("tsk"));
        } else if (name == QStringLiteral("tsk")) {
            // 5 g per teaspoon gives 100 g per dl and 15 g per tablespoon.
            list << unitEntry(grams * 20.0f, QStringLiteral("dl")) << unitEntry(grams * 3.0f, tablespoon);
        }
    }
    // Only a waste above 0.1 % gets an entry.
    if (row.wastePercent > 0.1f)
        list << QStringLiteral("%1 % avfall").arg(qRound(row.wastePercent), 3);
    if (!row.extraText.isEmpty())
        list << row.extraText.toString();
    // This entry always comes last.
    list << QStringLiteral("Vikt avser ätlig del");
    return list;
}

bool ApplyUnitEntry(MealRow &row, const QString &entry)
{
    // Refuses the name entry and the two fixed entries that UnitListEntries adds, the waste line
    // and "Vikt avser ätlig del".
    if (entry == row.name.toString() || entry.contains(QStringLiteral("vfall")) ||
        entry.contains(QStringLiteral("ätlig")))
        return false;
    const qsizetype slash = entry.indexOf(u'/');
    if (slash < 0)
        return false;
    // The number is padded to three characters, so the blanks before it are skipped.
    const QString trimmed = entry.trimmed();
    // " 15 g/msk" trims to "15 g/msk", and the text before its first blank gives 15.
    const float grams = TextToNumber(trimmed.left(trimmed.indexOf(u' ')));
    // The unit is everything after the first slash, "msk" in that example.
    row.unitText.assign(entry.mid(slash + 1));
    row.portionGrams = grams;
    row.grams = grams;
    return true;
}

void RememberRecentFood(RecentFoodLists &recent, int meal, const QString &shown, const QString &twin)
{
    recent.all.addSorted(shown, twin);
    recent.forMeal(meal).addSorted(shown, twin);
    // All five lists are trimmed, not only the two that were just added to.
    for (FoodPairList *list : {&recent.all, &recent.breakfast, &recent.lunch, &recent.dinner, &recent.snacks})
        list->dropFirstIfOver(RecentFoodLists::Limit);
}

QString NationalCodeForm(const QString &typed)
{
    QString code = typed.toUpper();
    // Only a first character that sorts at or below '9' gets the "_": "12" becomes "1_2", while
    // "a1" only becomes "A1". A one-character code stays as typed, apart from upper case.
    if (code.size() >= 2 && code.at(0) <= u'9')
        code.insert(1, u'_');
    return code;
}

QStringList TypedCodeCandidates(const QString &typed)
{
    const QString plain = typed.trimmed();
    if (plain.isEmpty())
        return {};
    QStringList codes{plain};
    const QString older = NationalCodeForm(plain);
    // A code that the older form leaves unchanged is not looked up twice.
    if (older != plain)
        codes << older;
    return codes;
}

bool IsFreeText(const QString &typed)
{
    // The text is cut as a row's code is cut, so only a ":" that a row would keep counts.
    decltype(MealRow::code) kept;
    kept.assign(typed);
    return kept.contains(':');
}

} // namespace RowEditing

namespace RowEditing {

int RefreshRowsFromFood(Computation &computation, const FoodRecord &food, bool keepUnitAndPortion)
{
    FixedText<81> code;
    code.assign(food.code);
    int refreshed = 0;
    for (DayRows &day : computation.Rows)
        for (MealRows &meal : day)
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                MealRow &row = meal[r];
                // There is no isEmpty test here: rows are matched on the code alone.
                if (row.code.length != code.length ||
                    std::memcmp(row.code.chars, code.chars, code.length) != 0)
                    continue;
                // The old row is copied first because FillRowFromFood clears the row.
                const MealRow kept = row;
                FillRowFromFood(row, food);
                if (keepUnitAndPortion) {
                    row.unitText = kept.unitText;
                    row.portionGrams = kept.portionGrams;
                }
                // Amount and time always come back; the alternative units, waste, extra text and
                // nutrients are the food's.
                row.grams = kept.grams;
                row.timeText = kept.timeText;
                row.timeSlot = kept.timeSlot;
                ++refreshed;
            }
    return refreshed;
}

} // namespace RowEditing

namespace RowEditing {

int ReplaceFoodEverywhere(Computation &computation, FoodLookup &foods, const QString &oldCode,
                          const QString &newCode)
{
    // A code that opening would not find (a recipe line, a product of a table not loaded) would
    // give rows whose contents are those of the old food, and that vanish at the next open.
    const auto found = foods.FindFood(newCode, LookupChain::OpenComputation);
    // Returns -1 before any row is touched.
    if (!found)
        return -1;
    // Codes are replaced first so the refresh below finds the rows by the new code. Only foods of
    // the two national registers keep each row's own unit and portion.
    const int changed = ReplaceCodeEverywhere(computation, oldCode, newCode);
    // As the file reader does: a saved unit and portion count for the national tables only.
    RefreshRowsFromFood(computation, found->record,
                        found->source == FoodRegister::Brasol100 || found->source == FoodRegister::Brasol2005);
    return changed;
}

} // namespace RowEditing
