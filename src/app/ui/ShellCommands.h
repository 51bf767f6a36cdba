#pragma once

class Shell;
struct ProgramState;

// The application shell's own commands: the "Language" menu with the start language, the hints
// switch, help, the information page, the about window and the advice-text editor.
void InstallShellCommands(Shell &shell, ProgramState &state);
