#pragma once

class Shell;
struct ProgramState;

// Printing, the notes of the Computation and the mail hint in the main window's "Arkiv" menu:
// "Maila beräkning", "Utskrift" and "Info om denna beräkning".
void InstallReportCommands(Shell &shell, ProgramState &state);

// "Maila beräkning": how to send a Computation with one's own mail program.
void Mailaberkning1Click(Shell &shell, ProgramState &state);
