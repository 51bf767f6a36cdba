// norm KIND OPTIONS…: builds a derived norm as its window does, from the program folder's tables.
#include "base/NumberText.h"
#include "cli/Commands.h"
#include "food/NutrientCatalogue.h"
#include "norms/ActivityNorm.h"
#include "norms/HarrisNorm.h"
#include "norms/KetogenicNorm.h"
#include "norms/NormBands.h"
#include "norms/NormCompanions.h"
#include "norms/OwnEnergyNorm.h"
#include "norms/PerKgNorm.h"
#include "norms/PerKgTable.h"
#include "norms/PersonalNorm.h"
#include "norms/SettingsFile.h"
#include "norms/StandardNorms.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace {

// A bad command line: the message names the option.
struct UsageError {
    // Thrown by the option helpers below and caught only in NormCommand. There it is printed
    // before the usage text and the command ends with status 2.
    QString message;
};

// The parsed command line. `values` maps each flag to its text; QMap::insert replaces an existing
// key, so a flag given twice keeps its last value.
struct Options {
    QMap<QString, QString> values;
    QList<QPair<QString, QString>> activities; // --activity NAME MINUTES, in order
    bool kiloJoules = false;

    bool has(const QString &name) const { return values.contains(name); }
    // A missing flag becomes a UsageError naming it, e.g. "--age saknas".
    QString required(const QString &name) const
    {
        if (!values.contains(name))
            throw UsageError{QStringLiteral("%1 saknas").arg(name)};
        return values.value(name);
    }
};

bool isNumber(const QString &text)
{
    // Accepts an optional sign and digits, with a point or a comma as the decimal mark. "12",
    // "-3,5", ".5" and "7." match; "", "1e3" and "1.2.3" do not.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    return number.match(text).hasMatch();
}

// Returns the checked text unchanged, not a converted value. The builders receive the text as
// given, e.g. "72,5" for --weight.
QString number(const Options &o, const QString &name)
{
    const QString text = o.required(name);
    if (!isNumber(text))
        throw UsageError{QStringLiteral("%1: \"%2\" är inget tal").arg(name, text)};
    return text;
}

// An absent flag gives `fallback`. A present one must parse as an integer from 0 to 3: "--work 2"
// gives 2, while "--work 4" or "--work hög" throws.
int choice(const Options &o, const QString &name, int fallback)
{
    if (!o.has(name))
        return fallback;
    bool ok = false;
    const int value = o.values.value(name).toInt(&ok);
    if (!ok || value < 0 || value > 3)
        throw UsageError{QStringLiteral("%1 ska vara 0, 1, 2 eller 3").arg(name)};
    return value;
}

Sex sexOf(const Options &o)
{
    // Lower-cased first, so "Man" and "KVINNA" are accepted too.
    const QString sex = o.required(QStringLiteral("--sex")).toLower();
    if (sex == u"man")
        return Sex::Man;
    if (sex == u"kvinna")
        return Sex::Woman;
    throw UsageError{QStringLiteral("--sex ska vara man eller kvinna")};
}

// Every word must be one of `allowed`; anything else, including a stray value, throws "okänd
// flagga". --kj takes no value, --activity takes two words, and every other flag takes the next
// word, whatever it is.
Options parse(const QStringList &args, const QStringList &allowed)
{
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &name = args[i];
        if (!allowed.contains(name))
            throw UsageError{QStringLiteral("okänd flagga %1").arg(name)};
        if (name == u"--kj") {
            o.kiloJoules = true;
        } else if (name == u"--activity") {
            // Both the name and the minutes must follow. With only a name left, the index i + 2 is
            // past the end.
            if (i + 2 >= args.size())
                throw UsageError{QStringLiteral("--activity ska följas av namn och minuter")};
            // Only the minutes are checked here. The name is looked up later in the activity table
            // by the builder.
            if (!isNumber(args[i + 2]))
                throw UsageError{QStringLiteral("--activity: \"%1\" är inga minuter").arg(args[i + 2])};
            o.activities.append({args[i + 1], args[i + 2]});
            // Skips the name and minutes just consumed; the loop's ++i then moves to the next
            // flag.
            i += 2;
        } else {
            if (i + 1 >= args.size())
                throw UsageError{QStringLiteral("%1 saknar värde").arg(name)};
            o.values.insert(name, args[++i]);
        }
    }
    return o;
}

