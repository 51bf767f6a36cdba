#pragma once

#include <QMainWindow>
#include <QObject>
#include <QString>

class QBoxLayout;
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

    // A button of the main window's row of function buttons ("Näringen i siffror", "Fettsammansättning",
    // ...), found by object name or made at the end of the row; its caption comes from the text table
    // ("TForm1.<objectName>").
    QPushButton *functionButton(const QString &objectName);
    // Where the main window keeps that row (set once by the main window).
    void setFunctionButtonArea(QBoxLayout *area) { buttonArea = area; }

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

private:
    QMainWindow &main;
    QBoxLayout *buttonArea = nullptr;
};

template <typename W> W *Shell::child(const QString &objectName) const
{
    return main.findChild<W *>(objectName, Qt::FindDirectChildrenOnly);
}
