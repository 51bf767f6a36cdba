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

Result<QList<StandardNormRow>> load(const QString &programDirectory)
{
    const QDir dir(programDirectory);
    auto delivered = NormTable::load(dir.filePath(fileName()), tableName());
    if (!delivered)
        return delivered;
    QList<StandardNormRow> rows = *delivered;
    const QString own = dir.filePath(ownFileName());
    if (QFileInfo::exists(own)) {
        auto mine = NormTable::load(own, tableName());
        if (!mine)
            return mine;
        for (const StandardNormRow &row : *mine) {
            auto at = std::find_if(rows.begin(), rows.end(),
                                   [&](const StandardNormRow &r) { return r.number == row.number; });
            if (at != rows.end())
                *at = row;
            else
                rows.append(row);
        }
        std::sort(rows.begin(), rows.end(),
                  [](const StandardNormRow &a, const StandardNormRow &b) { return a.number < b.number; });
    }
    RecomputePerKgEnergy(rows);
    return Result<QList<StandardNormRow>>::success(rows);
}

Status store(const QString &programDirectory, StandardNormRow row)
{
    RecomputePerKgEnergy(row);
    const QString own = QDir(programDirectory).filePath(ownFileName());
    if (!QFileInfo::exists(own))
        return NormTable::create(own, {row}, tableName());
    return NormTable::store(own, row, tableName());
}

} // namespace PerKgTable
