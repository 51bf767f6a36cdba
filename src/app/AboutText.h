#pragma once

#include "base/TextTable.h"

#include <QString>
#include <optional>

class FoodRegisters;

// What the about window says, in the language applied last.

// How many products the trade register (Dabas) and the manufacturers' register hold, read from
// the opened registers (none when they are not open).
struct RegisterSizes {
    std::optional<qint64> dabas;
    std::optional<qint64> manufacturers;
};
RegisterSizes ReadRegisterSizes(FoodRegisters *registers);

// The data the program's numbers rest on: per country (Denmark, Norway, Sweden) the national
// food composition table and its edition, with the attribution its publisher asks for; the trade
// product and manufacturers' registers; the source of the norms and of the activity factors.
QString AboutDataText(const TextTable &texts, const RegisterSizes &sizes);
// The product name, its version and where the user finds the manual and the program's makers.
QString AboutProgramText(const TextTable &texts);
