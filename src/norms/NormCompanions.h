#pragma once

#include "base/Places.h"
#include "base/Result.h"
#include "food/NutrientCatalogue.h"
#include "norms/ActiveNorm.h"
#include "norms/MealSettings.h"
#include "norms/NormBuilderState.h"

#include <QList>
#include <QStringList>

// The companion file of a derived norm beside a saved Computation: which file a norm kind has,
// and writing and reading it through the norm's own module.

// What reading a companion file needs besides the inputs: the tables the activity and ketogenic
// norms are rebuilt from.
struct NormBuilderContext {
    NormBuilderState *builders = nullptr; // null: no companion file is written or read
    Places places;                        // where the standard norms lie
    const NutrientCatalogue *catalogue = nullptr;
};

// ".akt", ".enorm", ".harris", ".pers", ".kropp", ".ketogen", or empty for a kind without one.
QString NormCompanionExtension(const QString &normKind);

// Writes the companion file of the kind to `path` (the Computation's name with the extension
// above); nothing for a kind without one.
Status WriteNormCompanion(const QString &path, const QString &normKind, const NormBuilderState &builders);

// After the norm file was read: reads the companion file of the kind at `path` when it exists
// (the per-kg file is read earlier, from inside the norm file's reading). The activity file
// rebuilds the activity norm; the ketogenic file is followed by "Verkställ", which rebuilds the
// ketogenic norm and the meal shares. The messages to show.
QStringList ReadNormCompanion(const QString &path, const QString &normKind, const NormBuilderContext &context,
                              ActiveNorm &norm, MealSettings &settings);

// The per-kg file, read before the norm file's values; `caption` (the norm file's) names the
// per-kg norm the day norm was built from.
QStringList ReadPerKgCompanion(const QString &path, const NormBuilderContext &context, const QString &caption);

// The standard norm rows as the user sees them (empty, with a message, when unreadable).
QList<StandardNormRow> StandardNormRows(const Places &places, QString *message = nullptr);
