/*
 * Locates, reads, writes and filters the activity table, a semicolon-separated text file. pathIn
 * prefers the user's own copy over the delivered file. saveForUser writes that copy, and
 * revertForUser deletes it so the delivered file is used again. linesFromSource converts a headed
 * CSV into the table's line format. groups, choices and findChoice turn the read list into the
 * window's group list and its labelled choices.
 */
#include "norms/ActivityTable.h"

#include "base/CoreText.h"
#include "base/CsvReader.h"
#include "base/TextFile.h"
#include "food/SwedishOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace ActivityTable {

QString deliveredFileName()
{
    return QStringLiteral("aktiv.txt");
}

QString ownFileName()
{
    return QStringLiteral("egna-aktiv.txt");
}

QString pathIn(const Places &places)
{
    const QString own = places.userData(ownFileName());
    return QFileInfo::exists(own) ? own : places.delivered(deliveredFileName());
}

Status saveForUser(const Places &places, const QList<Activity> &activities)
{
    if (Status s = places.makeFolders(); !s)
        return s;
    return save(places.userData(ownFileName()), activities);
}

Status revertForUser(const Places &places)
{
    const QString own = places.userData(ownFileName());
    // A missing own file also counts as success.
    if (QFileInfo::exists(own) && !QFile::remove(own))
        return Status::failure(CoreText(u"program.CoreCannotRemoveFileBare").arg(QDir::toNativeSeparators(own)));
    return Status::success();
}

Result<QList<Activity>> read(const QString &path)
{
    // 799 short lines; a far larger file is not an activity table.
    auto lines = TextFile::readLines(path, {1024 * 1024, 20000, 1000});
    if (!lines)
        return Result<QList<Activity>>::failure(lines.message);
    QList<Activity> activities;
    for (const QString &line : *lines) {
        // Lines past MaxActivities are dropped without an error.
        if (activities.size() >= MaxActivities)
            break;
        const QStringList fields = line.split(u';');
        if (fields.size() < 4)
            continue; // not an activity line (an empty line at the end)
        // Field 0 is ignored, so the line "0;Enkel;Walk;3;" gives group "Enkel", name "Walk" and
        // factor "3".
        activities.append({fields[1], fields[2], fields[3].trimmed()});
    }
    return Result<QList<Activity>>::success(activities);
}

Result<QStringList> linesFromSource(const QString &csvPath)
{
    auto rows = Csv::readFile(csvPath, u';');
    if (!rows)
        return Result<QStringList>::failure(rows.message);
    // Only the first three header cells are compared, so extra columns after factor are accepted.
    if (rows->isEmpty() || rows->first().mid(0, 3) != QStringList{"group", "name", "factor"})
        return Result<QStringList>::failure(
            QStringLiteral("%1: rubrikraden ska börja med group;name;factor").arg(csvPath));
    QStringList lines;
    for (qsizetype i = 1; i < rows->size(); ++i) {
        const QStringList &row = rows->at(i);
        if (row.size() == 1 && row[0].isEmpty())
            continue;
        if (row.size() < 3 || row[1].trimmed().size() < 3)
            return Result<QStringList>::failure(
                QStringLiteral("%1 rad %2: ofullständig").arg(csvPath).arg(i + 1));
        bool ok = false;
        const double factor = row[2].toDouble(&ok);
        // A semicolon inside a group or name would split into extra fields when read back. Such
        // rows are refused, as are rows whose factor is not a positive number.
        if (!ok || factor <= 0 || row[0].contains(u';') || row[1].contains(u';'))
            return Result<QStringList>::failure(
                QStringLiteral("%1 rad %2: ogiltig aktivitet").arg(csvPath).arg(i + 1));
        // The factor text is copied as written, not as the parsed double, so "1.50" stays "1.50".
        lines.append(QStringLiteral("0;%1;%2;%3;").arg(row[0], row[1], row[2]));
    }
    if (lines.size() > MaxActivities)
        return Result<QStringList>::failure(
            QStringLiteral("%1: fler än %2 aktiviteter").arg(csvPath).arg(MaxActivities));
    return Result<QStringList>::success(lines);
}

Status save(const QString &path, const QList<Activity> &activities)
{
    QStringList lines;
    for (const Activity &a : activities)
        if (a.name.size() > 2)
            lines.append(QStringLiteral("0;Enkel;") + a.name + u';' + a.factor + u';');
    if (Status s = TextFile::writeLines(path, lines); !s)
        return Status::failure(CoreText(u"program.ActivityTableNotSaved") + u'\n' + s.message);
    return Status::success();
}

QString allGroups()
{
    return QStringLiteral(" Alla grupper");
}

QStringList groups(const QList<Activity> &activities)
{
    QStringList distinct;
    QSet<QString> seen;
    for (const Activity &a : activities) {
        const QString key = a.group.toCaseFolded();
        // Groups are compared case-folded, so "Cykel" and "cykel" count once, and the spelling met
        // first is kept.
        if (a.group.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        distinct.append(a.group);
    }
    std::sort(distinct.begin(), distinct.end(), SwedishLess);
    // Prepending after the sort keeps the all-groups entry first, whatever the sort order.
    distinct.prepend(allGroups());
    return distinct;
}

QList<ActivityChoice> choices(const QList<Activity> &activities, const QString &group)
{
    QList<ActivityChoice> list;
    const bool all = group == allGroups();
    for (const Activity &a : activities)
        if (a.name.size() >= 3 && (all || a.group == group))
            list.append({a.name + QStringLiteral(" (") + a.factor + u')', a.factor});
    // stable_sort keeps table order for equal labels.
    std::stable_sort(list.begin(), list.end(), [](const ActivityChoice &x, const ActivityChoice &y) {
        return SwedishLess(x.text, y.text);
    });
    return list;
}

bool findChoice(const QList<Activity> &activities, const QString &name, ActivityChoice &choice)
{
    // The first activity whose name matches exactly, including case, is used.
    for (const Activity &a : activities)
        if (a.name == name) {
            choice = {a.name + QStringLiteral(" (") + a.factor + u')', a.factor};
            return true;
        }
    return false;
}

} // namespace ActivityTable
