#include "app/ui/HelpCommands.h"

#include "app/Manual.h"
#include "app/ProgramState.h"
#include "app/ui/TFormInfotext.h"
#include "app/ui/TFormOm.h"
#include "widgets/EditLock.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

QUrl manualAddress(const ProgramState &state, const QString &page)
{
    const QString file = ManualPage(ManualFolder(state.app.places.deliveredFolder()), state.texts.language(), page);
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

} // namespace

HelpCommands::HelpCommands(Shell &shellRef, ProgramState &programState)
    : QObject(&shellRef.window())
    , shell(shellRef)
    , state(programState)
{
    setObjectName(QStringLiteral("HelpCommands"));
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

const QStringList &HelpCommands::hintedControls()
{
    static const QStringList names = {QStringLiteral("StringGridMaltid"),  QStringLiteral("ListBoxLivs"),
                                      QStringLiteral("CheckBoxDabas"),     QStringLiteral("Edit1"),
                                      QStringLiteral("ComboBoxFabrikant"), QStringLiteral("ComboBoxSLVgrupp"),
                                      QStringLiteral("ListBoxVikter"),     QStringLiteral("SpeedButton8"),
                                      QStringLiteral("CheckBoxHints"),     QStringLiteral("ButtonSenaste"),
                                      QStringLiteral("ButtonEnergiCirkel")};
    return names;
}

void HelpCommands::ToggleHints(bool show)
{
    shown = show;
}

bool HelpCommands::eventFilter(QObject *watched, QEvent *event)
{
    // While hints are off, the watched controls' tool tips are not shown.
    if (event->type() == QEvent::ToolTip && !shown)
        return true;
    return QObject::eventFilter(watched, event);
}

QUrl HelpCommands::helpAddress(const QString &windowName) const
{
    return manualAddress(state, windowName.isEmpty() ? QStringLiteral("index") : ManualPageForWindow(windowName));
}

QUrl HelpCommands::infoAddress() const
{
    return manualAddress(state, QStringLiteral("about"));
}

void HelpCommands::OpenHelp()
{
    if (const QUrl url = helpAddress(); url.isValid())
        openUrl(url);
}

void HelpCommands::OpenHelpForActiveWindow()
{
    const QWidget *front = QApplication::activeWindow();
    if (const QUrl url = helpAddress(front ? front->objectName() : QStringLiteral("TForm1")); url.isValid())
        openUrl(url);
}

void HelpCommands::OpenWebInfo()
{
    if (const QUrl url = infoAddress(); url.isValid())
        openUrl(url);
}

void HelpCommands::ShowAbout()
{
    auto *about = shell.childOrMake<TFormOm>(QStringLiteral("TFormOm"),
                                             [this] { return new TFormOm(state, &shell.window()); });
    about->ShowAbout();
}

void HelpCommands::OpenAdviceTexts()
{
    // Asked over the settings window, whose button this is.
    QWidget *settings = shell.window().findChild<QWidget *>(QStringLiteral("TFormInst"));
    if (!EditLock::Unlock(settings ? settings : &shell.window(), state.texts, state.app.EditLockPassword,
                          EditLock::Variant::FixedPassword))
        return;
    auto *editor = shell.childOrMake<TFormInfotext>(
        QStringLiteral("TFormInfotext"), [this] { return new TFormInfotext(state, &shell.window()); });
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void InstallHelpCommands(Shell &shell, ProgramState &state)
{
    auto *commands = new HelpCommands(shell, state);
    QMainWindow &window = shell.window();
    QMenuBar *bar = window.menuBar();

    // Commands of their own on the menu bar, the about window last.
    auto addBarCommand = [&](const char *name, void (HelpCommands::*handler)()) {
        auto *action = new QAction(&window);
        action->setObjectName(QString::fromLatin1(name));
        bar->addAction(action);
        QObject::connect(action, &QAction::triggered, commands, handler);
    };
    addBarCommand("wwwInfo", &HelpCommands::OpenWebInfo);
    addBarCommand("Hjlp1", &HelpCommands::OpenHelp);
    addBarCommand("OmVelmora1", &HelpCommands::ShowAbout);

    // F1 in any of the program's windows: the manual's page about that window.
    auto *helpKey = new QAction(&window);
    helpKey->setObjectName(QStringLiteral("HelpKey"));
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    helpKey->setShortcutContext(Qt::ApplicationShortcut);
    window.addAction(helpKey);
    QObject::connect(helpKey, &QAction::triggered, commands, &HelpCommands::OpenHelpForActiveWindow);

    // "Visa hjälptexter" at the right end of the menu bar, unticked at start.
    commands->CheckBoxHints = named(new QCheckBox(bar), "CheckBoxHints");
    bar->setCornerWidget(commands->CheckBoxHints, Qt::TopRightCorner);
    QObject::connect(commands->CheckBoxHints, &QCheckBox::toggled, commands, &HelpCommands::ToggleHints);
    // The bar gives its corner the width of the caption it had; a caption of another length
    // (after the main window took the new language's texts) needs the corner laid out again.
    QObject::connect(
        &state.texts, &TextTable::changed, commands,
        [bar, box = commands->CheckBoxHints] { bar->setCornerWidget(box, Qt::TopRightCorner); },
        Qt::QueuedConnection);

    // The hints are watched once every control is in place: the settings window and the meal
    // grid's unit list exist by the start-up steps.
    shell.addStartupStep([&shell, commands]() -> Status {
        for (const QString &name : HelpCommands::hintedControls()) {
            auto *control = shell.window().findChild<QWidget *>(name);
            if (!control)
                continue;
            control->installEventFilter(commands);
            if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
                area->viewport()->installEventFilter(commands);
        }
        if (auto *tips = shell.window().findChild<QPushButton *>(QStringLiteral("ButtonTips")))
            QObject::connect(tips, &QPushButton::clicked, commands, &HelpCommands::OpenAdviceTexts);
        return Status::success();
    });
}
