#pragma once

#include "base/Result.h"
#include "files/Document.h"

#include <QString>
#include <QStringList>
#include <functional>

// The save and open commands of a Computation with its companion files, without windows: the
// main window asks for the file name, shows the messages and recalculates.
namespace ComputationFiles {

// Puts the file first in the list of earlier Computations (once).
void RememberEarlier(FileState &files, const QString &fileName);

struct SaveOutcome {
    QString fileName;     // the ".diet" file written
    bool saved = false;   // the ".diet" file itself
    QStringList messages; // to show, in order
};

// Saves under the chosen name (its extension becomes ".diet"): the ".txt" notes, the ".diet"
// file, the ".dnamn" day names when set in this run and the ".norm" file. On success the
// Computation is marked unchanged and its file name is the saved one.
SaveOutcome Save(const Document &doc, const QString &chosenName, const QString &dateText);

// Where the save dialog starts: the ".diet" file the Computation was opened from or saved to
// (its folder, its name), else `startFolder`. Saving an opened file then overwrites it unless
// the user chooses otherwise, instead of writing a second file of that name elsewhere.
QString SaveDialogStart(const FileState &files, const QString &startFolder);

// A file written with a save's files and replaced together with them (the recovery copy's info
// file). `write` gets the name to write to and the name the new ".diet" file is written under
// until the set is replaced, so that it can describe that file.
struct ExtraFile {
    QString target;
    std::function<Status(const QString &path, const QString &newDietFile)> write;
};

// Writes the files a save writes to `dietFile` (a ".diet" name) and changes nothing in the
// state: not the file name, the list of earlier Computations or the changed flag. The files are
// replaced together (all or none, also when the program is killed part-way); the ".txt" notes
// file is removed when the notes are empty. The day names are written when they are not the
// default ones, when set in this run or when `allDayNames` asks for them, and removed otherwise.
SaveOutcome WriteFiles(const Document &doc, const QString &dietFile, const QString &dateText,
                       bool allDayNames = false, const QList<ExtraFile> &extra = {});

// Finishes a save of `dietFile` that was cut short (the program killed while it replaced the
// files), or removes what a save cut short earlier left; done by every save and open.
// `extraTargets` names the files besides a save's own that such a save wrote.
Status FinishInterruptedSave(const QString &dietFile, const QStringList &extraTargets = {});

struct OpenOutcome {
    bool opened = false; // the ".diet" file read without a fault
    bool oldLayout = false;
    QString dateText;
    QStringList messages;     // the fault, if any
    QStringList missingFoods; // oldest layout: codes no register holds
};

// Reads the file with its companions into the (already emptied) Computation: ".txt", ".dnamn",
// ".norm", the ideal energy distribution from the norm, then the ".diet" file in the layout its
// first line tells. Rows read before a fault stay, except in an oldest-layout file refused for
// its size, line count or line length. Needs doc.foods.
OpenOutcome Open(const Document &doc, const QString &fileName);

// What Open reads, without putting the file in the list of earlier Computations.
OpenOutcome Read(const Document &doc, const QString &fileName);

// Empties the four meal-type lists and fills them from every filled row, as after an open.
void RebuildMealTypeLists(const Computation &computation, RecentFoodLists &recent);

// Adds a food to the recently-used list of its meal type, once per name.
void AddToMealTypeList(RecentFoodLists &recent, int meal, const QString &name, const QString &twin);

// Deletes the Computation file and its ".txt", ".norm", ".akt", ".enorm" and ".harris" files;
// the message to show.
Result<QString> Delete(const QString &fileName);

} // namespace ComputationFiles
