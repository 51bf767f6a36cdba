/*
 * Adds the commands for the derived-norm windows to the "Normer" menu and the ketogenic command to
 * the "Arkiv" menu, and wires each action to its window. Each window is asked from the shell's
 * childOrMake by its object name, with a factory lambda for when it must be made, then raised or
 * handed to its own opening method. The action texts come from the program's text table and are
 * set again whenever that table changes. The activities window reaches the activity table through
 * its own signal, and both ketogenic commands share one window and differ only in the flag passed
 * to OpenKetogenic.
 */
#include "norms/ui/NormBuilderCommands.h"

#include "app/ProgramState.h"
#include "norms/ui/TFormAktiv.h"
#include "norms/ui/TFormAktskapa.h"
#include "norms/ui/TFormEgenNorm.h"
#include "norms/ui/TFormHarris.h"
#include "norms/ui/TFormKetogen.h"
#include "norms/ui/TFormKgKroppsvikt.h"
#include "norms/ui/TFormPerson.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QMenu>

namespace {

// Showing alone does not bring a window that is already open but hidden behind others to the
// front; raise and activateWindow put it on top and give it the keyboard focus.
void showWindow(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

TFormAktskapa *activityTable(Shell &shell, ProgramState &state)
{
    return shell.childOrMake<TFormAktskapa>(QStringLiteral("TFormAktskapa"),
                                            [&] { return new TFormAktskapa(state, &shell.window()); });
}

TFormAktiv *activities(Shell &shell, ProgramState &state)
{
    return shell.childOrMake<TFormAktiv>(QStringLiteral("TFormAktiv"), [&] {
        auto *w = new TFormAktiv(state, shell, &shell.window());
        // Plain pointers are copied into the connected lambda because it runs long after this
        // factory returns and must hold nothing from this call's stack frame.
        Shell *s = &shell;
        ProgramState *ps = &state;
        QObject::connect(w, &TFormAktiv::activityTableRequested, w,
                         [s, ps] { showWindow(activityTable(*s, *ps)); });
        return w;
    });
}

TFormKetogen *ketogenic(Shell &shell, ProgramState &state)
{
    return shell.childOrMake<TFormKetogen>(QStringLiteral("TFormKetogen"),
                                           [&] { return new TFormKetogen(state, shell, &shell.window()); });
}

} // namespace

void InstallNormBuilderCommands(Shell &shell, ProgramState &state)
{
    // Both menus are looked up by object name, so they must already exist on the shell when this
    // runs.
    QMenu *norms = shell.menu(QStringLiteral("Normer1"));
    QMenu *file = shell.menu(QStringLiteral("Arkiv1"));
    QAction *Aktiviteter1 = actionNamed(norms, QStringLiteral("Aktiviteter1"));
    QAction *Aktiviteterdetaljerat1 = actionNamed(norms, QStringLiteral("Aktiviteterdetaljerat1"));
    QAction *Angesjlvnskadenergifrbrukning1 =
        actionNamed(norms, QStringLiteral("Angesjlvnskadenergifrbrukning1"));
    QAction *HarrisBenedictenergyestimation1 =
        actionNamed(norms, QStringLiteral("HarrisBenedictenergyestimation1"));
    QAction *PersonlignormBMI1 = actionNamed(norms, QStringLiteral("PersonlignormBMI1"));
    QAction *Perkgkroppsvikt1 = actionNamed(norms, QStringLiteral("Perkgkroppsvikt1"));
    QAction *Ketogenkost1 = actionNamed(norms, QStringLiteral("Ketogenkost1"));
    // After the file commands, before the settings, "Avsluta" and the separator above them, which
    // stay last.
    QAction *Ketogenkost2 = actionNamed(file, QStringLiteral("Ketogenkost2"), {},
                                        beforeFirstOf(file, {u"Installningar1", u"Avsluta1"}));

    // The action pointers are copied into the lambda, while the state is held by reference because
    // its text table is what changes.
    const auto setTexts = [=, &state] {
        const TextTable &t = state.texts;
        Aktiviteter1->setText(t.text(u"TForm1.Aktiviteter1"));
        Aktiviteterdetaljerat1->setText(t.text(u"TForm1.Aktiviteterdetaljerat1"));
        Angesjlvnskadenergifrbrukning1->setText(t.text(u"TForm1.Angesjlvnskadenergifrbrukning1"));
        HarrisBenedictenergyestimation1->setText(t.text(u"TForm1.HarrisBenedictenergyestimation1"));
        PersonlignormBMI1->setText(t.text(u"TForm1.PersonlignormBMI1"));
        Perkgkroppsvikt1->setText(t.text(u"TForm1.Perkgkroppsvikt1"));
        Ketogenkost1->setText(t.text(u"TForm1.Ketogenkost1"));
        Ketogenkost2->setText(t.text(u"TForm1.Ketogenkost2"));
    };
    // This runs once now, so the actions have their texts before the text table first signals a
    // change.
    setTexts();
    // The menu is the connection's context, so the connection ends when the menu is destroyed.
    QObject::connect(&state.texts, &TextTable::changed, norms, setTexts);

    Shell *s = &shell;
    ProgramState *ps = &state;
    QObject::connect(Aktiviteter1, &QAction::triggered, norms, [s, ps] { showWindow(activities(*s, *ps)); });
    QObject::connect(Aktiviteterdetaljerat1, &QAction::triggered, norms, [s, ps] {
        showWindow(s->childOrMake<TFormVeckoAktiviteter>(QStringLiteral("TFormVeckoAktiviteter"), [&] {
            return new TFormVeckoAktiviteter(*ps, &s->window());
        }));
    });
    QObject::connect(Angesjlvnskadenergifrbrukning1, &QAction::triggered, norms, [s, ps] {
        // The window is not shown here; OpenOwnEnergy takes over once the window has been found or
        // made.
        s->childOrMake<TFormEgenNorm>(QStringLiteral("TFormEgenNorm"), [&] {
             return new TFormEgenNorm(*ps, *s, &s->window());
         })->OpenOwnEnergy();
    });
    QObject::connect(HarrisBenedictenergyestimation1, &QAction::triggered, norms, [s, ps] {
        showWindow(s->childOrMake<TFormHarris>(QStringLiteral("TFormHarris"),
                                               [&] { return new TFormHarris(*ps, *s, &s->window()); }));
    });
    QObject::connect(PersonlignormBMI1, &QAction::triggered, norms, [s, ps] {
        showWindow(s->childOrMake<TFormPerson>(QStringLiteral("TFormPerson"),
                                               [&] { return new TFormPerson(*ps, *s, &s->window()); }));
    });
    QObject::connect(Perkgkroppsvikt1, &QAction::triggered, norms, [s, ps] {
        s->childOrMake<TFormKgKroppsvikt>(QStringLiteral("TFormKgKroppsvikt"), [&] {
             return new TFormKgKroppsvikt(*ps, *s, &s->window());
         })->OpenPerKgNorms();
    });
    // The "Normer" command passes true and the "Arkiv" command passes false; both reach the same
    // TFormKetogen through ketogenic().
    QObject::connect(Ketogenkost1, &QAction::triggered, norms,
                     [s, ps] { ketogenic(*s, *ps)->OpenKetogenic(true); });
    QObject::connect(Ketogenkost2, &QAction::triggered, file,
                     [s, ps] { ketogenic(*s, *ps)->OpenKetogenic(false); });
}
