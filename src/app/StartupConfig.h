#pragma once

#include "app/AppState.h"
#include "base/Places.h"

#include <QString>

// The small configuration files, read from the folder given (the user's settings folder,
// Places::settingsFolder). A missing or unreadable file leaves the defaults in place without a
// message.

// country.txt: the country letter and the names of the first meal that go with it. A byte-order
// mark and blanks around the letter are left out.
void ReadCountryFile(const QString &programDir, AppState &state);

// initdir.txt: the start folder of every file dialog (its first line, also when empty).
void ReadInitialDirectoryFile(const QString &programDir, AppState &state);

// losenord.txt: the edit-lock password; "*" lines are comments and the last other line wins,
// without blanks around it and upper-cased, as the typed answer is compared.
void ReadPasswordFile(const QString &programDir, AppState &state);

// Applies a country letter as country.txt would (upper-cased).
void ApplyCountryCode(const QString &letter, AppState &state);

// The country letter of a desktop language (a locale name such as "sv_SE" or "nb_NO"): S for
// Swedish, D for Danish, N for Norwegian (nb, nn, no), E for every other.
QString CountryOfLanguage(const QString &localeName);

// The start country: the user's country.txt, else the delivered one, else the desktop's
// language (`localeName`, the system locale when empty).
void ReadStartCountry(const Places &places, AppState &state, const QString &localeName = {});
