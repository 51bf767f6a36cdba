/*
 * Turns one recalculated Computation into semicolon-separated text for the statistics file.
 * TitleLine gives the header for the detail, day-sum and daily-average kinds, and DetailLines,
 * DaySumLines or DailyAverageLine give that kind's body lines through a LineSink. Every value goes
 * through NumberText or ShareText, so numbers use a decimal comma and an unknown or negative value
 * is written 0. Every free text goes through Cell, so a name can never add a column. The sources
 * kind gets no lines here, only the Cell helper and the date text.
 */
#include "reports/StatisticsFile.h"

#include <QDate>
#include <QDir>
#include <QLocale>

namespace Statistics {

namespace {

// Resolved once, at static initialisation, because every meal-sum and day-sum check below tests
// energy at this index.
const int EnergyIndex = Nutrient::index(Nutrient::EnergyKJ);

QString withComma(QString text)
{
    // Only the first point is replaced, which is enough for a single number from QString::number
    // with 'f'; for example "12.50" becomes "12,50".
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0)
        text[point] = u',';
    return text;
}

// The selected nutrients' values of a vector, each followed by ";".
void appendValues(QString &line, const NutrientVector &values, const Options &options,
                  const NutrientCatalogue &catalogue)
{
    // The columns follow options.nutrients in order, the same order TitleLine writes their names,
    // so each value sits under its title.
    for (int n : options.nutrients) {
        line += NumberText(values[Nutrient::index(n)], catalogue.Decimals[n]);
        line += u';';
    }
}

float at(const NutrientVector &v, int number)
{
    return v[Nutrient::index(number)];
}

} // namespace