// The ideal energy distribution the builders use: --ideal, else what the program has after its
// start (velmora.para, or the defaults).
void applyIdeal(const Options &o, MealSettings &settings)
{
    // The settings file is applied first, so --ideal overrides its distribution. If the file
    // cannot be read, the settings keep what they already hold.
    if (auto cells = SettingsFile::read(ToolPlaces().settings(SettingsFile::fileName())))
        SettingsFile::apply(settings, *cells);
    if (!o.has(QStringLiteral("--ideal")))
        return;
    const QStringList parts = o.values.value(QStringLiteral("--ideal")).split(u',');
    // The value is split at commas, so a part can only use a point as its decimal mark.
    // "15,30,55,10,7,10" fills indices 0 to 5 in the order P,F,C,MUFA,PUFA,SFA.
    if (parts.size() != 6)
        throw UsageError{QStringLiteral("--ideal ska vara sex procenttal: P,F,C,MUFA,PUFA,SFA")};
    for (int i = 0; i < 6; ++i) {
        if (!isNumber(parts[i]))
            throw UsageError{QStringLiteral("--ideal: \"%1\" är inget tal").arg(parts[i])};
        settings.IdealEnergyDistribution[i] = TextToNumber(parts[i]);
    }
}

void printNorm(QTextStream &out, const ActiveNorm &norm, const NutrientCatalogue &catalogue)
{
    out << norm.NormCaption << '\n';
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        out << n << ';'
            << QString::number(double(norm.values[Nutrient::index(n)]), 'f', catalogue.Decimals[n] + 2)
            << '\n';
}

// The state one norm command works on. NormCommand fills the catalogue and rows and loads the
// default norm before dispatch. `builders` holds each builder's inputs, which the builder
// functions read and update.
struct Session {
    Places places = ToolPlaces();
    NutrientCatalogue catalogue;
    QList<StandardNormRow> rows;
    MealSettings settings;
    ActiveNorm norm;
    NormBuilderState builders;
};

// The status and messages of a builder's step the window would refuse or remark on.
int refused(const BuilderOutcome &outcome, QTextStream &err)
{
    err << outcome.message << '\n';
    return 1;
}

// Notes only warn: the command still prints the norm and returns 0.
void notes(const BuilderOutcome &outcome, QTextStream &err)
{
    if (!outcome.note.isEmpty())
        err << "Obs: " << outcome.note << '\n';
}

int activity(Session &s, const QStringList &args, QTextStream &out, QTextStream &err)
{
    const Options o = parse(args, {"--sex", "--age", "--weight", "--activity", "--ideal"});
    ActivityInputs &in = s.builders.activity;
    in.sex = sexOf(o);
    in.age = number(o, QStringLiteral("--age"));
    in.weight = number(o, QStringLiteral("--weight"));
    // The table is always read, but a failed read is an error only when --activity was given.
    auto table = ActivityTable::read(ActivityTable::pathIn(s.places));
    if (!o.activities.isEmpty() && !table)
        throw UsageError{QStringLiteral("--activity: ") + table.message};
    // The count is checked before any row is added. Each activity takes one row of the list, up to
    // ActivityListRows.
    if (o.activities.size() > ActivityListRows)
        throw UsageError{QStringLiteral("--activity: högst %1 aktiviteter").arg(ActivityListRows)};
    for (const auto &[name, minutes] : o.activities) {
        ActivityChoice found;
        if (!ActivityTable::findChoice(*table, name, found))
            throw UsageError{QStringLiteral("--activity: \"%1\" finns inte i aktivitetstabellen").arg(name)};
        // AddActivity returns the row the choice landed in. The minutes are set afterwards, as the
        // command-line text.
        const int row = AddActivity(in, found);
        in.rows[row].minutes = minutes;
    }
    applyIdeal(o, s.settings);
    // The builder writes into s.norm. A non-empty refusal ends the command with status 1 before
    // anything is printed.
    const ActivityResult result = ComputeActivityNorm(in, s.rows, s.settings, s.norm);
    if (!result.refusal.isEmpty())
        return refused(BuilderOutcome::refused(result.refusal), err);
    if (!result.note.isEmpty())
        err << "Obs: " << result.note << '\n';
    printNorm(out, s.norm, s.catalogue);
    return 0;
}

