/*
 * Builds the drawable Report from a finished text store. There is one group per store key, and
 * each line becomes an item that carries its parsed bar when it is a bar line. Each group gets an
 * actual pie from the chart slot of the same group and a shared ideal pie. PrintComputation runs a
 * ComputationPrinter into a ComputationPrintout and then builds the report from that printout's
 * own lines and slots.
 */
#include "reports/ComputationReport.h"

namespace {

// The pie colours of the main window's energy pies.
const QColor ProteinColour(0x00, 0x80, 0x00);
const QColor FatColour(0xFF, 0x00, 0x00);
const QColor CarbohydrateColour(0x00, 0x00, 0xFF);
const QColor AlcoholColour(0xFF, 0xFF, 0x00);

ReportPie actualPie(const ChartSlot *slot, const ReportDecor &decor)
{
    ReportPie pie{decor.actualTitle, {}};
    if (!slot)
        return pie;
    const auto &s = slot->shares;
    // Shares that add up to 10 % or less are no distribution worth a pie.
    if (s[0] + s[1] + s[2] + s[3] <= 10.0f)
        return pie;
    pie.slices = {{decor.protein, s[0], ProteinColour},
                  {decor.fat, s[1], FatColour},
                  {decor.carbohydrate, s[2], CarbohydrateColour}};
    // The alcohol slice is added only above 1 %; the other three are always present once the pie
    // has slices.
    if (s[3] > 1.0f)
        pie.slices.append({decor.alcohol, s[3], AlcoholColour});
    return pie;
}

ReportPie idealPie(const ReportDecor &decor)
{
    // Only protein, fat and carbohydrate, taken from idealDistribution (15, 30 and 55 unless set).
    const auto &d = decor.idealDistribution;
    return {decor.idealTitle,
            {{decor.protein, d[0], ProteinColour},
             {decor.fat, d[1], FatColour},
             {decor.carbohydrate, d[2], CarbohydrateColour}}};
}

} // namespace

void TakePieTexts(ReportDecor &decor, const TextTable &texts)
{
    decor.actualTitle = texts.text(u"program.ReportPieActual");
    decor.idealTitle = texts.text(u"program.ReportPieIdeal");
    decor.protein = texts.text(u"program.PieProtein");
    decor.fat = texts.text(u"program.PieFat");
    // The alcohol label is not read from the table and keeps the value it already has.
    decor.carbohydrate = texts.text(u"program.PieCarbohydrate");
}

Report MakeReport(const ReportLines &lines, const ChartSlots &chartSlots, const ReportDecor &decor)
{
    Report report;
    report.heading = decor.heading;
    report.dateText = decor.dateText;
    report.showPies = decor.pies;
    report.documentTitle = decor.documentTitle;
    // The closing text is taken only when info is chosen.
    if (decor.info)
        report.summaryText = decor.infoText;

    // Record 0 belongs to the first group; a print without groups still has that one line.
    const int groups = std::max(1, lines.groupCount());
    report.groups.resize(std::size_t(groups));
    std::vector<const ChartSlot *> slotOf(std::size_t(groups), nullptr);
    // Slots whose group lies outside the report's groups are ignored; when two slots name the same
    // group, the later one wins.
    for (int i = 0; i < chartSlots.count(); ++i)
        if (chartSlots.at(i).group >= 0 && chartSlots.at(i).group < groups)
            slotOf[std::size_t(chartSlots.at(i).group)] = &chartSlots.at(i);
    const ReportPie ideal = idealPie(decor);
    for (int g = 0; g < groups; ++g) {
        ReportGroup &group = report.groups[std::size_t(g)];
        // The only group without a key is the single group of a print that has no groups; its
        // title is empty.
        group.title = g < lines.groupCount() ? lines.groupKey(g) : QString();
        group.actual = actualPie(slotOf[std::size_t(g)], decor);
        group.ideal = ideal;
    }
    // Lines are added to their groups in store order; BarLine::parse gives no bar for ordinary
    // text.
    for (const ReportLine &line : lines.all())
        report.groups[std::size_t(line.group)].items.push_back({line.text, BarLine::parse(line.text)});
    return report;
}

ComputationPrintout PrintComputation(const PrintSource &source, const PrintChoices &choices,
                                     const ReportDecor &decor)
{
    ComputationPrintout out;
    // The printer writes into the printout's own store and slots, and MakeReport then reads from
    // those.
    ComputationPrinter printer(source, choices, out.lines, out.chartSlots);
    printer.Print();
    out.report = MakeReport(out.lines, out.chartSlots, decor);
    return out;
}
