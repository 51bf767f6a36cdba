// The derived norms' companion files beside a Computation, and the command line that builds the
// norms as their windows do.
#include "app/ProgramState.h"
#include "base/NumberText.h"
#include "base/TextFile.h"
#include "files/ComputationFiles.h"
#include "norms/ActivityNorm.h"
#include "norms/HarrisNorm.h"
#include "norms/KetogenicNorm.h"
#include "norms/NormBands.h"
#include "norms/NormCompanionFile.h"
#include "norms/OwnEnergyNorm.h"
#include "norms/PerKgNorm.h"
#include "norms/PersonalNorm.h"
#include "norms/StandardNorms.h"
#include "support/FakeFoodLookup.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTest>

namespace {

constexpr int kcal = 1, protein = 4;

// A program state started in a copy of the program folder: catalogue and the default norm.
struct Started {
    // Each Started makes its own temporary folder, so two of them in one test, as in the
    // save-and-open case, share only the files passed between them by path.
    TemporaryProgramFolder folder;
    // state.foods keeps the address of this member. Because it is declared before state, it is
    // built before state and destroyed after it, so the pointer never outlives the lookup.
    FakeFoodLookup foods;
    ProgramState state;
    // The standard norm rows read from the folder copy. The builders take them as input, and
    // LoadDefaultNorm picks the starting norm from them.
    QList<StandardNormRow> rows;

    // Places must point at the folder copy before anything else is read. The catalogue and the
    // standard rows then come from that copy, not from the program folder itself.
    Started()
    {
        state.app.places = Places::portable(folder.path());
        state.catalogue = *LoadNutrientCatalogue(folder.path());
        state.foods = &foods;
        rows = StandardNormRows(Places::portable(folder.path()));
        LoadDefaultNorm(state.norm, rows);
    }
    // Returns a path inside the temporary folder. The file need not exist yet; the writers create
    // it.
    QString file(const QString &name) const { return folder.filePath(name); }
    // Returned by reference, so the tests edit the state's own builder inputs, and the save reads
    // exactly those.
    NormBuilderState &b() { return state.normBuilders; }
};

// The outcome of one run of the tool. status stays -1 only until cli fills it in.
struct Run {
    int status = -1;
    QStringList out;
    QString err;
};

// Runs the tool from the program folder with "norm" put before the given arguments, and waits up
// to 60 seconds. Standard output is split into lines with empty ones dropped, so a trailing
// newline adds no line. Standard error is trimmed, so the prefix checks do not depend on its
// trailing newline.
Run cli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(VELMORA_PROGRAM_DIR "/velmora-cli"), QStringList{QStringLiteral("norm")} + args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

// Finds the first output line that begins with the number followed by ';' and returns everything
// after that first ';'. For number 15, "15;5652.58" gives "5652.58", while "150;…" does not match.
// The result is empty when no line matches.
QString valueLine(const Run &run, int number)
{
    for (const QString &line : run.out)
        if (line.startsWith(QString::number(number) + u';'))
            return line.section(u';', 1);
    return {};
}

} // namespace

