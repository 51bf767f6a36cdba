#pragma once

#include "calc/Computation.h"
#include "food/FoodPairList.h"

#include <QString>
#include <QStringList>
#include <memory>

// A meal's rows 1 to 199, copied to be pasted into another meal.
using MealClipboardRows = std::array<MealRow, ComputationSize::RowsPerMeal + 1>;

// The document state of the Computation and what the Computation-file commands keep between
// commands.
struct FileState {
    // Unsaved changes: every question that could discard them asks first.
    bool ComputationChanged = false;
    // The ".diet" file the Computation was opened from or saved to (empty for a new one).
    QString ComputationFileName;
    // When not empty, the next save or open uses this name instead of asking.
    QString PresetFileName;
    // The day names were edited in this run, so the next save writes them.
    bool DayNamesSet = false;
    // Earlier Computations, most recent first (the list's fixed first item is not held here).
    QStringList EarlierComputations;
    static constexpr int StoredEarlierComputations = 51;
    // Put first in the list in this run, most recent first: another program of the same user
    // may store its own list meanwhile, and closing merges them instead of replacing its list.
    QStringList EarlierRememberedInRun;
    // The lists as read at the start, to tell what this program added and removed.
    QStringList EarlierComputationsRead;

    FoodPairList favourites; // ListBoxFavorit / ListBoxFavoritH
    FoodPairList favouritesRead;

    // The clipboards, allocated once: a meal and a whole day.
    std::unique_ptr<MealClipboardRows> MealClipboard = std::make_unique<MealClipboardRows>();
    std::unique_ptr<DayRows> DayClipboard = std::make_unique<DayRows>();
    bool MealClipboardFull = false;
    bool DayClipboardFull = false;
};
