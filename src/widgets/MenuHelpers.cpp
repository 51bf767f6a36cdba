#include "widgets/MenuHelpers.h"

#include "base/TextTable.h"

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

QAction *firstOf(QMenu *menu, std::initializer_list<QStringView> names)
{
    for (QAction *action : menu->actions())
        for (QStringView name : names)
            if (action->objectName() == name)
                return action;
    return nullptr;
}

QAction *beforeFirstOf(QMenu *menu, std::initializer_list<QStringView> names)
{
    QAction *first = firstOf(menu, names);
    if (!first)
        return nullptr;
    const QList<QAction *> actions = menu->actions();
    const qsizetype at = actions.indexOf(first);
    return at > 0 && actions[at - 1]->isSeparator() ? actions[at - 1] : first;
}

void keepActionText(QAction *action, const TextTable &texts, const QString &id)
{
    action->setText(texts.text(id));
    QObject::connect(&texts, &TextTable::changed, action,
                     [action, &texts, id] { action->setText(texts.text(id)); });
}
