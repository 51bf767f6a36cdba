/*
 * Puts the mail hint, the print command and the notes command into the main window's Arkiv menu
 * and wires them up. The print command shows the TFormUtskriftsval2 window, which it creates when
 * none is found. The notes command shows TFormInfo with the Computation's notes. Edits in the
 * notes ask the shell to recalculate, and after each recalculation an open TFormInfo takes the
 * Computation's notes again. That way, another Computation's notes replace the ones shown. Recipe
 * printing is installed from here too.
 */
#include "reports/ui/ReportCommands.h"

#include "app/ProgramState.h"
#include "reports/ui/RecipePrinting.h"
#include "reports/ui/TFormInfo.h"
#include "reports/ui/TFormUtskriftsval2.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QMenu>

namespace {

// An existing window is reused only if it carries this object name; otherwise a new one is made
// with the main window as its parent.
template <typename W> W *window(Shell &shell, ProgramState &state, const QString &name)
{
    if (W *existing = shell.child<W>(name))
        return existing;
    return new W(state, &shell.window());
}

} // namespace

void Mailaberkning1Click(Shell &shell, ProgramState &state)
{
    Dialogs::information(&shell.window(), state.texts.text(u"program.MailHint"));
}

void InstallReportCommands(Shell &shell, ProgramState &state)
{
    QMenu *archive = shell.menu(QStringLiteral("Arkiv1"));
    // After the file commands, before the settings and the separator above "Avsluta".
    QAction *before = beforeFirstOf(archive, {u"Installningar1", u"Avsluta1"});
    // Each action is placed before the same anchor, so the three keep this order in the menu.
    QAction *mail = actionNamed(archive, QStringLiteral("Mailaberkning1"), {}, before);
    QAction *print = actionNamed(archive, QStringLiteral("Utskrift21"), {}, before);
    QAction *info = actionNamed(archive, QStringLiteral("Extrainfo1"), {}, before);
    keepActionText(mail, state.texts, QStringLiteral("TForm1.Mailaberkning1"));
    keepActionText(print, state.texts, QStringLiteral("TForm1.Utskrift21"));
    keepActionText(info, state.texts, QStringLiteral("TForm1.Extrainfo1"));

    QObject::connect(mail, &QAction::triggered, &shell,
                     [&shell, &state] { Mailaberkning1Click(shell, state); });
    QObject::connect(print, &QAction::triggered, &shell, [&shell, &state] {
        auto *w = window<TFormUtskriftsval2>(shell, state, QStringLiteral("TFormUtskriftsval2"));
        w->show();
        w->raise();
        w->activateWindow();
    });
    QObject::connect(info, &QAction::triggered, &shell, [&shell, &state] {
        auto *w = shell.child<TFormInfo>(QStringLiteral("TFormInfo"));
        // The notesEdited connection is made only when the window is created, so a reused window
        // is not connected twice.
        if (!w) {
            w = new TFormInfo(state, &shell.window());
            QObject::connect(w, &TFormInfo::notesEdited, &shell, &Shell::recalculationRequested);
        }
        w->ShowComputationInfo();
    });
    // Recipes are printed with the same renderer and writers.
    InstallRecipePrinting(shell, state);

    // Notes belong to the Computation: another one opened or started brings its own.
    QObject::connect(&shell, &Shell::recalculated, &shell, [&shell] {
        // Does nothing while the notes window has never been opened.
        if (auto *w = shell.child<TFormInfo>(QStringLiteral("TFormInfo")))
            w->TakeComputationNotes();
    });
}
