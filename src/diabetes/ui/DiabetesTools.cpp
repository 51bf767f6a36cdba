#include "diabetes/ui/DiabetesTools.h"

#include "app/ProgramState.h"
#include "diabetes/ui/DiabetesGrid.h"
#include "diabetes/ui/TFormGlukos.h"
#include "diabetes/ui/TFormInsulin.h"
#include "diabetes/ui/TFormKolhkvot.h"
#include "diabetes/ui/TFormKolhydratrakning.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"

#include <QPushButton>

namespace {

template <typename W> W &windowOf(Shell &shell, ProgramState &state, const QString &name, bool &made)
{
    made = false;
    if (W *w = shell.child<W>(name))
        return *w;
    made = true;
    return *new W(state, &shell.window());
}

template <typename W> W &entryWindow(Shell &shell, ProgramState &state, const QString &name)
{
    bool made = false;
    W &w = windowOf<W>(shell, state, name, made);
    if (made) {
        w.ShowDay(state.computation->CurrentDay);
        QObject::connect(&w, &DiabetesEntryWindow::entriesEdited, &shell, &Shell::computationChanged);
    }
    return w;
}

void showWindow(QWidget &w)
{
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace

TFormGlukos &GlucoseWindow(Shell &shell, ProgramState &state)
{
    return entryWindow<TFormGlukos>(shell, state, QStringLiteral("TFormGlukos"));
}

TFormInsulin &InsulinWindow(Shell &shell, ProgramState &state)
{
    return entryWindow<TFormInsulin>(shell, state, QStringLiteral("TFormInsulin"));
}

TFormKolhydratrakning &CarbCountingWindow(Shell &shell, ProgramState &state)
{
    bool made = false;
    auto &w = windowOf<TFormKolhydratrakning>(shell, state, QStringLiteral("TFormKolhydratrakning"), made);
    if (made)
        QObject::connect(&w, &TFormKolhydratrakning::ratiosEdited, &shell, &Shell::computationChanged);
    return w;
}

TFormKolhkvot &CarbFactorWindow(Shell &shell, ProgramState &state)
{
    bool made = false;
    auto &w = windowOf<TFormKolhkvot>(shell, state, QStringLiteral("TFormKolhkvot"), made);
    if (made)
        QObject::connect(&w, &TFormKolhkvot::factorsEdited, &shell, &Shell::computationChanged);
    return w;
}

void InstallDiabetesTools(Shell &shell, ProgramState &state)
{
    QPushButton *insulin = shell.functionButton(QStringLiteral("ButtonInsulin"));
    auto caption = [insulin, &state] { insulin->setText(state.texts.text(u"TForm1.ButtonInsulin")); };
    caption();
    QObject::connect(&state.texts, &TextTable::changed, insulin, caption);
    QObject::connect(insulin, &QPushButton::clicked, &shell, [&shell, &state] {
        auto &w = CarbCountingWindow(shell, state);
        w.ComputeCarbCounting();
        showWindow(w);
    });

    // The windows made so far show the current day after every recalculation.
    QObject::connect(&shell, &Shell::recalculated, &shell, [&shell, &state] {
        const int day = state.computation->CurrentDay;
        if (auto *w = shell.child<TFormGlukos>(QStringLiteral("TFormGlukos")))
            w->ShowDay(day);
        if (auto *w = shell.child<TFormInsulin>(QStringLiteral("TFormInsulin")))
            w->ShowDay(day);
        if (auto *w = shell.child<TFormKolhydratrakning>(QStringLiteral("TFormKolhydratrakning")))
            w->ComputeCarbCounting();
        if (auto *w = shell.child<TFormKolhkvot>(QStringLiteral("TFormKolhkvot")))
            w->ShowFactors();
    });

    // A cell still being typed when the day changes belongs to the day it was typed for.
    QObject::connect(&shell, &Shell::dayAboutToChange, &shell, [&shell] {
        if (auto *w = shell.child<TFormGlukos>(QStringLiteral("TFormGlukos")))
            w->StringGrid1->commitOpenEditor();
        if (auto *w = shell.child<TFormInsulin>(QStringLiteral("TFormInsulin")))
            w->StringGrid1->commitOpenEditor();
        if (auto *w = shell.child<TFormKolhydratrakning>(QStringLiteral("TFormKolhydratrakning")))
            w->CommitOpenEditor();
        if (auto *w = shell.child<TFormKolhkvot>(QStringLiteral("TFormKolhkvot")))
            w->CommitOpenEditor();
    });

    // A new Computation, empty or about to be read from a file, has no glucose or insulin entries
    // (the ratios and factors are the user's to keep or drop, and a file brings its own); a cell
    // being typed belonged to the old one.
    // At start-up there is nothing of an earlier Computation to drop (and the windows do not exist).
    QObject::connect(&shell, &Shell::computationReplaced, &shell, [&shell, &state] {
        if (state.app.StartingUp)
            return;
        state.diabetes.clearDays();
        for (DiabetesEntryWindow *w :
             {static_cast<DiabetesEntryWindow *>(shell.child<TFormGlukos>(QStringLiteral("TFormGlukos"))),
              static_cast<DiabetesEntryWindow *>(shell.child<TFormInsulin>(QStringLiteral("TFormInsulin")))})
            if (w) {
                w->StringGrid1->discardOpenEditor();
                w->ShowDay(state.computation->CurrentDay);
            }
    });
}

void AskToKeepCarbFactors(QWidget *parent, ProgramState &state)
{
    if (!state.diabetes.hasFactors())
        return;
    if (Dialogs::askYesNo(parent, state.texts.text(u"program.AskKeepCarbFactors")) != Dialogs::Answer::Yes)
        state.diabetes.clearFactors();
}
