#pragma once

struct ProgramState;
class Shell;
class TFormDygn;

// Joins the 24-hour view to the main window: its "Tidsdiagram" button redraws and shows it,
// every recalculation redraws it, and its controls show the diabetes windows it draws from.
void InstallDayProfile(Shell &shell, ProgramState &state);

// The 24-hour view, made on first use as a child of the main window.
TFormDygn &DayProfileWindow(Shell &shell, ProgramState &state);
