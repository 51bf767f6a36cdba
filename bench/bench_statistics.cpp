// "Skapa statistikfil" over folders of 1,000 and 10,000 typical Computations (7 days, 9 meals, 6 rows
// of foods drawn at random from the whole delivered national table, one in twenty from the 2005
// edition only), each a file of its own, as users keep them. A run reads each file once and
// recalculates once; its cost must grow with the number of files and its memory stay flat.
#include "base/TextFile.h"
#include "base/TextTable.h"
#include "calc/RowEditing.h"
#include "files/ComputationFile.h"
#include "food/FoodRegisters.h"
#include "food/NutrientCatalogue.h"
#include "reports/StatisticsRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString programDir = QStringLiteral(VELMORA_PROGRAM_DIR);

QStringList codesOf(const QString &table, const QString &notIn = {})
{
    QStringList codes;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-codes"));
        db.setDatabaseName(programDir + QStringLiteral("/register.sqlite"));
        if (!db.open())
            qFatal("cannot open register.sqlite");
        QSqlQuery q(db);
        QString sql = QStringLiteral("SELECT Kod FROM %1").arg(table);
        if (!notIn.isEmpty())
            sql += QStringLiteral(" WHERE Kod NOT IN (SELECT Kod FROM %1)").arg(notIn);
        if (!q.exec(sql))
            qFatal("cannot read the codes");
        while (q.next())
            codes.append(q.value(0).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-codes"));
    return codes;
}

// Writes `count` typical Computations into the folder, each with its own foods and amounts.
void writeFolder(const QString &folder, int count, FoodLookup &foods)
{
    static const QStringList national = codesOf(QStringLiteral("brasol100"));
    static const QStringList older = codesOf(QStringLiteral("brasol2005"), QStringLiteral("brasol100"));
    QRandomGenerator random(20261212);
    auto computation = std::make_unique<Computation>();
    DiabetesEntries diabetes;
    for (int f = 0; f < count; ++f) {
        ClearComputation(*computation, true);
        for (int d = 0; d < 7; ++d)
            for (int m = 0; m < ComputationSize::Meals; ++m)
                for (int r = 1; r <= 6; ++r) {
                    const bool old = random.bounded(20) == 0;
                    const QStringList &from = old ? older : national;
                    const QString code = from[random.bounded(int(from.size()))];
                    const auto found = foods.FindFood(code, LookupChain::OpenComputation);
                    if (!found)
                        qFatal("a register code was not found");
                    MealRow &row = computation->row(d, m, r);
                    RowEditing::FillRowFromFood(row, found->record);
                    row.grams = float(5 + random.bounded(400)) + 0.5f;
                }
        const QString file =
            QDir(folder).filePath(QStringLiteral("person%1.diet").arg(f, 5, 10, QLatin1Char('0')));
        if (!ComputationFile::Write(file, *computation, false, diabetes, QStringLiteral("2026-12-12")))
            qFatal("cannot write a Computation");
    }
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Resets the peak so that the run's own peak can be read afterwards.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Context {
    NutrientCatalogue catalogue;
    TextTable texts;
    ActiveNorm norm;
    FoodRegisters registers;
};

// One whole run; with `samples`, the resident memory every tenth of the files.
void runOnce(Context &c, const QString &folder, Statistics::Kind kind, QList<long> *samples = nullptr)
{
    Statistics::Options o;
    o.kind = kind;
    o.nutrients = DefaultSelectionNumbers();
    o.sourceNutrient = 19;
    StatisticsRun run({folder, Statistics::ComputationFilesIn(folder), o, c.catalogue, c.texts,
                       MealSettings{}, c.norm, 2900, c.registers, Statistics::TodayText()});
    if (!run.start())
        qFatal("cannot start the run");
    const int tenth = std::max(1, run.total() / 10);
    for (;;) {
        const auto step = run.next();
        if (step == StatisticsRun::Step::Finished)
            break;
        if (step == StatisticsRun::Step::Unreadable)
            qFatal("a file could not be read: %s", qPrintable(run.failure()));
        if (samples && run.done() % tenth == 0)
            samples->append(residentKilobytes());
    }
    if (!run.finish())
        qFatal("cannot write statistik.skv");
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
    if (!c->registers.open(Places::portable(programDir)).ok)
        qFatal("cannot open the registers");

    // --keep DIR writes the 10,000 files into DIR and leaves them there, so that the statistik.skv
    // of two builds can be compared byte for byte.
    const QStringList args = app.arguments();
    const qsizetype keep = args.indexOf(QStringLiteral("--keep"));
    QTemporaryDir small;
    QTemporaryDir temporaryLarge;
    const QString large = keep > 0 && keep + 1 < args.size() ? args[keep + 1] : temporaryLarge.path();
    if (!QDir().mkpath(large))
        qFatal("cannot make the folder of 10,000 files");
    writeFolder(small.path(), 1000, c->registers);
    writeFolder(large, 10000, c->registers);
    QTextStream out(stdout);

    runOnce(*c, small.path(), Statistics::Kind::DaySums); // the registers' in-memory copies are read once
    const double thousand = medianOfRuns(QStringLiteral("statistics, type 1, 1,000 typical Computations"), 5,
                                         [&] { runOnce(*c, small.path(), Statistics::Kind::DaySums); });
    medianOfRuns(QStringLiteral("statistics, type 0, 1,000 typical Computations"), 5,
                 [&] { runOnce(*c, small.path(), Statistics::Kind::Detail); });
    medianOfRuns(QStringLiteral("statistics, type 2, 1,000 typical Computations"), 5,
                 [&] { runOnce(*c, small.path(), Statistics::Kind::DailyAverages); });
    medianOfRuns(QStringLiteral("statistics, type 3, 1,000 typical Computations"), 5,
                 [&] { runOnce(*c, small.path(), Statistics::Kind::Sources); });

    const long before = residentKilobytes();
    resetPeak();
    QList<long> samples;
    runOnce(*c, large, Statistics::Kind::Detail, &samples);
    const long peak = peakKilobytes();
    out << "memory over a type 0 run of 10,000 files: resident before " << before / 1024
        << " MB, every tenth of "
        << "the files";
    for (long kb : samples)
        out << ' ' << kb / 1024;
    out << " MB, peak " << peak / 1024 << " MB\n";

    const double tenThousand = medianOfRuns(QStringLiteral("statistics, type 1, 10,000 typical Computations"),
                                            3, [&] { runOnce(*c, large, Statistics::Kind::DaySums); });
    out << "10,000 / 1,000 files: " << QString::number(tenThousand / thousand, 'f', 2) << " times the time\n";
    return 0;
}
