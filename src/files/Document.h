#pragma once

#include "calc/Computation.h"
#include "diabetes/DiabetesEntries.h"
#include "files/FileState.h"
#include "food/FoodLookup.h"
#include "food/FoodPairList.h"
#include "norms/ActiveNorm.h"
#include "norms/MealSettings.h"
#include "norms/NormCompanions.h"

// The parts of the program state that a saved Computation consists of, with its document state:
// what the Computation-file commands read and write. The program's composition root makes one
// from its state; tests make one from their own parts.
struct Document {
    Computation &computation;
    MealSettings &settings;
    ActiveNorm &norm;
    DiabetesEntries &diabetes;
    FileState &files;
    // The registers through which the codes of an opened file are resolved; may be null when
    // nothing is opened.
    FoodLookup *foods = nullptr;
    // The derived norms' inputs, saved and read in the companion file of the norm's kind; without
    // them (a test's document) no such file is written or read.
    NormBuilderContext builders{};
};
