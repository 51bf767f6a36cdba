/*
 * Builds the lines of the per-100-gram printout from the meal's rows, its nutrient sums and the
 * user's selection. Each selected sum is scaled to 100 g of the weight parsed back from the
 * window's weight text.
 */
#include "analyses/Per100gPrintout.h"

#include "base/NumberText.h"

QStringList Per100gPrintoutLines(const Per100gPrintout &p, const MealRows &meal,
                                 const NutrientVector &mealSums, const NutrientSelection &selection,
                                 const NutrientCatalogue &catalogue)
{
    QStringList lines{p.heading, QString()};
    for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
        const MealRow &row = meal[r];
        // The listing stops at the first empty or nameless row, so filled rows after a gap are not
        // printed.
        if (row.isEmpty() || row.name.isEmpty())
            break;
        // The grams as the meal grid shows them: whole grams from 10 g, one decimal below.
        const QString grams =
            row.grams <= 0.01f ? QStringLiteral("-") : FixedNumber(row.grams, 0, row.grams > 9.9f ? 0 : 1);
        lines << grams + QStringLiteral(" g\t") + row.name.toString();
    }
    lines << QString() << p.totalLabel + p.totalText + u'g';
    if (!p.correctedText.isEmpty())
        lines << p.correctedLabel + p.correctedText + u'g';
    lines << QString() << p.per100gHeading << QString();
    // The corrected weight, when typed, takes the place of the total.
    const float weight = TextToNumber(p.correctedText.isEmpty() ? p.totalText : p.correctedText);
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n) {
        if (!selection.Selected[n])
            continue;
        // E.g. a sum of 30 over 250 g gives 30 * 100 / 250 = 12 per 100 g.
        const QString value = weight <= 0.1f ? QString()
                                             : FixedNumber(mealSums[Nutrient::index(n)] * 100.0 / weight, 6,
                                                           catalogue.Decimals[n]);
        lines << catalogue.DisplayName[n] + u'\t' + value;
    }
    return lines;
}
