#include "files/FoodLists.h"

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

} // namespace

QStringList LoadLists(FileState &files, RecentFoodLists &recent, const QString &programDirectory)
{
    QStringList faults;
    const QDir dir(programDirectory);
    files.favourites.clear();
    readPairs(dir.filePath(QString::fromLatin1(FavouritesFile)), files.favourites, faults);
    files.EarlierComputations.clear();
    for (const QString &line : readList(earlierComputationsPath(programDirectory), faults))
        if (!line.isEmpty())
            files.EarlierComputations.append(pathOfLine(line));
    recent.all.clear();
    readPairs(dir.filePath(QString::fromLatin1(RecentFoodsFile)), recent.all, faults);
    return faults;
}

QStringList StoreLists(const FileState &files, const QString &programDirectory)
{
    QStringList faults;
    const QDir dir(programDirectory);
    const FoodPairList &fav = files.favourites;
    const QString favourites = dir.filePath(QString::fromLatin1(FavouritesFile));
    if (fav.count() > 0) {
        QStringList lines;
        for (int i = 0; i < fav.count(); ++i)
            lines << fav.shown[i] << fav.twins.value(i);
        if (Status s = TextFile::writeLines(favourites, lines); !s)
            faults.append(s.message);
    } else if (QFileInfo::exists(favourites) && !QFile::remove(favourites)) {
        // The last favourite removed: the file goes, or they would all come back at the next start.
        faults.append(QStringLiteral("Kan ej ta bort filen %1").arg(QDir::toNativeSeparators(favourites)));
    }
    const QStringList &earlier = files.EarlierComputations;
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
