#pragma once

#include <QString>

class Shell;
struct ProgramState;

// "Visa näringen per 100g" joins the main window: the first command of the search list's
// right-click menu shows the food last right-clicked in TFormVisaNv (made on first use).
void InstallFoodInfoCommands(Shell &shell, ProgramState &state);

// Shows a food per 100 g beside the food shown before it; a code no register of the chain
// holds gives "Livsmedel med nr ... finns ej.".
void ShowFoodPer100g(Shell &shell, ProgramState &state, const QString &code);
