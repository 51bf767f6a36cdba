/*
 * Serves the commands that run over a folder of Computations. It resolves names given on the
 * command line against the folder the tool was started in, and it turns a --selection argument
 * into a NutrientSelection. It also drives a caller's step function while redrawing one progress
 * line on the error stream. RunWithProgress calls `next` until it returns Finished, and it calls
 * `progressLine` only when it writes a line.
 */
#include "cli/FolderRuns.h"

#include "food/NutrientSelection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

QString FromStartFolder(const QString &name)
{
    // An empty start-folder property falls back to the current directory, so "week.diet" then
    // resolves against the working folder.
    const QString start = qApp->property("velmoraStartDirectory").toString();
    return QDir(start.isEmpty() ? QDir::currentPath() : start).absoluteFilePath(name);
}

std::optional<NutrientSelection> SelectionArgument(const QString &argument, const Places &places,
                                                   const QString &initialDirectory, QTextStream &err,
                                                   const QString &usage)
{
    NutrientSelection selection;
    if (argument == u"all") {
        selection.Selected.fill(true);
        return selection;
    }
    const QString file =
        argument.isEmpty() ? places.settings(ProgramSelectionFile(initialDirectory)) : FromStartFolder(argument);
    // The program's own selection file may be missing: then the selection it starts with.
    if (Status s = LoadSelection(selection, file); !s && !argument.isEmpty()) {
        err << s.message << "\n" << usage;
        return std::nullopt;
    }
    return selection;
}

void RunWithProgress(QTextStream &err, const std::function<FolderStep()> &next,
                     const std::function<QString()> &progressLine)
{
    QElapsedTimer shown;
    shown.start();
    const auto progress = [&](bool last) {
        err << "\r" << progressLine() << (last ? "\n" : "");
        err.flush();
    };
    for (;;) {
        const FolderStep step = next();
        if (step == FolderStep::Finished)
            break;
        // A line is written at most every 200 ms, except after a Reported step. Each line starts
        // with "\r", so it overwrites the previous one in place.
        if (shown.elapsed() >= 200 || step == FolderStep::Reported) {
            progress(false);
            shown.restart();
        }
    }
    // The final line is written even if the first step was Finished, and it ends with the newline.
    progress(true);
}
