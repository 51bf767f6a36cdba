#pragma once

class Shell;
struct ProgramState;

// "Arkiv" / "Kostundersökningar": the diet-survey window, which takes the foods chosen in the main
// window while it is shown.
void InstallSurveyCommands(Shell &shell, ProgramState &state);
