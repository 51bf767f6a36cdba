#pragma once

class Shell;
struct ProgramState;

// "Arkiv" / "Utskrift till statistikfil": the statistics window and the nutrient selection beside it.
void InstallStatisticsCommands(Shell &shell, ProgramState &state);
