// Reads a ".recept" file's bytes into a meal as "Hämta ett recept till denna måltid" does.

#include "FuzzSupport.h"
#include "recipes/RecipeFile.h"

#include <cmath>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto rows = std::make_unique<MealRows>();
    const RecipeFile::Import read = RecipeFile::ReadIntoMeal(fuzz::bytesOf(data, size), *rows);
    fuzz::require(read.rowsRead >= 0 && read.rowsLeftOut >= 0, "counts are counts");
    fuzz::require(read.firstRow + read.rowsRead <= ComputationSize::RowsPerMeal + 1, "rows stay in the meal");
    for (const MealRow &row : *rows) {
        fuzz::require(std::isfinite(row.grams), "grams are finite");
        for (float v : row.nutrients)
            fuzz::require(std::isfinite(v), "nutrients are finite");
    }
    return 0;
}
