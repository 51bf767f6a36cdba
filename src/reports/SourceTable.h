#pragma once

#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "calc/RowsInUse.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// "Näringskällor": how much of one nutrient (or of the grams) each food brought, summed by food
// name over the meals of one or many Computations. It grows with the foods met; no food is
// dropped.
class SourceTable {
public:
    // `nutrient` is a nutrient number, or 0 for the grams eaten.
    explicit SourceTable(int nutrient = 0);

    void clear();
    // Every food row of the meals with energy (above 0.1 kJ) of the Computation.
    void addComputation(const Computation &computation, const CalculationResults &results,
                        const RowsInUse *rowsInUse = nullptr);
    // One row: its grams and its amount of the nutrient (an amount below 0.00001 counts as 0).
    void addRow(const MealRow &row);

    // The result lines, largest amount first: amount (8 wide, the nutrient's `decimals`, decimal
    // comma) ";" grams (whole) ";" code ";" name. Only foods with more than 0.1 g give a line.
    QStringList resultLines(int decimals) const;

    int size() const { return int(entries.size()); }

private:
    struct Entry {
        QString name;
        QString code;
        float grams = 0;
        float amount = 0;
    };
    int nutrient;
    std::vector<Entry> entries; // in order of first appearance
    // By the name as the row holds it (Windows-1252 bytes): a row's name is decoded only when it
    // brings a new food.
    QHash<QByteArray, int> byName;
};
