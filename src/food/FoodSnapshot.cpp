/*
 * Answers food lookups from five in-memory register copies fixed when the snapshot is made, with
 * no database behind them. FindFood walks the registers in the order FoodRegisters::chainOf gives
 * for the chain. Article numbers are answered only from Brasol100, and food groups from Brasol100
 * and then Brasol2005. concurrentCopy builds another snapshot from the same registers.
 */
#include "food/FoodSnapshot.h"

#include "food/FoodRegisters.h"

FoodSnapshot::FoodSnapshot(std::array<FoodIndex, 5> r)
    : registers(std::move(r))
{
}

const FoodRecord *FoodSnapshot::find(FoodRegister reg, const QString &code) const
{
    const FoodIndex &index = registers[int(reg)];
    // A register that could not be read answers nothing, so FindFood goes on to the next register
    // of the chain.
    return index.isLoaded() ? index.find(code) : nullptr;
}

std::optional<FoundFood> FoodSnapshot::FindFood(const QString &code, LookupChain chain)
{
    for (FoodRegister reg : FoodRegisters::chainOf(chain))
        if (const FoodRecord *food = find(reg, code))
            return FoundFood{reg, *food};
    return std::nullopt;
}

QString FoodSnapshot::CodeForArticleNumber(const QString &articleNumber)
{
    const FoodIndex &national = registers[int(FoodRegister::Brasol100)];
    // An empty article number gives an empty code without searching.
    return articleNumber.isEmpty() || !national.isLoaded() ? QString()
                                                           : national.codeForArticleNumber(articleNumber);
}

int FoodSnapshot::FoodGroupOf(const QString &code)
{
    const FoodRecord *food = find(FoodRegister::Brasol100, code);
    if (!food)
        food = find(FoodRegister::Brasol2005, code);
    // 0 when neither register holds the code.
    return food ? food->foodGroup : 0;
}

std::shared_ptr<FoodLookup> FoodSnapshot::concurrentCopy()
{
    return std::make_shared<FoodSnapshot>(registers);
}
