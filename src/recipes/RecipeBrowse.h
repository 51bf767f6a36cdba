#pragma once

#include "base/Result.h"
#include "recipes/RecipeRegister.h"

#include <QSqlQueryModel>
#include <QStringList>

class FoodRegisters;

// The orders the recipe grids sort by a click on a column heading: the indexes "Rubrikindex",
// "Grupp1index" and "Grupp2index".
enum class RecipeOrder { Title = 0, Group1 = 1, Group2 = 2 };

// A read-only model of a recipe register for the recipe grids: the columns `Rubrik`, `Grupp1`
// and `Grupp2` in the chosen order.
class RecipeListModel : public QSqlQueryModel {
    Q_OBJECT
public:
    RecipeListModel(FoodRegisters &registers, RecipeRegister reg, QObject *parent = nullptr);

    RecipeRegister recipeRegister() const { return reg; }
    RecipeOrder order() const { return currentOrder; }
    // Reads the table again in `order`.
    Status setOrder(RecipeOrder order);
    Status refresh() { return setOrder(currentOrder); }

    QString titleAt(int row) const;
    QString group1At(int row) const;
    QString group2At(int row) const;

    // The columns' headings in the user's language. The model keeps them, so that they stay
    // when the table is read again (a query model otherwise titles its columns by the fields,
    // and cannot title them before its first read).
    void setHeadings(const QStringList &titles);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList headings;
    FoodRegisters &registers;
    RecipeRegister reg;
    RecipeOrder currentOrder = RecipeOrder::Title;
};

namespace RecipeBrowse {

// The browsers' ingredient lines: per stored entry the grams (before "/", a whole number
// right-aligned in 7 characters; the whole amount when it has no "/"), "g    " and the food's
// name from the first of brasol100, dabas, egna and brasol2005 that holds the code (the older
// national edition only for a code the current one lacks). Entries none of them holds (a
// manufacturer's product, a free-text row) give no line.
QStringList IngredientLines(const QString &ingredients, FoodRegisters &registers);

// "receptutskrift.txt" ("Skriv receptregister"): "Recept  " + "  " + the date, an empty line,
// then per recipe the title, the first and the second group cut or padded to 50, 10 and 10
// characters, separated by three blanks.
QStringList RegisterListing(const RecipeListModel &model, const QString &dateText);

} // namespace RecipeBrowse
