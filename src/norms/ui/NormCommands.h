#pragma once

class Shell;
struct ProgramState;

// The requirement windows join the main window: "Standardnormer, SNR" in the menu "Normer",
// "Välj näringsämnen" on the menu bar and "Inställningar" in "Arkiv". Their start-up comes
// first among the subsystems': the norm window installs the default norm, the nutrient
// selection window reads the program's selection, and the settings window reads velmora.para
// and runs the first recalculation.
void InstallNormCommands(Shell &shell, ProgramState &state);
