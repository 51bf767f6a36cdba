#pragma once

#include "analyses/AnalysesState.h"
#include "app/AppState.h"
#include "base/TextTable.h"
#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "diabetes/DiabetesEntries.h"
#include "files/Document.h"
#include "files/FileState.h"
#include "food/FoodLookup.h"
#include "food/FoodPairList.h"
#include "food/FoodRegisters.h"
#include "food/NutrientCatalogue.h"
#include "food/NutrientSelection.h"
#include "food/SearchList.h"
#include "norms/ActiveNorm.h"
#include "norms/MealSettings.h"
#include "recipes/RecipeState.h"
#include "norms/NormBuilderState.h"

#include <memory>

// The program-wide state: created once by the program's entry (or a test) and handed by
// reference to every window and command that reads or changes it.
struct ProgramState {
    ProgramState();
    ProgramState(const ProgramState &) = delete;
    ProgramState &operator=(const ProgramState &) = delete;

    // Every user-visible text, in the language applied last.
    TextTable texts;
    AppState app;
    MealSettings settings;
    // The nutrients' names in the language shown; catalogueFromFile as nvnamn.txt gives them.
    NutrientCatalogue catalogue;
    NutrientCatalogue catalogueFromFile;
    ActiveNorm norm;
    NutrientSelection selection;
    std::unique_ptr<Computation> computation = std::make_unique<Computation>();
    RecentFoodLists recent;
    // The food registers, through which every food code is resolved (set at start-up).
    FoodLookup *foods = nullptr;

    // --- Food search list: the registers' name lists and the list's own state ---
    SearchListState search;

    // --- Registration and calculation ---
    // Every number Recalculate produces; allocated once like the Computation.
    std::unique_ptr<CalculationResults> results = std::make_unique<CalculationResults>();

    // --- Computation files: save/open state, clipboards, favourites; diabetes texts saved with it ---
    FileState files;
    DiabetesEntries diabetes;

    // --- Food registers ---
    // The register database, opened by the main window's start-up and closed when it closes.
    std::unique_ptr<FoodRegisters> registers;

    // --- Analyses: what the analysis views keep for the main window (the days chart's meal) ---
    AnalysesState analyses;

    // --- Recipes: the recipe registers' run state, the cookbook's flags, the recipe printout ---
    RecipeState recipes;

    // --- Derived norms: the builders' inputs and the day-norm preview they share ---
    NormBuilderState normBuilders;
};

// The central recalculation over the whole program state: every result from scratch, and the
// current meal's title with it. Every event that changes the Computation, the day or meal, the
// norm, the settings or a display mode ends here.
void Recalculate(ProgramState &state);

// The main window caption for the current meal (see calc's MainWindowCaption).
QString MainWindowCaption(const ProgramState &state);

// The parts of the state the Computation-file commands work on.
Document DocumentOf(ProgramState &state);

// Where the open and save dialogs start: the folder initdir.txt names, else the folder of the
// Computation last opened or saved, else the user's documents folder (a portable program's own
// folder); never inside an installed program's folder.
QString DialogStartFolder(const ProgramState &state);
