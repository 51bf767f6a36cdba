#pragma once

struct ProgramState;
class QWidget;
class Shell;

// "Utskrift" of the window "Måltidens näring per 100 gram" (TFormNvPer100g, made by the main
// window's result views): the button is added to that window once it exists, and writes
// per100gram.txt in the user's documents folder (a portable program's own folder).
void InstallPer100gPrintout(Shell &shell, ProgramState &state);

// The printout command itself, for the window's button: asks for a heading and writes the file.
// `window` is the per-100 g window (its fields EditGram and EditKorrigeradVikt are read).
void Per100gPrintoutClick(QWidget *window, ProgramState &state);
