#include "reports/ResearchExport.h"

#include "base/CoreText.h"
#include "base/Sql.h"
#include "calc/TimeSlot.h"
#include "food/FoodRegisters.h"
#include "food/NutrientSelection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace ResearchExport {

QStringList fileNames()
{
    return {QStringLiteral("foods.csv"), QStringLiteral("days.csv"), QStringLiteral("subjects.csv"),
            QStringLiteral("missing.csv"), QStringLiteral("codebook.csv")};
}

QString nutrientColumn(int number, const QString &shortName)
{
    // Letters with accents lose them ("Järn" -> "jarn"); what is left outside a-z and 0-9 is "_".
    const QString decomposed = shortName.normalized(QString::NormalizationForm_D);
    QString slug;
    slug.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar lower = c.toLower();
        const bool plain = (lower >= u'a' && lower <= u'z') || (lower >= u'0' && lower <= u'9');
        slug += plain ? lower : u'_';
    }
    return QStringLiteral("n%1_").arg(number) + slug;
}

QString decimalText(float value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    // The shortest decimal form that reads back as the same float: the number the value stands
    // for, so that a half (1.005f) is rounded as written, not as its binary neighbour.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return {};
    std::string text(buffer, written.ptr);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const std::size_t point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const std::size_t kept = std::size_t(std::max(0, decimals));
    bool roundUp = fraction.size() > kept && fraction[kept] >= '5';
    fraction.resize(kept, '0');
    std::string digits = whole + fraction;
    for (std::size_t i = digits.size(); roundUp && i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            roundUp = false;
        }
    }
    if (roundUp)
        digits.insert(digits.begin(), '1');
    std::string out = digits.substr(0, digits.size() - kept);
    if (kept > 0)
        out += '.' + digits.substr(digits.size() - kept);
    // Half away from zero keeps the sign; a value that rounds to zero is written without one.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (negative && !zero)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

} // namespace ResearchExport

namespace {

QString subjectOf(const QString &fileName)
{
    const QString suffix = QStringLiteral(".diet");
    return fileName.endsWith(suffix, Qt::CaseInsensitive) ? fileName.chopped(suffix.size()) : fileName;
}

// The unit as nvnamn.txt writes it after the name ("kcal"); the catalogue's own unit is cut to
// two characters ("kc") for the narrow columns of the windows.
QString unitOf(const NutrientCatalogue &catalogue, int n)
{
    const QString &display = catalogue.DisplayName[n];
    const QString &name = catalogue.ShortName[n];
    if (display.startsWith(name + u' ')) {
        const QString unit = display.mid(name.size() + 1).trimmed();
        if (!unit.isEmpty())
            return unit;
    }
    return catalogue.UnitName[n];
}

// Decimals the grams of a row are saved with.
constexpr int GramDecimals = 1;

} // namespace

ResearchExportRun::ResearchExportRun(Setup s)
    : setup(std::move(s))
    , ahead(setup.folder, setup.files,
            {setup.texts, setup.settings, setup.norm, NutrientSelection::of(setup.nutrients), setup.alcoholFactor,
             setup.foods},
            [](const QString &, ComputationFolderReader &reader, QStringList &) { reader.recalculate(); })
{
    setup.target = QDir::cleanPath(QDir(setup.target).absolutePath());
    QList<int> valid;
    for (int n : setup.nutrients)
        if (Nutrient::isValid(n) && !valid.contains(n))
            valid.append(n);
    std::sort(valid.begin(), valid.end());
    setup.nutrients = valid;
    for (int n : setup.nutrients)
        columns.append(ResearchExport::nutrientColumn(n, setup.catalogue.ShortName[n]));
}

ResearchExportRun::~ResearchExportRun()
{
    cancel();
}

QString ResearchExportRun::journal() const
{
    return QDir(setup.target).filePath(QStringLiteral(".export.sparas"));
}

Status ResearchExportRun::makeTarget()
{
    const QFileInfo info(setup.target);
    if (info.exists() && !info.isDir())
        return Status::failure(QStringLiteral("%1 är ingen mapp").arg(QDir::toNativeSeparators(setup.target)));
    QStringList missing;
    for (QString p = setup.target; !QFileInfo::exists(p);) {
        missing.prepend(p);
        const QString up = QFileInfo(p).absolutePath();
        if (up == p)
            break;
        p = up;
    }
    for (const QString &folder : missing) {
        if (!QDir().mkdir(folder)) {
            removeMadeFolders();
            return Status::failure(
                CoreText(u"program.CoreCannotCreateFolder").arg(QDir::toNativeSeparators(folder)));
        }
        madeFolders.append(folder);
    }
    return Status::success();
}