// Covers two things: the companion files each norm builder writes and reads, and the tool that
// builds the same norms outside the windows.
class TestNormCompanions : public QObject {
    Q_OBJECT
private slots:
    // Fills every builder's inputs in one state, writes each companion file, checks its fixed line
    // count, and reads it back into fresh inputs. A field added to or dropped from a writer
    // therefore shows up here as a changed count.
    void eachFileHasItsLengthAndReadsBack()
    {
        Started s;
        NormBuilderState &b = s.b();
        b.activity.age = QStringLiteral("41");
        // The read-back expects this row's minutes to be "30", a value the test never sets, so it
        // comes from AddActivity or the writer.
        AddActivity(b.activity, {QStringLiteral("Sova (1.0)"), QStringLiteral("1.0")});
        b.own.kcal = QStringLiteral("1900");
        // Fills the own-energy cells from the 1900 kcal and the standard rows. The read-back then
        // compares these cells as a whole.
        RefreshOwnNormPreview(b.own, b, s.rows, s.state.catalogue);
        // Henry is set on purpose: the read-back checks that the equation choice survives the
        // file, not just the default.
        b.harris = {Sex::Man, false, "40", "80", "180", "1.4", EnergyEquation::Henry};
        b.person.age = QStringLiteral("33");
        b.person.sick = true;
        b.person.sickLevel = 3;
        // The per-kg read-back expects weight "70", which the test never sets, so the writer
        // stores the inputs' own default weight.
        b.perKg.cells[protein] = QStringLiteral("30.0");
        b.keto.age = QStringLiteral("8");
        b.keto.cells[kcal] = QStringLiteral("1750");

        // One companion format: its extension, the exact number of lines its writer produces, the
        // writer, and a check run on inputs read from the written file.
        struct Case {
            QString ext;
            int lines;
            std::function<Status(const QString &)> write;
            std::function<bool(const QString &)> readsBack;
        };
        // The lambdas capture b by reference, so each writer sees the inputs filled in above.
        const QList<Case> cases = {
            {".akt", 120, [&](const QString &p) { return WriteActivityFile(p, b.activity); },
             [&](const QString &p) {
                 ActivityInputs in;
                 ReadActivityFile(p, in);
                 return in.age == u"41" && in.rows[0].activity == u"Sova (1.0)" &&
                        in.rows[0].minutes == u"30";
             }},
            {".enorm", 103, [&](const QString &p) { return WriteOwnEnergyFile(p, b.own); },
             [&](const QString &p) {
                 OwnEnergyInputs in;
                 ReadOwnEnergyFile(p, in);
                 return in.kcal == u"1900" && in.cells == b.own.cells;
             }},
            {".harris", 15, [&](const QString &p) { return WriteHarrisFile(p, b.harris); },
             [&](const QString &p) {
                 HarrisInputs in;
                 ReadHarrisFile(p, in);
                 return in.sex == Sex::Man && in.factor == u"1.4" && in.equation == EnergyEquation::Henry;
             }},
            {".pers", 20, [&](const QString &p) { return WritePersonalFile(p, b.person); },
             [&](const QString &p) {
                 PersonInputs in;
                 ReadPersonalFile(p, in);
                 // specialBmr "180" is never set by this test, so the read-back checks a value the
                 // person inputs already hold.
                 return in.age == u"33" && in.sick && in.sickLevel == 3 && in.specialBmr == u"180";
             }},
            {".kropp", 100, [&](const QString &p) { return WritePerKgFile(p, b.perKg); },
             [&](const QString &p) {
                 PerKgInputs in;
                 ReadPerKgFile(p, in);
                 return in.weight == u"70" && in.cells == b.perKg.cells;
             }},
            {".ketogen", 104, [&](const QString &p) { return WriteKetogenicFile(p, b.keto); },
             [&](const QString &p) {
                 KetoInputs in;
                 ReadKetogenicFile(p, in);
                 // The protein per kg comes back with a decimal comma, "1,5", as the reader keeps
                 // the text.
                 return in.age == u"8" && in.proteinPerKg == u"1,5" && in.cells == b.keto.cells;
             }},
        };
        // Every format is written to "prov" plus its extension in the same folder, so the files
        // sit side by side without overwriting one another. readLines is dereferenced directly
        // because the file was just written.
        for (const Case &c : cases) {
            const QString path = s.file(QStringLiteral("prov") + c.ext);
            QVERIFY2(c.write(path).ok, qPrintable(c.ext));
            QCOMPARE(TextFile::readLines(path)->size(), c.lines);
            QVERIFY2(c.readsBack(path), qPrintable(c.ext));
        }
    }

    void olderFilesAreRead()
    {
        Started s;
        // An own-energy file of an earlier version: 66 cells (nutrients up to selenium), 82 lines.
        QStringList enorm{"Man", "2000", "45", "20", "30", "50"};
        // Six header lines, 66 numbered cells and 10 dummy lines give the 82 lines the comment
        // above names.
        for (int i = 0; i < 66; ++i)
            enorm << QString::number(i);
        AppendDummyLines(enorm, 10);
        s.folder.writeText(QStringLiteral("gammal.enorm"), enorm);
        OwnEnergyInputs own;
        // Cell 70 lies past the end of the old file. Presetting it shows that the reader leaves
        // cells it has no line for untouched.
        own.cells[70] = QStringLiteral("kvar");
        QVERIFY(ReadOwnEnergyFile(s.file(QStringLiteral("gammal.enorm")), own).ok);
        QCOMPARE(own.sex, Sex::Man);
        QCOMPARE(own.cells[65], QStringLiteral("65"));
        QCOMPARE(own.cells[66], QString()); // "dummy" is no cell
        QCOMPARE(own.cells[70], QStringLiteral("kvar"));

        // A ketogenic file of the same age.
        QStringList keto{"Kvinna", "8", "25", "70", "1,5", "4", "4"};
        for (int i = 0; i < 66; ++i)
            keto << QString::number(i);
        AppendDummyLines(keto, 10);
        s.folder.writeText(QStringLiteral("gammal.ketogen"), keto);
        KetoInputs k;
        QVERIFY(ReadKetogenicFile(s.file(QStringLiteral("gammal.ketogen")), k).ok);
        QCOMPARE(k.meals, QStringLiteral("4"));
        QCOMPARE(k.cells[65], QStringLiteral("65"));
        QCOMPARE(k.cells[66], QString());

        // A Harris file written before the equation choice has "dummy" on line 6.
        QStringList harris{"Kvinna", "50", "70", "165", "1.3"};
        AppendDummyLines(harris, 10);
        s.folder.writeText(QStringLiteral("gammal.harris"), harris);
        HarrisInputs h;
        h.equation = EnergyEquation::Henry;
        QVERIFY(ReadHarrisFile(s.file(QStringLiteral("gammal.harris")), h).ok);
        QCOMPARE(h.equation, EnergyEquation::HarrisBenedict);
        QCOMPARE(h.height, QStringLiteral("165"));
    }

