#pragma once

// Opens every window of the started main window as a user reaches them: every command of the
// menus, every function button, the windows other windows open and the cookbook last. For window
// tests only (it needs the windows; the support library links the core alone, so this stays a
// header).
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "widgets/Dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>

// The windows by object name: the main window ("TForm1"), its child windows, and the panels of
// the main window that the text table names like windows (the day-colour legend). A window a
// command shows modally is closed at once, so that every command can be run.
inline QHash<QString, QWidget *> OpenEveryWindow(TForm1 &w, ProgramState &state)
{
    QTimer closeModal;
    QObject::connect(&closeModal, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closeModal.start(50);

    // Every command of the menus (the dialogs answer Cancel) and every function button opens
    // its window; the ones behind a password get it.
    const QSet<QString> notRun = {QStringLiteral("Avsluta1"), QStringLiteral("Svenska1"),
                                  QStringLiteral("Dansk1"), QStringLiteral("Norsk1"),
                                  QStringLiteral("English1")};
    w.OpenUrl = [](const QUrl &) { return true; };
    QList<QAction *> commands = w.menuBar()->actions();
    for (QMenu *menu : w.findChildren<QMenu *>()) // the menus of the bar and the right-click menus
        commands << menu->actions();
    // The cookbook locks the main window while it is open, so it comes last.
    QAction *cookbook = w.findChild<QAction *>(QStringLiteral("Kokbok1"));
    QSet<QAction *> run{cookbook};
    // Twice: the windows the first round opens bring menus of their own.
    for (int round = 0; round < 2; ++round) {
        if (round > 0)
            for (QMenu *menu : w.findChildren<QMenu *>())
                commands << menu->actions();
        for (QAction *a : commands)
            if (!a->isSeparator() && !a->menu() && !notRun.contains(a->objectName()) && !run.contains(a)) {
                run.insert(a);
                a->trigger();
            }
    }
    for (QPushButton *b : w.findChildren<QPushButton *>())
        if (b->window() == &w && b->isVisible() && b->objectName().startsWith(QStringLiteral("Button")) &&
            b->objectName() != QStringLiteral("ButtonClose") &&
            b->objectName() != QStringLiteral("ButtonEnklare"))
            b->click();
    // Windows that other windows open.
    const std::pair<const char *, const char *> fromWindows[] = {{"TFormDygn", "ButtonVisaInsulin"},
                                                                 {"TFormDygn", "ButtonVisaBlodsocker"},
                                                                 {"TFormDygn", "CheckBoxKolhberakning"},
                                                                 {"TFormForskning", "ButtonVisaResultat"},
                                                                 {"TFormsiffror", "ButtonGodaRad"}};
    for (const auto &[window, control] : fromWindows)
        if (auto *owner = w.findChild<QWidget *>(QString::fromLatin1(window)))
            if (auto *button = owner->findChild<QAbstractButton *>(QString::fromLatin1(control)))
                button->click();
    if (cookbook)
        cookbook->trigger();
    const std::pair<const char *, const char *> fromLastWindows[] = {{"TFormKokbok", "ButtonStor"}};
    for (const auto &[window, control] : fromLastWindows)
        if (auto *owner = w.findChild<QWidget *>(QString::fromLatin1(window)))
            if (auto *button = owner->findChild<QAbstractButton *>(QString::fromLatin1(control)))
                button->click();
    if (auto *tips = w.findChild<QPushButton *>(QStringLiteral("ButtonTips"))) {
        Dialogs::queueInput(QStringLiteral("TOVALKE"));
        tips->click();
    }
    QApplication::processEvents();

    QHash<QString, QWidget *> windows;
    windows.insert(QStringLiteral("TForm1"), &w);
    for (QWidget *child : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && !child->objectName().isEmpty())
            windows.insert(child->objectName(), child);
    for (const QString &id : state.texts.ids()) {
        const QString name = id.section(u'.', 0, 0);
        if (!windows.contains(name))
            if (auto *panel = w.findChild<QWidget *>(name))
                windows.insert(name, panel);
    }
    return windows;
}
