/*
 * Two command-line commands that open the food registers and print analyses as text. foodgroups
 * opens a diet file named relative to where the tool was started, recalculates it, and prints the
 * grams per food group, separated by semicolons, for each eaten day plus an average line. toplist
 * reads an optional register choice and a nutrient number, loads the catalogue and start country,
 * and prints that nutrient's top-list lines. Both return 2 for a wrong call, 1 when registers,
 * catalogue, file or foods fail to load, and 0 otherwise.
 */
#include "analyses/FoodGroupTotals.h"
#include "analyses/TopList.h"
#include "app/ProgramState.h"
#include "app/StartupConfig.h"
#include "base/NumberText.h"
#include "calc/Recalculate.h"
#include "cli/Commands.h"
#include "files/ComputationFiles.h"
#include "food/FoodRegisters.h"
#include "food/SearchList.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// A file name as typed where the tool was started (it runs in its program folder).
QString startedFrom(const QString &name)
{
    // The start directory comes from an application property. When it is empty, the current
    // directory is used instead. An absolute name comes back unchanged.
    const QString start = qApp->property("velmoraStartDirectory").toString();
    return QDir(start.isEmpty() ? QDir::currentPath() : start).absoluteFilePath(name);
}

void printGroups(QTextStream &out, const QString &first, const FoodGroupGrams &grams)
{
    out << first;
    for (float g : grams)
        out << ';' << FixedNumber(g, 0, 1);
    out << '\n';
}

} // namespace

// foodgroups FILE.diet: the grams per food group of each eaten day and the average per day over the
// included eaten days, as the window "Livsmedelsgrupper" shows them (groups 1 to 11 in columns).
int FoodGroupsCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << CommandUsage(QStringLiteral("foodgroups"));
        return 2;
    }
    FoodRegisters registers;
    if (Status s = registers.open(ToolPlaces()); !s) {
        err << s.message << "\n";
        return 1;
    }
    // state->foods points at `registers`, which is declared earlier and so is destroyed after
    // `state`.
    auto state = std::make_unique<ProgramState>();
    state->foods = &registers;
    state->app.places = ToolPlaces();
    const auto opened = ComputationFiles::Open(DocumentOf(*state), startedFrom(args[0]));
    if (!opened.opened) {
        err << opened.messages.join(u'\n') << "\n";
        return 1;
    }
    // Recalculate must run before FoodGroupValues reads the results' day sums.
    Recalculate(*state);
    auto totals = std::make_unique<FoodGroupTotals>();
    ComputeFoodGroupTotals(*state->computation, state->foods, *totals);

    out << "dag";
    // The header line is "dag" followed by the group numbers First to Count.
    for (int g = FoodGroup::First; g <= FoodGroup::Count; ++g)
        out << ';' << g;
    out << '\n';
    const int kj = Nutrient::index(Nutrient::EnergyKJ);
    // A day counts as eaten only when its energy sum in kJ exceeds 10. Other days print no line,
    // and the printed days are numbered from 1.
    for (int d = 0; d < ComputationSize::Days; ++d)
        if (state->results->DaySums[d][kj] > 10.0f)
            printGroups(out, QString::number(d + 1),
                        FoodGroupValues(*totals, *state->computation, *state->results, false, d));
    printGroups(out, QStringLiteral("medel"),
                FoodGroupValues(*totals, *state->computation, *state->results, true, 0));
    return 0;
}

// toplist NUTRIENT [--register national|portion|own|manufacturers|dabas]: the lines of
// "Näringstoppen" for that nutrient number, highest first, with the country boxes as the main
// window starts (Swedish and the country letter's own).
int TopListCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    static const QStringList choices{QStringLiteral("national"), QStringLiteral("portion"),
                                     QStringLiteral("own"), QStringLiteral("manufacturers"),
                                     QStringLiteral("dabas")};
    QStringList words = args;
    int choice = TopList::NationalPer100g;
    if (const qsizetype at = words.indexOf(QStringLiteral("--register")); at >= 0) {
        // An unknown word, or no word after "--register", gives -1 and so the usage message.
        // Removing at most two entries keeps a trailing "--register" from running past the list's
        // end.
        choice = int(choices.indexOf(words.value(at + 1)));
        words.remove(at, std::min<qsizetype>(2, words.size() - at));
    }
    bool ok = false;
    // Exactly one word must remain, it must parse as a whole number, and that number must be one
    // of TopList's nutrients.
    const int nutrient = words.size() == 1 ? words[0].toInt(&ok) : 0;
    if (!ok || choice < 0 || !TopList::Nutrients().contains(nutrient)) {
        err << CommandUsage(QStringLiteral("toplist"));
        return 2;
    }
    const Places places = ToolPlaces();
    FoodRegisters registers;
    if (Status s = registers.open(places); !s) {
        err << s.message << "\n";
        return 1;
    }
    const auto catalogue = LoadNutrientCatalogue(places.deliveredFolder());
    if (!catalogue) {
        err << catalogue.message << "\n";
        return 1;
    }
    AppState app;
    ReadStartCountry(places, app);
    SearchOptions boxes;
    // The country boxes are ticked from the start country's code, as the main window's search
    // does.
    TickCountryBox(app.CountryCode, boxes);

    const FoodRegister reg = TopList::RegisterOf(choice);
    const auto foods =
        TopList::ReadFoods(registers.database().connection(), registers.table(reg).tableName(), nutrient);
    if (!foods) {
        err << foods.message << "\n";
        return 1;
    }
    const QStringList lines =
        TopList::Lines(*foods, choice == TopList::NationalPerPortion, reg == FoodRegister::Brasol100,
                       catalogue->UnitName[nutrient], {boxes.swedish, boxes.norwegian, boxes.danish});
    for (const QString &line : lines)
        out << line << '\n';
    return 0;
}
