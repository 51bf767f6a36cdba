#include "app/ui/ShellCommands.h"

#include "app/ui/HelpCommands.h"
#include "app/ui/LanguageCommands.h"

void InstallShellCommands(Shell &shell, ProgramState &state)
{
    InstallHelpCommands(shell, state);
    // Last of the start-up steps: every subsystem's window that is made at start is there to
    // take the start language.
    InstallLanguageCommands(shell, state);
}