int own(Session &s, const QStringList &args, QTextStream &out, QTextStream &err)
{
    const Options o =
        parse(args, {"--sex", "--age", "--kcal", "--protein", "--fat", "--carbohydrate", "--ideal"});
    OwnEnergyInputs &in = s.builders.own;
    in.sex = sexOf(o);
    in.age = number(o, QStringLiteral("--age"));
    in.kcal = number(o, QStringLiteral("--kcal"));
    in.protein = number(o, QStringLiteral("--protein"));
    in.fat = number(o, QStringLiteral("--fat"));
    in.carbohydrate = number(o, QStringLiteral("--carbohydrate"));
    applyIdeal(o, s.settings);
    // The preview must accept the inputs before InstallOwnEnergyNorm writes them into s.norm.
    const BuilderOutcome preview = RefreshOwnNormPreview(in, s.builders, s.rows, s.catalogue);
    if (!preview.ok)
        return refused(preview, err);
    notes(preview, err);
    InstallOwnEnergyNorm(in, s.builders, s.settings, s.norm);
    printNorm(out, s.norm, s.catalogue);
    return 0;
}

int harris(Session &s, const QStringList &args, QTextStream &out, QTextStream &err)
{
    const Options o =
        parse(args, {"--sex", "--age", "--weight", "--height", "--factor", "--kj", "--equation", "--ideal"});
    HarrisInputs &in = s.builders.harris;
    in.sex = sexOf(o);
    in.age = number(o, QStringLiteral("--age"));
    in.weight = number(o, QStringLiteral("--weight"));
    in.height = number(o, QStringLiteral("--height"));
    in.factor = number(o, QStringLiteral("--factor"));
    in.kiloJoules = o.kiloJoules;
    if (o.has(QStringLiteral("--equation"))) {
        bool known = false;
        // Without --equation, in.equation keeps the value it already holds. An unknown word sets
        // `known` to false and becomes a usage error.
        in.equation = EquationFromWord(o.values.value(QStringLiteral("--equation")), &known);
        if (!known)
            throw UsageError{QStringLiteral("--equation ska vara harris, mifflin eller henry")};
    }
    applyIdeal(o, s.settings);
    const HarrisResult computed = ComputeHarrisBenedict(in);
    // The energy computed from the equation is passed on as text, together with the inputs it came
    // from.
    const BuilderOutcome installed = InstallHarrisNorm(in, computed.energyText, s.rows, s.settings, s.norm);
    if (!installed.ok)
        return refused(installed, err);
    notes(installed, err);
    printNorm(out, s.norm, s.catalogue);
    return 0;
}

int person(Session &s, const QStringList &args, QTextStream &out, QTextStream &err)
{
    const Options o = parse(args, {"--sex", "--age", "--weight", "--height", "--work", "--leisure",
                                   "--bmr-per-kg", "--sick", "--special-bmr", "--ideal"});
    PersonInputs &in = s.builders.person;
    in.sex = sexOf(o);
    in.age = number(o, QStringLiteral("--age"));
    in.weight = number(o, QStringLiteral("--weight"));
    in.height = number(o, QStringLiteral("--height"));
    // Work and leisure default to level 0 when their flags are absent.
    in.work = choice(o, QStringLiteral("--work"), 0);
    in.leisure = choice(o, QStringLiteral("--leisure"), 0);
    if (o.has(QStringLiteral("--bmr-per-kg")))
        in.bmrPerKg = number(o, QStringLiteral("--bmr-per-kg"));
    // --sick takes a value like any other flag. Giving it turns sickness on, and its value from 0
    // to 3 becomes the level. The fallback of 1 applies only when --sick is absent.
    in.sick = o.has(QStringLiteral("--sick"));
    in.sickLevel = choice(o, QStringLiteral("--sick"), 1);
    if (o.has(QStringLiteral("--special-bmr"))) {
        // The order of steps matters: `in.sick` must already be set here, so --special-bmr is
        // rejected unless --sick was given.
        if (!in.sick)
            throw UsageError{QStringLiteral("--special-bmr gäller bara med --sick")};
        in.specialBmr = number(o, QStringLiteral("--special-bmr"));
    }
    applyIdeal(o, s.settings);
    const BuilderOutcome installed = InstallPersonalNorm(in, s.rows, s.settings, s.norm);
    if (!installed.ok)
        return refused(installed, err);
    notes(installed, err);
    printNorm(out, s.norm, s.catalogue);
    return 0;
}

