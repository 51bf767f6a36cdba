// The print generators: which meals, days and summaries a print holds, each as its own page
// group. The blocks they are made of are in PrintBlocks.cpp.
#include "reports/ComputationPrint.h"

#include "reports/LineLayout.h"

namespace {

// Meals and days without (noticeable) energy are left out of a print.
constexpr float MealShownAbove = 1.0f;
// Both limits are compared with the kJ energy column and use ">": a day needs more than 0.5 and a
// meal more than 1.0, so a value exactly at its limit is left out.
constexpr float DayShownAbove = 0.5f;

} // namespace

ComputationPrinter::ComputationPrinter(const PrintSource &printSource, const PrintChoices &printChoices,
                                       ReportLines &reportLines, ChartSlots &chartSlotsOut)
    : source(printSource)
    , choices(printChoices)
    , lines(reportLines)
    , chartSlots(chartSlotsOut)
{
    // Collects the selected nutrients from First to Last in ascending order; highestSelected ends
    // as the last one found and stays 0 when none is selected.
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        if (source.selection.isSelected(n)) {
            selected.append(n);
            highestSelected = n;
        }
}

void ComputationPrinter::Print()
{
    // The store, the chart slots and the first key are reset, so one printer can run Print more
    // than once.
    lines.clear();
    chartSlots.clear();
    firstKeyPending = true;
    firstGroupKey.clear();
    const CalculationResults &r = source.results;
    // AllDays in compressed form prints only days above the day limit and adds no period summary;
    // otherwise PrintAllDays does the filtering and ends with the period summary.
    switch (choices.scope) {
    case PrintScope::Meal:
        PrintMeal(choices.day, choices.meal);
        break;
    case PrintScope::Day:
        if (choices.compressed)
            PrintCompressedDay(choices.day);
        else
            PrintDay(choices.day);
        break;
    case PrintScope::AllDays:
        if (choices.compressed) {
            for (int d = 0; d < ComputationSize::Days; ++d)
                if (energyOf(r.DaySums[d]) > DayShownAbove)
                    PrintCompressedDay(d);
        } else {
            PrintAllDays();
        }
        break;
    }
}

void ComputationPrinter::ResolveFirstKey(const QString &key)
{
    // Only the first call after Print sets the key; later calls leave it as it is.
    if (!firstKeyPending)
        return;
    firstGroupKey = key;
    firstKeyPending = false;
}

void ComputationPrinter::startGroup(const QString &key)
{
    lines.beginGroup(key);
}

QString ComputationPrinter::mealKey(int day, int meal) const
{
    // The day name, one space, then the meal name.
    return source.computation.DayNames[day] + u' ' + source.computation.MealNames[meal];
}

float ComputationPrinter::energyOf(const NutrientVector &v) const
{
    return v[Nutrient::index(Nutrient::EnergyKJ)];
}

void ComputationPrinter::PrintMeal(int day, int meal)
{
    const QString key = mealKey(day, meal);
    startGroup(key);
    // Detail 0 prints each food row under a nutrient heading and then the meal sum; any other
    // detail prints the meal as a food list.
    if (choices.detail == 0) {
        WriteNutrientHeading(QStringLiteral("Livsmedel"), key);
        WriteFoodRows(day, meal);
        WriteMealSum(day, meal);
    } else {
        WriteMealFoodList(day, meal, key);
    }
}

void ComputationPrinter::PrintDaySummary(int day)
{
    const QString key = source.computation.DayNames[day];
    startGroup(key);
    WriteNutrientHeading(QStringLiteral("   "), key);
    WriteMealSumsOfDay(day);
    WriteDaySum(day, false);
}

void ComputationPrinter::PrintDay(int day)
{
    // Detail 0 or 1 prints every meal above the meal limit first; higher details print only the
    // day summary, which always follows.
    if (choices.detail < 2)
        for (int m = 0; m < ComputationSize::Meals; ++m)
            if (energyOf(source.results.MealSums[day][m]) > MealShownAbove)
                PrintMeal(day, m);
    PrintDaySummary(day);
}

void ComputationPrinter::PrintPeriodSummary()
{
    const QString key = QStringLiteral("Sammanställning");
    startGroup(key);
    WriteNutrientHeading(QStringLiteral("   "), key);
    WriteDaySumsOfPeriod();
    WritePeriodSum();
}

void ComputationPrinter::PrintAllDays()
{
    // Below detail 3, each day above the day limit is printed in full; the period summary is
    // always printed last.
    if (choices.detail < 3)
        for (int d = 0; d < ComputationSize::Days; ++d)
            if (energyOf(source.results.DaySums[d]) > DayShownAbove)
                PrintDay(d);
    PrintPeriodSummary();
}

void ComputationPrinter::PrintCompressedDay(int day)
{
    using namespace LineLayout;
    const Computation &c = source.computation;
    const QString key = c.DayNames[day];
    startGroup(key);
    // A compressed day records its day name as the print's first key when none has been set yet.
    ResolveFirstKey(key);
    for (int m = 0; m < ComputationSize::Meals; ++m) {
        if (energyOf(source.results.MealSums[day][m]) <= MealShownAbove)
            continue;
        lines.add(QStringLiteral("*** ") + c.MealNames[m] + QStringLiteral(" ***"));
        // Rows are numbered from 1; rows without a name are skipped.
        for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
            const MealRow &row = c.row(day, m, r);
            if (row.name.isEmpty())
                continue;
            // The number of portions is the grams divided by the portion weight, for example 150 g
            // with a 50 g portion gives 3.0; a portion weight of 0.9 g or less gives 0.
            const float count = row.portionGrams > 0.9f ? row.grams / row.portionGrams : 0.0f;
            // Fixed columns: the name padded or cut to 62 characters, the count 8 wide with one
            // decimal, two spaces, the unit padded or cut to 8, then the grams 6 wide with no
            // decimals.
            lines.add(padRight(row.name.toString(), 62).left(62) + number(count, 8, 1) +
                      QStringLiteral("  ") + padRight(row.unitText.toString(), 8).left(8) +
                      number(row.grams, 6, 0) + QStringLiteral(" gram"));
        }
        // An empty line follows each printed meal.
        lines.addEmpty();
    }
    WriteDaySum(day, true);
}
