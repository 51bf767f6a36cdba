// The research export (velmora-cli export, "Exportera för statistikprogram (UTF-8)…") over folders
// of 1,000 and 10,000 typical Computations (7 days, 9 meals, 6 rows of foods drawn at random from
// the delivered national table, one in twenty from the 2005 edition only, each row with a time),
// every nutrient as a column. Like the statistics run it reads each file once and recalculates
// once; its cost must grow with the number of files and its memory stay flat.
#include "BenchComputations.h"
#include "BenchMemory.h"
#include "base/TextTable.h"
#include "files/ComputationFile.h"
#include "food/FoodRegisters.h"
#include "food/NutrientCatalogue.h"
#include "reports/ResearchExport.h"
#include "reports/StatisticsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString programDir = QStringLiteral(VELMORA_PROGRAM_DIR);

void writeFolder(const QString &folder, int count, FoodLookup &foods)
{
    QRandomGenerator random(20261213);
    auto computation = std::make_unique<Computation>();
    DiabetesEntries diabetes;
    for (int f = 0; f < count; ++f) {
        fillComputation(*computation, foods, programDir, 7, 6, random);
        const QString file =
            QDir(folder).filePath(QStringLiteral("person%1.diet").arg(f, 5, 10, QLatin1Char('0')));
        if (!ComputationFile::Write(file, *computation, false, diabetes, QStringLiteral("2026-12-13")))
            qFatal("cannot write a Computation");
    }
}

struct Context {
    NutrientCatalogue catalogue;
    TextTable texts;
    FoodRegisters registers;
    QList<int> everyNutrient;
};

void runOnce(Context &c, const QString &folder, const QString &target, QList<long> *samples = nullptr)
{
    ResearchExportRun run({folder, Statistics::ComputationFilesIn(folder), target, c.everyNutrient,
                           c.catalogue, c.texts, MealSettings{}, ActiveNorm{}, 2900, c.registers});
    if (!run.start())
        qFatal("cannot start the export");
    const int tenth = std::max(1, run.total() / 10);
    for (;;) {
        const auto step = run.next();
        if (step == ResearchExportRun::Step::Finished)
            break;
        if (step == ResearchExportRun::Step::Skipped)
            qFatal("a file could not be read: %s", qPrintable(run.failure()));
        if (samples && run.done() % tenth == 0)
            samples->append(statusKilobytes("VmRSS:"));
    }
    if (!run.finish())
        qFatal("cannot put the export in place");
}

// The median wall time of `runs` runs, with the median of the process's own processor time beside
// it: on a shared machine the wall time also holds the time other programs had the processor.
double medianOfRuns(const QString &label, int runs, const std::function<void()> &work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        timespec c0{}, c1{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
        QElapsedTimer t;
        t.start();
        work();
        wall.push_back(t.nsecsElapsed() / 1e6);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
        cpu.push_back((c1.tv_sec - c0.tv_sec) * 1e3 + (c1.tv_nsec - c0.tv_nsec) / 1e6);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    QTextStream(stdout) << label << ": median " << QString::number(wall[wall.size() / 2], 'f', 1)
                        << " ms (min " << QString::number(wall.front(), 'f', 1) << ", max "
                        << QString::number(wall.back(), 'f', 1) << "), processor time median "
                        << QString::number(cpu[cpu.size() / 2], 'f', 1) << " ms, " << runs << " runs\n";
    return wall[wall.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    auto c = std::make_unique<Context>();
    c->catalogue = *LoadNutrientCatalogue(programDir);
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        c->everyNutrient.append(n);
    if (!c->registers.open(Places::portable(programDir)).ok)
        qFatal("cannot open the registers");

    QTemporaryDir small;
    QTemporaryDir large;
    QTemporaryDir out;
    writeFolder(small.path(), 1000, c->registers);
    writeFolder(large.path(), 10000, c->registers);
    const QString target = out.filePath(QStringLiteral("export"));

    runOnce(*c, small.path(), target); // the registers' in-memory copies are read once
    const double thousand = medianOfRuns(QStringLiteral("export, 72 nutrients, 1,000 typical Computations"),
                                         5, [&] { runOnce(*c, small.path(), target); });

    QTextStream stream(stdout);
    const long before = statusKilobytes("VmRSS:");
    resetPeak();
    QList<long> samples;
    runOnce(*c, large.path(), target, &samples);
    const long peak = statusKilobytes("VmHWM:");
    stream << "memory over an export of 10,000 files: resident before " << before / 1024
           << " MB, every tenth of the files";
    for (long kb : samples)
        stream << ' ' << kb / 1024;
    stream << " MB, peak " << peak / 1024 << " MB\n";

    const double tenThousand =
        medianOfRuns(QStringLiteral("export, 72 nutrients, 10,000 typical Computations"), 3,
                     [&] { runOnce(*c, large.path(), target); });
    stream << "10,000 / 1,000 files: " << QString::number(tenThousand / thousand, 'f', 2)
           << " times the time\n";
    QFile foods(QDir(target).filePath(QStringLiteral("foods.csv")));
    stream << "foods.csv of 10,000 files: " << foods.size() / (1024 * 1024) << " MB\n";
    return 0;
}
