#include "widgets/Shell.h"

#include "widgets/MenuHelpers.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

Shell::Shell(QMainWindow &window)
    : QObject(&window)
    , main(window)
{
    setObjectName(QStringLiteral("Shell"));
}

QMenu *Shell::menu(const QString &objectName) const
{
    return menuNamed(main.menuBar(), objectName);
}

QPushButton *Shell::functionButton(const QString &objectName)
{
    if (auto *existing = main.findChild<QPushButton *>(objectName))
        return existing;
    auto *button = new QPushButton(objectName, buttonArea ? buttonArea->parentWidget() : &main);
    button->setObjectName(objectName);
    if (buttonArea)
        buttonArea->insertWidget(buttonArea->count() - 1, button); // before the closing stretch
    return button;
}

Status Shell::runStartupSteps()
{
    for (const auto &step : startupSteps)
        if (Status s = step(); !s)
            return s;
    return Status::success();
}
