/*
 * Reads a recipe register's titles and two group fields into a list model through an SQL query,
 * and formats ingredients and the whole register as text lines. setOrder stores the order before
 * it reads, so refresh repeats the last order even after a failed read. Every row is fetched at
 * once, so RegisterListing's walk over rowCount covers them all. The model keeps the headings
 * itself, so a new read does not replace them.
 */
#include "recipes/RecipeBrowse.h"

#include "base/NumberText.h"
#include "base/SqlFailure.h"
#include "base/SqlTable.h"
#include "food/FoodRegisters.h"
#include "recipes/RecipeIngredients.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

RecipeListModel::RecipeListModel(FoodRegisters &registers, RecipeRegister reg, QObject *parent)
    : QSqlQueryModel(parent)
    , registers(registers)
    , reg(reg)
{
}

Status RecipeListModel::setOrder(RecipeOrder order)
{
    currentOrder = order;
    if (!registers.isOpen()) {
        clear();
        return Status::failure(QStringLiteral("Receptregistret är inte öppnat"));
    }
    // Indexed by the enum's value: Title (0) is Rubrik, Group1 (1) is Grupp1 and Group2 (2) is
    // Grupp2.
    static const char *const columns[] = {"Rubrik", "Grupp1", "Grupp2"};
    const QString key = QString::fromLatin1(columns[int(order)]);
    // A group order keeps the titles in order within each group.
    const QString orderBy =
        order == RecipeOrder::Title
            ? QStringLiteral("Rubrik COLLATE SWEDISH, rowid")
            : QStringLiteral("%1 COLLATE SWEDISH, Rubrik COLLATE SWEDISH, rowid").arg(key);
    QSqlQuery query(registers.database().connection());
    query.setForwardOnly(false);
    if (!query.prepare(QStringLiteral("SELECT Rubrik, Grupp1, Grupp2 FROM %1 ORDER BY %2")
                           .arg(Sql::quoted(RecipeTableName(reg)), orderBy)) ||
        !query.exec()) {
        const Status read = Sql::readFailure(query, RecipeTableName(reg));
        clear();
        return read;
    }
    setQuery(std::move(query));
    // A query model otherwise fetches in batches, and rowCount would then count only the rows
    // fetched so far.
    while (canFetchMore())
        fetchMore();
    return Status::success();
}

void RecipeListModel::setHeadings(const QStringList &titles)
{
    headings = titles;
    emit headerDataChanged(Qt::Horizontal, 0, int(headings.size()) - 1);
}

QVariant RecipeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headings.size())
        return headings[section];
    return QSqlQueryModel::headerData(section, orientation, role);
}

QString RecipeListModel::titleAt(int row) const
{
    return data(index(row, 0)).toString();
}

QString RecipeListModel::group1At(int row) const
{
    return data(index(row, 1)).toString();
}

QString RecipeListModel::group2At(int row) const
{
    return data(index(row, 2)).toString();
}

namespace RecipeBrowse {

QStringList IngredientLines(const QString &ingredients, FoodRegisters &registers)
{
    QStringList lines;
    for (const RecipeIngredients::Entry &e : RecipeIngredients::Parse(ingredients)) {
        const RecipeIngredients::Amount a = RecipeIngredients::SplitAmount(e.amount);
        const bool split = e.amount.contains(u'/');
        // With a "/" the grams part is rounded and right-aligned in 7 characters, so a grams part
        // of 237.6 prints as "    238". Without one, the amount is used as typed.
        const QString grams =
            split ? QStringLiteral("%1").arg(std::llround(double(TextToNumber(a.grams))), 7) : e.amount;
        // Both national editions hold most codes: listing each would read as twice the amount.
        const QList<FoundFood> hits = registers.FindFoodInEach(e.code);
        if (!hits.isEmpty())
            lines << grams + QStringLiteral("g    ") + hits.first().record.name;
    }
    return lines;
}

QStringList RegisterListing(const RecipeListModel &model, const QString &dateText)
{
    QStringList lines{QStringLiteral("Recept  ") + QStringLiteral("  ") + dateText, QString()};
    // Cuts, then pads, so each column is exactly its width: "Pannkakor" in a width of 10 becomes
    // "Pannkakor" plus one blank.
    auto fixed = [](const QString &text, int width) { return text.left(width).leftJustified(width, u' '); };
    for (int r = 0; r < model.rowCount(); ++r)
        lines << fixed(model.titleAt(r), 50) + QStringLiteral("   ") + fixed(model.group1At(r), 10) +
                     QStringLiteral("   ") + fixed(model.group2At(r), 10);
    return lines;
}

} // namespace RecipeBrowse
