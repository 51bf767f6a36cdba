/*
 * Recomputes every result of the diet record in one pass and builds the main window caption.
 * RecalculateResults first applies whole-day mode, because that can move the current meal. It then
 * zeroes the result arrays and sums each meal's rows. Meals are added into days, and included days
 * into meal types and the period, whose average is taken over eaten days. Percentages of the norm
 * and energy shares are derived last from those sums. Each stage reads only sums written by an
 * earlier one, so the stages must keep this order.
 */
#include "calc/Recalculate.h"

#include "base/NumberText.h"
#include "calc/MealNames.h"

#include <algorithm>
#include <cstring>

namespace {

// Sets every byte of a fixed-size array to zero, so float sums start at 0.0 and counts at 0.
template <typename A> void zero(A &array)
{
    std::memset(static_cast<void *>(&array), 0, sizeof(A));
}

// A norm of 0.001 or less gives 0 instead of a division by (almost) zero; 50 g against a norm of
// 200 gives 25.
inline float percentOf(float amount, float norm)
{
    return norm <= 0.001f ? 0.0f : amount * 100.0f / norm;
}

void percentages(const NutrientVector &amounts, const NutrientVector &norm, NutrientVector &out)
{
    for (int j = 0; j < Nutrient::Count; ++j)
        out[j] = percentOf(amounts[j], norm[j]);
}

// Adds one meal's rows; returns nothing, writes the meal's sums and missing counts.
void sumMeal(const MealRows &rows, int lastRow, NutrientVector &sums, NutrientCounts &missing, bool currentDay,
             std::array<NutrientVector, CalculationResults::TimeSlots> &slotSums)
{
    // Rows are numbered from 1, and only rows up to lastRow are read; when a RowsInUse is given,
    // the rows after it are known to be empty.
    for (int r = 1; r <= lastRow; ++r) {
        const MealRow &row = rows[r];
        if (row.isEmpty())
            continue;
        for (int j = 0; j < Nutrient::Count; ++j) {
            // A negative nutrient value marks an unknown amount: it is counted in missing, while
            // RowAmountOf gives what enters the sum.
            missing[j] += row.nutrients[j] < 0 ? 1 : 0;
            sums[j] += RowAmountOf(row, j);
        }
        // Quarter-hour sums are kept for the current day only, and every meal of that day adds
        // into the same TimeSlots arrays.
        if (currentDay) {
            // A slot outside 0..96 (a damaged file) counts as no time rather than writing past the array.
            const int slot =
                row.timeSlot >= 0 && row.timeSlot < CalculationResults::TimeSlots ? row.timeSlot : 96;
            NutrientVector &s = slotSums[slot];
            for (int j = 0; j < Nutrient::Count; ++j)
                s[j] += RowAmountOf(row, j);
        }
    }
}

// Takes a nutrient number, not a vector position, and maps it through Nutrient::index.
inline float at(const NutrientVector &v, int number)
{
    return v[Nutrient::index(number)];
}

} // namespace

EnergyShares ComputeEnergyShares(const NutrientVector &amounts, int alcoholFactor, bool withFibre)
{
    EnergyShares s{};
    const float p = at(amounts, Nutrient::Protein);
    const float f = at(amounts, Nutrient::Fat);
    const float c = at(amounts, Nutrient::Carbohydrate);
    const float fi = withFibre ? at(amounts, Nutrient::Fibre) : 0.0f;
    const float a = at(amounts, Nutrient::Alcohol);
    const float factor = float(alcoholFactor);
    // The factors are kJ per gram times 100: 10 g of protein alone gives e = 17000 and a protein
    // share of 10 * 100 * 1700 / 17000 = 100 %.
    const float e = 1700.0f * p + 3700.0f * f + 1700.0f * c + 800.0f * fi + factor * a;
    // Written as !(e > 5) so that a NaN energy also returns all-zero shares.
    if (!(e > 5.0f))
        return s;
    const float n3 = at(amounts, 59) + at(amounts, 61) + at(amounts, 62) + at(amounts, 63);
    const float n6 = at(amounts, 58) + at(amounts, 60);
    s[EnergyShare::Protein] = p * 100.0f * 1700.0f / e;
    s[EnergyShare::Fat] = f * 100.0f * 3700.0f / e;
    // Fibre's energy is counted in the carbohydrate share, so the protein, fat, carbohydrate and
    // alcohol shares together make up all of e.
    s[EnergyShare::Carbohydrate] = (c * 1700.0f + fi * 800.0f) * 100.0f / e;
    s[EnergyShare::Alcohol] = a * 100.0f * factor / e;
    // Sucrose and the fatty-acid groups take the same factors as carbohydrate and fat, but they
    // are shares of e and are not added into it again.
    s[EnergyShare::Sucrose] = at(amounts, Nutrient::Sucrose) * 100.0f * 1700.0f / e;
    s[EnergyShare::Saturated] = at(amounts, Nutrient::Saturated) * 100.0f * 3700.0f / e;
    s[EnergyShare::Monounsaturated] = at(amounts, Nutrient::Monounsaturated) * 100.0f * 3700.0f / e;
    s[EnergyShare::Polyunsaturated] = at(amounts, Nutrient::Polyunsaturated) * 100.0f * 3700.0f / e;
    s[EnergyShare::Omega3] = n3 * 100.0f * 3700.0f / e;
    s[EnergyShare::Omega6] = n6 * 100.0f * 3700.0f / e;
    return s;
}

