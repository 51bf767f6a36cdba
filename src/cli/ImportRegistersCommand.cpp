/*
 * Implements import-registers SOURCES OUTPUT. It makes both folders absolute, runs
 * ImportRegisters, and on success prints the output folder followed by one summary line per
 * imported table. Each line gives the food count and how many portions came from each of the four
 * portion sources. The status is 2 for a wrong number of arguments, 1 for a failed import, and 0
 * otherwise.
 */
#include "cli/Commands.h"
#include "food/RegisterImport.h"

#include <QDir>

int ImportRegistersCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2) {
        err << CommandUsage(QStringLiteral("import-registers"));
        return 2;
    }
    const QString sources = QDir(args[0]).absolutePath();
    const QString output = QDir(args[1]).absolutePath();
    const auto summary = ImportRegisters(sources, output);
    if (!summary) {
        err << summary.message << "\n";
        return 1;
    }
    // Prints the table name, the register it came from, and the four portion counts of that
    // table's summary, in a fixed order.
    auto line = [&](const char *table, const char *what, const RegisterImportSummary::Table &t) {
        out << "  " << table << ", " << what << ": " << t.foods << " livsmedel (portion: egen "
            << t.portionsFromOverrides << ", rättad " << t.portionsFromCorrections << ", efter namnet "
            << t.portionsFromRules << ", gruppens "
            << t.portionsFromGroups << ")\n";
    };
    out << output << ":\n";
    line("brasol100", "Livsmedelsverket", summary->swedish);
    line("brasol100", "Matvaretabellen", summary->norwegian);
    line("brasol100", "Frida", summary->danish);
    line("brasol2005", "Livsmedelsverket 2022", summary->previous);
    return 0;
}
