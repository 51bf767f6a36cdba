/*
 * Connects the search list's right-click menu to a per-100 g nutrient window and fills that window
 * with a looked-up food. foodWindow asks the shell for the child named TFormVisaNv and builds it
 * only when it is absent, so later calls reuse one window and its stored energy shares.
 * ShowFoodPer100g looks the code up along the ShowPer100g chain, turns the record into lines and
 * energy shares, and hands the new and previous shares to the window.
 */
#include "food/ui/FoodInfoCommands.h"

#include "app/ProgramState.h"
#include "food/FoodInfo.h"
#include "food/ui/TFormVisaNv.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>

namespace {

TFormVisaNv *foodWindow(Shell &shell, ProgramState &state)
{
    return shell.childOrMake<TFormVisaNv>(QStringLiteral("TFormVisaNv"), [&shell, &state] {
        auto *window = new TFormVisaNv(state.texts, &shell.window());
        // A plain click on the search list or on the main window hides it when so chosen.
        if (auto *list = shell.window().findChild<QAbstractItemView *>(QStringLiteral("ListBoxLivs")))
            window->hideOnClickIn(list->viewport());
        // Both the search list's viewport and the central widget are watched, so a left press in
        // either can hide the window.
        if (QWidget *central = shell.window().centralWidget())
            window->hideOnClickIn(central);
        return window;
    });
}

} // namespace

void ShowFoodPer100g(Shell &shell, ProgramState &state, const QString &code)
{
    TFormVisaNv *window = foodWindow(shell, state);
    // The current shares are copied to Previous before the new food is looked up, so the right
    // pane's pie can show the food displayed before this one.
    window->PreviousFoodEnergyShares = window->FoodEnergyShares;
    window->ListBoxVisaNvH->clear();
    // When no food registers are loaded, the result is the same not-found message as for an
    // unknown code.
    const auto found = state.foods ? state.foods->FindFood(code, LookupChain::ShowPer100g) : std::nullopt;
    if (!found) {
        Dialogs::information(&shell.window(), state.texts.text(u"program.FoodNotFound").arg(code));
        return;
    }
    window->FoodEnergyShares = FoodEnergySharesOf(found->record.nutrients, state.app.AlcoholFactor);
    const QStringList lines = FoodPer100gLines(found->record, state.catalogue, state.selection,
                                               window->CheckBoxVisaAllaNv->isChecked());
    window->ShowFood(lines, window->FoodEnergyShares, window->PreviousFoodEnergyShares);
}

void InstallFoodInfoCommands(Shell &shell, ProgramState &state)
{
    auto *popup = shell.child<QMenu>(QStringLiteral("PopupMenu1"));
    if (!popup)
        return;
    QAction *show = actionNamed(popup, QStringLiteral("Visanringenper100g1"), {}, popup->actions().value(0));
    // The code is read from state when the action fires, not when it is connected, so it always
    // follows the last right-click.
    QObject::connect(show, &QAction::triggered, &shell,
                     [&shell, &state] { ShowFoodPer100g(shell, state, state.search.SelectedListCode); });
}
