// Writes the seed corpus of the fuzz targets, one folder per target, with the program's own
// writers: the fuzzers start from files as the program writes them and mutate from there.
// Run it again when a file layout changes, and commit what it writes:
//
//     build-fuzz/fuzz/make_seed_corpus <project folder> fuzz/corpus
//
// The oldest ".diet" layout has no writer (the program only reads it); it is built line by line
// here as such a file is laid out.

#include "FuzzSupport.h"
#include "app/ProgramState.h"
#include "base/NumberText.h"
#include "base/TextCodec.h"
#include "base/TextFile.h"
#include "calc/TimeSlot.h"
#include "files/ComputationFile.h"
#include "files/ComputationFiles.h"
#include "files/FoodLists.h"
#include "food/NutrientSelection.h"
#include "norms/SettingsFile.h"
#include "norms/StandardNorms.h"
#include "support/FakeFoodLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

QDir outDir;
QTemporaryDir work;

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::exit(1);
}

void check(const Status &s)
{
    if (!s)
        fail(s.message);
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    return f.readAll();
}

void put(const QString &target, const QString &name, const QByteArray &bytes)
{
    const QString dir = outDir.filePath(target);
    if (!QDir().mkpath(dir))
        fail(QStringLiteral("cannot make %1").arg(dir));
    const QByteArray *data = &bytes;
    fuzz::putFile(QDir(dir).filePath(name), data);
}

// The files of one case joined as the multi-file targets split them; a missing file ends the
// list (a target treats the parts it does not get as missing files).
QByteArray joined(const QList<QByteArray> &files)
{
    QByteArray out;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i > 0)
            out += fuzz::PartSeparator;
        out += files[i];
    }
    return out;
}

QByteArray written(const QString &name, const QStringList &lines)
{
    const QString path = QDir(work.path()).filePath(name);
    check(TextFile::writeLines(path, lines));
    return bytesOf(path);
}

// --- .diet with its companions ------------------------------------------------------------

struct Foods : FakeFoodLookup {
    Foods()
    {
        // The foods fuzz_diet's lookup holds.
        FoodRecord milk = makeFood(QStringLiteral("101"), QStringLiteral("Mjölk fett 3%"), 3.4f, 3.0f, 4.8f,
                                   200, QStringLiteral("glas"));
        milk.unitNames = {QStringLiteral("dl"), QStringLiteral("msk"), QString(), QString()};
        milk.unitGrams = {100, 15, 0, 0};
        add(FoodRegister::Brasol100, milk);
        add(FoodRegister::Brasol100,
            makeFood(QStringLiteral("2208"), QStringLiteral("Bröd"), 9, 4, 45, 30, QStringLiteral("skiva")));
        add(FoodRegister::Brasol2005, makeFood(QStringLiteral("777"), QStringLiteral("Gammal ost"), 25, 28, 0,
                                               20, QStringLiteral("skiva")));
        add(FoodRegister::Fabrikant, makeFood(QStringLiteral("F12"), QStringLiteral("Fabriksbar"), 5, 10, 60,
                                              50, QStringLiteral("bar")));
        add(FoodRegister::Egna, makeFood(QStringLiteral("E7"), QStringLiteral("Egen gröt"), 3, 2, 12, 250,
                                         QStringLiteral("tallrik")));
    }
};

void putRow(ProgramState &s, int day, int meal, int r, const QString &code, float grams, const QString &unit,
            const QString &time = {})
{
    MealRow &row = s.computation->row(day, meal, r);
    const auto found = s.foods->FindFood(code, LookupChain::OpenComputation);
    row.code.assign(code);
    row.name.assign(found ? found->record.name : code);
    row.portionGrams = found ? found->record.portionGrams : 0;
    row.unitText.assign(unit);
    row.grams = grams;
    row.timeText.assign(time);
    row.timeSlot = TimeToSlot(time);
}

QList<QByteArray> savedCase(ProgramState &s, const QString &name, const QString &dateText)
{
    const QString diet = QDir(work.path()).filePath(name + QStringLiteral(".diet"));
    const auto out = ComputationFiles::WriteFiles(DocumentOf(s), diet, dateText);
    if (!out.saved)
        fail(out.messages.join(u'\n'));
    QList<QByteArray> files{bytesOf(diet)};
    for (const char *extension : {".txt", ".dnamn", ".norm"}) {
        const QString path = ComputationFile::CompanionPath(diet, QString::fromLatin1(extension));
        files.append(QFile::exists(path) ? bytesOf(path) : QByteArray());
    }
    return files;
}

