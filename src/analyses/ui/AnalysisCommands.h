#pragma once

struct ProgramState;
class Shell;

// The analysis views join the main window: the buttons "Fettsammansättning", "Näring per
// livsmedel", "Livsmedelsgrupper" and "Salt", the menu heading "Näringstoppen", "Namnge dagar" in
// the Arkiv menu, the day-colour legend beside the bar chart in the "Dagar" mode, and the printout
// of "Näring per 100g". Open views follow every recalculation.
void InstallAnalysisCommands(Shell &shell, ProgramState &state);
