#include "reports/ComputationFolderReader.h"

#include "base/TextFile.h"
#include "calc/Recalculate.h"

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

ComputationFolderReader::ComputationFolderReader(Setup s)
    : setup(std::move(s))
    , comp(std::make_unique<Computation>())
    , res(std::make_unique<CalculationResults>())
    , foodCache(setup.foods)
{
}

ComputationFolderReader::~ComputationFolderReader() = default;

void ComputationFolderReader::resetComputation()
{
    // Only the rows the previous file's reader wrote are emptied: clearing all 37,611 row slots for
    // every file would cost more than reading the file. Every other row is as a new Computation has
    // it, since only the readers write rows here.
    Computation &c = *comp;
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

void ComputationFolderReader::readDayNames(const QString &path)
{
    // The day names are optional; a damaged file keeps the names read before the fault.
    const TextFile::Limits limits{64 * 1024, 1000, 0};
    QStringList names;
    TextFile::readLines(ComputationFile::CompanionPath(path, QStringLiteral(".dnamn")), limits, names);
    for (int d = 0; d < ComputationSize::Days && d < names.size(); ++d)
        comp->DayNames[d] = names[d].left(100);
}

Status ComputationFolderReader::readFile(const QString &path)
{
    const Status read = ComputationFile::ReadLines(path, lines);
    bool numeric = false;
    const bool old = ComputationFile::IsOldLayout(lines, numeric);
    if (!numeric)
        return read ? Status::failure(
                          ComputationFile::openFailed() + u'\n' +
                          QStringLiteral("Första raden är inget tal, så filen är ingen beräkning."))
                    : read;
    ComputationFile::Target target{*comp, setup.settings, diabetes, setup.foods, &foodCache, &rowsWritten};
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

Status ComputationFolderReader::read(const QString &path)
{
    resetComputation();
    readDayNames(path);
    return readFile(path);
}

void ComputationFolderReader::recalculate()
{
    RecalculateResults(
        {*comp, setup.settings, setup.norm, setup.selection, setup.alcoholFactor, setup.texts, *res, &rowsWritten});
}
