/*
 * Joins the 24-hour window to the shell. The window is made on first use and looked up among the
 * shell's children after that. Its signals show or flip the diabetes windows, and the main button
 * and each recalculation redraw it. The lambdas hold references to shell and state, so both must
 * outlive the window and these connections.
 */
#include "analyses/ui/DayProfileTools.h"

#include "analyses/ui/TFormDygn.h"
#include "app/ProgramState.h"
#include "diabetes/ui/DiabetesTools.h"
#include "diabetes/ui/TFormGlukos.h"
#include "diabetes/ui/TFormInsulin.h"
#include "diabetes/ui/TFormKolhkvot.h"
#include "widgets/Shell.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// Flips visibility, so a second click hides what the first showed.
void toggle(QWidget &w)
{
    w.setVisible(!w.isVisible());
}

} // namespace

TFormDygn &DayProfileWindow(Shell &shell, ProgramState &state)
{
    if (auto *w = shell.child<TFormDygn>(QStringLiteral("TFormDygn")))
        return *w;
    auto *w = new TFormDygn(state, &shell.window());
    // The caption begins with the day as the main window's day selector names it.
    w->DayText = [&shell, &state] {
        const auto *days = shell.window().findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        // Without the day selector, the caption falls back to a one-based day number: CurrentDay 0
        // gives dag1.
        return days ? days->currentText() : QStringLiteral("dag%1").arg(state.computation->CurrentDay + 1);
    };
    QObject::connect(w, &TFormDygn::insulinSuggestionsChanged, &shell, [&shell, &state](bool on) {
        CarbFactorWindow(shell, state).setVisible(on);
        emit shell.recalculationRequested();
    });
    QObject::connect(w, &TFormDygn::glucoseCurveChanged, &shell,
                     [&shell, &state](bool on) { GlucoseWindow(shell, state).setVisible(on); });
    QObject::connect(w, &TFormDygn::insulinWindowToggled, &shell,
                     [&shell, &state] { toggle(InsulinWindow(shell, state)); });
    QObject::connect(w, &TFormDygn::glucoseWindowToggled, &shell,
                     [&shell, &state] { toggle(GlucoseWindow(shell, state)); });
    // A new window is drawn once right away, before any recalculation has reached it.
    w->RedrawDayProfile();
    return *w;
}

void InstallDayProfile(Shell &shell, ProgramState &state)
{
    QPushButton *button = shell.functionButton(QStringLiteral("Button8"));
    auto caption = [button, &state] { button->setText(state.texts.text(u"TForm1.Button8")); };
    caption();
    QObject::connect(&state.texts, &TextTable::changed, button, caption);
    QObject::connect(button, &QPushButton::clicked, &shell, [&shell, &state] {
        TFormDygn &w = DayProfileWindow(shell, state);
        w.RedrawDayProfile();
        // Only a hidden window is centred on the screen's available area; one already shown stays
        // where the user put it. With an area centre of (960, 520) and a window centre of (300,
        // 200), it moves to (660, 320).
        if (!w.isVisible())
            if (const QScreen *screen = shell.window().screen())
                w.move(screen->availableGeometry().center() - w.rect().center());
        w.show();
        w.raise();
    });
    // Redrawn by every recalculation, also while hidden, once it exists.
    QObject::connect(&shell, &Shell::recalculated, &shell, [&shell] {
        // A window not yet made is not created here.
        if (auto *w = shell.child<TFormDygn>(QStringLiteral("TFormDygn")))
            w->RecalculationDone();
    });
}
