#pragma once

#include "base/TextTable.h"
#include "calc/CalculationResults.h"
#include "diabetes/CarbFactors.h"
#include "diabetes/DiabetesReadings.h"
#include "food/NutrientCatalogue.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <array>

// The 24-hour view of the current day: how a nutrient spreads over the quarter-hours, the
// insulin doses the hourly carbohydrate factors suggest for that food, and the day's blood
// glucose. x is in hours (0 to 24), y on the 0 to 100 scale of the chart.
struct DayProfileBar {
    int slot = 0; // the quarter-hour of the food (96: rows without a clock time)
    double x = 0;
    double height = 0;
    QString mark;         // the bar's label
    bool warning = false; // a suggested dose large enough to have the factor checked
};

struct DayProfilePoint {
    double x = 0;
    double y = 0;
    QString mark;
};

struct DayProfile {
    // Each slot's share of the day's total of the nutrient, in %, as the last drawing had it.
    std::array<float, CalculationResults::TimeSlots> SlotPercent{};
    QList<DayProfileBar> food;      // at x = slot / 4; rows without a time at 24
    QList<DayProfileBar> insulin;   // a quarter-hour before the food they cover, not before 0
    QList<DayProfilePoint> glucose; // the counted readings, y = mmol/l / 0.2
    // While doses are suggested: the carbohydrates of the rows without a clock time, which get
    // none (when the food was eaten is unknown), said apart. Empty when there are none.
    QString untimedCarbs;
};

struct DayProfileInput {
    const std::array<NutrientVector, CalculationResults::TimeSlots> &timeSlotSums;
    const NutrientVector &daySums; // of the day shown
    int nutrient = Nutrient::EnergyKcal;
    const NutrientCatalogue &catalogue;
    const TextTable &texts;
    // The factor of each quarter-hour when insulin doses are suggested, else null.
    const SlotCarbRatio *slotCarbRatio = nullptr;
    float insulinScale = 4.0f; // multiplies the height of the insulin bars, not their labels
    // The day's glucose readings when the curve is shown, else null.
    const QList<DiabetesReading> *glucose = nullptr;
};

DayProfile ComputeDayProfile(const DayProfileInput &input, const QLocale &locale = QLocale());

// The nutrient list of the 24-hour view holds nutrients 15, 16, 17 and 19 to 86 in order (18 is
// left out): the nutrient of a list item, and the item of a nutrient (-1: not in the list).
int DayProfileNutrientOfItem(int item);
int DayProfileItemOfNutrient(int nutrient);
constexpr int DayProfileListSize = Nutrient::Count - 1;
