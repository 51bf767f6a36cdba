#pragma once

#include "food/FoodIndex.h"
#include "food/FoodLookup.h"

#include <array>

// The food registers as they are at one moment, held in memory and never changed: a lookup that
// several threads may read at once. A run over a folder of Computations reads its files on worker
// threads, and the registers themselves answer only on the thread of their database connection.
class FoodSnapshot : public FoodLookup {
public:
    // One in-memory copy per register, in the order of FoodRegister; an empty index for a register
    // that could not be read.
    explicit FoodSnapshot(std::array<FoodIndex, 5> registers);

    std::optional<FoundFood> FindFood(const QString &code, LookupChain chain) override;
    QString CodeForArticleNumber(const QString &articleNumber) override;
    int FoodGroupOf(const QString &code) override;
    std::shared_ptr<FoodLookup> concurrentCopy() override;

private:
    const FoodRecord *find(FoodRegister reg, const QString &code) const;

    std::array<FoodIndex, 5> registers;
};
