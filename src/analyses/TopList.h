#pragma once

#include "base/Result.h"
#include "food/FoodLookup.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// "Näringstoppen": the foods of one register ordered by their content of one nutrient, per
// 100 g or per portion, highest first, with a text-file printout.
namespace TopList {

// The nutrients offered, in list order: 15, 16, then 19 to 86 (water and ash are not offered).
QList<int> Nutrients();
// The nutrient of list item `item` (0 is 15, 1 is 16, k >= 2 is k + 17), or 0 for no item.
int NutrientOfItem(int item);

// The five register choices, in the order the window offers them.
enum Choice { NationalPer100g = 0, NationalPerPortion = 1, Own = 2, Manufacturers = 3, Dabas = 4 };
FoodRegister RegisterOf(int choice);

// Which national foods are listed: a name holding "/No" is Norwegian, one holding "/Dk" Danish,
// any other Swedish; each only while its country's box on the main window is ticked.
struct Countries {
    bool swedish = true;
    bool norwegian = false;
    bool danish = false;
};

// One register row as the list reads it.
struct Food {
    QString name;
    float portion = 0; // `Portionsstorlek`
    float value = 0;   // the nutrient per 100 g (0 when unknown)
};

// The lines, highest amount first: "    123.45 mg Name" per 100 g, "     12.34 mg Name (150 g)"
// per portion. A row named exactly "RESERV" is a placeholder and never listed; a national row
// follows the country rule; a row is listed only when its value exceeds 0.011 and, per portion,
// when its portion (taken as 0 below 0.5 g) exceeds 0.1 g. Equal amounts are ordered by the rest
// of the line, descending.
QStringList Lines(const std::vector<Food> &foods, bool perPortion, bool national, const QString &unit,
                  const Countries &countries);

// Reads the register's rows (name, portion, the nutrient's field) in storage order.
Result<std::vector<Food>> ReadFoods(const QSqlDatabase &db, const QString &table, int nutrient);

// The answer to "Hur många rader vill du skriva ut?": a whole number, or nothing for a text that
// is not one (the printout is then not written).
std::optional<int> RowCountAnswer(const QString &text);

// The printout: an empty line, "Näringsämne " + the nutrient's name, an empty line, then the
// first n lines (all when n is at least their number, none when n is 0 or less).
QStringList PrintoutLines(const QString &nutrientHeading, const QStringList &lines, int n);

// The printout's file name on the desktop.
inline QString PrintoutFileName()
{
    return QStringLiteral("Naringstoppen.txt");
}

} // namespace TopList
