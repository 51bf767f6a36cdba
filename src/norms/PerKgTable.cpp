/*
 * Names the per-kg table and its two files and keeps each row's energy in step with its energy
 * givers. Loading lays the user's rows over the delivered ones through NormTable and then
 * recomputes the energy; storing recomputes it before writing to the user's file, after making the
 * folders. Reverting touches only the user's file.
 */
#include "norms/PerKgTable.h"

#include "norms/NormTable.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace PerKgTable {

QString tableName()
{
    return QStringLiteral("normkroppsvikt");
}

QString fileName()
{
    return QStringLiteral("normkroppsvikt.sqlite");
}

QString ownFileName()
{
    return QStringLiteral("egna-normkroppsvikt.sqlite");
}

void RecomputePerKgEnergy(StandardNormRow &row)
{
    NutrientVector &v = row.values;
    // Protein 1.0, fat 1.0 and carbohydrate 4.0 per kg give kJ = 17 + 37 + 68 = 122 and kcal =
    // round(122 × 0.239 ≈ 29.16) = 29; kcal comes from the unrounded kJ.
    const float kj = 17.0f * v[Nutrient::index(Nutrient::Protein)] +
                     37.0f * v[Nutrient::index(Nutrient::Fat)] +
                     17.0f * v[Nutrient::index(Nutrient::Carbohydrate)];
    v[Nutrient::index(Nutrient::EnergyKJ)] = float(std::lround(kj));
    v[Nutrient::index(Nutrient::EnergyKcal)] = float(std::lround(kj * 0.239f));
}

void RecomputePerKgEnergy(QList<StandardNormRow> &rows)
{
    for (StandardNormRow &row : rows)
        RecomputePerKgEnergy(row);
}

Result<QList<StandardNormRow>> load(const Places &places)
{
    // A failure is passed on unchanged, before any recomputing.
    auto rows = NormTable::loadOverlaid(places.delivered(fileName()), places.userData(ownFileName()), tableName());
    if (!rows)
        return rows;
    RecomputePerKgEnergy(*rows);
    return rows;
}

Status store(const Places &places, StandardNormRow row)
{
    // The row is taken by value, so the caller's copy keeps its old energy.
    RecomputePerKgEnergy(row);
    if (Status s = places.makeFolders(); !s)
        return s;
    return NormTable::storeOwn(places.userData(ownFileName()), row, tableName());
}

Status revert(const Places &places, int number)
{
    const QString own = places.userData(ownFileName());
    // With no user file there is no row to drop, and no file is made.
    if (!QFileInfo::exists(own))
        return Status::success();
    return NormTable::remove(own, number, tableName());
}

Result<QList<int>> ownNumbers(const Places &places)
{
    return NormTable::ownNumbers(places.userData(ownFileName()), tableName());
}

} // namespace PerKgTable
