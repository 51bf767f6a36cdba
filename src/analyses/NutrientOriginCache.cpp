/*
 * Keeps, between calls, the food name each row slot last held and a number for each distinct name.
 * This lets collect turn a row's fixed-width name into a QString only when that slot's text
 * changed, and then sum grams and amounts per name in the order the names first appear. bars keeps
 * each name's ranked bar together with the exact sums it was made from. It makes a bar again only
 * when those sums change, or when the quantity, its decimals, its unit or the locale change. Bars
 * of names missing from the latest entries are dropped.
 */
#include "analyses/NutrientOriginCache.h"

#include <QLocale>
#include <algorithm>
#include <cstring>

namespace {

// Each meal takes RowsPerMeal + 1 slots, so d * SlotsPerDay + m * (RowsPerMeal + 1) + r is
// distinct for every day, meal and row 1 to RowsPerMeal, and slot 0 of a meal is never used.
constexpr int SlotsPerDay = ComputationSize::Meals * (ComputationSize::RowsPerMeal + 1);
// Names typed and deleted again are kept as numbers; past this many they are let go.
constexpr std::size_t MostNames = 200000;

// Only the first `length` characters are compared, so whatever lies past the length in either text
// cannot make two equal names differ.
bool sameText(const FixedText<80> &a, const FixedText<80> &b)
{
    return a.length == b.length && std::memcmp(a.chars, b.chars, a.length) == 0;
}

} // namespace

// When the slot already has a number and still holds the same fixed text, no QString is built.
// Otherwise the name is looked up, and a new name gets names.size(), so a number is always its
// name's position in names and stays fixed until the cache is emptied.
int NutrientOriginCache::nameId(const MealRow &row, int slot)
{
    Slot &s = seenRows[std::size_t(slot)];
    if (s.id >= 0 && sameText(s.name, row.name))
        return s.id;
    const QString name = row.name.toString();
    auto it = ids.constFind(name);
    if (it == ids.cend()) {
        it = ids.insert(name, int(names.size()));
        names.push_back(name);
    }
    s.name = row.name;
    s.id = *it;
    return s.id;
}

std::vector<NutrientOrigin::Entry> NutrientOriginCache::collect(const Computation &computation,
                                                                const CalculationResults &results, int quantity,
                                                                bool allDays, int day)
{
    // Names only accumulate, one for each distinct text ever seen in any slot; past MostNames all
    // three stores are emptied together so slot numbers, ids and names stay consistent.
    if (names.size() > MostNames) {
        seenRows.clear();
        ids.clear();
        names.clear();
    }
    // After an emptying, or on the first call, every slot starts with id -1, which forces a lookup
    // of its name.
    if (seenRows.empty())
        seenRows.resize(std::size_t(ComputationSize::Days) * SlotsPerDay);
    // As Collect: the rows in order, each name's entry where the name first appears, every sum
    // taken in the same order.
    std::vector<NutrientOrigin::Entry> entries;
    // Maps a name's number to its index in entries, -1 until the name occurs in this call.
    std::vector<int> entryOfName(names.size(), -1);
    const int kj = Nutrient::index(Nutrient::EnergyKJ);
    // Quantity 0 sums the grams themselves; otherwise amount is the nutrient per 100 g scaled by
    // the grams, e.g. 3.2 per 100 g in 250 g gives 3.2 * 0.01 * 250 = 8.0, and a negative nutrient
    // value counts as 0.
    const int j = quantity == 0 ? -1 : Nutrient::index(quantity);
    const int firstDay = allDays ? 0 : day;
    const int lastDay = allDays ? ComputationSize::Days - 1 : day;
    for (int d = firstDay; d <= lastDay; ++d) {
        for (int m = 0; m < ComputationSize::Meals; ++m) {
            // A meal whose energy sum is 0.1 kJ or less contributes none of its rows.
            if (results.MealSums[d][m][kj] <= 0.1f)
                continue;
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                const MealRow &row = computation.Rows[d][m][r];
                if (row.isEmpty())
                    continue;
                const float grams = row.grams;
                const float amount = j < 0 ? grams : std::max(row.nutrients[j], 0.0f) * 0.01f * grams;
                const int id = nameId(row, d * SlotsPerDay + m * (ComputationSize::RowsPerMeal + 1) + r);
                // nameId may have numbered a new name during this call, so the map grows to cover
                // it with -1.
                if (std::size_t(id) >= entryOfName.size())
                    entryOfName.resize(names.size(), -1);
                // The reference is used before the map can be resized again on the next row.
                int &e = entryOfName[std::size_t(id)];
                if (e < 0) {
                    e = int(entries.size());
                    // A name's entry is placed where it first occurs, walking days, then meals,
                    // then rows; later rows with the same name add to it.
                    entries.push_back({names[std::size_t(id)], grams, amount});
                } else {
                    entries[std::size_t(e)].grams += grams;
                    entries[std::size_t(e)].amount += amount;
                }
            }
        }
    }
    return entries;
}

QList<NutrientOrigin::Bar> NutrientOriginCache::bars(const std::vector<NutrientOrigin::Entry> &entries,
                                                     int quantity, const NutrientCatalogue &catalogue)
{
    const bool weight = quantity == 0;
    const int decimals = weight ? 0 : catalogue.Decimals[quantity];
    const QString unit = weight ? QString() : catalogue.UnitName[quantity];
    // A bar's texts depend on these besides its sums (the locale gives the decimal sign).
    const QString context =
        QStringLiteral("%1/%2/%3/%4").arg(quantity).arg(decimals).arg(unit, QLocale().name());
    // Every kept bar's texts carry the decimals, unit and decimal sign, so a different context
    // discards them all.
    if (context != madeFor) {
        made.clear();
        madeFor = context;
    }
    QHash<QString, Made> now;
    now.reserve(qsizetype(entries.size()));
    std::vector<NutrientOrigin::RankedBar> ranked;
    ranked.reserve(entries.size());
    for (const NutrientOrigin::Entry &e : entries) {
        // Written as a negated comparison so a NaN amount is skipped too; skipped names get no bar
        // and are not kept.
        if (!(e.amount > 0.1f))
            continue;
        const auto before = made.constFind(e.name);
        // The sums compared bit for bit: any change makes the bar again.
        const bool same = before != made.cend() && std::memcmp(&before->grams, &e.grams, sizeof e.grams) == 0 &&
                          std::memcmp(&before->amount, &e.amount, sizeof e.amount) == 0;
        // Either the kept bar is reused unchanged or RankedBarOf makes a new one from the current
        // sums.
        const Made m = same ? *before : Made{e.grams, e.amount, NutrientOrigin::RankedBarOf(e, weight, decimals, unit)};
        now.insert(e.name, m);
        ranked.push_back(m.ranked);
    }
    // Replacing the kept bars with this call's set drops the bars of names that no longer have an
    // entry.
    made = std::move(now);
    return NutrientOrigin::InOrder(std::move(ranked));
}
