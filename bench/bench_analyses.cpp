// The analysis views that walk the whole Computation, on a full one (21 days x 9 meals x 199
// rows) of foods drawn at random from the delivered national table: the grams per food group,
// whose group each row's code is looked up for in the registers at every recalculation while the
// window is open, and the foods that give a nutrient over all days.
#include "BenchTimer.h"
#include "analyses/FoodGroupTotals.h"
#include "analyses/FoodGroupTotalsCache.h"
#include "analyses/NutrientOrigin.h"
#include "analyses/NutrientOriginCache.h"
#include "app/ProgramState.h"
#include "calc/Recalculate.h"
#include "calc/RowEditing.h"
#include "food/FoodRegisters.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTextStream>

namespace {

const QString programDir = QStringLiteral(VELMORA_PROGRAM_DIR);

QStringList nationalCodes(FoodRegisters &registers)
{
    QStringList codes;
    QSqlQuery q(registers.database().connection());
    if (!q.exec(QStringLiteral("SELECT Kod FROM brasol100")))
        qFatal("cannot read the codes");
    while (q.next())
        codes.append(q.value(0).toString());
    return codes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    auto state = std::make_unique<ProgramState>();
    FoodRegisters registers;
    if (!registers.open(Places::portable(programDir)))
        qFatal("cannot open the registers");
    const QStringList codes = nationalCodes(registers);
    QRandomGenerator random(20261212);
    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m)
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                const auto found = registers.FindFood(codes[random.bounded(int(codes.size()))],
                                                      LookupChain::OpenComputation);
                MealRow &row = state->computation->row(d, m, r);
                RowEditing::FillRowFromFood(row, found->record);
                row.grams = float(5 + random.bounded(400));
            }
    Recalculate(*state);

    FoodGroupTotals totals;
    benchMedian(
        QStringLiteral("Food-group totals, full Computation of national foods (every row's code looked up)"),
        41, [&] { ComputeFoodGroupTotals(*state->computation, &registers, totals); });
    cpuMedian(QStringLiteral("Food-group totals, full Computation"), 21,
              [&] { ComputeFoodGroupTotals(*state->computation, &registers, totals); });
    benchMedian(QStringLiteral("Recalculate and food-group totals together, full Computation"), 21, [&] {
        Recalculate(*state);
        ComputeFoodGroupTotals(*state->computation, &registers, totals);
    });
    benchMedian(QStringLiteral("Nutrient origin, energy over all days of a full Computation"), 21, [&] {
        const auto entries =
            NutrientOrigin::Collect(*state->computation, *state->results, Nutrient::EnergyKJ, true, 0);
        const auto bars = NutrientOrigin::Bars(entries, Nutrient::EnergyKJ, state->catalogue);
        if (bars.isEmpty())
            qFatal("no bars");
    });

    // Kept between recalculations, as the open windows keep them: one row's grams typed anew.
    FoodGroupTotalsCache groupsSeen;
    NutrientOriginCache originSeen;
    groupsSeen.compute(*state->computation, &registers, totals);
    originSeen.bars(originSeen.collect(*state->computation, *state->results, Nutrient::EnergyKJ, true, 0),
                    Nutrient::EnergyKJ, state->catalogue);
    int n = 0;
    const auto typeGrams = [&] { state->computation->row(3, 2, 5).grams = float(100 + n++ % 50); };
    cpuMedian(QStringLiteral("Food-group totals kept, one row's grams changed, full Computation"), 41, [&] {
        typeGrams();
        groupsSeen.compute(*state->computation, &registers, totals);
    });
    cpuMedian(QStringLiteral("Nutrient origin kept, energy over all days, one row's grams changed"), 41, [&] {
        typeGrams();
        const auto entries =
            originSeen.collect(*state->computation, *state->results, Nutrient::EnergyKJ, true, 0);
        if (originSeen.bars(entries, Nutrient::EnergyKJ, state->catalogue).isEmpty())
            qFatal("no bars");
    });
    return 0;
}
