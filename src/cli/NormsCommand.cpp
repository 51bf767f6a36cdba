#include "base/TextFile.h"
#include "cli/Commands.h"
#include "norms/ActivityTable.h"
#include "norms/NormTable.h"
#include "norms/PerKgTable.h"
#include "norms/StandardNorms.h"

// import-norms CSV DATABASE: builds the standard norm table from the delivered rows. Every row must
// be consistent in its energy, as the norm window would warn about it otherwise.
int ImportNormsCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2) {
        err << CommandUsage(QStringLiteral("import-norms"));
        return 2;
    }
    const auto rows = NormTable::readCsv(args[0]);
    if (!rows) {
        err << rows.message << "\n";
        return 1;
    }
    int warnings = 0;
    for (const StandardNormRow &row : *rows) {
        ActiveNorm norm;
        TakeStandardNorm(norm, row);
        for (const QString &message : CheckNormEnergy(norm)) {
            err << "Norm " << row.number << ": " << message << "\n";
            ++warnings;
        }
    }
    if (warnings > 0)
        return 1;
    if (Status s = NormTable::create(args[1], *rows); !s) {
        err << s.message << "\n";
        return 1;
    }
    out << rows->size() << " normer i " << args[1] << "\n";
    return 0;
}

// import-perkg-norms CSV DATABASE: builds the table of norms per kg body weight; the energy of every
// row follows from its protein, fat and carbohydrate, as the per-kg window computes it.
int ImportPerKgNormsCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2) {
        err << CommandUsage(QStringLiteral("import-perkg-norms"));
        return 2;
    }
    auto rows = NormTable::readCsv(args[0]);
    if (!rows) {
        err << rows.message << "\n";
        return 1;
    }
    PerKgTable::RecomputePerKgEnergy(*rows);
    if (Status s = NormTable::create(args[1], *rows, PerKgTable::tableName()); !s) {
        err << s.message << "\n";
        return 1;
    }
    out << rows->size() << " normer per kg kroppsvikt i " << args[1] << "\n";
    return 0;
}

// import-activities CSV OUT: the activity table aktiv.txt from its documented source.
int ImportActivitiesCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2) {
        err << CommandUsage(QStringLiteral("import-activities"));
        return 2;
    }
    const auto lines = ActivityTable::linesFromSource(args[0]);
    if (!lines) {
        err << lines.message << "\n";
        return 1;
    }
    if (Status s = TextFile::writeLines(args[1], *lines); !s) {
        err << s.message << "\n";
        return 1;
    }
    out << lines->size() << " aktiviteter i " << args[1] << "\n";
    return 0;
}
