#pragma once

#include "food/FoodRecord.h"

#include <QString>
#include <memory>
#include <cstdint>
#include <optional>

// The food registers, in the order a lookup chain may name them.
enum class FoodRegister { Brasol100, Brasol2005, Fabrikant, Egna, Dabas };

// Each use of a food code resolves it through its own fixed chain of registers; the first
// register that holds the code wins.
enum class LookupChain {
    AddFood,            // brasol100, fabrikant, egna, dabas
    OpenComputation,    // brasol100, brasol2005, fabrikant, egna, dabas
    OpenOldComputation, // brasol100, fabrikant, egna
    ShowPer100g,        // brasol100, fabrikant, egna, dabas
    EditValues,         // brasol100, fabrikant, egna, dabas
    StandardWeights,    // brasol100
    ProductInfo,        // brasol100, fabrikant
    RecipeIngredients,  // brasol100, fabrikant, egna, dabas, brasol2005
};

struct FoundFood {
    FoodRegister source;
    FoodRecord record;
};

// Resolves food codes to register rows. The registers implement it over the database; tests
// use a small in-memory one.
class FoodLookup {
public:
    virtual ~FoodLookup() = default;

    // The food with exactly this code (nothing trimmed or case-folded), or nothing.
    virtual std::optional<FoundFood> FindFood(const QString &code, LookupChain chain) = 0;

    // The `Kod` of the national food whose `Grossartnr` equals the text (older saved
    // Computations hold article numbers), or an empty text.
    virtual QString CodeForArticleNumber(const QString &articleNumber) = 0;

    // The food group 1 to 10 of the food with this code when the code resolves, as opening a
    // Computation resolves it, to a national food (brasol100, else brasol2005) that has one; 0 for
    // any other code. The food-group view asks it for every row of a Computation.
    virtual int FoodGroupOf(const QString &code)
    {
        const std::optional<FoundFood> found = FindFood(code, LookupChain::OpenComputation);
        const bool national =
            found && (found->source == FoodRegister::Brasol100 || found->source == FoodRegister::Brasol2005);
        return national ? found->record.foodGroup : 0;
    }

    // A number that changes whenever an answer may change (a register written or read again, the
    // registers opened again), so that a view keeping the answers for the rows it has seen knows
    // when they still hold. 0 when the lookup cannot tell: nothing may then be kept.
    virtual std::uint64_t answersRevision() { return 0; }

    // A lookup that answers as this one does now and that several threads may use at once, or
    // nothing when this lookup cannot give one. A run over many files reads them on worker
    // threads when it gets one, else one after the other on its own thread.
    virtual std::shared_ptr<FoodLookup> concurrentCopy() { return nullptr; }
};
