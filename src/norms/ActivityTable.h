#pragma once

#include "base/Places.h"
#include "base/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

// The table of activities with their BMR factors (`aktiv.txt`): one activity a line,
// "0;" + group + ";" + name + ";" + factor + ";". The delivered table comes with the program and
// an update replaces it; the table the user saves from the activity-table window goes to a file
// of the user's own, which the program then reads instead.

struct Activity {
    QString group;
    QString name;
    QString factor; // as in the file; read with TextToNumber
};

// An entry of the activity chooser: "name (factor)", and the factor it stands for.
struct ActivityChoice {
    QString text;
    QString factor;
};

namespace ActivityTable {

// The grid of the activity-table window holds 800 rows with its header row.
constexpr int MaxActivities = 799;

QString deliveredFileName(); // aktiv.txt
QString ownFileName();       // egna-aktiv.txt, written by "Spara"
// The table the program reads: the user's own when there is one, else the delivered one.
QString pathIn(const Places &places);
// "Spara": the user's table, in the user's place (the delivered file is never written).
Status saveForUser(const Places &places, const QList<Activity> &activities);
// "Återställ levererade värden": the user's table is dropped and the delivered one read again.
Status revertForUser(const Places &places);

// Reads a table file (at most 799 activities; further lines are left out).
Result<QList<Activity>> read(const QString &path);
// The lines of the delivered form from the data source (`group;name;factor;source`, UTF-8).
Result<QStringList> linesFromSource(const QString &csvPath);
// "Spara": every activity whose name has more than 2 characters, the first field "0" and the
// group "Enkel" (the window does not keep groups). Written atomically.
Status save(const QString &path, const QList<Activity> &activities);

// " Alla grupper" (the leading blank sorts it first), then the distinct groups (case
// ignored), sorted.
QStringList groups(const QList<Activity> &activities);
QString allGroups();
// The chooser's entries for a group (or every group for " Alla grupper"): activities whose
// name has at least 3 characters, sorted.
QList<ActivityChoice> choices(const QList<Activity> &activities, const QString &group);
// The entry of the activity with that name, when the table has it.
bool findChoice(const QList<Activity> &activities, const QString &name, ActivityChoice &choice);

} // namespace ActivityTable
