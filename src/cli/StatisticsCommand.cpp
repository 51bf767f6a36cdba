// statistics FOLDER: the statistics file of a folder of Computations, as "Skapa statistikfil" writes it.
#include "app/AppState.h"
#include "app/StartupConfig.h"
#include "base/TextTable.h"
#include "cli/Commands.h"
#include "cli/FolderRuns.h"
#include "food/FoodRegisters.h"
#include "food/NutrientCatalogue.h"
#include "food/NutrientSelection.h"
#include "norms/StandardNorms.h"
#include "reports/StatisticsRun.h"

#include <QDir>

namespace {

// What parse fills in. `folder` and `norm` are made absolute from the folder the tool was started
// in, and `folder` is also cleaned. An empty `norm` means no norm file is read, and the run gets a
// default ActiveNorm.
struct Arguments {
    QString folder;
    Statistics::Options options;
    QString selection; // empty: the program folder's selection
    QString norm;
};

// Fails with a message on err for an unknown argument, for an option that needs a value but stands
// last, and for a second folder. It also fails when no folder or no --type is given. The caller
// then prints the usage.
bool parse(const QStringList &args, Arguments &a, QTextStream &err)
{
    // The nutrient item used when no --nutrient is given. It becomes the source nutrient only
    // after the loop, so the last --nutrient wins.
    int item = 3;
    bool kindGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Without a value, an option such as "--type" at the end of the list falls through to the
        // error branch below.
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--type" && hasValue) {
            bool ok = false;
            const int type = args[++i].toInt(&ok);
            // The value is checked before it is cast, so Statistics::Kind only ever holds 0 to 3.
            if (!ok || type < 0 || type > 3) {
                err << "--type ska vara 0, 1, 2 eller 3\n";
                return false;
            }
            a.options.kind = Statistics::Kind(type);
            kindGiven = true;
        } else if (arg == u"--nutrient" && hasValue) {
            bool ok = false;
            item = args[++i].toInt(&ok);
            // SourceNutrientOfItem gives a negative number for an item it does not know, and that
            // item is refused here.
            if (!ok || Statistics::SourceNutrientOfItem(item) < 0) {
                err << "--nutrient ska vara 0 till " << Statistics::SourceNutrientItemCount - 1 << "\n";
                return false;
            }
        } else if (arg == u"--meal-sums-only") {
            a.options.onlyMealSums = true;
        } else if (arg == u"--per-file") {
            a.options.perFile = true;
        } else if (arg == u"--selection" && hasValue) {
            a.selection = args[++i];
        } else if (arg == u"--norm" && hasValue) {
            a.norm = FromStartFolder(args[++i]);
        } else if (!arg.startsWith(u"--") && a.folder.isEmpty()) {
            a.folder = QDir::cleanPath(FromStartFolder(arg));
        } else {
            err << "Okänt eller ofullständigt argument: " << arg << "\n";
            return false;
        }
    }
    // A script names the kind it wants: a kind taken silently would give a file of the wrong lines.
    if (!kindGiven)
        err << "--type saknas\n";
    // A missing folder gets no message of its own here; the usage the caller prints covers it.
    if (a.folder.isEmpty() || !kindGiven)
        return false;
    a.options.sourceNutrient = Statistics::SourceNutrientOfItem(item);
    return true;
}

} // namespace

// Returns 2 for bad arguments (with the usage), 1 for any failure after that, and 0 after printing
// the statistics file's path on out. The catalogue, selection, norm and registers are all loaded
// before the run starts, so a fault in any of them stops the command before any file is read.
int StatisticsCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    Arguments a;
    if (!parse(args, a, err)) {
        err << CommandUsage(QStringLiteral("statistics"));
        return 2;
    }
    if (!QFileInfo(a.folder).isDir()) {
        err << "Mappen " << QDir::toNativeSeparators(a.folder) << " finns inte\n";
        return 1;
    }
    const Places places = ToolPlaces();
    const auto catalogue = LoadNutrientCatalogue(places.deliveredFolder());
    if (!catalogue) {
        err << catalogue.message << "\n";
        return 1;
    }

    AppState app;
    ReadInitialDirectoryFile(places.settingsFolder(), app);
    const auto selection = SelectionArgument(a.selection, places, app.InitialDirectory, err, QString());
    if (!selection)
        return 1;
    // The nutrients come from the selection, not from the arguments, and are set after parse has
    // filled the other options.
    a.options.nutrients = selection->numbers();

    ActiveNorm norm;
    if (!a.norm.isEmpty()) {
        QString fault;
        // A norm file counts as failed when the read returns false, and also when it reports a
        // fault while returning true. With no fault text, the message says the file does not
        // exist.
        if (!ReadNormFile(a.norm, norm, {}, &fault) || !fault.isEmpty()) {
            err << (fault.isEmpty() ? QStringLiteral("Normfilen %1 finns inte").arg(a.norm) : fault) << "\n";
            return 1;
        }
    }

    FoodRegisters registers;
    if (Status s = registers.open(places); !s) {
        err << s.message << "\n";
        return 1;
    }
    TextTable texts;
    // The run gets an empty TextTable, default MealSettings and the alcohol factor of a fresh
    // AppState, not one read from the settings folder. The norm is the default one when no --norm
    // was given.
    StatisticsRun run({a.folder, Statistics::ComputationFilesIn(a.folder), a.options, *catalogue, texts,
                       MealSettings{}, norm, AppState{}.AlcoholFactor, registers, Statistics::TodayText()});
    if (Status s = run.start(); !s) {
        err << s.message << "\n";
        return 1;
    }
    // The first function is called for each step until it gives Finished. The second gives the
    // progress text written to err.
    RunWithProgress(
        err,
        [&] {
            switch (run.next()) {
            case StatisticsRun::Step::Finished:
                return FolderStep::Finished;
            case StatisticsRun::Step::Unreadable:
                // As the window's "Ja": reported, and the run goes on with what could be read of it.
                err << "\rKan inte läsa filen:   " << run.currentFile() << "\n" << run.failure() << "\n";
                run.includeAnyway();
                return FolderStep::Reported;
            default:
                break;
            }
            // Any other step is counted as a file done.
            return FolderStep::Done;
        },
        [&] { return QStringLiteral("Statistik: %1/%2 filer").arg(run.done()).arg(run.total()); });
    // The path is printed only when finish succeeds, so a script reads a path only for a completed
    // run.
    if (Status s = run.finish(); !s) {
        err << s.message << "\n";
        return 1;
    }
    out << QDir::toNativeSeparators(run.outputPath()) << "\n";
    return 0;
}
