#pragma once

#include "base/Result.h"
#include "food/FoodLookup.h"
#include "food/RegisterRows.h"

#include <QString>
#include <QStringList>
#include <optional>

class FoodRegisters;
struct NutrientCatalogue;

// The value editor's list of one food: 77 rows, each a register field as text: the name, the
// unit, the grams of the unit, the group, the waste percentage, then the 72 nutrients per 100 g.
namespace FoodValueRows {
constexpr int Count = 77;
constexpr int FirstNutrientRow = 5;
// The register field (position 1 to 96) that a row of the list shows.
int fieldOf(int row);
} // namespace FoodValueRows

// The register's name as the value editor remembers it: "brasol", "fabrikant", "egna", "dabas".
QString RegisterShortName(FoodRegister reg);

// One food as the value editor shows it.
struct FoodValues {
    QString code;
    FoodRegister source = FoodRegister::Brasol100;
    QStringList cells; // FoodValueRows::Count texts; a nutrient with its decimals, an unknown one empty
    RegisterRow row;   // the row as read, so that a write can tell another program's change since
    QString name() const { return cells.value(0); }
};

// The food with this code in the first of brasol100, fabrikant, egna and dabas that holds it
// (the user's changes included), or nothing.
Result<std::optional<FoodValues>> ReadFoodValues(FoodRegisters &registers, const QString &code,
                                                 const NutrientCatalogue &catalogue);

// Writes back the cells the user changed (`cells` against what was shown); every other field
// keeps its stored value exactly, so an unknown nutrient stays unknown and a value is never
// rounded to the decimals it is shown with. An emptied cell empties the field (for a nutrient:
// not known). A text that is no number in a number row is refused with its row's label
// (`labels`), and nothing is written.
Status WriteFoodValues(FoodRegisters &registers, const FoodValues &shown, const QStringList &cells,
                       const QStringList &labels);
