#pragma once

#include "base/Result.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

// The food groups of the food-group view. The national foods are numbered without groups in
// their codes, so each one carries its group in the register row (`Grupp2`, "1" to "10"), given
// by the import from the publisher's own classification (data/sources/foodgroups/). Every other
// row of a Computation (Dabas, own foods, manufacturers', recipes, text rows) counts as unknown.
namespace FoodGroup {
constexpr int First = 1;
constexpr int LastNamed = 10; // groups 1 to 10 have names (10: dishes and sauces); 11 is "okänt"
constexpr int Unknown = 11;
constexpr int Count = 11;

// The group a register row's `Grupp2` holds: 1 to 10, or 0 for any other text (no group).
int FromField(QStringView grupp2);
// What the import writes into `Grupp2`.
QString ToField(int group);
} // namespace FoodGroup

// The publisher's groups mapped to the food groups, as data/sources/foodgroups/ gives them:
//  - food_groups.csv: "source;published group;food group;why", one row per group a table
//    publishes; the food group is 1 to 10, or "*" when the group is too mixed and every food of
//    it has a row of its own;
//  - food_group_rules.csv: "source;published group;name;food group;why", the foods of a group
//    whose name says they belong elsewhere (the mayonnaise and the puddings among the dishes); the
//    name is a regular expression searched in the publisher's name, ignoring case, and the first
//    matching rule decides;
//  - food_group_foods.csv: "source;id;published group;food group;name;why", single foods that
//    belong elsewhere than their group. A row applies only while the food with that publisher id
//    is still in that group, so a number reused for another food in another edition is not moved.
// A table's source name is "livsmedelsverket", "matvaretabellen" or "frida".
class FoodGroupMapping {
public:
    static Result<FoodGroupMapping> read(const QString &sourceDir);

    // The food group of a food of `source` with the publisher's id, group and name: its own row,
    // else the first rule its group and name match, else its group's row. A group the mapping
    // does not know, or a "*" group without a row for the food, is a failure naming the food, so
    // that a new edition is looked at rather than guessed.
    Result<int> groupOf(const QString &source, const QString &id, const QString &publishedGroup,
                        const QString &name);

    // Rows of food_group_foods.csv and food_group_rules.csv that no imported food used (left over
    // from an older edition, or mistyped).
    QStringList unusedFoodRows() const;

private:
    struct FoodRow {
        QString publishedGroup;
        int group = 0;
        bool used = false;
    };
    struct Rule {
        QString source;
        QString publishedGroup;
        QRegularExpression name;
        int group = 0;
        QString where;
        bool used = false;
    };
    QHash<QString, int> groups;    // source + '\n' + published group -> 1..10, or 0 for "*"
    QHash<QString, FoodRow> foods; // source + '\n' + id
    QList<Rule> rules;             // in file order
};
