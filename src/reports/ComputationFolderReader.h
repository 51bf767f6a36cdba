#pragma once

#include "base/Result.h"
#include "base/TextTable.h"
#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "diabetes/DiabetesEntries.h"
#include "files/ComputationFile.h"
#include "food/FoodLookup.h"
#include "food/NutrientSelection.h"
#include "norms/ActiveNorm.h"
#include "norms/MealSettings.h"

#include <QString>
#include <QStringList>
#include <memory>

// Reads the saved Computations of a folder one after the other, as every run over a folder does
// ("Skapa statistikfil", the research export): each file into a Computation of the reader's own
// (the user's open Computation is never touched) with the file's own day names and whole-day
// mode, the current layout or the oldest, its foods looked up in the user's registers, and
// recalculated once.
class ComputationFolderReader {
public:
    struct Setup {
        const TextTable &texts; // the meal names
        MealSettings settings;  // copied: a file's whole-day mode is the file's own
        ActiveNorm norm;        // copied; the files' norm files are not read
        NutrientSelection selection;
        int alcoholFactor = 2900;
        FoodLookup &foods;
    };

    explicit ComputationFolderReader(Setup setup);
    ~ComputationFolderReader();
    ComputationFolderReader(const ComputationFolderReader &) = delete;
    ComputationFolderReader &operator=(const ComputationFolderReader &) = delete;

    // Reads the file at `path` in place of the one before. A file that cannot be read whole is a
    // failure with the reason; the rows read before the fault stay, so that a caller may go on
    // with them.
    Status read(const QString &path);
    // Recalculates the Computation read last.
    void recalculate();

    const Computation &computation() const { return *comp; }
    const CalculationResults &results() const { return *res; }
    const MealSettings &settings() const { return setup.settings; }
    // Rows after these are empty in every meal of the Computation read last.
    const RowsInUse &rowsInUse() const { return rowsWritten; }

private:
    void resetComputation();
    void readDayNames(const QString &path);
    Status readFile(const QString &path);

    Setup setup;
    std::unique_ptr<Computation> comp;
    std::unique_ptr<CalculationResults> res;
    DiabetesEntries diabetes;
    // Every code met is looked up in the registers once per run, and only the rows a file filled
    // are emptied before the next one.
    ComputationFile::FoodCache foodCache;
    ComputationFile::RowsWritten rowsWritten{};
    QStringList lines; // the current file's lines, kept between files to reuse their memory
};