void ApplyWholeDayMode(Computation &computation, MealSettings &settings, const TextTable &texts)
{
    // Names are set first, from the mode as it now stands.
    SetMealNames(computation, texts, settings.WholeDayMode);
    if (settings.WholeDayMode) {
        // Meal 0 takes the whole day's need, so the caption shows the full norm energy.
        computation.CurrentMeal = 0;
        settings.MealShares = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        return;
    }
    for (int m = 0; m < ComputationSize::Meals; ++m)
        settings.MealShares[m] = TextToNumber(settings.MealShareTexts[m]) / 100.0f;
}

void RecalculateResults(const CalculationInput &input)
{
    // Runs first because whole-day mode may set CurrentMeal to 0, which comp.currentMeal() and the
    // row percentages below read.
    ApplyWholeDayMode(input.computation, input.settings, input.texts);

    CalculationResults &res = input.results;
    const Computation &comp = input.computation;
    const NutrientVector &norm = input.norm.values;

    res.SelectedNutrientCount = 0;
    // Counts by nutrient number from First to Last inclusive, and indexes Selected by that number.
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        res.SelectedNutrientCount += input.selection.Selected[n] ? 1 : 0;

    // Every sum below is built with +=, so each one must start from zero on every call.
    zero(res.MealSums);
    zero(res.MealMissing);
    zero(res.TimeSlotSums);
    zero(res.MealTypeSums);
    zero(res.MealTypeMissing);
    zero(res.DaySums);
    zero(res.DayMissing);

    const int currentDay = comp.CurrentDay;
    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m)
            sumMeal(comp.Rows[d][m], LastRowToRead(input.rowsInUse, d, m), res.MealSums[d][m],
                    res.MealMissing[d][m], d == currentDay, res.TimeSlotSums);

    // Row percentages of the current meal.
    const MealRows &current = comp.currentMeal();
    // Rows outside the current meal, and empty rows, keep 0 percent.
    zero(res.RowPercent);
    const int lastCurrent = LastRowToRead(input.rowsInUse, comp.CurrentDay, comp.CurrentMeal);
    for (int r = 1; r <= lastCurrent; ++r) {
        if (current[r].isEmpty())
            continue;
        for (int j = 0; j < Nutrient::Count; ++j)
            res.RowPercent[r][j] = RowPercentOf(current[r], norm[j], j);
    }

    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m)
            for (int j = 0; j < Nutrient::Count; ++j) {
                // A day's sums cover all of its meals, whether or not the day is included in the
                // period.
                res.DaySums[d][j] += res.MealSums[d][m][j];
                res.DayMissing[d][j] += res.MealMissing[d][m][j];
            }

    // This count is the divisor of the period average: it holds the days that CountsAsEatenDay
    // accepts, which are not tested against DayIncluded here.
    res.IncludedEatenDays = 0;
    for (int d = 0; d < ComputationSize::Days; ++d)
        if (CountsAsEatenDay(comp, res, d))
            ++res.IncludedEatenDays;

    NutrientVector periodSum{};
    zero(res.PeriodMissing);
    for (int d = 0; d < ComputationSize::Days; ++d) {
        // Only included days enter the meal-type sums and the period.
        if (!comp.DayIncluded[d])
            continue;
        for (int m = 0; m < ComputationSize::Meals; ++m)
            for (int j = 0; j < Nutrient::Count; ++j) {
                res.MealTypeSums[m][j] += res.MealSums[d][m][j];
                res.MealTypeMissing[m][j] += res.MealMissing[d][m][j];
            }
        for (int j = 0; j < Nutrient::Count; ++j) {
            periodSum[j] += res.DaySums[d][j];
            res.PeriodMissing[j] += res.DayMissing[d][j];
        }
    }
    // The sums of the included days are divided by the eaten days: 6000 over two eaten days gives
    // 3000, and with no eaten day the average is 0.
    for (int j = 0; j < Nutrient::Count; ++j)
        res.PeriodAverage[j] = res.IncludedEatenDays < 1 ? 0.0f : periodSum[j] / float(res.IncludedEatenDays);

    // These calls overwrite every cell, so the percent arrays need no zeroing.
    for (int d = 0; d < ComputationSize::Days; ++d) {
        for (int m = 0; m < ComputationSize::Meals; ++m)
            percentages(res.MealSums[d][m], norm, res.MealPercent[d][m]);
        percentages(res.DaySums[d], norm, res.DayPercent[d]);
    }
    percentages(res.PeriodAverage, norm, res.PeriodPercent);

    const int alcohol = input.alcoholFactor;
    for (int d = 0; d < ComputationSize::Days; ++d) {
        for (int m = 0; m < ComputationSize::Meals; ++m)
            res.MealEnergyShares[d][m] = ComputeEnergyShares(res.MealSums[d][m], alcohol);
        res.DayEnergyShares[d] = ComputeEnergyShares(res.DaySums[d], alcohol);
    }
    // A period without energy has no shares, like an empty meal or day: stale shares of an
    // emptied Computation would be shown as if they were the diet's.
    res.PeriodEnergyShares = ComputeEnergyShares(res.PeriodAverage, alcohol);
}

QString MainWindowCaption(const QString &fileName, const Computation &computation,
                          const MealSettings &settings, const ActiveNorm &norm)
{
    const int meal = computation.CurrentMeal;
    // The day's norm energy times the current meal's share: 2000 kcal with a share of 0.25 gives
    // 500, printed without decimals.
    const float kcal = norm.values[Nutrient::index(Nutrient::EnergyKcal)] * settings.MealShares[meal];
    return fileName + QStringLiteral("   ") + norm.NormCaption + QString(9, u' ') +
           QString::number(double(kcal), 'f', 0) + QStringLiteral(" kcal/") + computation.MealNames[meal];
}
