// The analysis views that walk the whole Computation, on a full one (21 days x 9 meals x 199
// rows) of foods drawn at random from the delivered national table: the grams per food group,
// whose group each row's code is looked up for in the registers at every recalculation while the
// window is open, and the foods that give a nutrient over all days.
#include "BenchTimer.h"
#include "analyses/FoodGroupTotals.h"
#include "analyses/NutrientOrigin.h"
#include "app/ProgramState.h"
#include "calc/Recalculate.h"
#include "calc/RowEditing.h"
#include "food/FoodRegisters.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTextStream>
#include <ctime>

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

// The processor time of the work on this thread, median over `runs`: on a shared machine the
// wall time above also holds the time other processes had the processor.
void cpuMedian(const QString &label, int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        work();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        ms.push_back((b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    QTextStream(stdout) << label << ": processor time median " << QString::number(ms[ms.size() / 2], 'f', 3)
                        << " ms\n";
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
    return 0;
}
