#pragma once

#include "analyses/NutrientOrigin.h"
#include "calc/FixedText.h"

#include <QHash>
#include <vector>

// "Näring per livsmedel" kept between recalculations, for a window that shows it while the user
// types: the names each row slot had, as texts, and the bar each food name had. A row is read
// again only for its grams and amount, and a bar is made again only when its food's sums or the
// quantity changed, so that committing one cell of a full Computation costs about a millisecond,
// not the tens of milliseconds of reading every name and writing every bar again. The answers are
// those of NutrientOrigin::Collect and NutrientOrigin::Bars, to the last bit and in the same order.
class NutrientOriginCache {
public:
    std::vector<NutrientOrigin::Entry> collect(const Computation &computation, const CalculationResults &results,
                                               int quantity, bool allDays, int day);
    QList<NutrientOrigin::Bar> bars(const std::vector<NutrientOrigin::Entry> &entries, int quantity,
                                    const NutrientCatalogue &catalogue);

private:
    int nameId(const MealRow &row, int slot);

    // The name each row slot had the last time, and its number among the names seen.
    struct Slot {
        FixedText<80> name;
        int id = -1;
    };
    std::vector<Slot> seenRows;
    QHash<QString, int> ids;
    std::vector<QString> names;

    // The bars made for the last entries, by food name, with the sums they were made from.
    struct Made {
        float grams = 0;
        float amount = 0;
        NutrientOrigin::RankedBar ranked;
    };
    QHash<QString, Made> made;
    QString madeFor; // the quantity, its decimals, its unit and the locale the bars were made in
};
