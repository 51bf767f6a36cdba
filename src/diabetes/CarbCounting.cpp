/*
 * Fills one row of the carbohydrate-counting grid per meal and one for the whole day. Each row
 * gets its carbohydrate text, its dose from the typed ratio, and flags. These flags, gathered over
 * all rows, decide whether the chart and the two warnings show. Row 0 stays default.
 */
#include "diabetes/CarbCounting.h"

CarbCounting ComputeCarbCounting(const std::array<float, CarbCounting::Meals> &mealCarbs, float dayCarbs,
                                 const std::array<QString, CarbCounting::Rows + 1> &ratioTexts,
                                 const std::array<QString, CarbCounting::Rows + 1> &shortLabels,
                                 const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // The locale's "0.0". Any dose that rounds to it, such as 0.04, is treated as no dose below.
    const QString noDose = l.toString(0.0, 'f', 1);
    CarbCounting out;
    for (int r = 1; r <= CarbCounting::Rows; ++r) {
        // Rows 1 to 9 read mealCarbs[0] to [8]; row 10 reads the day's total.
        const float carbs = r <= CarbCounting::Meals ? mealCarbs[r - 1] : dayCarbs;
        CarbCountingRow &row = out.rows[r];
        row.carbsText = carbs < 0.1f ? QString() : l.toString(double(carbs), 'f', 0);
        // The same limits as the hourly factors of the 24-hour view: one rule for every suggestion.
        row.ratio = CheckFactor(ratioTexts[r]);
        // 60 g with ratio "10" gives 6.0 units.
        row.dose = row.ratio == FactorCheck::Usable ? carbs / UsableFactor(ratioTexts[r]) : 0.0f;
        // Only meal rows are flagged, never the day row.
        row.largeDose = r <= CarbCounting::Meals && IsLargeDose(row.dose);
        row.doseText = l.toString(double(row.dose), 'f', 1);
        if (row.doseText == noDose) {
            // Shown as no dose, drawn as none.
            row.doseText.clear();
            row.dose = 0.0f;
        }
        row.barLabel = shortLabels[r] + u' ' + row.doseText;
        if (!row.doseText.isEmpty())
            out.showChart = true;
        out.anyRatioOutOfRange = out.anyRatioOutOfRange || row.ratio == FactorCheck::OutOfRange;
        out.anyLargeDose = out.anyLargeDose || row.largeDose;
    }
    return out;
}
