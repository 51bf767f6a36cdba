#include "reports/ui/ReportCommands.h"

#include "app/ProgramState.h"
#include "reports/ui/TFormInfo.h"
#include "reports/ui/TFormUtskriftsval2.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QMenu>

namespace {

// The commands go after the file commands, before the settings and the separator above "Avsluta".
QAction *beforeExit(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i]->objectName() == u"Installningar1" || actions[i]->objectName() == u"Avsluta1")
            return i > 0 && actions[i - 1]->isSeparator() ? actions[i - 1] : actions[i];
    return nullptr;
}

template <typename W> W *window(Shell &shell, ProgramState &state, const QString &name)
{
    if (W *existing = shell.child<W>(name))
        return existing;
    return new W(state, &shell.window());
}

void keepText(QAction *action, const TextTable &texts, QString (*text)(const TextTable &))
{
    action->setText(text(texts));
    QObject::connect(&texts, &TextTable::changed, action,
                     [action, &texts, text] { action->setText(text(texts)); });
}

} // namespace

void Mailaberkning1Click(Shell &shell, ProgramState &state)
{
    Dialogs::information(&shell.window(), state.texts.text(u"program.MailHint"));
}

void InstallReportCommands(Shell &shell, ProgramState &state)
{
    QMenu *archive = shell.menu(QStringLiteral("Arkiv1"));
    QAction *before = beforeExit(archive);
    QAction *mail = actionNamed(archive, QStringLiteral("Mailaberkning1"), {}, before);
    QAction *print = actionNamed(archive, QStringLiteral("Utskrift21"), {}, before);
    QAction *info = actionNamed(archive, QStringLiteral("Extrainfo1"), {}, before);
    keepText(mail, state.texts, [](const TextTable &t) { return t.text(u"TForm1.Mailaberkning1"); });
    keepText(print, state.texts, [](const TextTable &t) { return t.text(u"TForm1.Utskrift21"); });
    keepText(info, state.texts, [](const TextTable &t) { return t.text(u"TForm1.Extrainfo1"); });

    QObject::connect(mail, &QAction::triggered, &shell,
                     [&shell, &state] { Mailaberkning1Click(shell, state); });
    QObject::connect(print, &QAction::triggered, &shell, [&shell, &state] {
        auto *w = window<TFormUtskriftsval2>(shell, state, QStringLiteral("TFormUtskriftsval2"));
        w->show();
        w->raise();
        w->activateWindow();
    });
    QObject::connect(info, &QAction::triggered, &shell, [&shell, &state] {
        auto *w = shell.child<TFormInfo>(QStringLiteral("TFormInfo"));
        if (!w) {
            w = new TFormInfo(state, &shell.window());
            QObject::connect(w, &TFormInfo::notesEdited, &shell, &Shell::recalculationRequested);
        }
        w->ShowComputationInfo();
    });
    // Notes belong to the Computation: another one opened or started brings its own.
    QObject::connect(&shell, &Shell::recalculated, &shell, [&shell] {
        if (auto *w = shell.child<TFormInfo>(QStringLiteral("TFormInfo")))
            w->TakeComputationNotes();
    });
}
