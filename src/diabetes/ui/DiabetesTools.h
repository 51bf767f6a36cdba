#pragma once

struct ProgramState;
class QWidget;
class Shell;
class TFormGlukos;
class TFormInsulin;
class TFormKolhkvot;
class TFormKolhydratrakning;

// Joins the diabetes tools to the main window: its "Insulin" button shows the carbohydrate
// counting; every recalculation refreshes the diabetes windows; a day switch takes what is being
// typed into the day it was typed for; a new Computation starts without glucose and insulin
// entries. Every edit in the windows marks the Computation changed and recalculates.
void InstallDiabetesTools(Shell &shell, ProgramState &state);

// The diabetes windows, made on first use as children of the main window (the 24-hour view
// shows the glucose, insulin and factor windows).
TFormGlukos &GlucoseWindow(Shell &shell, ProgramState &state);
TFormInsulin &InsulinWindow(Shell &shell, ProgramState &state);
TFormKolhydratrakning &CarbCountingWindow(Shell &shell, ProgramState &state);
TFormKolhkvot &CarbFactorWindow(Shell &shell, ProgramState &state);

// After "Ny beräkning": the carbohydrate ratios and hourly factors describe a person, so the user
// says whether the new Computation keeps them (it is for the same person) or starts without.
// Asked only when some are set; any answer but Yes clears them.
void AskToKeepCarbFactors(QWidget *parent, ProgramState &state);
