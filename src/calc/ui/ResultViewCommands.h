#pragma once

class Shell;
struct ProgramState;

// The small result views join the main window: the buttons "Näringen i siffror", "Per kg
// kroppsvikt", "Livsmedelscirkel" and "Näring per 100g" in its row of function buttons open
// TFormsiffror, TFormNvPerKg, TFormEnergiCirkel and TFormNvPer100g (made on first use). While
// shown, each view follows every recalculation; the energy circle also follows the row
// selected in the meal grid.
void InstallResultViews(Shell &shell, ProgramState &state);
