#pragma once

#include "base/Places.h"

#include <QString>
#include <array>

// Program-wide flags and texts that start-up sets before anything else runs. One instance,
// owned by the program's entry and handed to the windows that read or change it.
struct AppState {
    bool StartingUp = true;
    bool FirstFoodHintPending = true;
    int DisplayMode = 0; // 0 meal, then day and days (result views)
    bool MissingValuesMode = false;
    bool DabasLoaded = false;
    int AlcoholFactor = 2900; // kJ per gram of alcohol times 100
    QString CountryCode = QStringLiteral("S");
    QString BreakfastShortName;
    QString CurrentMealTitle;
    QString InitialDirectory = QStringLiteral(".");
    bool InitialDirectoryChosen = false; // initdir.txt named the dialogs' start folder
    QString EditLockPassword = QStringLiteral("TOVALKE");
    // Where the delivered data and the user's files lie.
    Places places;
    // Country "X" hides the language menu and the three food-country check boxes.
    bool CountryControlsHidden = false;
};

// Start values of every item above (what FormCreate sets before reading the configuration).
inline void ResetAppState(AppState &state)
{
    state = AppState{};
}
