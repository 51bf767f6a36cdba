/*
 * Connects the main window's register menu and the search list's right-click menu to the register
 * windows. Each window is made on first use as a child of the main window and is found again by
 * its object name after that. Menu entries go through a window accessor and then showBrowser,
 * which opens the register before the browser is shown. The right-click entries open the value
 * editor or the standard weights on the search state's selected code. The accessors that make the
 * national table, the value editor and the standard weights window connect that window's change
 * signal once, when it is made, so the browser of the changed register reads it again.
 */
#include "registers/ui/RegisterCommands.h"

#include "app/ProgramState.h"
#include "registers/ui/TForm2.h"
#include "registers/ui/TFormAndraNv.h"
#include "registers/ui/TFormDabas.h"
#include "registers/ui/TFormEgna.h"
#include "registers/ui/TFormFabrikant.h"
#include "registers/ui/TFormTab.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace {

// Returns the existing child found by this name, or else makes a new W whose parent is the main
// window. made tells the caller which happened, so a caller connects signals only once. The lookup
// relies on W's constructor setting the same object name: TForm2 and TFormAndraNv do this
// themselves, and the browsers pass the name to RegisterBrowser.
template <typename W> W &windowOf(Shell &shell, ProgramState &state, const QString &name, bool &made)
{
    made = false;
    if (W *w = shell.child<W>(name))
        return *w;
    made = true;
    return *new W(state, &shell.window());
}

// The browser of a register, if it was made.
RegisterBrowser *browserOf(Shell &shell, FoodRegister reg)
{
    // Only direct children of the main window are searched, which is where windowOf puts every
    // window it makes. The first browser whose registerId matches is returned.
    for (RegisterBrowser *browser :
         shell.window().findChildren<RegisterBrowser *>(Qt::FindDirectChildrenOnly))
        if (browser->registerId() == reg)
            return browser;
    return nullptr;
}

// A register changed in another window: its browser, if open, reads it again.
void refreshBrowser(Shell &shell, FoodRegister reg)
{
    // Does nothing when that register's browser was never made.
    if (RegisterBrowser *browser = browserOf(shell, reg))
        browser->RegisterChanged();
}

void showWindow(QWidget &w)
{
    // All three calls are needed, because show alone leaves a window that is already visible
    // behind other windows and without focus.
    w.show();
    w.raise();
    w.activateWindow();
}

void centreOnScreen(QWidget &w)
{
    // Falls back to the primary screen when the widget has no screen yet. Example: with an
    // available area of 1920x1040 at the origin and an 800x600 widget, the centres are (959,519)
    // and (399,299), so the widget moves to (560,220).
    if (const QScreen *screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen())
        w.move(screen->availableGeometry().center() - w.rect().center());
}

// Reads the register on first use; a browser whose register cannot be read is not shown. The
// national and the own foods' browsers open in the middle of the screen the first time.
void showBrowser(Shell &shell, RegisterBrowser &browser, bool centred)
{
    // A failed Status is reported over the main window, and the browser stays hidden.
    if (Status s = browser.openRegister(); !s) {
        Dialogs::information(&shell.window(), s.message);
        return;
    }
    // The dynamic property "placed" marks that the browser was centred once, so later openings
    // keep the place the user moved it to.
    if (centred && !browser.property("placed").toBool()) {
        centreOnScreen(browser);
        browser.setProperty("placed", true);
    }
    showWindow(browser);
}

} // namespace

// Copying a national food creates a row in the own foods, so the connection made at creation
// refreshes the Egna browser. Using the shell as receiver ties the connection to the shell's
// lifetime.
TFormTab &NationalTableWindow(Shell &shell, ProgramState &state)
{
    bool made = false;
    auto &w = windowOf<TFormTab>(shell, state, QStringLiteral("TFormTab"), made);
    if (made)
        QObject::connect(&w, &TFormTab::copiedToOwnFoods, &shell,
                         [&shell] { refreshBrowser(shell, FoodRegister::Egna); });
    return w;
}

// This window has no change signal to connect.
TFormFabrikant &ManufacturersWindow(Shell &shell, ProgramState &state)
{
    bool made = false;
    return windowOf<TFormFabrikant>(shell, state, QStringLiteral("TFormFabrikant"), made);
}

TFormEgna &OwnFoodsWindow(Shell &shell, ProgramState &state)
{
    bool made = false;
    return windowOf<TFormEgna>(shell, state, QStringLiteral("TFormEgna"), made);
}

TFormDabas &DabasWindow(Shell &shell, ProgramState &state)
{
    bool made = false;
    return windowOf<TFormDabas>(shell, state, QStringLiteral("TFormDabas"), made);
}