void dietSeeds()
{
    Foods foods;
    ProgramState s;
    s.foods = &foods;
    ClearComputation(*s.computation, true);

    // Empty: the header, 189 terminators and the empty diabetes lines; a norm as saved by default.
    QList<QByteArray> empty = savedCase(s, QStringLiteral("tom"), QStringLiteral("2026-01-05"));
    put(QStringLiteral("fuzz_diet"), QStringLiteral("empty-with-norm"), joined({empty[0], {}, {}, empty[3]}));
    put(QStringLiteral("fuzz_diet"), QStringLiteral("empty-alone"), empty[0]);

    // Every kind of row in several meals and days, diabetes texts, notes, day names and a norm.
    putRow(s, 0, 0, 1, QStringLiteral("101"), 250, QStringLiteral("dl"), QStringLiteral("07:30"));
    putRow(s, 0, 0, 2, QStringLiteral("2208"), 60, QStringLiteral("skiva"));
    putRow(s, 0, 1, 1, QStringLiteral("F12"), 50, QStringLiteral("bar"), QStringLiteral("12:15"));
    putRow(s, 0, 1, 2, QStringLiteral("Fri text: soppa"), 300, QStringLiteral("port"));
    putRow(s, 0, 1, 3, QStringLiteral("*stjärna: egen"), 12.5f, QStringLiteral("g"));
    putRow(s, 1, 2, 1, QStringLiteral("E7"), 250, QStringLiteral("tallrik"), QStringLiteral("18:00"));
    putRow(s, 1, 2, 2, QStringLiteral("777"), 20, QStringLiteral("skiva"));
    putRow(s, 1, 4, 1, QStringLiteral("4711"), 10, QStringLiteral("g")); // in no register
    putRow(s, 20, 8, 1, QStringLiteral("101"), 100, QStringLiteral("glas"), QStringLiteral("23:45"));
    s.diabetes.glucose[0][1] = {QStringLiteral("07:00"), QStringLiteral("5,4")};
    s.diabetes.glucose[0][2] = {QStringLiteral("12:00"), QStringLiteral("7,1")};
    s.diabetes.insulin[1][1] = {QStringLiteral("07:05"), QStringLiteral("4")};
    s.diabetes.carbohydrateRatio[1] = QStringLiteral("10");
    s.diabetes.carbohydrateFactor[7] = QStringLiteral("1,5");
    s.computation->InfoText = QStringLiteral("Vecka 2\nUtan mjölk på lördag");
    s.computation->DayNames[0] = QStringLiteral("Måndag");
    s.computation->DayNames[1] = QStringLiteral("Tisdag");
    s.files.DayNamesSet = true;
    s.norm.NormKind = QStringLiteral("standarnorm");
    s.norm.NormCaption = QStringLiteral("Norm: Kvinnor 31-60 år 2100 kcal/dag");
    for (int i = 0; i < Nutrient::Count; ++i)
        s.norm.values[i] = float(i) * 1.5f;
    const QList<QByteArray> full =
        savedCase(s, QStringLiteral("vecka"), QStringLiteral("2026-01-12 kl 10:04"));
    put(QStringLiteral("fuzz_diet"), QStringLiteral("full-with-companions"), joined(full));
    put(QStringLiteral("fuzz_diet"), QStringLiteral("full-alone"), full[0]);

    s.settings.WholeDayMode = true;
    put(QStringLiteral("fuzz_diet"), QStringLiteral("whole-day"),
        savedCase(s, QStringLiteral("heldag"), QStringLiteral("2026-02-01"))[0]);

    // The oldest layout: 30 rows of a code line and a grams line per meal, "0" for an empty row.
    QStringList old;
    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m)
            for (int r = 1; r <= ComputationFile::OldLayoutRows; ++r) {
                if (d == 0 && m == 0 && r == 2)
                    old << QStringLiteral("101") << QStringLiteral("150");
                else if (d == 0 && m == 1 && r == 1)
                    old << QStringLiteral("2208") << QStringLiteral("45.5");
                else if (d == 3 && m == 2 && r == 1)
                    old << QStringLiteral("4711") << QStringLiteral("10");
                else
                    old << QStringLiteral("0") << QStringLiteral("0");
            }
    const QByteArray oldBytes = written(QStringLiteral("gammal.diet"), old);
    put(QStringLiteral("fuzz_diet"), QStringLiteral("oldest-layout"), oldBytes);
    put(QStringLiteral("fuzz_diet"), QStringLiteral("oldest-layout-with-notes"),
        joined({oldBytes, written(QStringLiteral("gammal.txt"), {QStringLiteral("Från förr")})}));
}