void ResearchExportRun::removeMadeFolders()
{
    // Only empty folders go: whatever someone else put there meanwhile stays.
    while (!madeFolders.isEmpty())
        QDir().rmdir(madeFolders.takeLast());
}

Status ResearchExportRun::start()
{
    cancel();
    if (Status s = makeTarget(); !s)
        return s;
    QStringList targets;
    const QStringList names = ResearchExport::fileNames();
    for (const QString &name : names)
        targets.append(QDir(setup.target).filePath(name));
    // What an export killed part-way left: finished when its five files were all written, else
    // dropped.
    if (Status s = FileSet::finishInterrupted(journal(), targets); !s) {
        removeMadeFolders();
        return s;
    }
    set = std::make_unique<FileSet>(journal());
    for (int t = 0; t < TableCount; ++t) {
        tables[t] = std::make_unique<CsvWriter>(set->stage(targets[t]));
        if (Status s = tables[t]->open(); !s) {
            cancel();
            return s;
        }
    }
    writeHeadings();
    writeCodebook();
    return Status::success();
}

void ResearchExportRun::writeHeadings()
{
    const auto heading = [this](Table t, std::initializer_list<const char *> first) {
        CsvWriter &w = *tables[t];
        for (const char *c : first)
            w.plain(c);
        for (const QString &c : columns)
            w.plain(c);
        w.endRow();
    };
    heading(Foods, {"subject", "day", "meal", "meal_name", "time", "code", "food", "grams"});
    heading(Days, {"subject", "day"});
    heading(Subjects, {"subject", "eaten_days"});
    heading(Missing, {"subject", "day"});
}

void ResearchExportRun::writeCodebook()
{
    CsvWriter &w = *tables[Codebook];
    for (const char *c : {"column", "nutrient_number", "name", "unit", "decimals", "description"})
        w.plain(c);
    w.endRow();
    const TextTable &t = setup.texts;
    // column, unit, decimals (-1: none), description
    struct Plain {
        const char *column;
        const char *unit;
        int decimals;
        QString description;
    };
    const Plain plain[] = {
        {"subject", "", -1, t.text(u"program.ExportColumnSubject")},
        {"day", "", 0, t.text(u"program.ExportColumnDay")},
        {"meal", "", 0, t.text(u"program.ExportColumnMeal")},
        {"meal_name", "", -1, t.text(u"program.ExportColumnMealName")},
        {"time", "", -1, t.text(u"program.ExportColumnTime")},
        {"code", "", -1, t.text(u"program.ExportColumnCode")},
        {"food", "", -1, t.text(u"program.ExportColumnFood")},
        {"grams", "g", GramDecimals, t.text(u"program.ExportColumnGrams")},
        {"eaten_days", "", 0, t.text(u"program.ExportColumnEatenDays")},
    };
    for (const Plain &p : plain) {
        w.plain(p.column);
        w.plain(u"");
        w.plain(u"");
        w.text(QString::fromLatin1(p.unit));
        w.plain(p.decimals < 0 ? QString() : QString::number(p.decimals));
        w.text(p.description);
        w.endRow();
    }
    const NutrientCatalogue &c = setup.catalogue;
    for (int i = 0; i < setup.nutrients.size(); ++i) {
        const int n = setup.nutrients[i];
        w.plain(columns[i]);
        w.plain(QString::number(n));
        w.text(c.DisplayName[n]);
        w.text(unitOf(c, n));
        w.plain(QString::number(c.Decimals[n] + ResearchExport::ExtraDecimals));
        w.text(t.text(u"program.ExportColumnNutrient").arg(c.ShortName[n], unitOf(c, n)));
        w.endRow();
    }
}

ResearchExportRun::Step ResearchExportRun::next()
{
    ahead.giveBack(std::move(file.reader));
    if (!ahead.take(file))
        return Step::Finished;
    current = file.name;
    ++index;
    if (!file.status) {
        // Half a file would give sums that look whole: it is left out and named instead.
        fault = file.status.message;
        skipped.append(current);
        return Step::Skipped;
    }
    fault.clear();
    writeFile(subjectOf(current), *file.reader);
    ++exportedCount;
    return Step::Exported;
}

