#include "reports/ui/StatisticsCommands.h"

#include "app/ProgramState.h"
#include "reports/ui/TFormStatistik.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QMenu>

void InstallStatisticsCommands(Shell &shell, ProgramState &state)
{
    QMenu *file = shell.menu(QStringLiteral("Arkiv1"));
    // After the file commands and before the print commands (which the settings and "Avsluta" follow).
    QAction *command = actionNamed(file, QStringLiteral("Utskrifttillstatistikfil1"), QString(),
                                   beforeFirstOf(file, {u"Mailaberkning1", u"Installningar1", u"Avsluta1"}));
    keepActionText(command, state.texts, QStringLiteral("TForm1.Utskrifttillstatistikfil1"));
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
