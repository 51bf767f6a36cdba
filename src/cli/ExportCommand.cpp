// export FOLDER --out DIR: the research export of a folder of Computations, as the statistics
// window's "Exportera för statistikprogram (UTF-8)…" writes it.
#include "app/AppState.h"
#include "app/Language.h"
#include "app/StartupConfig.h"
#include "base/TextTable.h"
#include "cli/Commands.h"
#include "cli/FolderRuns.h"
#include "food/FoodRegisters.h"
#include "food/NutrientCatalogue.h"
#include "food/NutrientSelection.h"
#include "reports/ResearchExport.h"
#include "reports/StatisticsFile.h"

#include <QDir>

namespace {

// The parsed command line. Folder and target are cleaned absolute paths, resolved from the folder
// the tool was started in.
struct Arguments {
    QString folder;
    QString target;
    QString selection; // empty: the program folder's selection
};

// Stops at the first unknown argument, at "--out" or "--selection" without a value, or at a second
// folder: in "a b", "b" is rejected. After the loop, a missing target and a missing folder are
// each reported.
bool parse(const QStringList &args, Arguments &a, QTextStream &err)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--out" && hasValue) {
            a.target = QDir::cleanPath(FromStartFolder(args[++i]));
        } else if (arg == u"--selection" && hasValue) {
            a.selection = args[++i];
        } else if (!arg.startsWith(u"--") && a.folder.isEmpty()) {
            a.folder = QDir::cleanPath(FromStartFolder(arg));
        } else {
            err << "Okänt eller ofullständigt argument: " << arg << "\n";
            return false;
        }
    }
    if (a.target.isEmpty())
        err << "--out saknas\n";
    if (a.folder.isEmpty())
        err << "MAPP saknas\n";
    return !a.folder.isEmpty() && !a.target.isEmpty();
}

} // namespace

int ExportCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const QString usage = CommandUsage(QStringLiteral("export"));
    Arguments a;
    if (!parse(args, a, err)) {
        err << usage;
        return 2;
    }
    // A folder that does not exist is treated as a wrong call (2), not as a failure (1).
    if (!QFileInfo(a.folder).isDir()) {
        err << "Mappen " << QDir::toNativeSeparators(a.folder) << " finns inte\n" << usage;
        return 2;
    }
    const Places places = ToolPlaces();
    AppState app;
    ReadStartCountry(places, app);
    ReadInitialDirectoryFile(places.settingsFolder(), app);
    // The user's language, as the program starts in it: meal names, descriptions and messages.
    TextTable texts;
    // When the country code yields no start language, the table keeps its default texts.
    if (const auto language = StartLanguageOf(app.CountryCode))
        texts.apply(*language);

    // SelectionArgument reports its own errors; a null result means a wrong call.
    const auto selection = SelectionArgument(a.selection, places, app.InitialDirectory, err, usage);
    if (!selection)
        return 2;

    const auto catalogue = LoadNutrientCatalogue(places.deliveredFolder());
    if (!catalogue) {
        err << catalogue.message << "\n";
        return 1;
    }
    FoodRegisters registers;
    if (Status s = registers.open(places); !s) {
        err << s.message << "\n";
        return 1;
    }
    // Meal settings and norm are default-constructed, so only the files' contents, the selection
    // and the alcohol factor shape the export.
    ResearchExportRun run({a.folder, Statistics::ComputationFilesIn(a.folder), a.target, selection->numbers(),
                           *catalogue, texts, MealSettings{}, ActiveNorm{}, app.AlcoholFactor, registers});
    // start must succeed before next is called.
    if (Status s = run.start(); !s) {
        err << s.message << "\n";
        return 1;
    }
    // A skipped file gets a line of its own.
    RunWithProgress(
        err,
        [&] {
            // The step callback maps each export step to a progress step. A skipped file prints
            // "\r" to return to the start of the progress line, then its name and reason, and
            // counts as Reported.
            switch (run.next()) {
            case ResearchExportRun::Step::Finished:
                return FolderStep::Finished;
            case ResearchExportRun::Step::Skipped:
                err << "\r" << texts.text(u"program.ExportSkipped").arg(run.currentFile()) << "\n"
                    << run.failure() << "\n";
                return FolderStep::Reported;
            case ResearchExportRun::Step::Exported:
                break;
            }
            return FolderStep::Done;
        },
        [&] { return texts.text(u"program.ExportProgress").arg(run.done()).arg(run.total()); });
    if (Status s = run.finish(); !s) {
        err << s.message << "\n";
        return 1;
    }
    // Even when the export finishes, any skipped file makes the exit status 1.
    out << texts.text(u"program.ExportSummary").arg(run.exported()).arg(run.skippedFiles().size()) << "\n";
    return run.skippedFiles().isEmpty() ? 0 : 1;
}
