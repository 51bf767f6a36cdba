#pragma once

#include "base/Result.h"

#include <QList>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class FlowLayout;
class QMenu;
class QPushButton;

// What the windows of a subsystem need of the main window, without knowing it. The main window
// owns one and hands it to each subsystem's install function (e.g. InstallNormCommands), which
// puts its commands into the main window's menus by object name, makes its windows on first use
// as children of the main window, and talks back only through these signals.
class Shell : public QObject {
    Q_OBJECT
public:
    explicit Shell(QMainWindow &window);

    QMainWindow &window() const { return main; }
    // A menu of the main window's menu bar by object name ("Arkiv1", "Normer1", ...), made at the
    // end of the bar with that name as its title when missing.
    QMenu *menu(const QString &objectName) const;
    // The main window's child window of that object name (made on first use), or null.
    template <typename W> W *child(const QString &objectName) const;
    // That child window, made by `make` (which returns a new W with that object name, a child of
    // window()) when there is none yet: the way a subsystem makes its windows on first use.
    template <typename W, typename Make> W *childOrMake(const QString &objectName, Make make) const
    {
        if (W *existing = child<W>(objectName))
            return existing;
        return make();
    }

    // A button of the main window's row of function buttons ("Näringen i siffror", "Fettsammansättning",
    // ...), found by object name or made at the end of the row. Install functions run while the
    // main window is built; the main window then sets the captions of everything they put in from
    // the text table ("TForm1.<objectName>"), and again at every language.
    QPushButton *functionButton(const QString &objectName);
    // Where the main window keeps that row (set once by the main window); it wraps onto a further
    // row where the window is too narrow for all of them.
    void setFunctionButtonArea(FlowLayout *area) { buttonArea = area; }

    // A subsystem may for a while take the foods the user chooses in the main window's food list
    // instead of the current meal (the diet survey while its window is shown). The main window's
    // add-food command first offers the chosen line (the list's twin line, name + "{" + code +
    // "}" + amount + "@" + unit) to the pickers, in the order they were added; the first that
    // returns true has taken the food, and the meal is left alone. A picker goes with its owner.
    using FoodPicker = std::function<bool(const QString &twinLine)>;
    void addFoodPicker(QObject *owner, FoodPicker picker);
    // True when a picker took the food.
    bool offerChosenFood(const QString &twinLine);
    // A food chosen in the main window's list whose code holds "recept" is a recipe, which the
    // recipes subsystem fetches into the current meal. `title` is the chosen line's name: the
    // recipe codes change whenever a recipe is saved or deleted, and the title finds the recipe
    // the line showed. fetchRecipe is false when no subsystem fetches recipes.
    using RecipeFetcher = std::function<void(const QString &code, const QString &title)>;
    void setRecipeFetcher(RecipeFetcher fetcher) { recipeFetcher = std::move(fetcher); }
    bool fetchRecipe(const QString &code, const QString &title) const
    {
        if (!recipeFetcher)
            return false;
        recipeFetcher(code, title);
        return true;
    }

    // A start-up step of a subsystem (the norm window installs the default norm, the settings
    // window reads velmora.para): run by the main window's start-up, once the registers, the
    // catalogue and the empty Computation are in place, in the order the steps were added. A
    // failure ends the start with its message.
    void addStartupStep(std::function<Status()> step) { startupSteps.append(std::move(step)); }
    Status runStartupSteps();

signals:
    // --- From the main window ---
    // Every result was computed again and the main window repainted; open views refresh now,
    // in the order they were installed.
    void recalculated();
    // A new Computation was started, empty or to read an opened file into.
    void computationReplaced();
    // The day selector is about to show day `to` instead of `from` (CurrentDay is still `from`):
    // what is being typed for the day shown is taken now.
    void dayAboutToChange(int from, int to);

    // --- To the main window ---
    // The state changed (a norm, the settings, the selection, rows): recalculate and repaint.
    void recalculationRequested();
    // The rows of the Computation were changed by a subsystem (it took the undo snapshot first).
    void computationChanged();
    // Run the main window's name search with this text (its search field shows it too); a window
    // that shows the main window's search-list model (the cookbook) searches this way.
    void searchRequested(const QString &text);

    // --- Between subsystems ---
    // The meal settings were changed outside the settings window (a norm's ideal distribution
    // or meal shares, an opened Computation's whole-day mode): the settings window shows them
    // again. Emitted before the recalculation that follows.
    void settingsChanged();

private:
    QMainWindow &main;
    FlowLayout *buttonArea = nullptr;
    struct Picker {
        QPointer<QObject> owner;
        FoodPicker take;
    };
    std::vector<Picker> pickers;
    QList<std::function<Status()>> startupSteps;
    RecipeFetcher recipeFetcher;
};

template <typename W> W *Shell::child(const QString &objectName) const
{
    return main.findChild<W *>(objectName, Qt::FindDirectChildrenOnly);
}
