#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

class FoodRegisters;
struct FoodNameLists;

// The code a food copied into the own foods gets: "egna" and one more than the highest number
// among the own codes of the form "egna" + digits, written with a leading 0 below 100 ("egna042",
// then "egna100"). Codes of another form are passed over, so that neither an odd code nor the
// mixed widths egna01 / egna010 (which do not sort as numbers) can make a copy reuse a code.
// A failure only when the next number does not fit the code field.
Result<QString> NextOwnFoodCode(const QStringList &ownCodes);

// What a copy of a national food into the own foods made.
struct OwnFoodCopy {
    QString name; // the national food's name
    QString code; // the own food's new code
};

// Appends the national food (as the user sees it) to the own foods: every field from position 3
// on, named name + " (slv" + national code + ")" under the next own code.
Result<OwnFoodCopy> CopyToOwnFoods(FoodRegisters &registers, const QString &nationalCode);

// Reads the own foods' name list again, as start-up reads it. On a failure the rows read stay
// in the list and the message says what went wrong.
Status ReloadOwnFoodList(FoodRegisters &registers, FoodNameLists &lists);
