#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class TextTable;

// Menus and actions found or made by object name, so that every subsystem can put its commands
// into the main window's menus without the main window knowing them.

// The menu of the menu bar with that object name, made at the end of the bar when missing.
QMenu *menuNamed(QMenuBar *bar, const QString &objectName, const QString &title = {});

// A new action with that object name in `menu`, before `before` (at the end when null).
QAction *actionNamed(QMenu *menu, const QString &objectName, const QString &text = {},
                     QAction *before = nullptr);

// Gives `action` the text table's text `id`, now and again at every change of language.
void keepActionText(QAction *action, const TextTable &texts, const QString &id);

// The first action of `menu` whose object name is one of `names`, or null.
QAction *firstOf(QMenu *menu, std::initializer_list<QStringView> names);

// Where commands go that belong before the first action named one of `names`: that action, or
// the separator right above it, so that a group set apart by a separator stays together (at the
// end when none is there). For actionNamed's `before`.
QAction *beforeFirstOf(QMenu *menu, std::initializer_list<QStringView> names);

// Gives `object` its object name and returns it (for building controls in one expression).
template <typename T> T *named(T *object, const char *objectName)
{
    object->setObjectName(QString::fromLatin1(objectName));
    return object;
}