// The signal carries the register the food came from, so only that register's browser reads again.
TFormAndraNv &ValueEditorWindow(Shell &shell, ProgramState &state)
{
    bool made = false;
    auto &w = windowOf<TFormAndraNv>(shell, state, QStringLiteral("TFormAndraNv"), made);
    if (made)
        QObject::connect(&w, &TFormAndraNv::valuesWritten, &shell,
                         [&shell](FoodRegister reg) { refreshBrowser(shell, reg); });
    return w;
}

// Standard weights are written into the national table, so the Brasol100 browser is the one
// refreshed.
TForm2 &StandardWeightsWindow(Shell &shell, ProgramState &state)
{
    bool made = false;
    auto &w = windowOf<TForm2>(shell, state, QStringLiteral("TForm2"), made);
    if (made)
        QObject::connect(&w, &TForm2::weightsSaved, &shell,
                         [&shell] { refreshBrowser(shell, FoodRegister::Brasol100); });
    return w;
}

// The four browser entries come through actionNamed from the menu "Livsmedelstabell1". The
// national and own foods' browsers are centred the first time they open; the manufacturers' and
// Dabas browsers are not.
void InstallRegisterCommands(Shell &shell, ProgramState &state)
{
    QMenu *menu = shell.menu(QStringLiteral("Livsmedelstabell1"));
    QAction *national = actionNamed(menu, QStringLiteral("Nationelladatabaser1"));
    QAction *manufacturers = actionNamed(menu, QStringLiteral("Pralinasfretag1"));
    QAction *own = actionNamed(menu, QStringLiteral("Egna1"));
    QAction *dabas = actionNamed(menu, QStringLiteral("Dabaslivsmedelsfretag1"));
    QObject::connect(national, &QAction::triggered, &shell,
                     [&shell, &state] { showBrowser(shell, NationalTableWindow(shell, state), true); });
    QObject::connect(manufacturers, &QAction::triggered, &shell,
                     [&shell, &state] { showBrowser(shell, ManufacturersWindow(shell, state), false); });
    QObject::connect(own, &QAction::triggered, &shell,
                     [&shell, &state] { showBrowser(shell, OwnFoodsWindow(shell, state), true); });
    QObject::connect(dabas, &QAction::triggered, &shell,
                     [&shell, &state] { showBrowser(shell, DabasWindow(shell, state), false); });

    // The search list's right-click menu, on the food last right-clicked; after "Produktinfo via
    // www" and before "Visa även artiklar som UTGÅTT".
    QAction *editValues = nullptr;
    QAction *weights = nullptr;
    // The right-click entries are added only when the main window has "PopupMenu1". Otherwise
    // editValues and weights stay null, and the caption lambda skips them.
    if (auto *popup = shell.window().findChild<QMenu *>(QStringLiteral("PopupMenu1"))) {
        QAction *before = popup->findChild<QAction *>(QStringLiteral("VisaUtgatt1"));
        // "VisaUtgatt1" is used as the insertion point only if it really is one of the popup's
        // actions.
        if (before && !popup->actions().contains(before))
            before = nullptr;
        editValues = actionNamed(popup, QStringLiteral("ndrailivsmedelstabellen1"), QString(), before);
        weights = actionNamed(popup, QStringLiteral("Standardvikter1"), QString(), before);
        QObject::connect(editValues, &QAction::triggered, &shell, [&shell, &state] {
            // SelectedListCode is read when the entry is triggered, not when it is installed, so
            // it names the food right-clicked last.
            ValueEditorWindow(shell, state).OpenValueEditor(state.search.SelectedListCode);
        });
        QObject::connect(weights, &QAction::triggered, &shell, [&shell, &state] {
            StandardWeightsWindow(shell, state).OpenStandardWeights(state.search.SelectedListCode);
        });
    }

    // The action pointers are copied into the lambda and state is held by reference. With menu as
    // the receiver, the connection ends when the menu is destroyed.
    auto captions = [=, &state] {
        menu->setTitle(state.texts.text(u"TForm1.Livsmedelstabell1"));
        national->setText(state.texts.text(u"TForm1.Nationelladatabaser1"));
        manufacturers->setText(state.texts.text(u"TForm1.Pralinasfretag1"));
        own->setText(state.texts.text(u"TForm1.Egna1"));
        dabas->setText(state.texts.text(u"TForm1.Dabaslivsmedelsfretag1"));
        if (editValues)
            editValues->setText(state.texts.text(u"TForm1.ndrailivsmedelstabellen1"));
        if (weights)
            weights->setText(state.texts.text(u"TForm1.Standardvikter1"));
    };
    // Captions are set once for the current language, then again on every change to the text
    // table.
    captions();
    QObject::connect(&state.texts, &TextTable::changed, menu, captions);
}
