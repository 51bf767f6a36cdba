#pragma once

#include "base/Places.h"
#include "food/NutrientSelection.h"

#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

// What the commands that run over a folder of Computations (statistics, export) share.

// A name given on the command line, from the folder the tool was started in (the tool itself
// runs in its program folder).
QString FromStartFolder(const QString &name);

// The --selection of a command: "all", a file, or (none given) the selection the program itself
// starts with. A file that was named and cannot be read: its message and `usage` go to err and
// nothing is returned; the command ends with its own status.
std::optional<NutrientSelection> SelectionArgument(const QString &argument, const Places &places,
                                                   const QString &initialDirectory, QTextStream &err,
                                                   const QString &usage);

// One step of a run over the files.
enum class FolderStep {
    Done,     // a file was taken
    Reported, // a file was taken and a line about it written: the progress line follows at once
    Finished, // every file has been taken
};

// Runs `next` until it says Finished, with `progressLine` rewritten in place on err a few times a
// second and once more, ending its line, at the end.
void RunWithProgress(QTextStream &err, const std::function<FolderStep()> &next,
                     const std::function<QString()> &progressLine);
