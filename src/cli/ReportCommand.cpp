// report FILE.diet: the printout of "Utskrift" written to a file without windows.
#include "app/ProgramState.h"
#include "app/StartupConfig.h"
#include "calc/Recalculate.h"
#include "cli/Commands.h"
#include "files/ComputationFiles.h"
#include "food/FoodRegisters.h"
#include "norms/NormTable.h"
#include "norms/SettingsFile.h"
#include "norms/StandardNorms.h"
#include "reports/ComputationReport.h"
#include "reports/ReportWriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// `file` and `output` are kept as typed and resolved against the start folder later. ReportCommand
// fills the rest of `decor` from the program state.
struct ReportArguments {
    QString file;
    QString output;
    std::optional<ReportFormat> format;
    PrintChoices choices;
    ReportDecor decor;
    QString selection; // empty: the program's selection; "all": every nutrient
};

// The arguments, or the message that says what is wrong with them.
Result<ReportArguments> parse(const QStringList &args)
{
    ReportArguments a;
    auto failure = [](const QString &text) { return Result<ReportArguments>::failure(text); };
    // Parses `text` into `value` and accepts it only inside [low, high]. For --day, "0" fails and
    // "3" passes.
    auto wholeNumber = [](const QString &text, int low, int high, int &value) {
        bool ok = false;
        value = text.toInt(&ok);
        return ok && value >= low && value <= high;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Consumes the next word and advances i past it. Returns false when no word follows the
        // flag.
        auto value = [&](QString &into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        QString v;
        int n = 0;
        if (arg == u"--scope") {
            if (!value(v))
                return failure(QStringLiteral("--scope saknar värde"));
            if (v == u"meal")
                a.choices.scope = PrintScope::Meal;
            else if (v == u"day")
                a.choices.scope = PrintScope::Day;
            else if (v == u"all")
                a.choices.scope = PrintScope::AllDays;
            else
                return failure(QStringLiteral("--scope ska vara meal, day eller all, inte \"%1\"").arg(v));
        } else if (arg == u"--day") {
            if (!value(v) || !wholeNumber(v, 1, ComputationSize::Days, n))
                return failure(QStringLiteral("--day ska vara ett tal från 1 till 21"));
            // The command line counts from 1 and the choices count from 0, so "--day 3" stores 2.
            a.choices.day = n - 1;
        } else if (arg == u"--meal") {
            if (!value(v) || !wholeNumber(v, 1, ComputationSize::Meals, n))
                return failure(QStringLiteral("--meal ska vara ett tal från 1 till 9"));
            a.choices.meal = n - 1;
        } else if (arg == u"--detail") {
            if (!value(v) || !wholeNumber(v, 0, 3, n))
                return failure(QStringLiteral("--detail ska vara ett tal från 0 till 3"));
            a.choices.detail = n;
        } else if (arg == u"--no-bars") {
            a.choices.bars = false;
        } else if (arg == u"--no-energy") {
            a.choices.energy = false;
        } else if (arg == u"--compressed") {
            a.choices.compressed = true;
        } else if (arg == u"--pies") {
            a.decor.pies = true;
        } else if (arg == u"--info") {
            a.decor.info = true;
        } else if (arg == u"--heading") {
            if (!value(a.decor.heading))
                return failure(QStringLiteral("--heading saknar text"));
        } else if (arg == u"--selection") {
            if (!value(a.selection))
                return failure(QStringLiteral("--selection saknar fil"));
        } else if (arg == u"--format") {
            // ReportFormatNamed gives an empty optional for an unknown name, which fails the
            // assignment test.
            if (!value(v) || !(a.format = ReportFormatNamed(v)))
                return failure(QStringLiteral("--format ska vara txt, pdf, rtf, xlsx eller html"));
        } else if (arg == u"-o") {
            if (!value(a.output))
                return failure(QStringLiteral("-o saknar filnamn"));
        } else if (arg.startsWith(u'-')) {
            return failure(QStringLiteral("Okänt val: %1").arg(arg));
        } else if (a.file.isEmpty()) {
            a.file = arg;
        } else {
            return failure(QStringLiteral("En beräkning i taget: %1").arg(arg));
        }
    }
    // The required parts are checked after the loop, in this order: computation, format, output.
    if (a.file.isEmpty())
        return failure(QStringLiteral("Ange beräkningen (FIL.diet)"));
    if (!a.format)
        return failure(QStringLiteral("Ange --format txt, pdf, rtf, xlsx eller html"));
    if (a.output.isEmpty())
        return failure(QStringLiteral("Ange utfilen med -o"));
    return Result<ReportArguments>::success(a);
}

// A name given on the command line is meant from where the tool was started.
QString fromStartDirectory(const QString &name)
{
    const QString start = qApp->property("velmoraStartDirectory").toString();
    return QDir(start.isEmpty() ? QDir::currentPath() : start).absoluteFilePath(name);
}

// The program's state as the main window has it after start-up: the nutrient catalogue, the
// default norm, the settings and the nutrient selection of the user.
Status startLikeTheProgram(ProgramState &state, const Places &places, const QString &selection)
{
    // The places are stored first, so the later reads use this tool's folders.
    state.app.places = places;
    auto catalogue = LoadNutrientCatalogue(places.deliveredFolder());
    if (!catalogue)
        return Status::failure(catalogue.message);
    state.catalogue = std::move(*catalogue);
    // Fills state.app, whose InitialDirectory chooses the selection file name below.
    ReadInitialDirectoryFile(places.settingsFolder(), state.app);
    auto norms = NormTable::loadForUser(places);
    if (!norms)
        return Status::failure(norms.message);
    LoadDefaultNorm(state.norm, *norms);
    if (auto cells = SettingsFile::read(places.settings(SettingsFile::fileName())))
        SettingsFile::apply(state.settings, *cells);
    // "all" clears the selection, then marks every nutrient from First to Last.
    if (selection == u"all") {
        state.selection.Selected.fill(false);
        for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
            state.selection.Selected[n] = true;
    } else if (selection.isEmpty()) {
        // A missing selection file gives the default selection, as at start-up.
        LoadSelection(state.selection, places.settings(ProgramSelectionFile(state.app.InitialDirectory)));
    } else if (Status s = LoadSelection(state.selection, fromStartDirectory(selection)); !s) {
        return s;
    }
    return Status::success();
}

} // namespace

