// export FOLDER --out DIR: the research export of a folder of Computations, as the statistics
// window's "Exportera för statistikprogram (UTF-8)…" writes it.
#include "app/AppState.h"
#include "app/Language.h"
#include "app/StartupConfig.h"
#include "base/TextTable.h"
#include "cli/Commands.h"
#include "food/FoodRegisters.h"
#include "food/NutrientCatalogue.h"
#include "food/NutrientSelection.h"
#include "reports/ResearchExport.h"
#include "reports/StatisticsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

namespace {

const char *const kUsage = "Användning: velmora-cli export MAPP --out MÅLMAPP [--selection FIL.nvval|all]\n";

QString fromStart(const QString &name)
{
    // The tool runs in its program folder; a relative name is meant from where it was started.
    const QString start = qApp->property("velmoraStartDirectory").toString();
    return QDir(start.isEmpty() ? QDir::currentPath() : start).absoluteFilePath(name);
}

struct Arguments {
    QString folder;
    QString target;
    QString selection; // empty: the program folder's selection
};

bool parse(const QStringList &args, Arguments &a, QTextStream &err)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--out" && hasValue) {
            a.target = QDir::cleanPath(fromStart(args[++i]));
        } else if (arg == u"--selection" && hasValue) {
            a.selection = args[++i];
        } else if (!arg.startsWith(u"--") && a.folder.isEmpty()) {
            a.folder = QDir::cleanPath(fromStart(arg));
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
    Arguments a;
    if (!parse(args, a, err)) {
        err << kUsage;
        return 2;
    }
    if (!QFileInfo(a.folder).isDir()) {
        err << "Mappen " << QDir::toNativeSeparators(a.folder) << " finns inte\n" << kUsage;
        return 2;
    }
    const Places places = ToolPlaces();
    AppState app;
    ReadStartCountry(places, app);
    ReadInitialDirectoryFile(places.settingsFolder(), app);
    // The user's language, as the program starts in it: meal names, descriptions and messages.
    TextTable texts;
    if (const auto language = StartLanguageOf(app.CountryCode))
        texts.apply(*language);

    NutrientSelection selection;
    if (a.selection == u"all") {
        selection.Selected.fill(true);
    } else {
        // Without a file: the selection the program itself starts with.
        const QString file =
            a.selection.isEmpty() ? places.settings(ProgramSelectionFile(app.InitialDirectory))
                                : fromStart(a.selection);
        if (Status s = LoadSelection(selection, file); !s && !a.selection.isEmpty()) {
            err << s.message << "\n" << kUsage;
            return 2;
        }
    }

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
    ResearchExportRun run({a.folder, Statistics::ComputationFilesIn(a.folder), a.target, selection.numbers(),
                           *catalogue, texts, MealSettings{}, ActiveNorm{}, app.AlcoholFactor, registers});
    if (Status s = run.start(); !s) {
        err << s.message << "\n";
        return 1;
    }
    // A progress line, rewritten in place a few times a second; a skipped file gets a line of its own.
    QElapsedTimer shown;
    shown.start();
    const auto progress = [&](bool last) {
        err << "\r" << texts.text(u"program.ExportProgress").arg(run.done()).arg(run.total())
            << (last ? "\n" : "");
        err.flush();
    };
    for (;;) {
        const ResearchExportRun::Step step = run.next();
        if (step == ResearchExportRun::Step::Finished)
            break;
        if (step == ResearchExportRun::Step::Skipped)
            err << "\r" << texts.text(u"program.ExportSkipped").arg(run.currentFile()) << "\n"
                << run.failure() << "\n";
        if (shown.elapsed() >= 200 || step == ResearchExportRun::Step::Skipped) {
            progress(false);
            shown.restart();
        }
    }
    progress(true);
    if (Status s = run.finish(); !s) {
        err << s.message << "\n";
        return 1;
    }
    out << texts.text(u"program.ExportSummary").arg(run.exported()).arg(run.skippedFiles().size()) << "\n";
    return run.skippedFiles().isEmpty() ? 0 : 1;
}
