// Printing: the report text of a full and of a typical Computation, and printouts from the typical
// week to the largest one written to each file kind, with the delivered registers' foods.
#include "BenchComputations.h"
#include "BenchMemory.h"
#include "BenchTimer.h"
#include "app/ProgramState.h"
#include "food/FoodRegisters.h"
#include "reports/ComputationReport.h"
#include "reports/ReportWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

const QString programDir = QStringLiteral(VELMORA_PROGRAM_DIR);

PrintSource sourceOf(const ProgramState &s)
{
    return {*s.computation, *s.results, s.norm, s.selection, s.catalogue, s.settings};
}

// Every day in full detail with bars and the energy distribution: the most a print writes.
PrintChoices allDaysInDetail()
{
    PrintChoices c;
    c.scope = PrintScope::AllDays;
    c.detail = 0;
    return c;
}

void selectAll(ProgramState &s, bool all)
{
    s.selection.clear();
    if (all)
        s.selection.Selected.fill(true);
    else
        for (int n : DefaultSelectionNumbers())
            s.selection.Selected[n] = true;
    Recalculate(s);
}

// Every food name as long as a row holds: the name repeated up to its 80 characters.
void lengthenNames(Computation &computation)
{
    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m)
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                MealRow &row = computation.row(d, m, r);
                if (row.isEmpty())
                    continue;
                const QString name = row.name.toString();
                QString longer = name;
                while (longer.size() < 80)
                    longer += QStringLiteral(", ") + name;
                row.name.assign(longer);
            }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A part of a label runs only the printouts to files whose label holds it (for a profiler).
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    FoodRegisters registers;
    if (!registers.open(Places::portable(programDir)).ok)
        qFatal("cannot open the registers");
    auto state = std::make_unique<ProgramState>();
    state->foods = &registers;
    auto catalogue = LoadNutrientCatalogue(programDir);
    if (!catalogue)
        qFatal("cannot read nvnamn.txt");
    state->catalogue = *catalogue;
    state->norm.NormCaption = QStringLiteral("Norm: Kvinna 31-60 år");

    ReportDecor decor;
    decor.pies = true;
    decor.heading = QStringLiteral("Benchmark");
    decor.dateText = QStringLiteral("2026-12-11");

    fillFromRegisters(*state, registers, programDir, ComputationSize::Days, ComputationSize::RowsPerMeal);
    for (bool all : {false, true}) {
        if (!only.isEmpty())
            break;
        selectAll(*state, all);
        int lines = 0;
        benchMedian(
            QStringLiteral(
                "report text, full Computation (21 x 9 x 199 rows), all days in detail, %1 nutrients")
                .arg(state->selection.SelectedCount()),
            5, [&] { lines = PrintComputation(sourceOf(*state), allDaysInDetail(), decor).lines.count(); });
        QTextStream(stdout) << "  " << lines << " lines\n";
    }

    fillFromRegisters(*state, registers, programDir, 7, 6);
    ComputationPrintout typical;
    for (bool all : {true, false}) {
        if (!only.isEmpty())
            break;
        selectAll(*state, all);
        benchMedian(
            QStringLiteral("report text, typical week (7 x 9 x 6 rows), all days in detail, %1 nutrients")
                .arg(state->selection.SelectedCount()),
            51, [&] { typical = PrintComputation(sourceOf(*state), allDaysInDetail(), decor); });
        QTextStream(stdout) << "  " << typical.lines.count() << " lines, " << typical.report.groups.size()
                            << " groups\n";
    }

    // Each file kind for three printouts: the typical week; the full Computation with the usual
    // nutrients; and the most a print can be, the full Computation with every nutrient, the pies
    // and every food name as long as a row holds. Peak memory is the process's own during the runs.
    QTemporaryDir dir;
    const struct {
        ReportFormat format;
        const char *name;
    } kinds[] = {{ReportFormat::Pdf, "PDF"},
                 {ReportFormat::Rtf, "RTF"},
                 {ReportFormat::Xlsx, "Excel"},
                 {ReportFormat::Html, "HTML"},
                 {ReportFormat::Text, "text"}};
    const struct {
        const char *name;
        int days, rows;
        bool allNutrients, longNames;
        int runs;
    } printouts[] = {{"typical week (7 x 9 x 6 rows)", 7, 6, false, false, 11},
                     {"full Computation (21 x 9 x 199 rows)", ComputationSize::Days,
                      ComputationSize::RowsPerMeal, false, false, 3},
                     {"worst case (21 x 9 x 199 rows, 72 nutrients, longest names)", ComputationSize::Days,
                      ComputationSize::RowsPerMeal, true, true, 3}};
    for (const auto &p : printouts) {
        fillFromRegisters(*state, registers, programDir, p.days, p.rows);
        if (p.longNames)
            lengthenNames(*state->computation);
        selectAll(*state, p.allNutrients);
        for (const auto &kind : kinds) {
            const QString label = QStringLiteral("%1 to %2 with pies (text and file)")
                                      .arg(QString::fromLatin1(p.name), QString::fromLatin1(kind.name));
            if (!label.contains(only))
                continue;
            const auto writer = MakeReportWriter(kind.format);
            const QString file = dir.filePath(QStringLiteral("utskrift") + writer->extension());
            resetPeak();
            const long before = statusKilobytes("VmRSS:");
            int groups = 0;
            benchMedian(label, p.runs, [&] {
                const ComputationPrintout printout =
                    PrintComputation(sourceOf(*state), allDaysInDetail(), decor);
                groups = int(printout.report.groups.size());
                if (!writer->write(printout.report, file).ok)
                    qFatal("the report could not be written");
            });
            QTextStream(stdout) << "  " << groups << " groups, " << QFileInfo(file).size() / 1024
                                << " KB file, peak memory " << statusKilobytes("VmHWM:") / 1024
                                << " MB (before " << before / 1024 << " MB)\n";
        }
    }
    return 0;
}