// The flow: parse the arguments, open the food registers, set up the state as at start-up, read
// and recalculate the computation, fill the decor from the state, then write the printout in the
// chosen format.
int ReportCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Nothing is written to `out`; only failures go to `err`.
    Q_UNUSED(out);
    auto parsed = parse(args);
    if (!parsed) {
        err << parsed.message << '\n' << CommandUsage(QStringLiteral("report"));
        return 2;
    }
    ReportArguments &a = *parsed;
    const Places places = ToolPlaces();
    FoodRegisters registers;
    // `state->foods` points at this local `registers`. It is declared before `state`, so it is
    // destroyed after it.
    if (Status s = registers.open(places); !s) {
        err << s.message << "\n";
        return 1;
    }
    auto state = std::make_unique<ProgramState>();
    state->foods = &registers;
    if (Status s = startLikeTheProgram(*state, places, a.selection); !s) {
        err << s.message << "\n";
        return 1;
    }
    const QString file = fromStartDirectory(a.file);
    const auto opened = ComputationFiles::Read(DocumentOf(*state), file);
    // A failed read can carry several messages; they are printed one per line.
    if (!opened.opened) {
        err << opened.messages.join(u'\n') << "\n";
        return 1;
    }
    state->files.ComputationFileName = file;
    // The results must be computed before PrintSource can refer to state->results.
    Recalculate(*state);

    // The decimal mark and the date come from the current locale, so the output differs between
    // locales.
    a.choices.decimalPoint = QLocale().decimalPoint().at(0);
    a.decor.dateText = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    a.decor.infoText = state->computation->InfoText;
    // Without --heading the title is the file name minus its last suffix: "week.plan.diet" gives
    // "week.plan".
    a.decor.documentTitle = a.decor.heading.isEmpty() ? QFileInfo(file).completeBaseName() : a.decor.heading;
    const auto &ideal = state->settings.IdealEnergyDistribution;
    // Only the first three entries of the ideal distribution are passed to the decor.
    a.decor.idealDistribution = {ideal[0], ideal[1], ideal[2]};
    TakePieTexts(a.decor, state->texts);
    const PrintSource source{*state->computation, *state->results,  state->norm,
                             state->selection,    state->catalogue, state->settings};
    const ComputationPrintout printout = PrintComputation(source, a.choices, a.decor);
    // The output path is resolved against the start folder, like the computation's path.
    if (Status s = MakeReportWriter(*a.format)->write(printout.report, fromStartDirectory(a.output)); !s) {
        err << s.message << "\n";
        return 1;
    }
    return 0;
}
