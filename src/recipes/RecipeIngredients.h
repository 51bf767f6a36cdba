#pragma once

#include "calc/Computation.h"

#include <QList>
#include <QString>

// The ingredient list a recipe stores (`kodgram`): one entry per filled row of the meal, in row
// order, each code + "!" + grams + "/" + portion grams (both rounded to whole numbers) + "@" +
// unit + ";", and after the last the terminator "0!0/0@port;".
namespace RecipeIngredients {

inline constexpr const char16_t *Terminator = u"0!0/0@port;";

// The ingredient list of a meal's rows (rows 1 to 199; empty rows are left out).
QString ListOf(const MealRows &rows);

// One entry as stored: the code and the amount text between "!" and ";".
struct Entry {
    QString code;
    QString amount;
};

// The entries of a stored list up to the terminator (the first entry whose code is "0"), or
// to the end of the text when a list lacks it.
QList<Entry> Parse(const QString &list);

// An amount text split as "grams/portion@unit"; without "/" the whole text is the grams and
// the other two are empty.
struct Amount {
    QString grams;
    QString portion;
    QString unit;
};
Amount SplitAmount(const QString &amount);

} // namespace RecipeIngredients
