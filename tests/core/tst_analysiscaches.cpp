// The analysis views that keep what they found between recalculations (the food-group totals,
// "Näring per livsmedel") answer as a full recomputation does after every kind of edit, bit for
// bit: one cache goes through a table of edits in turn, so an edit it fails to notice shows at
// that edit or at a later one.
#include "analyses/FoodGroupTotals.h"
#include "analyses/FoodGroupTotalsCache.h"
#include "analyses/NutrientOrigin.h"
#include "analyses/NutrientOriginCache.h"
#include "app/ProgramState.h"
#include "calc/RowEditing.h"
#include "support/FakeFoodLookup.h"

#include <QLocale>
#include <QTest>
#include <cstring>
#include <functional>

namespace {

// Registers that say when their answers change, as the real ones do.
class CountingLookup : public FakeFoodLookup {
public:
    // Reports `revision`. The test raises it only in the edit that replaces a food in the
    // register, which is the one edit where no computation row changes.
    std::uint64_t answersRevision() override { return revision; }
    std::uint64_t revision = 1;
};

// Starts from makeFood with the given protein, then overrides the energy in kJ and the food group.
FoodRecord food(const QString &code, const QString &name, int group, float kj, float protein)
{
    FoodRecord r = makeFood(code, name, protein, 1, 10);
    r.nutrients[Nutrient::index(Nutrient::EnergyKJ)] = kj;
    r.foodGroup = group;
    return r;
}

// Gives units and decimals only to energy (kJ, 0 decimals) and protein (g, 1 decimal), the two
// nutrients whose bars are compared below.
NutrientCatalogue catalogue()
{
    NutrientCatalogue c;
    for (int n : {int(Nutrient::EnergyKJ), int(Nutrient::Protein)}) {
        c.UnitName[n] = n == Nutrient::Protein ? QStringLiteral("g") : QStringLiteral("kJ");
        c.Decimals[n] = n == Nutrient::Protein ? 1 : 0;
    }
    return c;
}

// Compares the stored bytes, so 0.0 and -0.0 count as different and a NaN matches only a NaN with
// the same bits. The kept results must match the recomputation exactly, not merely within a
// tolerance.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// `name` labels failure messages. `apply` changes the state and, for one edit, the register.
struct Edit {
    const char *name;
    std::function<void(ProgramState &, CountingLookup &)> apply;
};

// Fills the row from the food found through the lookup chain, then sets the grams. Every code
// passed here is added to `foods` before the edits run.
void put(ProgramState &s, CountingLookup &foods, int day, int meal, int row, const QString &code, float grams)
{
    MealRow &r = s.computation->row(day, meal, row);
    RowEditing::FillRowFromFood(r, foods.FindFood(code, LookupChain::OpenComputation)->record);
    r.grams = grams;
}

} // namespace