// --- the other readers ----------------------------------------------------------------------

void normSeeds()
{
    ActiveNorm standard;
    const QString path = QDir(work.path()).filePath(QStringLiteral("a.norm"));
    check(WriteNormFile(path, standard));
    put(QStringLiteral("fuzz_norm"), QStringLiteral("default"), bytesOf(path));

    ActiveNorm perKg;
    perKg.NormKind = QStringLiteral("kgkroppsviktnorm");
    perKg.NormCaption = QStringLiteral("Norm: per kg kroppsvikt, 70 kg, 2450 kcal/dag");
    for (int i = 0; i < Nutrient::Count; ++i)
        perKg.values[i] = 1000.0f / float(i + 1);
    check(WriteNormFile(path, perKg));
    put(QStringLiteral("fuzz_norm"), QStringLiteral("per-kg"), bytesOf(path));
}

void settingsSeeds()
{
    const QString path = QDir(work.path()).filePath(SettingsFile::fileName());
    check(SettingsFile::write(path, SettingsFile::cellsOf(MealSettings{})));
    put(QStringLiteral("fuzz_settings"), QStringLiteral("default"), bytesOf(path));
    MealSettings own;
    own.MealShareTexts = {QStringLiteral("20"),
                          QStringLiteral("35,5"),
                          QStringLiteral("30"),
                          QStringLiteral("5"),
                          QStringLiteral("4.5"),
                          QStringLiteral("5"),
                          QString(),
                          QString(),
                          QStringLiteral("0")};
    own.IdealEnergyDistribution = {20, 35, 45, 15, 10, 10};
    check(SettingsFile::write(path, SettingsFile::cellsOf(own)));
    put(QStringLiteral("fuzz_settings"), QStringLiteral("own"), bytesOf(path));
}

void selectionSeeds()
{
    const QString path = QDir(work.path()).filePath(QStringLiteral("nvval.txt"));
    NutrientSelection selection;
    selection.clear();
    for (int n : DefaultSelectionNumbers())
        selection.Selected[n] = true;
    check(SaveSelection(selection, path));
    put(QStringLiteral("fuzz_selection"), QStringLiteral("default"), bytesOf(path));
    check(SaveSelection(NutrientSelection{}, path));
    put(QStringLiteral("fuzz_selection"), QStringLiteral("all"), bytesOf(path));
}

void foodListSeeds()
{
    ProgramState s;
    s.files.favourites.addSorted(QStringLiteral("Bröd"), QStringLiteral("Bröd{2208}30@skiva"));
    s.files.favourites.addSorted(QStringLiteral("Mjölk fett 3%"),
                                 QStringLiteral("Mjölk fett 3%{101}200@glas"));
    s.files.EarlierComputations = {QStringLiteral("/home/anna/vecka.diet"),
                                   QStringLiteral("C:\\Kost\\tom.diet")};
    const QString dir = work.path();
    FoodLists::StoreLists(s.files, dir);
    const QByteArray favourites = bytesOf(QDir(dir).filePath(QString::fromLatin1(FoodLists::FavouritesFile)));
    const QByteArray earlier =
        bytesOf(QDir(dir).filePath(QString::fromLatin1(FoodLists::EarlierComputationsFile)));
    // The recent foods are the same pairs.
    const QByteArray recent =
        written(QString::fromLatin1(FoodLists::RecentFoodsFile),
                {QStringLiteral("Egen gröt"), QStringLiteral("Egen gröt{E7}250@tallrik")});
    put(QStringLiteral("fuzz_foodlists"), QStringLiteral("all-three"), joined({favourites, earlier, recent}));
    put(QStringLiteral("fuzz_foodlists"), QStringLiteral("favourites-only"), favourites);
}