    // Saving under each kind and opening again gives the same norm and the same inputs.
    void aComputationComesBackWithItsNorm_data()
    {
        QTest::addColumn<QString>("kind");
        // These names are the NormKind values the built norm must report, compared right after the
        // build and again after the open.
        for (const char *kind :
             {"aktivnorm", "egennorm", "harrisnorm", "personnorm", "kgkroppsviktnorm", "ketogennorm"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    // Builds one norm per row into a program state, saves the computation, and opens it into a
    // second, fresh state. It then compares the norm values, the caption and every builder's
    // inputs.
    void aComputationComesBackWithItsNorm()
    {
        QFETCH(QString, kind);
        Started s;
        NormBuilderState &b = s.b();
        MealSettings &settings = s.state.settings;
        ActiveNorm &norm = s.state.norm;
        if (kind == u"aktivnorm") {
            // Cleared first, so the single added walk is rows[0], the row compared after the open.
            b.activity = {};
            b.activity.age = QStringLiteral("35");
            b.activity.weight = QStringLiteral("60");
            AddActivity(b.activity, {QStringLiteral("Gå (3.0)"), QStringLiteral("3.0")});
            ComputeActivityNorm(b.activity, s.rows, settings, norm);
        } else if (kind == u"egennorm") {
            b.own.kcal = QStringLiteral("1900");
            RefreshOwnNormPreview(b.own, b, s.rows, s.state.catalogue);
            // Because the cell is changed after the preview, the comparison of own.cells after the
            // open shows that the edit is restored from the file and not recomputed.
            b.own.cells[19] = QStringLiteral("1234"); // an edit of the user's
            InstallOwnEnergyNorm(b.own, b, settings, norm);
        } else if (kind == u"harrisnorm") {
            b.harris = {Sex::Man, false, "40", "80", "180", "1.4", EnergyEquation::MifflinStJeor};
            // The energy text that ComputeHarrisBenedict derives is passed into InstallHarrisNorm
            // along with the inputs.
            InstallHarrisNorm(b.harris, ComputeHarrisBenedict(b.harris).energyText, s.rows, settings, norm);
        } else if (kind == u"personnorm") {
            b.person.age = QStringLiteral("40");
            b.person.weight = QStringLiteral("65");
            b.person.height = QStringLiteral("170");
            b.person.work = 2;
            InstallPersonalNorm(b.person, s.rows, settings, norm);
        } else if (kind == u"kgkroppsviktnorm") {
            // A row made here and not taken from s.rows. It goes out of scope with the test, yet
            // its name is found again after the open, so the name travels in the saved file.
            StandardNormRow row;
            row.name = QStringLiteral("Barn, egen");
            row.values[protein] = 1.5f;
            b.perKg.age = QStringLiteral("7");
            b.perKg.weight = QStringLiteral("20");
            RefreshPerKgDayNorm(b.perKg, &row, b, s.rows, s.state.catalogue);
            ActivatePerKgNorm(b.perKg, norm);
        } else {
            // Three meals. After the open, the third meal share text must read "33".
            b.keto = {Sex::Woman, "8", "25", "70", "1,5", "4", "3", {}};
            ComputeKetogenic(b.keto, b, s.rows, s.state.catalogue);
            InstallKetogenicNorm(b.keto, b, settings, norm);
        }
        QCOMPARE(norm.NormKind, kind);
        // Copies are taken before the save, so anything the save or the second state changes
        // cannot leak into the expected values.
        const ActiveNorm saved = norm;
        const NormBuilderState inputs = b;
        const QString file = s.file(QStringLiteral("vecka.diet"));
        QVERIFY(ComputationFiles::Save(DocumentOf(s.state), file, QStringLiteral("1/1")).saved);

        // A new Started with its own folder and the default norm, so every value that matches
        // after this point came from the file.
        Started opened;
        const auto outcome = ComputationFiles::Open(DocumentOf(opened.state), file);
        QVERIFY2(outcome.opened, qPrintable(outcome.messages.join(u'\n')));
        // The open must succeed with no warnings at all, not merely report that it opened.
        QVERIFY2(outcome.messages.isEmpty(), qPrintable(outcome.messages.join(u'\n')));
        const ActiveNorm &back = opened.state.norm;
        QCOMPARE(back.NormKind, kind);
        QCOMPARE(back.NormCaption, saved.NormCaption);
        // Relative tolerance of 0.05%, with a floor of 1. A saved 2000 allows a difference of 1.0,
        // while a saved 0.2 allows only 0.0005.
        for (int i = 0; i < Nutrient::Count; ++i)
            QVERIFY2(
                qAbs(back.values[i] - saved.values[i]) <= 0.0005f * std::max(1.0f, qAbs(saved.values[i])),
                qPrintable(QStringLiteral("%1: %2 != %3").arg(i).arg(back.values[i]).arg(saved.values[i])));
        const NormBuilderState &restored = opened.state.normBuilders;
        // All builders are compared whatever the kind, so inputs the saved norm did not use must
        // also come back unchanged.
        QCOMPARE(restored.activity.rows[0].activity, inputs.activity.rows[0].activity);
        QCOMPARE(restored.own.cells, inputs.own.cells);
        QCOMPARE(restored.harris.equation, inputs.harris.equation);
        QCOMPARE(restored.person.work, inputs.person.work);
        QCOMPARE(restored.perKg.cells, inputs.perKg.cells);
        QCOMPARE(restored.keto.meals, inputs.keto.meals);
        if (kind == u"ketogennorm")
            QCOMPARE(opened.state.settings.MealShareTexts[2], QStringLiteral("33"));
        if (kind == u"kgkroppsviktnorm") {
            // Activated again after the open, the norm keeps its name and caption.
            QCOMPARE(restored.perKg.rowName, QStringLiteral("Barn, egen"));
            // A copy, so that activating again checks the caption without touching the opened
            // state's norm.
            ActiveNorm again = opened.state.norm;
            ActivatePerKgNorm(opened.state.normBuilders.perKg, again);
            QCOMPARE(again.NormCaption, saved.NormCaption);
        }
        // The opened file leaves the restored count at exactly one for every kind.
        QCOMPARE(restored.restoredCount, 1);
    }

    void theCommandLineBuildsAsTheWindowsDo_data()
    {
        // The first column is the caption on success, or the start of standard error on failure.
        // number and value pick one output line by its leading number. Status 0 means accepted, 1
        // means refused by the builder's own checks, and 2 means a bad command line.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("first"); // the caption, or the message on standard error
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("value");
        QTest::newRow("activity") << QStringList{"activity", "--sex",    "kvinna", "--age",
                                                 "35",       "--weight", "60"}
                                  << 0 << "Kvinna 35 år, 60 kg.  1351 kcal/dag" << 15 << "5652.58";
        QTest::newRow("activity with a walk")
            << QStringList{"activity", "--sex", "man",        "--age", "25",
                           "--weight", "70",    "--activity", "Sova",  "480"}
            << 0 << "Man 25 år, 70 kg.  1750 kcal/dag" << 16 << "1750.00";
        QTest::newRow("own") << QStringList{"own",    "--sex",          "kvinna",    "--age", "50",
                                            "--kcal", "2180",           "--protein", "15",    "--fat",
                                            "30",     "--carbohydrate", "55"}
                             << 0 << "Norm: Kvinna  50 år 2180 kcal/dag" << 19 << "80.500";
        QTest::newRow("harris") << QStringList{"harris", "--sex",    "man", "--age",    "40", "--weight",
                                               "80",     "--height", "180", "--factor", "1,4"}
                                << 0 << "Norm: Harris Benedict, Man  40 år 2507 kcal per dag" << 16
                                << "2507.00";
        // The same man as the Harris row, but with factor 1, kJ output and the Henry equation. The
        // caption then names the equation and the unit.
        QTest::newRow("henry in kJ") << QStringList{"harris",   "--sex", "man",        "--age", "40",
                                                    "--weight", "80",    "--height",   "180",   "--factor",
                                                    "1",        "--kj",  "--equation", "henry"}
                                     << 0 << "Norm: Henry (Oxford), Man  40 år 7302 kJ per dag" << 15
                                     << "7302.00";
        QTest::newRow("person") << QStringList{"person",   "--sex", "kvinna",   "--age", "40",
                                               "--weight", "65",    "--height", "170"}
                                << 0 << "Kvinna 40 år, 65 kg.  1875 kcal/dag" << 16 << "1874.95";
        QTest::newRow("person, bedridden")
            << QStringList{"person", "--sex",    "man", "--age",  "50", "--weight",
                           "70",     "--height", "175", "--sick", "0"}
            << 0 << "Man 50 år, 70 kg.  2008 kcal/dag" << 16 << "2007.65";
        QTest::newRow("ideal distribution")
            << QStringList{"person",   "--sex", "kvinna",  "--age",           "40", "--weight", "65",
                           "--height", "170",   "--ideal", "20,30,50,12,8,10"}
            << 0 << "Kvinna 40 år, 65 kg.  1875 kcal/dag" << 19
            << QString::number(20 * 1874.95 * 4.184 / 1700, 'f', 3);
        // Compare with the "20,5 refused" row below: the per-kg weight accepts a decimal point but
        // refuses a decimal comma.
        QTest::newRow("perkg 20.5 accepted")
            << QStringList{"perkg", "--row", "1", "--sex", "kvinna", "--age", "7", "--weight", "20.5"} << 0
            << "Norm per kg kroppsvikt: Spädbarn 6-11 mån   1661 kcal/dag" << 16 << "1661.00";
        // With three meals, keto output has one more line than the other kinds, the meal shares
        // checked at the end of the test.
        QTest::newRow("keto, 3 meals")
            << QStringList{"keto",   "--sex",
                           "kvinna", "--age",
                           "8",      "--weight",
                           "25",     "--kcal-per-kg",
                           "70",     "--protein-per-kg",
                           "1,5",    "--ratio",
                           "4",      "--meals",
                           "3"}
            << 0 << "Ketogen norm: 3 måltider/dag, Kvinna  8 år, 1750.00 kcal/dag" << 20 << "175.000";
        // Refused as the window refuses it: the window's message, status 1.
        QTest::newRow("person refused")
            << QStringList{"person", "--sex", "man", "--age", "10", "--weight", "40", "--height", "150"} << 1
            << "Personuppgifter ej godkända." << 0 << "";
        QTest::newRow("harris refused")
            << QStringList{"harris", "--sex",    "man", "--age",    "40", "--weight",
                           "80",     "--height", "100", "--factor", "1.4"}
            << 1 << "Uppgifterna ej korrekt ifyllda." << 0 << "";
        // The keto age must be a whole number, so 8.5 is refused even though the other inputs
        // match the accepted keto row.
        QTest::newRow("keto age") << QStringList{"keto",   "--sex",
                                                 "kvinna", "--age",
                                                 "8.5",    "--weight",
                                                 "25",     "--kcal-per-kg",
                                                 "70",     "--protein-per-kg",
                                                 "1.5",    "--ratio",
                                                 "4",      "--meals",
                                                 "3"}
                                  << 1 << "Skriv ålder som ett heltal." << 0 << "";
        QTest::newRow("perkg 20,5 refused")
            << QStringList{"perkg", "--row", "1", "--sex", "kvinna", "--age", "7", "--weight", "20,5"} << 1
            << "Skriv vikten som ett heltal." << 0 << "";
        // Inputs outside their ranges are refused by every builder, as in its window; the tool, run
        // here outside a Swedish desktop, says so in English.
        const QString age = QStringLiteral("The age must be a number between 0 and 120 years.");
        const QString weight = QStringLiteral("The weight must be a number between 1 and 400 kg.");
        QTest::newRow("activity, negative weight")
            << QStringList{"activity", "--sex", "kvinna", "--age", "34", "--weight", "-200"} << 1 << weight
            << 0 << "";
        QTest::newRow("activity, age 500")
            << QStringList{"activity", "--sex", "kvinna", "--age", "500", "--weight", "62"} << 1 << age << 0
            << "";
        QTest::newRow("harris, age 500")
            << QStringList{"harris", "--sex",    "kvinna", "--age",    "500", "--weight",
                           "62",     "--height", "168",    "--factor", "1,5"}
            << 1 << age << 0 << "";
        QTest::newRow("harris, factor 3")
            << QStringList{"harris", "--sex",    "kvinna", "--age",    "34", "--weight",
                           "62",     "--height", "168",    "--factor", "3"}
            << 1 << "The activity factor must be a number between 1 and 2,5." << 0 << "";
        QTest::newRow("own, negative energy")
            << QStringList{"own", "--sex", "kvinna", "--age",          "35", "--kcal", "-2000", "--protein",
                           "15",  "--fat", "30",     "--carbohydrate", "55"}
            << 1 << "The energy must be a number between 100 and 10000 kcal/day." << 0 << "";
        QTest::newRow("person, 500 kg")
            << QStringList{"person", "--sex", "kvinna", "--age", "40", "--weight", "500", "--height", "170"}
            << 1 << weight << 0 << "";
        QTest::newRow("perkg, negative weight")
            << QStringList{"perkg", "--row", "5", "--sex", "kvinna", "--age", "40", "--weight", "-62"} << 1
            << weight << 0 << "";
        QTest::newRow("keto, negative weight") << QStringList{"keto",   "--sex",
                                                              "kvinna", "--age",
                                                              "8",      "--weight",
                                                              "-25",    "--kcal-per-kg",
                                                              "70",     "--protein-per-kg",
                                                              "1.5",    "--ratio",
                                                              "4",      "--meals",
                                                              "3"}
                                               << 1 << weight << 0 << "";
        // A bad command line: the option named, status 2.
        QTest::newRow("missing weight")
            << QStringList{"activity", "--sex", "man", "--age", "30"} << 2 << "--weight saknas" << 0 << "";
        // Options are checked as they are read, so the bad sex is reported before any of the
        // missing options.
        QTest::newRow("bad sex") << QStringList{"own", "--sex", "x"} << 2 << "--sex ska vara man eller kvinna"
                                 << 0 << "";
        QTest::newRow("no number") << QStringList{"harris", "--sex", "man", "--age", "fyrtio"} << 2
                                   << "--age: \"fyrtio\" är inget tal" << 0 << "";
        QTest::newRow("unknown activity")
            << QStringList{"activity", "--sex", "man",        "--age", "30",
                           "--weight", "70",    "--activity", "Flyga", "5"}
            << 2 << "--activity: \"Flyga\" finns inte i aktivitetstabellen" << 0 << "";
        QTest::newRow("unknown equation")
            << QStringList{"harris",   "--sex", "man",      "--age", "40",         "--weight", "80",
                           "--height", "180",   "--factor", "1",     "--equation", "x"}
            << 2 << "--equation ska vara harris, mifflin eller henry" << 0 << "";
        // An empty first column matches any standard error, so only the status is checked for an
        // unknown kind.
        QTest::newRow("unknown kind") << QStringList{"magic"} << 2 << "" << 0 << "";
    }
    // Runs the tool once per data row and checks its status. On success it checks the caption, the
    // line count and one value line; on refusal it checks that standard output is empty and that
    // standard error begins with the expected message.
    void theCommandLineBuildsAsTheWindowsDo()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, first);
        QFETCH(int, number);
        QFETCH(QString, value);
        const Run run = cli(args);
        QCOMPARE(run.status, status);
        if (status == 0) {
            QCOMPARE(run.out.value(0), first);
            // One caption line plus 72 value lines, and one more for keto, whose last line holds
            // the meal shares.
            QCOMPARE(run.out.size(), 1 + 72 + (args.first() == u"keto" ? 1 : 0));
            QCOMPARE(valueLine(run, number), value);
        } else {
            QVERIFY(run.out.isEmpty());
            QVERIFY2(run.err.startsWith(first), qPrintable(run.err));
        }
        // Three meals split equally give 0.33 each in the first three of the nine shares, and the
        // remaining six are zero.
        if (args.first() == u"keto" && status == 0)
            QCOMPARE(run.out.last(),
                     QStringLiteral("maltidsandelar;0.33;0.33;0.33;0.00;0.00;0.00;0.00;0.00;0.00"));
    }
};

// Runs the tests without a graphical application object.
QTEST_GUILESS_MAIN(TestNormCompanions)
#include "tst_normcompanions.moc"
