#include "files/FoodLists.h"

#include "base/CoreText.h"
#include "base/TextCodec.h"
#include "base/TextFile.h"
#include "calc/RowEditing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <QUrl>

namespace FoodLists {

namespace {

// Thousands of favourites at most, and 51 earlier Computations.
const TextFile::Limits listLimits{2 * 1024 * 1024, 20000, 0};

// The lines of the file, or nothing; a missing file is no fault, as every list starts so.
QStringList readList(const QString &path, QStringList &faults)
{
    if (!QFileInfo::exists(path))
        return {};
    auto lines = TextFile::readLines(path, listLimits);
    if (!lines) {
        faults.append(lines.message);
        return {};
    }
    return *lines;
}

void readPairs(const QString &path, FoodPairList &list, QStringList &faults)
{
    const QStringList lines = readList(path, faults);
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        list.shown.append(lines.at(i));
        list.twins.append(lines.at(i + 1));
    }
}

// A path with a letter Windows-1252 lacks would come back as another path (ł as l); such a path
// is written percent-encoded after a mark no path begins with, and read back exactly.
const QString EncodedMark = QStringLiteral("%utf8:");

QString storedPath(const QString &path)
{
    if (TextCodec::decode(TextCodec::encode(path)) == path)
        return path;
    return EncodedMark + QString::fromLatin1(QUrl::toPercentEncoding(path, "/\\:"));
}

QString pathOfLine(const QString &line)
{
    if (!line.startsWith(EncodedMark))
        return line;
    return QUrl::fromPercentEncoding(line.mid(EncodedMark.size()).toLatin1());
}

// "senasteFiler.txt" is written as "senastefiler.txt" too; on a file system that tells case
// apart, use whichever of the two exists (the newer when both do).
QString earlierComputationsPath(const QString &dir)
{
    const QDir d(dir);
    const QString upper = d.filePath(QString::fromLatin1(EarlierComputationsFile));
    const QString lower = d.filePath(QString::fromLatin1(EarlierComputationsFile).toLower());
    const QFileInfo u(upper), l(lower);
    if (u.exists() && l.exists())
        return u.lastModified() >= l.lastModified() ? upper : lower;
    return l.exists() ? lower : upper;
}

QStringList readEarlier(const QString &programDirectory, QStringList &faults)
{
    QStringList earlier;
    for (const QString &line : readList(earlierComputationsPath(programDirectory), faults))
        if (!line.isEmpty())
            earlier.append(pathOfLine(line));
    return earlier;
}

// The favourites on disk now, with this program's additions and removals made to them.
FoodPairList mergedFavourites(const FileState &files, const QString &path)
{
    QStringList ignored; // a file that cannot be read now leaves this program's own list
    FoodPairList merged;
    readPairs(path, merged, ignored);
    if (!ignored.isEmpty())
        return files.favourites;
    for (const QString &name : files.favouritesRead.shown)
        if (!files.favourites.containsShown(name))
            if (const qsizetype at = merged.shown.indexOf(name); at >= 0)
                merged.removeAt(int(at));
    for (int i = 0; i < files.favourites.count(); ++i)
        if (!files.favouritesRead.containsShown(files.favourites.shown[i]))
            merged.addSorted(files.favourites.shown[i], files.favourites.twins.value(i));
    return merged;
}

// The earlier Computations on disk now: first those this program added or opened or saved
// again, in its order, then the others less those this program removed.
QStringList mergedEarlier(const FileState &files, const QString &programDirectory)
{
    QStringList ignored;
    const QStringList onDisk = readEarlier(programDirectory, ignored);
    if (!ignored.isEmpty())
        return files.EarlierComputations;
    QStringList merged;
    for (const QString &name : files.EarlierComputations)
        if (files.EarlierRememberedInRun.contains(name) || !files.EarlierComputationsRead.contains(name))
            merged.append(name);
    for (const QString &name : onDisk) {
        const bool removedHere =
            files.EarlierComputationsRead.contains(name) && !files.EarlierComputations.contains(name);
        if (!removedHere && !merged.contains(name))
            merged.append(name);
    }
    return merged;
}

} // namespace

