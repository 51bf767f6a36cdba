/*
 * Runs one statistics export over a folder of Computation files and writes the result to
 * statistik.skv. The constructor sets up a reader ahead of the run that recalculates each file and
 * makes its lines through fileLines. start opens the writer and writes the headings, and each next
 * takes one file and writes its lines or reports it as unreadable. includeAnyway writes a file
 * that next reported as unreadable, when its reader exists. finish adds the sources summary and
 * commits, while cancel drops the output. For the sources kind the lines are made from the shared
 * SourceTable, not from the lines the reader made.
 */
#include "reports/StatisticsRun.h"

#include <QDir>

QString StatisticsFolderText(const QString &folder)
{
    // The folder is shown absolute and cleaned, with the platform's separators, so a relative
    // folder still names a full path in the file heading.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absolutePath()));
}

namespace {

// Recalculates a file read whole and makes its lines (the sources summary is made as the files are
// taken, since it adds every file into one table). Runs on the workers: it reads only what it is given.
void fileLines(const Statistics::Options &o, const NutrientCatalogue &catalogue, const QString &fileName,
               ComputationFolderReader &reader, QStringList &lines)
{
    // Recalculation must come first, because the results read on the next line come from it.
    reader.recalculate();
    const Statistics::FileResults file{fileName, reader.computation(), reader.results(), &reader.rowsInUse()};
    const Statistics::LineSink out = [&lines](const QString &line) { lines.append(line); };
    switch (o.kind) {
    case Statistics::Kind::Detail:
        Statistics::DetailLines(file, o, catalogue, out);
        break;
    case Statistics::Kind::DaySums:
        Statistics::DaySumLines(file, o, catalogue, out);
        break;
    case Statistics::Kind::DailyAverages:
        Statistics::DailyAverageLine(file, o, catalogue, out);
        break;
    case Statistics::Kind::Sources:
        // Sources lines need the shared SourceTable, so include fills them later rather than here.
        break;
    }
}

} // namespace

StatisticsRun::StatisticsRun(Setup s)
    : setup(std::move(s))
    , catalogue(setup.catalogue)
    , mealNames(TextTable::copyOf(setup.texts))
    , sources(setup.options.sourceNutrient)
    , writer(QDir(setup.folder).filePath(Statistics::fileName()))
    , ahead(setup.folder, setup.files,
            {*mealNames, setup.settings, setup.norm, NutrientSelection::of(setup.options.nutrients),
             setup.alcoholFactor, setup.foods},
            [this](const QString &name, ComputationFolderReader &reader, QStringList &lines) {
                fileLines(setup.options, catalogue, name, reader, lines);
            })
{
}

StatisticsRun::~StatisticsRun() = default;

QString StatisticsRun::outputPath() const
{
    return QDir(setup.folder).filePath(Statistics::fileName());
}

Status StatisticsRun::start()
{
    if (Status s = writer.open(); !s)
        return s;
    // started is set only once the writer has opened; finish and cancel clear it again.
    started = true;
    const Statistics::Options &o = setup.options;
    if (o.kind != Statistics::Kind::Sources) {
        write(Statistics::TitleLine(o, catalogue));
    } else if (o.perFile && o.sourceNutrient > 0) {
        write(QStringLiteral(";;") + setup.dateText + QStringLiteral(" Mapp ") +
              StatisticsFolderText(setup.folder));
        write(QStringLiteral("fil;") + catalogue.DisplayName[o.sourceNutrient] +
              QStringLiteral(";gram;Kod;Livsmedel"));
    }
    return Status::success();
}

StatisticsRun::Step StatisticsRun::next()
{
    // The previous file's reader goes back to ahead before the next file is taken.
    ahead.giveBack(std::move(file.reader));
    if (!ahead.take(file))
        return Step::Finished;
    current = file.name;
    ++index;
    // An unreadable file still counts in index and current, so the caller can name it and then
    // skip it or call includeAnyway.
    if (!file.status) {
        fault = file.status.message;
        return Step::Unreadable;
    }
    fault.clear();
    include();
    return Step::Included;
}

void StatisticsRun::includeAnyway()
{
    // There is nothing to recalculate when no reader came with the file.
    if (!file.reader)
        return;
    file.lines.clear();
    fileLines(setup.options, catalogue, file.name, *file.reader, file.lines);
    include();
}

void StatisticsRun::include()
{
    const Statistics::Options &o = setup.options;
    if (o.kind != Statistics::Kind::Sources) {
        for (const QString &line : std::as_const(file.lines))
            write(line);
        return;
    }
    const ComputationFolderReader &reader = *file.reader;
    if (o.perFile) {
        // Per-file mode starts the table afresh for each file, so no amounts carry over from the
        // files before.
        sources.clear();
        sources.addComputation(reader.computation(), reader.results(), &reader.rowsInUse());
        // For grams each file gets its own title line. For a nutrient a blank separator row goes
        // between files, but not before the first one.
        if (o.sourceNutrient == 0)
            write(QStringLiteral("filnr;gram;gram;Kod;Livsmedel"));
        else if (index > 1)
            write(QStringLiteral(" ; ; ;"));
        // Grams are whole numbers; a nutrient uses its catalogue decimals.
        const int decimals = o.sourceNutrient == 0 ? 0 : catalogue.Decimals[o.sourceNutrient];
        for (const QString &line : sources.resultLines(decimals))
            write(current + u';' + line);
    } else {
        sources.addComputation(reader.computation(), reader.results(), &reader.rowsInUse());
    }
}

Status StatisticsRun::finish()
{
    const Statistics::Options &o = setup.options;
    // In summary mode the whole table is written only here, after every file has been added to it.
    if (o.kind == Statistics::Kind::Sources && !o.perFile) {
        if (o.sourceNutrient > 0) {
            write(QStringLiteral(";;") + setup.dateText + QStringLiteral(" Mapp ") +
                  StatisticsFolderText(setup.folder) + QStringLiteral(" Summa ") + QString::number(total()) +
                  QStringLiteral(" registreringar"));
            write(catalogue.DisplayName[o.sourceNutrient] + QStringLiteral(";gram;Kod;Livsmedel"));
        } else {
            write(QStringLiteral("gram;gram;Kod;Livsmedel")); // a title over each of the four columns
        }
        const int decimals = o.sourceNutrient == 0 ? 0 : catalogue.Decimals[o.sourceNutrient];
        for (const QString &line : sources.resultLines(decimals))
            write(line);
    }
    started = false;
    return writer.commit();
}

void StatisticsRun::cancel()
{
    started = false;
    writer.cancel();
}
