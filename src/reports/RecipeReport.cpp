#include "reports/RecipeReport.h"

#include "reports/ReportLayout.h"

#include <algorithm>

int ReportLineCharacters()
{
    const ReportFonts fonts = ReportFonts::standard();
    const double advance = ReportMetrics(fonts.detail).horizontalAdvance(u'M');
    return std::max(40, int(ReportPage::ContentWidth / std::max(1.0, advance)));
}

Report MakeRecipeReport(const RecipePrintout &printout)
{
    const int width = ReportLineCharacters();
    int weightWidth = 0;
    int amountWidth = 0;
    for (const RecipePrintRow &row : printout.rows) {
        weightWidth = std::max(weightWidth, int(row.gram2.size()));
        amountWidth = std::max(amountWidth, int(row.gram1.size()));
    }
    // The food column takes what the two amount columns leave.
    const int foodWidth = std::max(10, width - weightWidth - amountWidth - 2);

    ReportGroup group;
    group.title = printout.title;
    auto add = [&group](const QString &text) { group.items.push_back(ReportItem{text, std::nullopt}); };
    add(printout.foodHeading);
    for (const RecipePrintRow &row : printout.rows) {
        if (row.gram1.isEmpty() && row.gram2.isEmpty()) {
            add(row.food);
            continue;
        }
        const QString amounts = row.gram2.rightJustified(weightWidth) + QStringLiteral("  ") +
                                row.gram1.rightJustified(amountWidth);
        if (row.food.size() > foodWidth) {
            // A name too long for its column stands alone, its amounts on the line below.
            add(row.food);
            add(QString(foodWidth, u' ') + amounts);
        } else {
            add(row.food.leftJustified(foodWidth) + amounts);
        }
    }

    Report report;
    report.heading = printout.portionsHeading;
    report.documentTitle = printout.title.isEmpty() ? QStringLiteral("Receptutskrift") : printout.title;
    report.groups.push_back(std::move(group));
    return report;
}
