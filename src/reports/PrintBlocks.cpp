// The blocks a printout is made of: the nutrient heading, the food rows and food lists, the
// sums of meals, days and the period, and each summary's bar chart and energy distribution.
#include "reports/BarLine.h"
#include "reports/ComputationPrint.h"
#include "reports/LineLayout.h"

using namespace LineLayout;

QString ComputationPrinter::number(double value, int width, int decimals) const
{
    return fixed(value, width, decimals, choices.decimalPoint);
}

QString ComputationPrinter::unitOf(int nutrient) const
{
    const QString &display = source.catalogue.DisplayName[nutrient];
    const qsizetype blank = display.indexOf(u' ');
    return blank < 0 ? QStringLiteral(" ") : display.mid(blank + 1);
}

QStringList ComputationPrinter::sumCells(const NutrientVector &sums) const
{
    QStringList cells;
    cells.reserve(selected.size());
    for (int n : selected)
        cells.append(number(sums[Nutrient::index(n)], 0, source.catalogue.Decimals[n]));
    return cells;
}

void ComputationPrinter::addBlock(const QString &label, const QStringList &cells)
{
    for (QString &line : block(label, cells))
        lines.add(std::move(line));
}

void ComputationPrinter::WriteNutrientHeading(const QString &label, const QString &key)
{
    ResolveFirstKey(key);
    QStringList names;
    names.reserve(selected.size());
    for (int n : selected)
        names.append(source.catalogue.ShortName[n]);
    // Names longer than a cell would run into the next one and stand right of their values.
    for (const QString &line : headingBlock(label, names))
        lines.add(line);
    lines.addEmpty();
}

QString ComputationPrinter::amountText(const MealRow &row, float &count) const
{
    count = row.portionGrams > 0.9f ? row.grams / row.portionGrams : 0.0f;
    const QString grams = row.grams <= 9.9f ? number(row.grams, 0, 1) : number(row.grams, 0, 0);
    if (count > 0.01f)
        return number(count, 0, 2) + u' ' + row.unitText.toString() + QStringLiteral(" = ") + grams +
               QStringLiteral(" gram");
    return grams + QStringLiteral(" gram");
}

void ComputationPrinter::WriteFoodRows(int day, int meal)
{
    const MealRows &rows = source.computation.Rows[day][meal];
    for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
        const MealRow &row = rows[r];
        if (row.isEmpty())
            continue;
        float count = 0;
        // Line 1 the name, line 2 the amount, then as many further lines as the values need.
        const QString labels[2] = {padRight(row.name.toString().left(LabelWidth), LabelWidth),
                                   padRight(amountText(row, count), LabelWidth)};
        qsizetype next = 0;
        for (int line = 0; line < 2 || next < selected.size(); ++line) {
            QString text;
            text.reserve(LabelWidth + CellsPerLine * CellWidth + 8);
            text += line < 2 ? labels[line] : QString(LabelWidth, u' ');
            for (int i = 0; i < CellsPerLine && next < selected.size(); ++i) {
                const int n = selected[next++];
                const float per100 = row.nutrients[Nutrient::index(n)];
                if (per100 < -0.1f)
                    text += QLatin1String("      -"); // not known
                else
                    appendFixed(text, per100 * row.grams / 100.0f, CellWidth, source.catalogue.Decimals[n],
                                choices.decimalPoint);
            }
            lines.add(std::move(text));
        }
        lines.addEmpty();
    }
}

void ComputationPrinter::WriteMealSum(int day, int meal)
{
    addBlock(QStringLiteral("* SUMMA *"), sumCells(source.results.MealSums[day][meal]));
    lines.addEmpty();
    WriteBarBlock(Summary::Meal, day, meal);
    const EnergyShares &shares = source.results.MealEnergyShares[day][meal];
    WriteEnergyBlock(shares);
    addChartSlot(shares);
}

void ComputationPrinter::WriteMealFoodList(int day, int meal, const QString &key)
{
    ResolveFirstKey(key);
    lines.add(QStringLiteral("Livsmedel") + QString(42, u' ') + QStringLiteral("Antal") + QString(2, u' ') +
              QStringLiteral("Sort") + QString(5, u' ') + QStringLiteral("Gram"));
    lines.addEmpty();
    const MealRows &rows = source.computation.Rows[day][meal];
    for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
        const MealRow &row = rows[r];
        if (row.isEmpty())
            continue;
        const float count = row.portionGrams > 0.9f ? row.grams / row.portionGrams : 0.0f;
        const QString sort = count > 0.01f ? padRight(row.unitText.toString(), 9) : QString(9, u' ');
        lines.add(padRight(row.name.toString().left(LabelWidth), LabelWidth) + number(count, 5, 2) + u' ' +
                  sort + number(row.grams, 6, 0));
    }
    lines.addEmpty();
    WriteBarBlock(Summary::MealFromFoodList, day, meal);
    const EnergyShares &shares = source.results.MealEnergyShares[day][meal];
    WriteEnergyBlock(shares);
    addChartSlot(shares);
}

void ComputationPrinter::WriteMealSumsOfDay(int day)
{
    for (int m = 0; m < ComputationSize::Meals; ++m) {
        const NutrientVector &sums = source.results.MealSums[day][m];
        if (energyOf(sums) < 1.0f)
            continue;
        addBlock(source.computation.MealNames[m], sumCells(sums));
        lines.addEmpty();
    }
}

