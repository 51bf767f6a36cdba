#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// Menus and actions found or made by object name, so that every subsystem can put its commands
// into the main window's menus without the main window knowing them.

// The menu of the menu bar with that object name, made at the end of the bar when missing.
QMenu *menuNamed(QMenuBar *bar, const QString &objectName, const QString &title = {});

// A new action with that object name in `menu`, before `before` (at the end when null).
QAction *actionNamed(QMenu *menu, const QString &objectName, const QString &text = {},
                     QAction *before = nullptr);

// Gives `object` its object name and returns it (for building controls in one expression).
template <typename T> T *named(T *object, const char *objectName)
{
    object->setObjectName(QString::fromLatin1(objectName));
    return object;
}