QString Cell(QString text)
{
    text.replace(u';', u',');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QStringList ComputationFilesIn(const QString &folder)
{
    QDir dir(folder);
    // Hidden and system entries are not Computations a user put there; the name order is the one
    // the folder list shows.
    return dir.entryList({QStringLiteral("*.diet")}, QDir::Files | QDir::NoDotAndDotDot,
                         QDir::Name | QDir::IgnoreCase);
}

QString TodayText()
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// Items 1 and 2 give the first two nutrients from Nutrient::First; items 3 to 70 give item + 16,
// so item 3 is 19 and item 70 is 86.
int SourceNutrientOfItem(int item)
{
    if (item == 0)
        return 0;
    if (item == 1 || item == 2)
        return Nutrient::First + item - 1;
    if (item >= 3 && item < SourceNutrientItemCount)
        return item + 16;
    return -1;
}

QString NumberText(float value, int decimals)
{
    // The negated test also catches NaN, which fails every comparison and so is written 0 as well.
    if (!(value >= 0.0f))
        return QStringLiteral("0");
    // Adding +0 turns a negative zero (an unknown value times no grams) into 0.
    return withComma(QString::number(double(value + 0.0f), 'f', decimals));
}

QString ShareText(float value)
{
    // Values under 0.0001, NaN included, print as a bare "0" rather than "0,0".
    if (!(value >= 0.0001f))
        return QStringLiteral("0");
    return withComma(QString::number(double(value), 'f', 1));
}

float Omega3Grams(const NutrientVector &amounts)
{
    return at(amounts, 59) + at(amounts, 61) + at(amounts, 62) + at(amounts, 63);
}

float Omega6Grams(const NutrientVector &amounts)
{
    return at(amounts, 58) + at(amounts, 60);
}

float Omega6To3Ratio(const NutrientVector &amounts)
{
    const float omega3 = Omega3Grams(amounts);
    // With too little omega-3 the ratio would explode: 1.0 g omega-6 over 0.005 g omega-3 would
    // give 200, so 0 is given instead.
    return omega3 <= 0.01f ? 0.0f : Omega6Grams(amounts) / omega3;
}

QString TitleLine(const Options &options, const NutrientCatalogue &catalogue)
{
    QString line;
    switch (options.kind) {
    case Kind::Detail:
        line = QStringLiteral("Identitet;Dag;Måltid;kod;livsmedel;gram;");
        break;
    case Kind::DaySums:
    case Kind::DailyAverages:
        line = QStringLiteral("Identitet;DAG;");
        break;
    // The sources kind writes its own headings, and no nutrient columns follow, so the loop below
    // is skipped.
    case Kind::Sources:
        return {};
    }
    for (int n : options.nutrients)
        line += catalogue.DisplayName[n] + u';';
    // These twelve titles match, in order, the twelve fields that DailyAverageLine appends.
    if (options.kind == Kind::DailyAverages)
        line += QStringLiteral("OMEGA3 g;OMEGA6 g;PROT%;FETT%;KOLH%;SFA%;MUFA%;PUFA%;ALKO%;N3%;N6%;N6/N3;");
    return line;
}

void DetailLines(const FileResults &file, const Options &options, const NutrientCatalogue &catalogue,
                 const LineSink &out)
{
    const Computation &c = file.computation;
    const CalculationResults &r = file.results;
    QString line;
    for (int d = 0; d < ComputationSize::Days; ++d) {
        const QString dayName = Cell(c.DayNames[d]);
        const QString fileName = Cell(file.fileName);
        for (int m = 0; m < ComputationSize::Meals; ++m) {
            const QString prefix = fileName + u';' + dayName + u';' + Cell(c.MealNames[m]) + u';';
            if (!options.onlyMealSums) {
                const MealRows &rows = c.Rows[d][m];
                const int lastRow = LastRowToRead(file.rowsInUse, d, m);
                for (int i = 1; i <= lastRow; ++i) {
                    const MealRow &row = rows[i];
                    if (row.isEmpty())
                        continue;
                    line = prefix + Cell(row.code.toString()) + u';' + Cell(row.name.toString()) + u';' +
                           QString::number(double(row.grams), 'f', 0) + u';';
                    for (int n : options.nutrients) {
                        const int j = Nutrient::index(n);
                        // Row nutrients are per 100 g, so 12 per 100 g in a 250 g row gives 30.
                        line += NumberText(row.nutrients[j] * row.grams / 100.0f, catalogue.Decimals[n]);
                        line += u';';
                    }
                    out(line);
                }
            }
            if (r.MealSums[d][m][EnergyIndex] > 0.1f) {
                // "Maltidsumma" fills the code column, and the two empty cells after it stand for
                // name and grams, so the sums line up with the row values.
                line = prefix + QStringLiteral("Maltidsumma;;;");
                appendValues(line, r.MealSums[d][m], options, catalogue);
                out(line);
            }
        }
        // The day sum is skipped when only meal sums are asked for. "Dagsumma" sits in the meal
        // column, followed by empty code, name and grams cells.
        if (!options.onlyMealSums && r.DaySums[d][EnergyIndex] > 0.1f) {
            line = fileName + u';' + dayName + QStringLiteral(";Dagsumma;;;;");
            appendValues(line, r.DaySums[d], options, catalogue);
            out(line);
        }
    }
}

void DaySumLines(const FileResults &file, const Options &options, const NutrientCatalogue &catalogue,
                 const LineSink &out)
{
    for (int d = 0; d < ComputationSize::Days; ++d) {
        if (!(file.results.DaySums[d][EnergyIndex] > 0.1f))
            continue;
        QString line = Cell(file.fileName) + u';' + Cell(file.computation.DayNames[d]) + u';';
        appendValues(line, file.results.DaySums[d], options, catalogue);
        out(line);
    }
}

void DailyAverageLine(const FileResults &file, const Options &options, const NutrientCatalogue &catalogue,
                      const LineSink &out)
{
    const CalculationResults &r = file.results;
    // The empty second cell fills the DAG column, because an average belongs to no single day.
    QString line = Cell(file.fileName) + QStringLiteral(";;");
    appendValues(line, r.PeriodAverage, options, catalogue);
    const EnergyShares &s = r.PeriodEnergyShares;
    const float twelve[] = {Omega3Grams(r.PeriodAverage),    Omega6Grams(r.PeriodAverage),
                            s[EnergyShare::Protein],         s[EnergyShare::Fat],
                            s[EnergyShare::Carbohydrate],    s[EnergyShare::Saturated],
                            s[EnergyShare::Monounsaturated], s[EnergyShare::Polyunsaturated],
                            s[EnergyShare::Alcohol],         s[EnergyShare::Omega3],
                            s[EnergyShare::Omega6],          Omega6To3Ratio(r.PeriodAverage)};
    for (float v : twelve) {
        line += ShareText(v);
        line += u';';
    }
    out(line);
}

} // namespace Statistics