int perKg(Session &s, const QStringList &args, QTextStream &out, QTextStream &err)
{
    const Options o = parse(args, {"--row", "--sex", "--age", "--weight", "--ideal"});
    PerKgInputs &in = s.builders.perKg;
    bool ok = false;
    // The row number is parsed before any other input, so a bad --row is reported first.
    const int rowNumber = o.required(QStringLiteral("--row")).toInt(&ok);
    if (!ok)
        throw UsageError{QStringLiteral("--row ska vara ett normnummer")};
    in.sex = sexOf(o);
    in.age = number(o, QStringLiteral("--age"));
    in.weight = number(o, QStringLiteral("--weight"));
    applyIdeal(o, s.settings);
    auto table = PerKgTable::load(s.places);
    // A table that cannot be loaded is a failure of the program folder, not of the command line.
    // It gives status 1 without the usage text.
    if (!table) {
        err << table.message << '\n';
        return 1;
    }
    const StandardNormRow *row = FindStandardRow(*table, rowNumber);
    // A number with no row, or a row with an empty name, counts as no such norm.
    if (!row || row->name.isEmpty())
        throw UsageError{QStringLiteral("--row: ingen norm nr %1 i normkroppsvikt").arg(rowNumber)};
    const BuilderOutcome refreshed = RefreshPerKgDayNorm(in, row, s.builders, s.rows, s.catalogue);
    if (!refreshed.ok)
        return refused(refreshed, err);
    notes(refreshed, err);
    // Activated only after the day norm was refreshed without refusal.
    ActivatePerKgNorm(in, s.norm);
    printNorm(out, s.norm, s.catalogue);
    return 0;
}

int keto(Session &s, const QStringList &args, QTextStream &out, QTextStream &err)
{
    const Options o = parse(args, {"--sex", "--age", "--weight", "--kcal-per-kg", "--protein-per-kg",
                                   "--ratio", "--meals", "--ideal"});
    KetoInputs &in = s.builders.keto;
    in.sex = sexOf(o);
    in.age = number(o, QStringLiteral("--age"));
    in.weight = number(o, QStringLiteral("--weight"));
    in.kcalPerKg = number(o, QStringLiteral("--kcal-per-kg"));
    in.proteinPerKg = number(o, QStringLiteral("--protein-per-kg"));
    in.ratio = number(o, QStringLiteral("--ratio"));
    in.meals = number(o, QStringLiteral("--meals"));
    applyIdeal(o, s.settings);
    const BuilderOutcome computed = ComputeKetogenic(in, s.builders, s.rows, s.catalogue);
    if (!computed.ok)
        return refused(computed, err);
    notes(computed, err);
    InstallKetogenicNorm(in, s.builders, s.settings, s.norm);
    printNorm(out, s.norm, s.catalogue);
    // The shares as the next recalculation takes them from the settings grid.
    out << "maltidsandelar";
    // Nine meal shares are printed with two decimals. In whole-day mode the stored fractions are
    // used. Otherwise each share text is a percentage, so "25" becomes 0.25.
    for (int m = 0; m < 9; ++m) {
        const float share = s.settings.WholeDayMode ? s.settings.MealShares[m]
                                                    : TextToNumber(s.settings.MealShareTexts[m]) / 100.0f;
        out << ';' << QString::number(double(share), 'f', 2);
    }
    out << '\n';
    return 0;
}

} // namespace

int NormCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // The kind must be the first argument; every remaining word is left to that kind's parser.
    static const QStringList kinds{"activity", "own", "harris", "person", "perkg", "keto"};
    if (args.isEmpty() || !kinds.contains(args.first())) {
        err << CommandUsage(QStringLiteral("norm"));
        return 2;
    }
    Session s;
    // The catalogue and standard rows are loaded before dispatch. A failure here gives status 1,
    // not 2.
    auto catalogue = LoadNutrientCatalogue(s.places.deliveredFolder());
    if (!catalogue) {
        err << catalogue.message << '\n';
        return 1;
    }
    s.catalogue = std::move(*catalogue);
    QString fault;
    // StandardNormRows reports failure only through `fault`, so a non-empty text ends the command.
    s.rows = StandardNormRows(s.places, &fault);
    if (!fault.isEmpty()) {
        err << fault << '\n';
        return 1;
    }
    // The norm the program has after its start: the entries a builder leaves alone keep it.
    LoadDefaultNorm(s.norm, s.rows);
    const QString kind = args.first();
    const QStringList rest = args.mid(1);
    // Any builder may throw UsageError while reading its options. Those errors are caught below
    // and become status 2 with the usage text.
    try {
        if (kind == u"activity")
            return activity(s, rest, out, err);
        if (kind == u"own")
            return own(s, rest, out, err);
        if (kind == u"harris")
            return harris(s, rest, out, err);
        if (kind == u"person")
            return person(s, rest, out, err);
        if (kind == u"perkg")
            return perKg(s, rest, out, err);
        // `kind` was checked against the list above, so the only case left here is keto.
        return keto(s, rest, out, err);
    } catch (const UsageError &e) {
        err << e.message << '\n' << CommandUsage(QStringLiteral("norm"));
        return 2;
    }
}
