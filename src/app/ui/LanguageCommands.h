#pragma once

#include "base/TextTable.h"

class Shell;
struct ProgramState;

// The "Language" menu (Svenska, Dansk, Norsk, English) and the start language from country.txt.
void InstallLanguageCommands(Shell &shell, ProgramState &state);

// Switches the whole program to `language`: the main window's captions from the delivered
// sprak.skv, every other window's texts and the
// program-wide texts from the text table, the meal names, the settings window's meal rows and
// the commands shown in that language. A missing sprak.skv or a bad line in it is reported with
// the file and line, and the program stays in the language it had (false).
bool ApplyLanguage(Shell &shell, ProgramState &state, Language language);

// Qt's own texts (the file dialog, standard buttons, the edit menu of text fields) in `language`,
// from the program's translation file qt_<language>.qm among the delivered data.
void ApplyQtTexts(Shell &shell, const ProgramState &state, Language language);
