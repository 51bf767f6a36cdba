#pragma once

#include "recipes/RecipePrint.h"
#include "recipes/RecipeRegister.h"

#include <QString>
#include <functional>

// The recipes' state for the run.
struct RecipeState {
    // Whether fetched recipes are framed by marker rows: 0 not asked yet, 1 yes, 2 no. Asked at
    // the first fetch of the run.
    int RecipeMarkMode = 0;
    // The register the recipe window's recipe came from ("egna" or "allm"); delete works on it.
    QString RecipeSource = QStringLiteral("egna");

    // The cookbook: open, its recipe edited since it was loaded or saved, and whether the main
    // window stays disabled while it is open (cleared by "--->" for the rest of the run).
    bool CookbookActive = false;
    bool CookbookRecipeChanged = false;
    bool LockMainWindow = true;
    // The cookbook's grams per portion ("-" without portions), printed with the recipe.
    QString WeightPerPortion = QStringLiteral("-");

    // Where recipes are printed, as last chosen: the screen preview at start.
    RecipePrintDevice PrintDevice = RecipePrintDevice::Screen;
    // The portions last asked for, offered at the next print.
    QString LastPrintPortions;
    // Shows or writes a recipe printout on the device: set by the printing subsystem when it is
    // installed. False when nothing was printed (cancelled or failed; it said why).
    std::function<bool(const RecipePrintout &, RecipePrintDevice)> PrintRecipeReport;
};
