#pragma once

#include "base/Result.h"
#include "food/RegisterRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class FoodRegisters;

// The standard-weights grids: rows 1 to 9 of column 1 show the national food's standard unit and
// grams, units 2 to 4 with their grams, and the waste percentage (rows 10 and 11 are not used).
namespace StandardWeightRows {
constexpr int Count = 11; // rows 1 to 11 below the food's code and name
// The register fields a row writes (the first one is also the field it shows).
QList<int> fieldsOf(int row);
} // namespace StandardWeightRows

struct WeightGridFood {
    QString code;
    QString name;
    QStringList cells; // rows 1 to 11 of column 1 (index row - 1)
    RegisterRow row;   // the row as read
};

// The national food with this code (the user's changes included), or nothing.
Result<std::optional<WeightGridFood>> ReadStandardWeights(FoodRegisters &registers, const QString &code);

// Writes rows 1 to 9 into the national food with this code: the standard unit also into unit 1 and
// its grams also into the grams of unit 1. False when the national register has no such food.
// With `asRead` (the row the weights were read from) a weight another program changed since is
// not overwritten: the write is refused.
Result<bool> SaveStandardWeights(FoodRegisters &registers, const QString &code, const QStringList &cells,
                                 const std::optional<RegisterRow> &asRead = std::nullopt);