void ComputationPrinter::WriteDaySum(int day, bool compressed)
{
    const NutrientVector &sums = source.results.DaySums[day];
    if (energyOf(sums) < 1.0f)
        return;
    if (!compressed) {
        addBlock(QStringLiteral("* Dagsumma *"), sumCells(sums));
        lines.addEmpty();
    }
    WriteBarBlock(Summary::Day, day, 0);
    const EnergyShares &shares = source.results.DayEnergyShares[day];
    WriteEnergyBlock(shares);
    addChartSlot(shares);
}

void ComputationPrinter::WriteDaySumsOfPeriod()
{
    for (int d = 0; d < ComputationSize::Days; ++d) {
        const NutrientVector &sums = source.results.DaySums[d];
        if (energyOf(sums) < 0.5f)
            continue;
        addBlock(source.computation.DayNames[d], sumCells(sums));
        lines.addEmpty();
    }
}

void ComputationPrinter::WritePeriodSum()
{
    const NutrientVector &sums = source.results.PeriodAverage;
    if (energyOf(sums) < 1.0f)
        return;
    addBlock(QStringLiteral("* Periodsumma *"), sumCells(sums));
    lines.addEmpty();
    WriteBarBlock(Summary::Period, 0, 0);
    WriteEnergyBlock(source.results.PeriodEnergyShares);
    addChartSlot(source.results.PeriodEnergyShares);
}

void ComputationPrinter::WriteBarBlock(Summary kind, int day, int meal)
{
    if (!choices.bars)
        return;
    const CalculationResults &r = source.results;
    const Computation &c = source.computation;
    lines.addEmpty();
    lines.addEmpty();
    const bool ofMeal = kind == Summary::Meal || kind == Summary::MealFromFoodList;
    const QString what = ofMeal                 ? c.MealNames[meal]
                         : kind == Summary::Day ? c.DayNames[day]
                                                : QStringLiteral("Perioden");
    lines.add(source.norm.NormCaption + QString(4, u' ') + what);
    lines.addEmpty();
    lines.add(QString(32, u' ') + QStringLiteral("50%") + QString(11, u' ') + QStringLiteral("100%") +
              QString(10, u' ') + QStringLiteral("150%") + QString(7, u' ') + QStringLiteral("%av rek.") +
              QString(5, u' ') + QStringLiteral("Rek."));
    lines.addEmpty();

    const float share = ofMeal ? source.settings.MealShares[meal] : 1.0f;
    for (int n : selected) {
        const int j = Nutrient::index(n);
        const int decimals = source.catalogue.Decimals[n];
        const float norm = source.norm.values[j];
        const QString unit = unitOf(n);
        QString amount, percent, recommendation;
        switch (kind) {
        case Summary::Meal:
        case Summary::MealFromFoodList: {
            amount = number(r.MealSums[day][meal][j], 0, decimals);
            const float need = share * norm;
            const bool noShare = share <= 0.001f;
            percent = noShare ? QStringLiteral(" ") : number(r.MealPercent[day][meal][j] / share, 0, 0);
            if (noShare || (kind == Summary::Meal && need <= 0.0001f))
                recommendation = QStringLiteral(" -");
            else
                recommendation = number(need, 0, decimals) + u' ' + unit;
            break;
        }
        case Summary::Day:
            amount = number(r.DaySums[day][j], 0, decimals);
            percent = number(r.DayPercent[day][j], 0, 0);
            recommendation =
                norm <= 0.00001f ? QStringLiteral(" - ") : number(norm, 0, decimals) + u' ' + unit;
            break;
        case Summary::Period:
            amount = number(r.PeriodAverage[j], 0, decimals);
            percent = number(r.PeriodPercent[j], 0, 0);
            recommendation = norm <= 0.0001f ? QStringLiteral(" -") : number(norm, 0, decimals) + u' ' + unit;
            break;
        }
        lines.add(BarLine::text(source.catalogue.ShortName[n], amount, unit, percent, recommendation));
    }
}

void ComputationPrinter::WriteEnergyBlock(const EnergyShares &s)
{
    if (!choices.energy)
        return;
    auto pct = [this](float v) { return number(v, 3, 0) + u'%'; };
    lines.addEmpty();
    QString distribution = QStringLiteral("Energifördelning: Protein ") + pct(s[EnergyShare::Protein]) +
                           QStringLiteral("   Fett ") + pct(s[EnergyShare::Fat]) +
                           QStringLiteral("           Kolhydrat ") + pct(s[EnergyShare::Carbohydrate]);
    if (s[EnergyShare::Alcohol] > 1.0f)
        distribution += QStringLiteral("           Alkohol ") + pct(s[EnergyShare::Alcohol]);
    lines.add(std::move(distribution));
    lines.add(QStringLiteral("Fett (energi%):   Mättat ") + pct(s[EnergyShare::Saturated]) +
              QStringLiteral("    Enkelomättat ") + pct(s[EnergyShare::Monounsaturated]) +
              QStringLiteral("   Fleromättat ") + pct(s[EnergyShare::Polyunsaturated]));
}

void ComputationPrinter::addChartSlot(const EnergyShares &s)
{
    chartSlots.add(lines.currentGroup(), {s[EnergyShare::Protein], s[EnergyShare::Fat],
                                          s[EnergyShare::Carbohydrate], s[EnergyShare::Alcohol]});
}
