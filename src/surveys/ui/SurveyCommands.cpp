#include "surveys/ui/SurveyCommands.h"

#include "app/ProgramState.h"
#include "surveys/ui/TFormForskning.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QMenu>

void InstallSurveyCommands(Shell &shell, ProgramState &state)
{
    QMenu *file = shell.menu(QStringLiteral("Arkiv1"));
    // After the file commands and before the print commands (which the settings and "Avsluta" follow).
    QAction *command = actionNamed(file, QStringLiteral("Kostundersokningar1"), QString(),
                                   beforeFirstOf(file, {u"Mailaberkning1", u"Installningar1", u"Avsluta1"}));
    keepActionText(command, state.texts, QStringLiteral("TForm1.Kostundersokningar1"));
    QObject::connect(command, &QAction::triggered, &shell, [&shell, &state] {
        auto *form = shell.child<TFormForskning>(QStringLiteral("TFormForskning"));
        if (!form)
            form = new TFormForskning(state, shell, &shell.window());
        form->show();
        form->raise();
    });
    // While the window is shown, the foods chosen in the main window are registered here.
    shell.addFoodPicker(&shell, [&shell](const QString &twinLine) {
        auto *form = shell.child<TFormForskning>(QStringLiteral("TFormForskning"));
        return form && form->isVisible() && form->takeChosenFood(twinLine);
    });
}
