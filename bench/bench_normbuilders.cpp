// What one key typed into a derived norm's window costs: the standard norms read from the
// program folder (each key reads them again, since the norm window may have changed them), the
// norm built, and the recalculation of a typical Computation that follows.
#include "BenchTimer.h"
#include "app/ProgramState.h"
#include "calc/RowEditing.h"
#include "norms/ActivityNorm.h"
#include "norms/KetogenicNorm.h"
#include "norms/NormCompanions.h"
#include "norms/OwnEnergyNorm.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString dir = QStringLiteral(VELMORA_PROGRAM_DIR);
    auto state = std::make_unique<ProgramState>();
    state->catalogue = *LoadNutrientCatalogue(dir);
    // A typical Computation: 7 days, 9 meals, 6 rows.
    for (int d = 0; d < 7; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m)
            for (int r = 1; r <= 6; ++r) {
                FoodRecord f;
                f.code = QString::number(100 + r);
                f.name = QStringLiteral("Livsmedel");
                f.portionGrams = 100;
                for (int j = 0; j < Nutrient::Count; ++j)
                    f.nutrients[j] = float((d + m + r + j) % 40);
                RowEditing::FillRowFromFood(state->computation->row(d, m, r), f);
            }
    NormBuilderState &b = state->normBuilders;
    b.activity.age = QStringLiteral("35");
    b.activity.weight = QStringLiteral("60");
    for (int i = 0; i < 10; ++i)
        AddActivity(b.activity, {QStringLiteral("Aktivitet %1 (3.5)").arg(i), QStringLiteral("3.5")});

    benchMedian(QStringLiteral("Standard norms read from normer.sqlite"), 201,
                [&] { StandardNormRows(Places::portable(dir)); });
    benchMedian(QStringLiteral("Activity window, one key: norms read, activity norm, Recalculate"), 201, [&] {
        ComputeActivityNorm(b.activity, StandardNormRows(Places::portable(dir)), state->settings,
                            state->norm);
        Recalculate(*state);
    });
    benchMedian(QStringLiteral("Own-energy window, one key: norms read, preview of 72 cells"), 201, [&] {
        RefreshOwnNormPreview(b.own, b, StandardNormRows(Places::portable(dir)), state->catalogue);
    });
    b.keto = {Sex::Woman, "8", "25", "70", "1,5", "4", "4", {}};
    benchMedian(QStringLiteral("Ketogenic window, one key: norms read, preview of 72 cells"), 201, [&] {
        ComputeKetogenic(b.keto, b, StandardNormRows(Places::portable(dir)), state->catalogue);
    });
    return 0;
}
