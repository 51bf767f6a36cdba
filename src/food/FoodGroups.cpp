#include "food/FoodGroups.h"

#include "base/CsvReader.h"

#include <QDir>
#include <QFileInfo>

namespace FoodGroup {

int FromField(QStringView grupp2)
{
    const QStringView t = grupp2.trimmed();
    if (t.size() != 1)
        return 0;
    const int g = t.at(0).unicode() - u'0';
    return g >= First && g <= LastNamed ? g : 0;
}

QString ToField(int group)
{
    return group >= First && group <= LastNamed ? QString::number(group) : QString();
}

} // namespace FoodGroup

namespace {

QString key(const QString &a, const QString &b)
{
    return a + u'\n' + b;
}

// "1" to "9"; "*" (decided food by food) gives 0 when allowed.
Result<int> groupNumber(const QString &text, bool starAllowed, const QString &where)
{
    const QString t = text.trimmed();
    if (starAllowed && t == u"*")
        return Result<int>::success(0);
    const int g = FoodGroup::FromField(t);
    if (g == 0)
        return Result<int>::failure(
            QStringLiteral("%1: livsmedelsgruppen \"%2\" är inte 1 till 9").arg(where, text));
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
    for (int r = 1; r < groupRows->size(); ++r) {
        const QStringList &f = (*groupRows)[r];
        const QString where = QStringLiteral("%1 rad %2").arg(QFileInfo(groupsPath).fileName()).arg(r + 1);
        if (f.size() != 4 || f[0].isEmpty())
            return R::failure(QStringLiteral("%1: källa, grupp, livsmedelsgrupp och skäl").arg(where));
        auto g = groupNumber(f[2], true, where);
        if (!g)
            return R::failure(g.message);
        const QString k = key(f[0], f[1]);
        if (mapping.groups.contains(k))
            return R::failure(QStringLiteral("%1: gruppen \"%2\" finns redan").arg(where, f[1]));
        mapping.groups.insert(k, *g);
    }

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
        mapping.foods.insert(k, FoodRow{f[2], *g, false});
    }
    return R::success(mapping);
}

Result<int> FoodGroupMapping::groupOf(const QString &source, const QString &id, const QString &publishedGroup,
                                      const QString &name)
{
    if (auto food = foods.find(key(source, id));
        food != foods.end() && food->publishedGroup == publishedGroup) {
        food->used = true;
        return Result<int>::success(food->group);
    }
    const auto group = groups.constFind(key(source, publishedGroup));
    if (group == groups.cend())
        return Result<int>::failure(
            QStringLiteral(
                "foodgroups/food_groups.csv: gruppen \"%1\" i %2 (%3 %4) har ingen livsmedelsgrupp")
                .arg(publishedGroup, source, id, name));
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
    unused.sort();
    return unused;
}
