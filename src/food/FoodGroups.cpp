/*
 * Converts a register row's group field to and from a group number, and reads the three
 * semicolon-separated mapping files under the source folder's foodgroups directory into keyed
 * tables. read must succeed before groupOf is used. groupOf resolves a food by precedence: its own
 * food row, then the first matching rule, then its published group's row. It marks what it used so
 * that unusedFoodRows can report the rows left over once every food has passed through.
 */
#include "food/FoodGroups.h"

#include "base/CsvReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FoodGroup {

int FromField(QStringView grupp2)
{
    const QStringView t = grupp2.trimmed();
    // Only one or two digits with no leading zero pass, so "05", "" and "123" all give 0.
    if (t.isEmpty() || t.size() > 2 || t.at(0) == u'0')
        return 0;
    int g = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return 0;
        // "10" gives 1, then 1 * 10 + 0 = 10.
        g = g * 10 + (c.unicode() - u'0');
    }
    // "11" parses to 11 but lies outside 1 to 10, so the unknown group is never read back from the
    // field.
    return g >= First && g <= LastNamed ? g : 0;
}

QString ToField(int group)
{
    // Outside 1 to 10 the result is empty text, which FromField turns back into 0.
    return group >= First && group <= LastNamed ? QString::number(group) : QString();
}

} // namespace FoodGroup

namespace {

QString key(const QString &a, const QString &b)
{
    // The newline keeps ("ab", "c") apart from ("a", "bc"), as long as neither part holds one.
    return a + u'\n' + b;
}

// "1" to "10"; "*" (decided food by food) gives 0 when allowed.
Result<int> groupNumber(const QString &text, bool starAllowed, const QString &where)
{
    const QString t = text.trimmed();
    // Only food_groups.csv passes true, so a star anywhere else falls through to FromField and
    // fails.
    if (starAllowed && t == u"*")
        return Result<int>::success(0);
    const int g = FoodGroup::FromField(t);
    if (g == 0)
        return Result<int>::failure(
            QStringLiteral("%1: livsmedelsgruppen \"%2\" är inte 1 till 10").arg(where, text));
    return Result<int>::success(g);
}

} // namespace

