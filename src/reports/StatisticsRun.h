#pragma once

#include "base/Result.h"
#include "base/TextFileWriter.h"
#include "base/TextTable.h"
#include "food/FoodLookup.h"
#include "food/NutrientCatalogue.h"
#include "norms/ActiveNorm.h"
#include "norms/MealSettings.h"
#include "reports/ComputationFolderReader.h"
#include "reports/FolderReadAhead.h"
#include "reports/SourceTable.h"
#include "reports/StatisticsFile.h"

#include <QString>
#include <QStringList>
#include <memory>

// One run of "Skapa statistikfil" over a folder: each file is read once by a ComputationFolderReader
// (the user's open Computation is never touched), recalculated once, and gives its lines, which go
// to the file in the order of the file list. The files are read and recalculated ahead on worker
// threads (FolderReadAhead); writing stays on the caller's thread. The file is written atomically: only finish() replaces an earlier
// statistik.skv, so a cancelled or stopped run leaves no file of its own.
//
// The run goes one file per next(), so that a window can show progress and offer to cancel
// between files, and the command-line tool can drive it in a loop.
class StatisticsRun {
public:
    struct Setup {
        QString folder;    // where the files lie and statistik.skv is written
        QStringList files; // names in the folder, in the order they are read
        Statistics::Options options;
        const NutrientCatalogue &catalogue;
        const TextTable &texts; // the meal names
        MealSettings settings;  // copied: a file's whole-day mode is the file's own
        ActiveNorm norm;        // copied; the files' norm files are not read
        int alcoholFactor = 2900;
        FoodLookup &foods;
        QString dateText; // the summary's date, in the user's short date form
    };

    explicit StatisticsRun(Setup setup);
    ~StatisticsRun();
    StatisticsRun(const StatisticsRun &) = delete;
    StatisticsRun &operator=(const StatisticsRun &) = delete;

    // Opens the output (a temporary file beside statistik.skv) and writes the title lines.
    Status start();

    enum class Step {
        Included,   // the next file was read and its lines added
        Unreadable, // the next file could not be read whole: includeAnyway() or cancel()
        Finished,   // every file has been read: finish()
    };
    Step next();
    // Goes on with what could be read of the unreadable file, as if it had been read.
    void includeAnyway();
    // Why the last file could not be read.
    const QString &failure() const { return fault; }

    // The file read last, and how far the run is.
    const QString &currentFile() const { return current; }
    int done() const { return index; }
    int total() const { return int(setup.files.size()); }

    // Writes what comes after the last file and puts statistik.skv in place.
    Status finish();
    // Stops without a file: an earlier statistik.skv stays as it was.
    void cancel();

    QString outputPath() const;

private:
    void include();
    void write(const QString &line) { writer.writeLine(line); }

    Setup setup;
    // The workers read these copies: the user may switch language while the run goes on.
    const NutrientCatalogue catalogue;
    const std::unique_ptr<TextTable> mealNames;
    SourceTable sources;
    TextFileWriter writer;
    FolderReadAhead ahead;   // reads the files on worker threads, in the list's order
    FolderReadAhead::File file; // the file taken last
    QString current;
    QString fault;
    int index = 0;
    bool started = false;
};

// The folder as the sources summary names it.
QString StatisticsFolderText(const QString &folder);