class TestAnalysisCaches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void aKeptResultIsAFullRecomputationAfterEveryEdit()
    {
        auto s = std::make_unique<ProgramState>();
        CountingLookup foods;
        foods.add(FoodRegister::Brasol100, food(QStringLiteral("1"), QStringLiteral("Bröd"), 2, 1000, 9));
        foods.add(FoodRegister::Brasol100, food(QStringLiteral("2"), QStringLiteral("Mjölk"), 4, 270, 3.4f));
        foods.add(FoodRegister::Brasol100, food(QStringLiteral("3"), QStringLiteral("Äpple"), 6, 220, 0.3f));
        // The only food in the Egna register, with group 0, so the caches must also handle a food
        // from a second register.
        foods.add(FoodRegister::Egna, food(QStringLiteral("e1"), QStringLiteral("Gröt"), 0, 300, 2));
        const NutrientCatalogue names = catalogue();

        // The edits run in this order on one state. Later entries read what earlier ones left, for
        // example the grams of row (0, 0, 1) or the row on day index 4.
        const QList<Edit> edits{
            {"the first rows", [](ProgramState &s, CountingLookup &f) {
                 put(s, f, 0, 0, 1, QStringLiteral("1"), 60);
                 put(s, f, 0, 0, 2, QStringLiteral("2"), 200);
                 put(s, f, 0, 2, 1, QStringLiteral("1"), 40);
                 put(s, f, 1, 0, 1, QStringLiteral("3"), 150);
             }},
            {"grams changed", [](ProgramState &s, CountingLookup &) { s.computation->row(0, 0, 2).grams = 333.3f; }},
            {"a row added", [](ProgramState &s, CountingLookup &f) { put(s, f, 0, 1, 1, QStringLiteral("e1"), 250); }},
            {"a row deleted", [](ProgramState &s, CountingLookup &) { RowEditing::DeleteRow(s.computation->Rows[0][0], 1); }},
            {"another food in the same row, same grams", [](ProgramState &s, CountingLookup &f) {
                 // Keeps the grams, so only the food behind the row changes.
                 const float grams = s.computation->row(0, 0, 1).grams;
                 put(s, f, 0, 0, 1, QStringLiteral("3"), grams);
             }},
            {"a row renamed to a name eaten elsewhere", [](ProgramState &s, CountingLookup &) {
                 // Changes only the name, to that of the food put on day index 1. The nutrients
                 // filled earlier stay as they were.
                 s.computation->row(0, 1, 1).name.assign(u"Äpple");
             }},
            {"a free-text row", [](ProgramState &s, CountingLookup &) {
                 RowEditing::SetTextRow(s.computation->row(0, 2, 2), QStringLiteral("Kaffe"));
             }},
            {"a row on another day", [](ProgramState &s, CountingLookup &f) { put(s, f, 4, 3, 7, QStringLiteral("2"), 150); }},
            {"the day changed", [](ProgramState &s, CountingLookup &) { s.computation->CurrentDay = 4; }},
            {"a meal emptied to no energy", [](ProgramState &s, CountingLookup &) {
                 // Zero grams on the only row of that meal, so it gives no energy.
                 s.computation->row(4, 3, 7).grams = 0;
             }},
            {"the register gives a food another group", [](ProgramState &, CountingLookup &f) {
                 // Re-adds code "3" with group 7 instead of 6. No row of the computation changes,
                 // so the raised revision is the only sign of this edit.
                 f.add(FoodRegister::Brasol100, food(QStringLiteral("3"), QStringLiteral("Äpple"), 7, 220, 0.3f));
                 ++f.revision;
             }},
            {"the day changed back", [](ProgramState &s, CountingLookup &) { s.computation->CurrentDay = 0; }},
            {"everything cleared", [](ProgramState &s, CountingLookup &) { ClearComputation(*s.computation, true); }},
        };

        // One cache for the whole run, so it carries what it kept from edit to edit.
        FoodGroupTotalsCache groups;
        // The index of each quantity also selects its row in `origins`.
        const QList<int> quantities{0, Nutrient::EnergyKJ, Nutrient::Protein};
        // One cache per choice, as a window keeps its choice while the user types.
        NutrientOriginCache origins[3][2];
        for (const Edit &edit : edits) {
            edit.apply(*s, foods);
            // Recalculates first, so both the kept and the full origin lists read results that
            // reflect the edit.
            Recalculate(*s);
            const Computation &c = *s->computation;

            // Value-initialised, so cells that neither path writes compare as equal zeros.
            FoodGroupTotals kept{}, full{};
            groups.compute(c, &foods, kept);
            ComputeFoodGroupTotals(c, &foods, full);
            // Checks every day and every group, not only the current day, so an edit on another
            // day is also caught.
            for (int d = 0; d < ComputationSize::Days; ++d)
                for (int g = 0; g < FoodGroup::Count; ++g)
                    QVERIFY2(sameBits(kept[d][g], full[d][g]),
                             qPrintable(QStringLiteral("%1: day %2 group %3: %4, expected %5")
                                            .arg(QLatin1String(edit.name))
                                            .arg(d + 1)
                                            .arg(g + 1)
                                            .arg(kept[d][g])
                                            .arg(full[d][g])));

            for (int q = 0; q < quantities.size(); ++q)
                for (bool allDays : {false, true}) {
                    const int quantity = quantities[q];
                    const QString where = QStringLiteral("%1, quantity %2, %3")
                                              .arg(QLatin1String(edit.name))
                                              .arg(quantity)
                                              .arg(allDays ? u"all days" : u"the day");
                    // `allDays` converts to 0 or 1 and picks the cache for that choice.
                    NutrientOriginCache &cache = origins[q][allDays];
                    const auto keptEntries = cache.collect(c, *s->results, quantity, allDays, c.CurrentDay);
                    const auto fullEntries = NutrientOrigin::Collect(c, *s->results, quantity, allDays, c.CurrentDay);
                    // Compares the sizes first, so the indexing below stays within both lists.
                    QCOMPARE(keptEntries.size(), fullEntries.size());
                    for (std::size_t i = 0; i < fullEntries.size(); ++i) {
                        QCOMPARE(keptEntries[i].name, fullEntries[i].name);
                        QVERIFY2(sameBits(keptEntries[i].grams, fullEntries[i].grams) &&
                                     sameBits(keptEntries[i].amount, fullEntries[i].amount),
                                 qPrintable(where));
                    }
                    // Each path builds its bars from its own entries, so a difference in the
                    // entries cannot hide a difference in the bars.
                    const auto keptBars = cache.bars(keptEntries, quantity, names);
                    const auto fullBars = NutrientOrigin::Bars(fullEntries, quantity, names);
                    QCOMPARE(keptBars.size(), fullBars.size());
                    for (int i = 0; i < fullBars.size(); ++i) {
                        // Uses QVERIFY2 so a failure prints the kept bar's line.
                        QVERIFY2(keptBars[i].line == fullBars[i].line, qPrintable(where + QStringLiteral(": ") + keptBars[i].line));
                        QCOMPARE(keptBars[i].label, fullBars[i].label);
                        QVERIFY(sameBits(keptBars[i].value, fullBars[i].value));
                    }
                }
        }
    }
};

QTEST_GUILESS_MAIN(TestAnalysisCaches)
#include "tst_analysiscaches.moc"
