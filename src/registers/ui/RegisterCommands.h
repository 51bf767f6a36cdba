#pragma once

struct ProgramState;
class Shell;
class TForm2;
class TFormAndraNv;
class TFormDabas;
class TFormEgna;
class TFormFabrikant;
class TFormTab;

// Joins register maintenance to the main window: the menu "Register" opens the four register
// browsers; the search list's right-click menu edits the food last right-clicked in the value
// editor ("Ändra i livsmedelstabellen") or the standard weights ("Standardvikter"). A change made
// in one window is shown at once in the browser of its register.
void InstallRegisterCommands(Shell &shell, ProgramState &state);

// The windows, made on first use as children of the main window.
TFormTab &NationalTableWindow(Shell &shell, ProgramState &state);
TFormFabrikant &ManufacturersWindow(Shell &shell, ProgramState &state);
TFormEgna &OwnFoodsWindow(Shell &shell, ProgramState &state);
TFormDabas &DabasWindow(Shell &shell, ProgramState &state);
TFormAndraNv &ValueEditorWindow(Shell &shell, ProgramState &state);
TForm2 &StandardWeightsWindow(Shell &shell, ProgramState &state);
