// Printing: the report text of a full and of a typical Computation, and the typical week written
// to each file kind, with the delivered registers' foods.
#include "BenchComputations.h"
#include "BenchTimer.h"
#include "app/ProgramState.h"
#include "food/FoodRegisters.h"
#include "reports/ComputationReport.h"
#include "reports/ReportWriter.h"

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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
    ComputationPrintout printout;
    for (bool all : {true, false}) {
        selectAll(*state, all);
        benchMedian(
            QStringLiteral("report text, typical week (7 x 9 x 6 rows), all days in detail, %1 nutrients")
                .arg(state->selection.SelectedCount()),
            51, [&] { printout = PrintComputation(sourceOf(*state), allDaysInDetail(), decor); });
        QTextStream(stdout) << "  " << printout.lines.count() << " lines, " << printout.report.groups.size()
                            << " groups\n";
    }

    QTemporaryDir dir;
    const struct {
        ReportFormat format;
        const char *name;
    } kinds[] = {{ReportFormat::Pdf, "PDF"},
                 {ReportFormat::Rtf, "RTF"},
                 {ReportFormat::Xlsx, "Excel"},
                 {ReportFormat::Html, "HTML"},
                 {ReportFormat::Text, "text"}};
    for (const auto &kind : kinds) {
        const auto writer = MakeReportWriter(kind.format);
        const QString file = dir.filePath(QStringLiteral("utskrift") + writer->extension());
        benchMedian(QStringLiteral("typical week to %1 with pies (text and file)")
                        .arg(QString::fromLatin1(kind.name)),
                    11, [&] {
                        const ComputationPrintout p =
                            PrintComputation(sourceOf(*state), allDaysInDetail(), decor);
                        if (!writer->write(p.report, file).ok)
                            qFatal("the report could not be written");
                    });
    }
    return 0;
}
