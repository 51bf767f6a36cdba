/*
 * Adds the standard-norm, nutrient-selection and settings windows to the main window and links
 * their signals to the shell's settingsChanged and recalculationRequested. Each window is made
 * through the shell's childOrMake under its object name, and its connections are set up in the
 * factory that builds it. A startup step registered on the shell creates the three windows in a
 * fixed order. The norm window goes first and can fail the whole step.
 */
#include "norms/ui/NormCommands.h"

#include "app/ProgramState.h"
#include "norms/ui/TFormInst.h"
#include "norms/ui/TFormNorm.h"
#include "norms/ui/Tformnvval.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

void showWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

TFormNorm *normWindow(Shell &shell, ProgramState &state)
{
    return shell.childOrMake<TFormNorm>(QStringLiteral("TFormNorm"), [&shell, &state] {
        auto *window = new TFormNorm(state, &shell.window());
        // A norm brings its own ideal energy distribution, which the settings window shows.
        QObject::connect(window, &TFormNorm::idealEnergyChanged, &shell, &Shell::settingsChanged);
        // The settings window is refreshed before the recalculation is requested, so a chosen
        // norm's ideal distribution is in place when the recalculation runs.
        QObject::connect(window, &TFormNorm::normChosen, &shell, [&shell] {
            emit shell.settingsChanged();
            emit shell.recalculationRequested();
        });
        return window;
    });
}

Tformnvval *selectionWindow(Shell &shell, ProgramState &state)
{
    return shell.childOrMake<Tformnvval>(QStringLiteral("Tformnvval"), [&shell, &state] {
        auto *window = new Tformnvval(state, &shell.window());
        QObject::connect(window, &Tformnvval::selectionApplied, &shell, &Shell::recalculationRequested);
        return window;
    });
}

TFormInst *settingsWindow(Shell &shell, ProgramState &state)
{
    return shell.childOrMake<TFormInst>(QStringLiteral("TFormInst"), [&shell, &state] {
        auto *window = new TFormInst(state, &shell.window());
        QObject::connect(window, &TFormInst::settingsApplied, &shell, &Shell::recalculationRequested);
        // Any emitter of Shell::settingsChanged, such as the norm window or a norm builder's
        // refreshSettingsWindow, makes this window reread the settings.
        QObject::connect(&shell, &Shell::settingsChanged, window, &TFormInst::RefreshFromSettings);
        return window;
    });
}

} // namespace

void InstallNormCommands(Shell &shell, ProgramState &state)
{
    QMenu *norms = shell.menu(QStringLiteral("Normer1"));
    // Inserted ahead of the menu's first action, so the standard norms lead the "Normer" menu.
    QAction *standard =
        actionNamed(norms, QStringLiteral("StandardnormerSNR1"), {}, norms->actions().value(0));
    QObject::connect(standard, &QAction::triggered, &shell,
                     [&shell, &state] { showWindow(normWindow(shell, state)); });

    // A command of its own on the menu bar, as the program has always had it.
    auto *selection = new QAction(&shell.window());
    selection->setObjectName(QStringLiteral("Vljnringsmnen1"));
    shell.window().menuBar()->addAction(selection);
    QObject::connect(selection, &QAction::triggered, &shell,
                     [&shell, &state] { showWindow(selectionWindow(shell, state)); });

    QMenu *file = shell.menu(QStringLiteral("Arkiv1"));
    auto *exit = file->findChild<QAction *>(QStringLiteral("Avsluta1"));
    // Placed just before "Avsluta", which stays at the end of "Arkiv".
    QAction *settings = actionNamed(file, QStringLiteral("Installningar1"), {}, exit);
    QObject::connect(settings, &QAction::triggered, &shell,
                     [&shell, &state] { showWindow(settingsWindow(shell, state)); });

    shell.addStartupStep([&shell, &state]() -> Status {
        // When the norm window cannot start with the program's places, the step returns its
        // failure and the selection and settings windows are not created.
        if (Status s = normWindow(shell, state)->FormCreate(state.app.places); !s)
            return s;
        selectionWindow(shell, state)->FormCreate();
        settingsWindow(shell, state)->SettingsCreated();
        return Status::success();
    });
}
