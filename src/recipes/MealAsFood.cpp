/*
 * Turns a meal's nutrient sums into values per 100 g and writes them as one row of the user's own
 * food register. It reuses the first free row the table yields, or appends a row with a new "egna"
 * code. Each field write runs only if the one before succeeded, and the first failure cancels the
 * row, so the register is not announced as changed.
 */
#include "recipes/MealAsFood.h"

#include "base/SqlTable.h"
#include "food/FoodRegisters.h"
#include "food/RegisterLayout.h"

#include <QRegularExpression>
#include <QStringList>

namespace MealAsFood {

NutrientVector Per100g(const NutrientVector &mealSums, float finishedGrams)
{
    NutrientVector v{};
    const float f = finishedGrams / 100.0f;
    for (int j = 0; j < Nutrient::Count; ++j)
        v[j] = mealSums[j] < 0 || f < 0.001f ? -1.0f : mealSums[j] / f;
    return v;
}

QString NextOwnFoodCode(const QStringList &codesInUse)
{
    static const QRegularExpression own(QStringLiteral("^egna(\\d{1,7})"),
                                        QRegularExpression::CaseInsensitiveOption);
    long long highest = 0;
    for (const QString &code : codesInUse) {
        const QRegularExpressionMatch m = own.match(code);
        if (m.hasMatch())
            highest = std::max(highest, m.captured(1).toLongLong());
    }
    // Examples: a highest number of 41 gives "egna042", 99 gives "egna100", and no own code gives
    // "egna01". At most seven digits directly after "egna", in any case, are counted.
    return (highest >= 99 ? QStringLiteral("egna") : QStringLiteral("egna0")) + QString::number(highest + 1);
}

Result<QString> Store(FoodRegisters &registers, const QString &name, float finishedGrams,
                      const NutrientVector &per100g)
{
    using R = Result<QString>;
    if (!registers.isOpen())
        return R::failure(QStringLiteral("Livsmedelsregistret är inte öppnat"));
    SqlTable egna(registers.database().connection(), FoodRegisters::tableName(FoodRegister::Egna));
    if (Status s = egna.open(); !s)
        return R::failure(s.message);
    QStringList codes;
    bool freeRow = false;
    if (Status s = egna.first(); !s)
        return R::failure(s.message);
    // The scan stops at the first free row, so codes are collected in full only when no row is
    // free, the one case that needs them.
    for (; !egna.eof(); egna.next()) {
        const QString upper = egna.text(2).trimmed().toUpper();
        if (upper.isEmpty() || upper == u"RESERV") {
            freeRow = true;
            break;
        }
        codes << egna.text(RegisterLayout::CodePosition);
    }
    QString code;
    if (freeRow) {
        code = egna.text(RegisterLayout::CodePosition);
        if (Status s = egna.edit(); !s)
            return R::failure(s.message);
    } else {
        code = NextOwnFoodCode(codes);
        egna.append();
        if (Status s = egna.setValue(RegisterLayout::CodePosition, code); !s)
            return R::failure(s.message);
    }
    Status s = egna.setValue(QStringLiteral("Livsmedel"), name);
    if (s)
        s = egna.setValue(QStringLiteral("Portionsstorlek"), double(finishedGrams));
    if (s)
        s = egna.setValue(QStringLiteral("Enhet"), QStringLiteral("port"));
    // Field p takes per100g[p - FirstNutrientPosition], so the register's nutrient fields follow
    // the vector's order.
    for (int p = RegisterLayout::FirstNutrientPosition; s && p <= RegisterLayout::LastNutrientPosition; ++p) {
        const float v = per100g[p - RegisterLayout::FirstNutrientPosition];
        // An unknown value is an empty field, as the registers keep it.
        s = egna.setValue(p, v < 0 ? QVariant() : QVariant(double(v)));
    }
    if (s)
        s = egna.post();
    if (!s) {
        egna.cancel();
        return R::failure(s.message);
    }
    registers.registerChanged(FoodRegister::Egna);
    return R::success(code);
}

} // namespace MealAsFood
