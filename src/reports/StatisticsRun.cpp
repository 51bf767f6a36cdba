#include "reports/StatisticsRun.h"

#include "base/TextFile.h"
#include "calc/Recalculate.h"
#include "files/ComputationFile.h"

#include <QDir>

namespace {

// A row as a new Computation has it.
const MealRow &emptyRow()
{
    static const MealRow row = [] {
        MealRow r;
        r.code.assign(QStringLiteral("0"));
        return r;
    }();
    return row;
}

} // namespace

QString StatisticsFolderText(const QString &folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absolutePath()));
}

StatisticsRun::StatisticsRun(Setup s)
    : setup(std::move(s))
    , computation(std::make_unique<Computation>())
    , results(std::make_unique<CalculationResults>())
    , foodCache(setup.foods)
    , sources(setup.options.sourceNutrient)
    , writer(QDir(setup.folder).filePath(Statistics::fileName()))
{
    selection.clear();
    for (int n : setup.options.nutrients)
        if (Nutrient::isValid(n))
            selection.Selected[n] = true;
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
    started = true;
    const Statistics::Options &o = setup.options;
    if (o.kind != Statistics::Kind::Sources) {
        write(Statistics::TitleLine(o, setup.catalogue));
    } else if (o.perFile && o.sourceNutrient > 0) {
        write(QStringLiteral(";;") + setup.dateText + QStringLiteral(" Mapp ") +
              StatisticsFolderText(setup.folder));
        write(QStringLiteral("fil;") + setup.catalogue.DisplayName[o.sourceNutrient] +
              QStringLiteral(";gram;Kod;Livsmedel"));
    }
    return Status::success();
}

void StatisticsRun::resetComputation()
{
    // Only the rows the previous file's reader wrote are emptied: clearing all 37,611 row slots for
    // every file would cost more than reading the file. Every other row is as a new Computation has
    // it, since only the readers write rows here.
    Computation &c = *computation;
    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m) {
            MealRows &meal = c.Rows[d][m];
            for (int r = 1; r <= rowsWritten[d][m]; ++r)
                if (!meal[r].isEmpty())
                    meal[r] = emptyRow();
            rowsWritten[d][m] = 0;
        }
    for (int d = 0; d < ComputationSize::Days; ++d)
        c.DayNames[d] = DefaultDayName(d);
    c.DayIncluded.fill(true);
    c.CurrentDay = 0;
    c.CurrentMeal = 0;
    c.CurrentRow = 1;
    c.InfoText.clear();
    setup.settings.WholeDayMode = false;
    diabetes.clear();
}

void StatisticsRun::readDayNames(const QString &path)
{
    // The day names are optional; a damaged file keeps the names read before the fault.
    const TextFile::Limits limits{64 * 1024, 1000, 0};
    QStringList names;
    TextFile::readLines(ComputationFile::CompanionPath(path, QStringLiteral(".dnamn")), limits, names);
    for (int d = 0; d < ComputationSize::Days && d < names.size(); ++d)
        computation->DayNames[d] = names[d].left(100);
}

Status StatisticsRun::readFile(const QString &path)
{
    const Status read = ComputationFile::ReadLines(path, lines);
    bool numeric = false;
    const bool old = ComputationFile::IsOldLayout(lines, numeric);
    if (!numeric)
        return read ? Status::failure(
                          ComputationFile::openFailed() + u'\n' +
                          QStringLiteral("Första raden är inget tal, så filen är ingen beräkning."))
                    : read;
    ComputationFile::Target target{*computation, setup.settings, diabetes,
                                   setup.foods,  &foodCache,     &rowsWritten};
    Status s;
    if (old) {
        // The oldest layout counts like any other file; its unknown codes leave empty rows.
        QStringList missing;
        s = ComputationFile::ReadOldLayout(lines, target, missing);
    } else {
        QString dateText;
        s = ComputationFile::ReadComputationBody(lines, target, dateText);
    }
    return read ? s : read;
}

StatisticsRun::Step StatisticsRun::next()
{
    if (index >= setup.files.size())
        return Step::Finished;
    current = setup.files[index++];
    const QString path = QDir(setup.folder).filePath(current);
    resetComputation();
    readDayNames(path);
    const Status s = readFile(path);
    if (!s) {
        fault = s.message;
        return Step::Unreadable;
    }
    fault.clear();
    include();
    return Step::Included;
}

void StatisticsRun::includeAnyway()
{
    include();
}

void StatisticsRun::include()
{
    RecalculateResults(
        {*computation, setup.settings, setup.norm, selection, setup.alcoholFactor, setup.texts, *results});
    const Statistics::Options &o = setup.options;
    const Statistics::FileResults file{current, *computation, *results};
    const Statistics::LineSink out = [this](const QString &line) { write(line); };
    switch (o.kind) {
    case Statistics::Kind::Detail:
        Statistics::DetailLines(file, o, setup.catalogue, out);
        break;
    case Statistics::Kind::DaySums:
        Statistics::DaySumLines(file, o, setup.catalogue, out);
        break;
    case Statistics::Kind::DailyAverages:
        Statistics::DailyAverageLine(file, o, setup.catalogue, out);
        break;
    case Statistics::Kind::Sources:
        if (o.perFile) {
            sources.clear();
            sources.addComputation(*computation, *results);
            if (o.sourceNutrient == 0)
                write(QStringLiteral("filnr;gram;gram;Kod;Livsmedel"));
            else if (index > 1)
                write(QStringLiteral(" ; ; ;"));
            const int decimals = o.sourceNutrient == 0 ? 0 : setup.catalogue.Decimals[o.sourceNutrient];
            for (const QString &line : sources.resultLines(decimals))
                write(current + u';' + line);
        } else {
            sources.addComputation(*computation, *results);
        }
        break;
    }
}

Status StatisticsRun::finish()
{
    const Statistics::Options &o = setup.options;
    if (o.kind == Statistics::Kind::Sources && !o.perFile) {
        if (o.sourceNutrient > 0) {
            write(QStringLiteral(";;") + setup.dateText + QStringLiteral(" Mapp ") +
                  StatisticsFolderText(setup.folder) + QStringLiteral(" Summa ") + QString::number(total()) +
                  QStringLiteral(" registreringar"));
            write(setup.catalogue.DisplayName[o.sourceNutrient] + QStringLiteral(";gram;Kod;Livsmedel"));
        } else {
            write(QStringLiteral("gram;gram;Kod;Livsmedel")); // a title over each of the four columns
        }
        const int decimals = o.sourceNutrient == 0 ? 0 : setup.catalogue.Decimals[o.sourceNutrient];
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
