#include "reports/ui/StatisticsCommands.h"

#include "app/ProgramState.h"
#include "reports/ui/TFormStatistik.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QMenu>

namespace {

// After the file commands and before the print commands (which the settings and "Avsluta" follow).
QAction *beforePrintCommands(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (const QString name = actions[i]->objectName();
            name == u"Mailaberkning1" || name == u"Installningar1" || name == u"Avsluta1")
            return i > 0 && actions[i - 1]->isSeparator() ? actions[i - 1] : actions[i];
    return nullptr;
}

} // namespace

void InstallStatisticsCommands(Shell &shell, ProgramState &state)
{
    QMenu *file = shell.menu(QStringLiteral("Arkiv1"));
    QAction *command =
        actionNamed(file, QStringLiteral("Utskrifttillstatistikfil1"), QString(), beforePrintCommands(file));
    const auto setText = [command, &state] {
        command->setText(state.texts.text(u"TForm1.Utskrifttillstatistikfil1"));
    };
    setText();
    QObject::connect(&state.texts, &TextTable::changed, command, setText);
    QObject::connect(command, &QAction::triggered, &shell, [&shell, &state] {
        // The nutrients of the first three kinds are chosen in the selection window beside it.
        if (auto *selection = shell.window().findChild<QWidget *>(QStringLiteral("Tformnvval"))) {
            selection->show();
            selection->raise();
        }
        auto *form = shell.child<TFormStatistik>(QStringLiteral("TFormStatistik"));
        if (!form)
            form = new TFormStatistik(state, &shell.window());
        form->show();
        form->raise();
        form->activateWindow();
    });
}
