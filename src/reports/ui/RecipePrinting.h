#pragma once

class Shell;
struct ProgramState;

// How a recipe printout reaches the user: the screen preview (maximised, from which it can go to
// a printer) or a PDF or RTF file offered as "Receptutskrift". Installed by the printing
// commands; the recipe window prints through it.
void InstallRecipePrinting(Shell &shell, ProgramState &state);
