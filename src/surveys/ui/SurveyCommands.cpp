#include "surveys/ui/SurveyCommands.h"

#include "app/ProgramState.h"
#include "surveys/ui/TFormForskning.h"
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

void InstallSurveyCommands(Shell &shell, ProgramState &state)
{
    QMenu *file = shell.menu(QStringLiteral("Arkiv1"));
    QAction *command =
        actionNamed(file, QStringLiteral("Kostundersokningar1"), QString(), beforePrintCommands(file));
    const auto setText = [command, &state] {
        command->setText(state.texts.text(u"TForm1.Kostundersokningar1"));
    };
    setText();
    QObject::connect(&state.texts, &TextTable::changed, command, setText);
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