void ResearchExportRun::writeFile(const QString &subject, const ComputationFolderReader &reader)
{
    const Computation &comp = reader.computation();
    const CalculationResults &res = reader.results();
    const NutrientCatalogue &cat = setup.catalogue;
    const QString subjectField = CsvWriter::quoted(subject);
    const auto amount = [&](float value, int n) {
        return ResearchExport::decimalText(value, cat.Decimals[n] + ResearchExport::ExtraDecimals);
    };
    CsvWriter &foods = *tables[Foods];
    CsvWriter &days = *tables[Days];
    CsvWriter &missing = *tables[Missing];
    for (int d = 0; d < ComputationSize::Days; ++d) {
        // Only the days the period average counts, so that every food row has its day in days.csv.
        if (!CountsAsEatenDay(comp, res, d))
            continue;
        const QString day = QString::number(d + 1);
        for (int m = 0; m < ComputationSize::Meals; ++m) {
            const QString meal = QString::number(m + 1);
            const MealRows &rows = comp.Rows[d][m];
            const int lastRow = LastRowToRead(&reader.rowsInUse(), d, m);
            for (int r = 1; r <= lastRow; ++r) {
                const MealRow &row = rows[r];
                if (row.isEmpty() || row.isFreeText())
                    continue;
                foods.plain(subjectField);
                foods.plain(day);
                foods.plain(meal);
                foods.text(comp.MealNames[m]);
                foods.plain(ClockText(row.timeText.toString()));
                foods.text(row.code.toString());
                foods.text(row.name.toString());
                foods.plain(ResearchExport::decimalText(row.grams, GramDecimals));
                for (int n : setup.nutrients) {
                    const int j = Nutrient::index(n);
                    // Unknown stays unknown: an empty field, never 0 or -1.
                    foods.plain(row.nutrients[j] < 0 ? QString() : amount(RowAmountOf(row, j), n));
                }
                foods.endRow();
            }
        }
        days.plain(subjectField);
        days.plain(day);
        missing.plain(subjectField);
        missing.plain(day);
        for (int n : setup.nutrients) {
            const int j = Nutrient::index(n);
            days.plain(amount(res.DaySums[d][j], n));
            missing.plain(QString::number(res.DayMissing[d][j]));
        }
        days.endRow();
        missing.endRow();
    }
    CsvWriter &subjects = *tables[Subjects];
    subjects.plain(subjectField);
    subjects.plain(QString::number(res.IncludedEatenDays));
    for (int n : setup.nutrients)
        // Without an eaten day there is no average: empty, not 0.
        subjects.plain(res.IncludedEatenDays < 1 ? QString()
                                                 : amount(res.PeriodAverage[Nutrient::index(n)], n));
    subjects.endRow();
}

Status ResearchExportRun::finish()
{
    for (auto &table : tables) {
        if (!table)
            return Status::failure(QStringLiteral("Exporten är inte påbörjad"));
        if (Status s = table->close(); !s) {
            cancel();
            return s;
        }
    }
    tables = {};
    if (!set)
        return Status::failure(QStringLiteral("Exporten är inte påbörjad"));
    const Status s = set->commit();
    set.reset();
    if (s)
        madeFolders.clear(); // the folders hold the export now
    else
        removeMadeFolders();
    return s;
}

void ResearchExportRun::cancel()
{
    tables = {};
    if (set)
        set->cancel();
    set.reset();
    removeMadeFolders();
}

Result<RegisterFiles> OpenRegisterFiles(FoodRegisters &registers)
{
    QSqlQuery q(registers.database().connection());
    if (Status s = Sql::exec(q, QStringLiteral("PRAGMA database_list")); !s)
        return Result<RegisterFiles>::failure(s.message);
    RegisterFiles files;
    while (q.next()) {
        const QString schema = q.value(1).toString();
        if (schema == u"main")
            files.registerFile = q.value(2).toString();
        else if (schema == RegisterDatabase::ownSchema())
            files.ownFile = q.value(2).toString();
    }
    if (files.registerFile.isEmpty() || files.ownFile.isEmpty())
        return Result<RegisterFiles>::failure(QStringLiteral("Livsmedelsregistren är inte öppna"));
    return Result<RegisterFiles>::success(files);
}