QStringList LoadLists(FileState &files, RecentFoodLists &recent, const QString &programDirectory)
{
    QStringList faults;
    const QDir dir(programDirectory);
    files.favourites.clear();
    readPairs(dir.filePath(QString::fromLatin1(FavouritesFile)), files.favourites, faults);
    files.favouritesRead = files.favourites;
    files.EarlierComputations = readEarlier(programDirectory, faults);
    files.EarlierComputationsRead = files.EarlierComputations;
    files.EarlierRememberedInRun.clear();
    recent.all.clear();
    readPairs(dir.filePath(QString::fromLatin1(RecentFoodsFile)), recent.all, faults);
    return faults;
}

QStringList StoreLists(const FileState &files, const QString &programDirectory)
{
    QStringList faults;
    const QDir dir(programDirectory);
    const QString favourites = dir.filePath(QString::fromLatin1(FavouritesFile));
    const FoodPairList fav = mergedFavourites(files, favourites);
    if (fav.count() > 0) {
        QStringList lines;
        for (int i = 0; i < fav.count(); ++i)
            lines << fav.shown[i] << fav.twins.value(i);
        if (Status s = TextFile::writeLines(favourites, lines); !s)
            faults.append(s.message);
    } else if (QFileInfo::exists(favourites) && !QFile::remove(favourites)) {
        // The last favourite removed: the file goes, or they would all come back at the next start.
        faults.append(CoreText(u"program.CoreCannotRemoveFileBare").arg(QDir::toNativeSeparators(favourites)));
    }
    const QStringList earlier = mergedEarlier(files, programDirectory);
    if (!earlier.isEmpty()) {
        // One file, whatever case the file system gives its name.
        const QString path = earlierComputationsPath(programDirectory);
        QStringList lines;
        for (const QString &name : earlier.mid(0, FileState::StoredEarlierComputations))
            lines.append(storedPath(name));
        if (Status s = TextFile::writeLines(path, lines); !s)
            faults.append(s.message);
    }
    return faults;
}

bool AddFavourite(FileState &files, const QString &name, const QString &twin)
{
    if (files.favourites.containsShown(name))
        return false;
    files.favourites.addSorted(name, twin);
    return true;
}

void RemoveFavourite(FileState &files, int index)
{
    if (index >= 0 && index < files.favourites.count())
        files.favourites.removeAt(index);
}

void CopyMeal(const Computation &computation, FileState &files)
{
    const MealRows &meal = computation.currentMeal();
    std::copy(meal.begin(), meal.end(), files.MealClipboard->begin());
    files.MealClipboardFull = true;
}

bool PasteMeal(Computation &computation, FileState &files)
{
    if (!files.MealClipboardFull)
        return false;
    TakeUndoSnapshot(computation);
    MealRows &meal = computation.currentMeal();
    const MealClipboardRows &clip = *files.MealClipboard;
    // After the last filled row: a meal with a gap (a row emptied, a food missing from the
    // register) keeps the rows after it. A full meal gets the first copied row in its last.
    int last = ComputationSize::RowsPerMeal;
    while (last >= 1 && meal[last].isEmpty())
        --last;
    for (int r = std::min(last + 1, int(ComputationSize::RowsPerMeal)), from = 1;
         r <= ComputationSize::RowsPerMeal; ++r, ++from)
        meal[r] = clip[from];
    files.ComputationChanged = true;
    return true;
}

void CopyDay(const Computation &computation, FileState &files)
{
    *files.DayClipboard = computation.Rows[computation.CurrentDay];
    files.DayClipboardFull = true;
}

void PasteDay(Computation &computation, FileState &files)
{
    computation.Rows[computation.CurrentDay] = *files.DayClipboard;
    files.ComputationChanged = true;
}

} // namespace FoodLists
