#pragma once

#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "food/NutrientCatalogue.h"
#include "food/NutrientSelection.h"
#include "norms/ActiveNorm.h"
#include "norms/MealSettings.h"
#include "reports/ReportLines.h"

#include <QChar>
#include <QList>
#include <QString>

// What to print of a Computation: the choices of the print-choice window.
enum class PrintScope { Meal = 0, Day = 1, AllDays = 2 };

struct PrintChoices {
    PrintScope scope = PrintScope::Meal;
    int day = 0;  // 0 to 20: the day of "Aktuell måltid" and "Aktuell dag"
    int meal = 0; // 0 to 8: the meal of "Aktuell måltid"
    // 0 every food in detail, 1 meal sums only, 2 day sums only, 3 the period sum only.
    int detail = 0;
    bool bars = true;        // a bar chart in each summary
    bool energy = true;      // the energy and fat distribution in each summary
    bool compressed = false; // the short day print
    QChar decimalPoint = u'.';
};

// The state a printout is written from: the rows and the results of the last recalculation.
struct PrintSource {
    const Computation &computation;
    const CalculationResults &results;
    const ActiveNorm &norm;
    const NutrientSelection &selection;
    const NutrientCatalogue &catalogue;
    const MealSettings &settings;
};

// Writes a printout of a Computation as fixed-pitch lines into ReportLines, one page group per
// meal, day summary or period summary, and keeps each summary's energy shares for its pie.
// Nothing is computed here beyond the amount columns and the percentages of a meal's share.
class ComputationPrinter {
public:
    ComputationPrinter(const PrintSource &source, const PrintChoices &choices, ReportLines &lines,
                       ChartSlots &chartSlotsOut);

    // The whole print by the chosen scope (clears the store first).
    void Print();

    // --- The generators, each writing at the next free line ---
    void PrintMeal(int day, int meal);
    void PrintDaySummary(int day);
    void PrintDay(int day);
    void PrintPeriodSummary();
    void PrintAllDays();
    void PrintCompressedDay(int day);

    void WriteNutrientHeading(const QString &label, const QString &key);
    void WriteFoodRows(int day, int meal);
    void WriteMealSum(int day, int meal);
    void WriteMealFoodList(int day, int meal, const QString &key);
    void WriteMealSumsOfDay(int day);
    void WriteDaySum(int day, bool compressed);
    void WriteDaySumsOfPeriod();
    void WritePeriodSum();

    // The first group key of the print (record 0's group).
    const QString &firstKey() const { return firstGroupKey; }

private:
    enum class Summary { Meal, MealFromFoodList, Day, Period };
    void ResolveFirstKey(const QString &key);
    void startGroup(const QString &key);
    void addBlock(const QString &label, const QStringList &cells);
    void WriteBarBlock(Summary kind, int day, int meal);
    void WriteEnergyBlock(const EnergyShares &shares);
    void addChartSlot(const EnergyShares &shares);
    QStringList sumCells(const NutrientVector &sums) const;
    QString number(double value, int width, int decimals) const;
    QString unitOf(int nutrient) const;
    QString amountText(const MealRow &row, float &count) const;
    QString mealKey(int day, int meal) const;
    float energyOf(const NutrientVector &v) const;

    const PrintSource &source;
    const PrintChoices &choices;
    ReportLines &lines;
    ChartSlots &chartSlots;
    // The selected nutrients in number order, and the highest of them (0 when none).
    QList<int> selected;
    int highestSelected = 0;
    bool firstKeyPending = true;
    QString firstGroupKey;
};