void nameFileSeeds(const QDir &project)
{
    const QByteArray delivered = bytesOf(project.filePath(QStringLiteral("data/delivered/nvnamn.txt")));
    put(QStringLiteral("fuzz_nvnamn"), QStringLiteral("delivered"), delivered);
    put(QStringLiteral("fuzz_textcodec"), QStringLiteral("nvnamn"), delivered);
    // The same names in the 7-bit national forms and with LF line ends, as an old editor leaves them.
    QString sevenBit = TextCodec::decode(delivered);
    sevenBit.replace(u'ä', u'{').replace(u'ö', u'|').replace(u'å', u'}').replace(u'Ä', u'[');
    sevenBit.replace(u'Ö', u'\\').replace(u'Å', u']').replace(u'é', u'`').replace(u'ü', u'~');
    sevenBit.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    put(QStringLiteral("fuzz_nvnamn"), QStringLiteral("seven-bit-lf"), TextCodec::encode(sevenBit));
}

// The first lines of a source file.
QByteArray firstLines(const QString &path, int count)
{
    const QByteArray all = bytesOf(path);
    qsizetype end = 0;
    for (int i = 0; i < count && end >= 0; ++i)
        end = all.indexOf('\n', end) + 1;
    return end > 0 ? all.left(end) : all;
}

void csvSeeds(const QDir &project)
{
    // The first byte picks the separator: odd for ";", even for ",".
    put(QStringLiteral("fuzz_csv"), QStringLiteral("national-table"),
        "0" + firstLines(project.filePath(QStringLiteral(
                             "data/sources/livsmedelsverket-2025-10-29/livsmedelsdb_2025-10-29.csv")),
                         4));
    put(QStringLiteral("fuzz_csv"), QStringLiteral("norms"),
        "1" + firstLines(project.filePath(QStringLiteral("data/sources/norms/normer.csv")), 4));
    put(QStringLiteral("fuzz_csv"), QStringLiteral("portions"),
        "1" + firstLines(project.filePath(QStringLiteral("data/sources/portions/portion_defaults.csv")), 3));
}

void numberSeeds()
{
    const QStringList texts{FixedNumber(12.345, 8, 2), FixedNumber(250, 6, 1), QStringLiteral("12,5"),
                            QStringLiteral("   0,25"), QStringLiteral("-3,5"), QStringLiteral("1,5e2"),
                            QStringLiteral("25E-1"),   QStringLiteral("+4"),   QStringLiteral(".5"),
                            QStringLiteral("3.4e38"),  QStringLiteral("7,")};
    for (qsizetype i = 0; i < texts.size(); ++i)
        put(QStringLiteral("fuzz_number"), QStringLiteral("n%1").arg(i + 1, 2, 10, QChar(u'0')),
            texts[i].toUtf8());
}

void codecSeeds()
{
    // Windows-1252 letters and every line end.
    put(QStringLiteral("fuzz_textcodec"), QStringLiteral("line-ends"),
        TextCodec::encode(QStringLiteral("Järn µg\r\nÅsa € –\nsista\rrad")));
    // UTF-16 text for the encoding side: forms outside the code page and a pair of surrogates.
    const QString wide = QStringLiteral("≥ 2 år, β-karoten, Łódź 食 😀");
    put(QStringLiteral("fuzz_textcodec"), QStringLiteral("utf16"),
        QByteArray(reinterpret_cast<const char *>(wide.utf16()), wide.size() * 2));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        fail(QStringLiteral("usage: make_seed_corpus PROJECT_FOLDER OUTPUT_FOLDER"));
    const QDir project(QString::fromLocal8Bit(argv[1]));
    outDir = QDir(QString::fromLocal8Bit(argv[2]));
    if (!work.isValid())
        fail(QStringLiteral("no temporary folder"));
    dietSeeds();
    normSeeds();
    settingsSeeds();
    selectionSeeds();
    foodListSeeds();
    nameFileSeeds(project);
    csvSeeds(project);
    numberSeeds();
    codecSeeds();
    // A Computation file as plain bytes for the codec, too.
    put(QStringLiteral("fuzz_textcodec"), QStringLiteral("diet"),
        bytesOf(outDir.filePath(QStringLiteral("fuzz_diet/full-alone"))));
    return 0;
}
