// The statistics window's research export: the button, its folder question, and the export's
// thread with the progress bar and "Avbryt" the window's own run uses.
#include "app/ProgramState.h"
#include "reports/ResearchExportTask.h"
#include "reports/ui/TFormStatistik.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

void TFormStatistik::ButtonExportClick()
{
    // Refused while the window's run or another export is going on.
    if (isRunning())
        return;
    // The export reads the register files, so they must be open.
    if (!state.registers || !state.registers->isOpen()) {
        Dialogs::information(this, state.texts.text(u"TFormStatistik.NoRegisters"));
        return;
    }
    // The folder dialog starts in the chosen folder; an empty answer means the user cancelled.
    const QString target =
        Dialogs::folderName(this, state.texts.text(u"TFormStatistik.ExportFolderTitle"), folder);
    if (target.isEmpty())
        return;
    // The thread opens the same register files on a connection of its own.
    const auto registers = OpenRegisterFiles(*state.registers);
    // If opening fails, its message is shown and nothing starts.
    if (!registers) {
        Dialogs::information(this, registers.message);
        return;
    }
    QStringList files;
    for (int i = 0; i < ListBox1->count(); ++i)
        files.append(ListBox1->item(i)->text());
    // The target is resolved against the chosen folder, so a relative answer lands inside it.
    exportTask = std::make_unique<ResearchExportTask>(ResearchExportTask::Input{
        folder, files, QDir::cleanPath(QDir(folder).absoluteFilePath(target)), state.selection.numbers(),
        state.catalogue, ResearchExportTask::TextsSnapshot(state.texts), state.settings, state.norm,
        state.app.AlcoholFactor, *registers});
    // The task's finished signal leads to endExport, also after a cancel.
    connect(exportTask.get(), &ResearchExportTask::finished, this, &TFormStatistik::endExport);
    EditKlart->hide();
    ProgressBar1->setRange(0, exportTask->total());
    ProgressBar1->setValue(0);
    // Shows a plain percentage until the first timer tick sets the Progress text.
    ProgressBar1->setFormat(QStringLiteral("%p%"));
    setRunning(true);
    exportTimer->start();
    exportTask->start();
}

void TFormStatistik::showExportProgress()
{
    if (!exportTask)
        return;
    const int done = exportTask->done();
    ProgressBar1->setValue(done);
    ProgressBar1->setFormat(
        state.texts.text(u"TFormStatistik.Progress")
            .arg(done > 0 && done <= ListBox1->count() ? ListBox1->item(done - 1)->text() : QString())
            .arg(done)
            .arg(exportTask->total()));
}

void TFormStatistik::endExport()
{
    exportTimer->stop();
    if (!exportTask)
        return;
    const ResearchExportTask::Outcome outcome = exportTask->outcome();
    const QString target = exportTask->target();
    // The task sent the signal this runs from: it goes once the signal is done.
    exportTask.release()->deleteLater();
    setRunning(false);
    // A cancelled export ends without any message.
    if (outcome.cancelled)
        return;
    if (!outcome.status) {
        Dialogs::information(this, outcome.status.message);
        return;
    }
    QApplication::beep();
    EditKlart->setText(state.texts.text(u"TFormStatistik.ExportDone")
                           .arg(outcome.exported)
                           .arg(outcome.skipped.size())
                           .arg(QDir::toNativeSeparators(target)));
    EditKlart->show();
    if (!outcome.skipped.isEmpty()) {
        QStringList lines;
        for (int i = 0; i < outcome.skipped.size(); ++i)
            lines << outcome.skipped[i] + QStringLiteral(": ") + outcome.reasons.value(i).section(u'\n', -1);
        Dialogs::information(this,
                             state.texts.text(u"TFormStatistik.ExportSkippedFiles").arg(lines.join(u'\n')));
    }
}
