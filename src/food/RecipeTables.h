#pragma once

#include "base/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

// The user's recipe tables in egna.sqlite: `recept` (own recipes), `recept2` (general recipes)
// and `receptutskrift` (the rows of the last recipe printout). They are the user's data, so they
// live beside the own foods and are never in a file an update replaces.
namespace RecipeTables {

inline constexpr int TitleLength = 100;  // `Rubrik`, the key
inline constexpr int GroupLength = 30;   // `Grupp1`, `Grupp2`
inline constexpr int Extra1Length = 250; // `Reserv1`
inline constexpr int Extra2Length = 50;  // `Reserv2`
inline constexpr int PrintTextLength = 100;
inline constexpr int PrintAmountLength = 30;

// The statements that create the three tables and their indexes ("Rubrikindex", "Grupp1index",
// "Grupp2index", titles and groups in Swedish order) in `schema`.
QStringList createStatements(const QString &schema);

// One general recipe delivered with the program.
struct DeliveredRecipe {
    QString title;
    QString group1;
    QString group2;
    int portions = 0;
    QString ingredients; // the stored ingredient list, terminator included
    QString method;
};

// The delivered general recipes (data/recipes/allmanna_recept.csv, built into the program).
// A fault in the file names its row.
Result<QList<DeliveredRecipe>> deliveredRecipes();
Result<QList<DeliveredRecipe>> parseDeliveredRecipes(const QByteArray &utf8, const QString &name);

// Statements that put the delivered general recipes into `schema`.recept2, each only when the
// table has no rows at all, so that a user's own set is never touched.
Result<QStringList> deliveredRecipeStatements(const QString &schema);

} // namespace RecipeTables
