#pragma once

#include "base/CsvWriter.h"
#include "base/FileSet.h"
#include "base/Result.h"
#include "base/TextTable.h"
#include "food/FoodLookup.h"
#include "food/NutrientCatalogue.h"
#include "norms/ActiveNorm.h"
#include "norms/MealSettings.h"
#include "reports/FolderReadAhead.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class FoodRegisters;

// The research export of a folder of saved Computations: five tidy UTF-8 tables that statistics
// programs read without options (CsvWriter) and a codebook of their columns.
//   foods.csv     one row per food row of a counted day: subject, day, meal, meal_name, time,
//                 code, food, grams, then each nutrient's row amount (empty when not known)
//   days.csv      one row per day the period average counts: the day sums
//   subjects.csv  one row per file: eaten_days and the period averages
//   missing.csv   one row per row of days.csv: per nutrient the food rows without a value
//   codebook.csv  one row per column of the other four
// The files are read as "Skapa statistikfil" reads them (ComputationFolderReader) and the numbers
// are the program's own, so that foods.csv summed per subject and day gives days.csv.
namespace ResearchExport {

QStringList fileNames(); // the five, codebook last

// A nutrient's column: "n<number>_<short name in lower-case ASCII, every other character "_">".
QString nutrientColumn(int number, const QString &shortName);
// A value with `decimals` decimals, rounded half away from zero from the decimal form the float
// stands for (1.005f gives 1.01), with a decimal point; empty for a value that is no number.
QString decimalText(float value, int decimals);
// Decimals written beyond the catalogue's, so that sums of rounded row amounts meet the day sums.
constexpr int ExtraDecimals = 2;

} // namespace ResearchExport

// One export, a file per next(), so that a window can show progress and offer to cancel between
// files and the command-line tool can drive it in a loop. Nothing in the target folder changes
// before finish(), which puts the five files in place together: a program killed at any moment
// leaves the earlier five or the new five (FileSet), and the next export finishes or drops what
// a killed one left.
class ResearchExportRun {
public:
    struct Setup {
        QString folder;       // where the Computations lie
        QStringList files;    // names in the folder, in the order they are read
        QString target;       // the folder the five files go into; made when missing
        QList<int> nutrients; // the nutrient columns, ascending numbers
        const NutrientCatalogue &catalogue;
        const TextTable &texts; // meal names and the codebook's descriptions
        MealSettings settings;
        ActiveNorm norm;
        int alcoholFactor = 2900;
        FoodLookup &foods;
    };

    explicit ResearchExportRun(Setup setup);
    ~ResearchExportRun();
    ResearchExportRun(const ResearchExportRun &) = delete;
    ResearchExportRun &operator=(const ResearchExportRun &) = delete;

    // Opens the five files beside the target and writes the headings and the codebook.
    Status start();

    enum class Step {
        Exported, // the next file was read and its rows written
        Skipped,  // the next file could not be read whole and left out: failure() says why
        Finished, // every file has been read: finish()
    };
    Step next();

    const QString &currentFile() const { return current; }
    const QString &failure() const { return fault; }
    int done() const { return index; }
    int total() const { return int(setup.files.size()); }
    int exported() const { return exportedCount; }
    const QStringList &skippedFiles() const { return skipped; }

    // Puts the five files into the target folder, replacing earlier ones together.
    Status finish();
    // Stops: the target folder stays as it was.
    void cancel();

private:
    enum Table { Foods, Days, Subjects, Missing, Codebook, TableCount };
    void writeHeadings();
    void writeCodebook();
    void writeFile(const QString &subject, const ComputationFolderReader &reader);

    // The target's folders this run made, top first: a cancelled run takes them away again.
    Status makeTarget();
    void removeMadeFolders();
    QString journal() const;

    Setup setup;
    FolderReadAhead ahead; // reads and recalculates the files on worker threads
    FolderReadAhead::File file; // the file being written
    std::unique_ptr<FileSet> set;
    QStringList madeFolders;
    std::array<std::unique_ptr<CsvWriter>, TableCount> tables;
    QStringList columns; // the nutrient columns' names
    QString current;
    QString fault;
    QStringList skipped;
    int index = 0;
    int exportedCount = 0;
};

// The files of the food registers' open connection: register.sqlite and the user's own file, so
// that a run on a thread of its own opens the same registers with the user's changes.
struct RegisterFiles {
    QString registerFile;
    QString ownFile;
};
Result<RegisterFiles> OpenRegisterFiles(FoodRegisters &registers);
