#include "widgets/MenuHelpers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QMenu *menuNamed(QMenuBar *bar, const QString &objectName, const QString &title)
{
    if (auto *existing = bar->findChild<QMenu *>(objectName))
        return existing;
    QMenu *menu = bar->addMenu(title.isEmpty() ? objectName : title);
    menu->setObjectName(objectName);
    return menu;
}

QAction *actionNamed(QMenu *menu, const QString &objectName, const QString &text, QAction *before)
{
    auto *action = new QAction(text.isEmpty() ? objectName : text, menu);
    action->setObjectName(objectName);
    menu->insertAction(before, action);
    return action;
}
