/*
 * Copies a national food into the own foods under a fresh code and reloads the own foods' name
 * list. CopyToOwnFoods reads the national row and collects every own code. NextOwnFoodCode derives
 * the next number from them. The function then stores the national row with a new code and a
 * marked name.
 */
#include "registers/OwnFoodCopy.h"

#include "food/FoodNameLists.h"
#include "food/FoodRegisters.h"
#include "food/RegisterLayout.h"

#include <algorithm>

namespace {

const QString OwnPrefix = QStringLiteral("egna");

// The code field holds 12 characters: "egna" and at most 8 digits.
constexpr qint64 LargestOwnNumber = 99'999'999;

} // namespace

Result<QString> NextOwnFoodCode(const QStringList &ownCodes)
{
    qint64 highest = 0;
    for (const QString &code : ownCodes) {
        // A bare "egna" with no digits is passed over.
        if (!code.startsWith(OwnPrefix) || code.size() == OwnPrefix.size())
            continue;
        const QStringView digits = QStringView(code).mid(OwnPrefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        bool ok = false;
        const qint64 n = digits.toLongLong(&ok);
        // An all-digit suffix too long for the field fails the whole call instead of being
        // skipped, because a copy numbered past it could reuse its code.
        if (!ok || n > LargestOwnNumber)
            return Result<QString>::failure(
                QStringLiteral(
                    "Koden %1 i egna-tabellen har ett för stort nummer; kopian kan inte få en kod.")
                    .arg(code));
        highest = std::max(highest, n);
    }
    const qint64 next = highest + 1;
    if (next > LargestOwnNumber)
        return Result<QString>::failure(
            QStringLiteral("Egna-tabellen har inga fler nummer för en ny kod (högst %1).")
                .arg(LargestOwnNumber));
    // With a highest number of 41 the next code is "egna042". With 99 it is "egna100", with no
    // padding.
    return Result<QString>::success(highest >= 99 ? OwnPrefix + QString::number(next)
                                                  : OwnPrefix + u'0' + QString::number(next));
}

Result<OwnFoodCopy> CopyToOwnFoods(FoodRegisters &registers, const QString &nationalCode)
{
    using R = Result<OwnFoodCopy>;
    const auto national = registers.row(FoodRegister::Brasol100, nationalCode);
    if (!national)
        return R::failure(national.message);
    if (!national->has_value())
        return R::failure(QStringLiteral("Livsmedel med nr %1 finns ej.").arg(nationalCode));
    const std::vector<FoodRecord> *own = registers.foods(FoodRegister::Egna);
    if (!own)
        return R::failure(registers.lastError());
    QStringList codes;
    codes.reserve(qsizetype(own->size()));
    for (const FoodRecord &food : *own)
        codes.append(food.code);
    const auto code = NextOwnFoodCode(codes);
    if (!code)
        return R::failure(code.message);

    // The name is taken before field index 1 is overwritten, for both the new name and the result.
    const QString name = (**national)[1].toString();
    RegisterRow copy = **national;
    copy[RegisterLayout::CodePosition - 1] = *code;
    copy[1] = name + QStringLiteral(" (slv") + nationalCode + u')';
    // An empty code is passed, as the grid's insert does, since the copy has no earlier own code.
    if (Status s = registers.storeRow(FoodRegister::Egna, QString(), copy); !s)
        return R::failure(s.message);
    return R::success(OwnFoodCopy{name, *code});
}

Status ReloadOwnFoodList(FoodRegisters &registers, FoodNameLists &lists)
{
    QSqlDatabase db = registers.database().connection();
    NameListLoad load = LoadFoodNameList(db, FoodRegisters::tableName(FoodRegister::Egna), false);
    // The list is replaced even when the load fails, so the rows read before the failure stay in
    // it.
    lists.own = std::move(load.list);
    return load.status;
}