Result<FoodGroupMapping> FoodGroupMapping::read(const QString &sourceDir)
{
    using R = Result<FoodGroupMapping>;
    const QDir dir(QDir(sourceDir).filePath(QStringLiteral("foodgroups")));
    FoodGroupMapping mapping;

    const QString groupsPath = dir.filePath(QStringLiteral("food_groups.csv"));
    auto groupRows = Csv::readFile(groupsPath, u';');
    if (!groupRows)
        return R::failure(groupRows.message);
    // Row 0 is the header. Here r + 1 gives the row number with the header counted as row 1.
    for (int r = 1; r < groupRows->size(); ++r) {
        const QStringList &f = (*groupRows)[r];
        const QString where = QStringLiteral("%1 rad %2").arg(QFileInfo(groupsPath).fileName()).arg(r + 1);
        // The source must be present, but an empty published group is accepted as a key.
        if (f.size() != 4 || f[0].isEmpty())
            return R::failure(QStringLiteral("%1: källa, grupp, livsmedelsgrupp och skäl").arg(where));
        auto g = groupNumber(f[2], true, where);
        if (!g)
            return R::failure(g.message);
        const QString k = key(f[0], f[1]);
        // A second row for the same source and group is an error rather than an overwrite.
        if (mapping.groups.contains(k))
            return R::failure(QStringLiteral("%1: gruppen \"%2\" finns redan").arg(where, f[1]));
        mapping.groups.insert(k, *g);
    }

    // The food rows are read after the group rows because each one must name a group already read.
    const QString foodsPath = dir.filePath(QStringLiteral("food_group_foods.csv"));
    auto foodRows = Csv::readFile(foodsPath, u';');
    if (!foodRows)
        return R::failure(foodRows.message);
    for (int r = 1; r < foodRows->size(); ++r) {
        const QStringList &f = (*foodRows)[r];
        const QString where = QStringLiteral("%1 rad %2").arg(QFileInfo(foodsPath).fileName()).arg(r + 1);
        if (f.size() != 6 || f[0].isEmpty() || f[1].isEmpty())
            return R::failure(
                QStringLiteral("%1: källa, id, grupp, livsmedelsgrupp, namn och skäl").arg(where));
        auto g = groupNumber(f[3], false, where);
        if (!g)
            return R::failure(g.message);
        if (!mapping.groups.contains(key(f[0], f[2])))
            return R::failure(
                QStringLiteral("%1: gruppen \"%2\" finns inte i food_groups.csv").arg(where, f[2]));
        const QString k = key(f[0], f[1]);
        if (mapping.foods.contains(k))
            return R::failure(QStringLiteral("%1: %2 finns redan").arg(where, f[1]));
        // Stays unused until groupOf resolves this food through it.
        mapping.foods.insert(k, FoodRow{f[2], *g, false});
    }

    const QString rulesPath = dir.filePath(QStringLiteral("food_group_rules.csv"));
    // Only the rules file may be absent; a failure to read either of the other two ends the read.
    if (QFile::exists(rulesPath)) {
        auto ruleRows = Csv::readFile(rulesPath, u';');
        if (!ruleRows)
            return R::failure(ruleRows.message);
        for (int r = 1; r < ruleRows->size(); ++r) {
            const QStringList &f = (*ruleRows)[r];
            const QString where =
                QStringLiteral("%1 rad %2").arg(QFileInfo(rulesPath).fileName()).arg(r + 1);
            if (f.size() != 5 || f[0].isEmpty() || f[2].isEmpty() || f[4].trimmed().isEmpty())
                return R::failure(QStringLiteral("%1: källa, grupp, namn, livsmedelsgrupp och skäl").arg(where));
            auto g = groupNumber(f[3], false, where);
            if (!g)
                return R::failure(g.message);
            if (!mapping.groups.contains(key(f[0], f[1])))
                return R::failure(
                    QStringLiteral("%1: gruppen \"%2\" finns inte i food_groups.csv").arg(where, f[1]));
            // Where is kept so that an unused rule can be reported by its file row.
            Rule rule{f[0], f[1],
                      QRegularExpression(f[2], QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::UseUnicodePropertiesOption),
                      *g, where, false};
            if (!rule.name.isValid())
                return R::failure(QStringLiteral("%1: \"%2\": %3").arg(where, f[2], rule.name.errorString()));
            mapping.rules << rule;
        }
    }
    return R::success(mapping);
}

Result<int> FoodGroupMapping::groupOf(const QString &source, const QString &id, const QString &publishedGroup,
                                      const QString &name)
{
    // A food row whose published group differs from the food's current group is skipped, and the
    // food falls through to the rules.
    if (auto food = foods.find(key(source, id));
        food != foods.end() && food->publishedGroup == publishedGroup) {
        food->used = true;
        return Result<int>::success(food->group);
    }
    // Rules are tried in file order and the first match wins. The match is a search, so a pattern
    // matches anywhere in the name unless it anchors itself.
    for (Rule &rule : rules) {
        if (rule.source == source && rule.publishedGroup == publishedGroup && rule.name.match(name).hasMatch()) {
            rule.used = true;
            return Result<int>::success(rule.group);
        }
    }
    const auto group = groups.constFind(key(source, publishedGroup));
    if (group == groups.cend())
        return Result<int>::failure(
            QStringLiteral(
                "foodgroups/food_groups.csv: gruppen \"%1\" i %2 (%3 %4) har ingen livsmedelsgrupp")
                .arg(publishedGroup, source, id, name));
    // 0 is the star group, which gives no answer without a food row of its own.
    if (*group == 0)
        return Result<int>::failure(
            QStringLiteral(
                "foodgroups/food_group_foods.csv: %1 %2 \"%3\" i gruppen \"%4\" behöver en egen rad")
                .arg(source, id, name, publishedGroup));
    return Result<int>::success(*group);
}

QStringList FoodGroupMapping::unusedFoodRows() const
{
    QStringList unused;
    for (auto it = foods.cbegin(); it != foods.cend(); ++it)
        if (!it->used)
            unused << QString(it.key()).replace(u'\n', u' ');
    // Only the food rows are sorted. The rules follow after them in file order.
    unused.sort();
    for (const Rule &rule : rules)
        if (!rule.used)
            unused << rule.where;
    return unused;
}
