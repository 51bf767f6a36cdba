#include "widgets/Shell.h"

#include "widgets/FlowLayout.h"
#include "widgets/MenuHelpers.h"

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
        buttonArea->addWidget(button);
    return button;
}

void Shell::addFoodPicker(QObject *owner, FoodPicker picker)
{
    pickers.push_back({owner, std::move(picker)});
}

bool Shell::offerChosenFood(const QString &twinLine)
{
    // A picker whose owner is gone is dropped; a picker may add others while it runs, so the
    // list is walked by index.
    std::erase_if(pickers, [](const Picker &p) { return p.owner.isNull(); });
    for (std::size_t i = 0; i < pickers.size(); ++i) {
        const FoodPicker take = pickers[i].take;
        if (take(twinLine))
            return true;
    }
    return false;
}

Status Shell::runStartupSteps()
{
    for (const auto &step : startupSteps)
        if (Status s = step(); !s)
            return s;
    return Status::success();
}
