#pragma once

#include "calc/Computation.h"
#include "files/FileState.h"
#include "food/FoodPairList.h"

#include <QString>
#include <QStringList>

// The small stores that help reuse earlier work: the meal and day clipboards, the favourites,
// the recently used foods and the persistence of the favourites and earlier Computations.
namespace FoodLists {

constexpr const char *FavouritesFile = "favoriter.txt";
constexpr const char *RecentFoodsFile = "senaste.txt";
constexpr const char *EarlierComputationsFile = "senasteFiler.txt";

// Start-up: favourites, earlier Computations and recent foods from the folder (the user's state
// folder, Places::stateFolder). Missing or
// damaged files leave what could be read; a file that exists but cannot be read, or is far
// larger than such a list (over 2 MB or 20,000 lines), is left out. Returns a message for each
// file left out.
QStringList LoadLists(FileState &files, RecentFoodLists &recent, const QString &programDirectory);

// Closing: the favourites (the file removed when there are none) and at most 51 earlier
// Computations, each path kept exactly. Another program of the same user may have stored its
// lists since this one read them: the files are read again and this program's additions and
// removals are made to what they hold now, so that neither program's changes are lost. Returns a
// message for each file that could not be written, to be shown once: a read-only folder or a
// full disk must not drop the lists silently.
QStringList StoreLists(const FileState &files, const QString &programDirectory);

// Favourites: added once per name, in name order. Returns false when already there.
bool AddFavourite(FileState &files, const QString &name, const QString &twin);
void RemoveFavourite(FileState &files, int index);

// The clipboards.
void CopyMeal(const Computation &computation, FileState &files);
// False when nothing was copied. Takes the undo snapshot, then fills after the last filled row
// (a full meal: its last row).
bool PasteMeal(Computation &computation, FileState &files);
void CopyDay(const Computation &computation, FileState &files);
// Replaces the current day's nine meals by the copied day.
void PasteDay(Computation &computation, FileState &files);

} // namespace FoodLists
