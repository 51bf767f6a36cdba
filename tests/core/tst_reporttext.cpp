// The report text of a Computation: the lines, groups and pies each choice of the print window
// gives, compared with golden files, and the edge cases of the layout.
#include "reports/BarLine.h"
#include "reports/ComputationReport.h"
#include "reports/LineLayout.h"
#include "reports/TextReportWriter.h"
#include "support/ReportFixture.h"

#include <QFile>
#include <QTest>
#include <algorithm>

namespace {

// Golden files are read from the source tree, whose path is compiled in through
// VELMORA_SOURCE_DIR.
const QString goldenDir = QStringLiteral(VELMORA_SOURCE_DIR "/tests/data/report/");

// The default decor is empty, so pies appear only when a test sets them.
ComputationPrintout print(const ReportFixture &f, PrintChoices choices, ReportDecor decor = {})
{
    return PrintComputation(f.source(), choices, decor);
}

// Day and meal are zero-based indexes, e.g. meal 2 is the dinner in the tests below; every other
// choice keeps its PrintChoices default.
PrintChoices choose(PrintScope scope, int detail, int day = 0, int meal = 0)
{
    PrintChoices c;
    c.scope = scope;
    c.detail = detail;
    c.day = day;
    c.meal = meal;
    return c;
}

// Titles in the report's group order, so comparisons also check the order.
QStringList groupTitles(const Report &report)
{
    QStringList titles;
    for (const ReportGroup &g : report.groups)
        titles.append(g.title);
    return titles;
}

// The lines that follow the line starting with `start`.
QStringList linesAfter(const ReportLines &lines, const QString &start, int count)
{
    // Takes the first record whose text starts with start and returns up to count lines after it,
    // fewer at the end of the lines; with no match the list is empty, so a caller's value(0) gives
    // an empty string and its startsWith check fails.
    for (int i = 0; i < lines.count(); ++i)
        if (lines.record(i).text.startsWith(start)) {
            QStringList out;
            for (int k = 1; k <= count && i + k < lines.count(); ++k)
                out.append(lines.record(i + k).text);
            return out;
        }
    return {};
}

// Only items flagged as bars are kept; group must be a valid index into report.groups.
QStringList barLinesOf(const Report &report, int group)
{
    QStringList bars;
    for (const ReportItem &item : report.groups[std::size_t(group)].items)
        if (item.bar)
            bars.append(item.text);
    return bars;
}

} // namespace

class TestReportText : public QObject {
    Q_OBJECT
private slots:
    // Every scope and detail level of the fixture against its golden text (form feeds between
    // groups, bar lines raw). VELMORA_UPDATE_GOLDEN=1 writes the files anew.
    void printsAsTheGoldenText_data()
    {
        QTest::addColumn<PrintChoices>("choices");
        QTest::addColumn<QString>("file");
        // Copies the choices, applies the change to the copy and returns it, so a row can alter
        // one field of what choose gives.
        auto with = [](PrintChoices c, auto change) {
            change(c);
            return c;
        };
        QTest::newRow("meal, all foods") << choose(PrintScope::Meal, 0, 0, 1) << "meal-detail0";
        QTest::newRow("meal, decimal comma")
            << with(choose(PrintScope::Meal, 0, 0, 0), [](PrintChoices &c) { c.decimalPoint = u','; })
            << "meal-detail0-comma";
        QTest::newRow("meal, meal sums") << choose(PrintScope::Meal, 1, 0, 1) << "meal-detail1";
        QTest::newRow("meal without a share") << choose(PrintScope::Meal, 0, 0, 4) << "meal-noshare";
        // Eight rows: detail 0 to 3 for both the day and the all-days scope, each with its own
        // golden file.
        for (int detail = 0; detail <= 3; ++detail) {
            QTest::addRow("day, detail %d", detail)
                << choose(PrintScope::Day, detail) << "day-detail" + QString::number(detail);
            QTest::addRow("all days, detail %d", detail)
                << choose(PrintScope::AllDays, detail) << "all-detail" + QString::number(detail);
        }
        QTest::newRow("day, compressed")
            << with(choose(PrintScope::Day, 0), [](PrintChoices &c) { c.compressed = true; })
            << "day-compressed";
        QTest::newRow("all days, compressed")
            << with(choose(PrintScope::AllDays, 0), [](PrintChoices &c) { c.compressed = true; })
            << "all-compressed";
        QTest::newRow("all days, no bars, no energy") << with(choose(PrintScope::AllDays, 1),
                                                              [](PrintChoices &c) {
                                                                  c.bars = false;
                                                                  c.energy = false;
                                                              })
                                                      << "all-detail1-plain";
    }
    void printsAsTheGoldenText()
    {
        QFETCH(PrintChoices, choices);
        QFETCH(QString, file);
        const ReportFixture f;
        // The lines are joined with a final newline, so splitting gives a trailing empty element
        // on both sides, as in a golden file that ends with a newline.
        const QString text = TextReportWriter::lines(print(f, choices).report).join(u'\n') + u'\n';
        const QString path = goldenDir + file + QStringLiteral(".txt");
        // With VELMORA_UPDATE_GOLDEN set, the golden file is overwritten before the comparison, so
        // the row passes and the file records the current output.
        if (qEnvironmentVariableIsSet("VELMORA_UPDATE_GOLDEN")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }
        QFile golden(path);
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList expected = QString::fromUtf8(golden.readAll()).split(u'\n');
        const QStringList actual = text.split(u'\n');
        // Comparing over the shorter length first names the first differing line with its index;
        // the size check afterwards still fails on extra or missing lines.
        for (int i = 0; i < std::min(expected.size(), actual.size()); ++i)
            QVERIFY2(
                actual[i] == expected[i],
                qPrintable(
                    QStringLiteral("line %1:\n got  [%2]\n want [%3]").arg(i).arg(actual[i], expected[i])));
        QCOMPARE(actual.size(), expected.size());
    }

    // Numbers (w:d): right-aligned, rounded half away from zero, never "-0".
    void numbersAreWrittenFixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // 12.25 is exact in float, so this checks the half-away rounding to 12.3, not a
        // representation error.
        QTest::newRow("12.25 to one decimal") << double(12.25f) << 0 << 1 << "12.3";
        QTest::newRow("22.5 to none") << 22.5 << 0 << 0 << "23";
        QTest::newRow("-22.5 to none") << -22.5 << 0 << 0 << "-23";
        QTest::newRow("5 g (6:1)") << 5.0 << 6 << 1 << "   5.0";
        // double(0.4f) is slightly above 0.4; two decimals in width 7 give three leading blanks.
        QTest::newRow("a cell (7:2)") << double(0.4f) << 7 << 2 << "   0.40";
        // A number wider than its width is written whole, never cut.
        QTest::newRow("wider than its width") << 12345678.0 << 7 << 0 << "12345678";
        // -0.04 rounds to zero and is written without a sign.
        QTest::newRow("a small negative") << -0.04 << 0 << 1 << "0.0";
        // 300 / 200 = 1.5 exactly; with two decimals in width 5 this is " 1.50".
        QTest::newRow("count (5:2)") << double(300.0f / 200.0f) << 5 << 2 << " 1.50";
        QTest::newRow("(3:0)") << double(27.4f) << 3 << 0 << " 27";
    }
    void numbersAreWrittenFixed()
    {
        QFETCH(double, value);
        QFETCH(int, width);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(LineLayout::fixed(value, width, decimals, u'.'), text);
    }

    // Heading names of up to 12 characters over cells of 7: each ends over its value column, and
    // two names never touch ("kcalProtein", "FettKolhydrat").
    void headingNamesStandOverTheirColumns_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("short names share a line") << QStringList{"Energi", "kcal", "Fett", "Vit-C", "Järn"};
        QTest::newRow("the default nine") << QStringList{"Energi", "kcal",    "Protein", "Fett",  "Kolhydrat",
                                                         "Vit-C",  "Kalcium", "Järn",    "Fibrer"};
        QTest::newRow("twelve characters") << QStringList{
            "Fenylalanin1", "Tryptofan123", "x", "Niacinekv", "Magnesium", "Isoleucin", "Asp-syra"};
    }

    void headingNamesStandOverTheirColumns()
    {
        QFETCH(QStringList, names);
        const QStringList lines = LineLayout::headingBlock(QStringLiteral("Livsmedel"), names);
        QVERIFY(lines.first().startsWith(QStringLiteral("Livsmedel ")));
        // Every name ends at its cell's right edge, with a blank before it.
        for (qsizetype i = 0; i < names.size(); ++i) {
            // Right edge of the name's cell: after the label, cells restart at each line of
            // CellsPerLine, so the index within its line, plus one, counts the cells up to and
            // including its own.
            const qsizetype edge =
                LineLayout::LabelWidth + (i % LineLayout::CellsPerLine + 1) * LineLayout::CellWidth;
            int found = 0;
            // A name counts when, on some line, it ends exactly at the edge, has a blank before
            // it, and has a blank or the end of the line after it.
            for (const QString &line : lines) {
                if (line.size() >= edge && line.mid(edge - names[i].size(), names[i].size()) == names[i] &&
                    line.at(edge - names[i].size() - 1) == u' ' &&
                    (line.size() == edge || line.at(edge) == u' '))
                    ++found;
            }
            QVERIFY2(found >= 1, qPrintable(names[i] + QStringLiteral(" in\n") + lines.join(u'\n')));
        }
        const bool allShort =
            std::all_of(names.begin(), names.end(), [](const QString &n) { return n.size() < 7; });
        // Rounds up to rows of six cells, e.g. five names give one row and nine names give two; a
        // row with a name of 7 or more characters may take a second line, so "the default nine"
        // needs more than 2 lines and at most 4.
        const qsizetype rows = (names.size() + 5) / 6;
        if (allShort)
            QCOMPARE(lines.size(), rows);
        else
            QVERIFY(lines.size() > rows && lines.size() <= 2 * rows);
    }

    // A day name may have 100 characters: the values still start in their columns.
    void aLongLabelKeepsTheColumns_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("cut");
        QTest::newRow("49 characters: whole") << 49 << false;
        QTest::newRow("50 characters: cut") << 50 << true;
        QTest::newRow("a day name of 100 characters: cut") << 100 << true;
    }

    void aLongLabelKeepsTheColumns()
    {
        QFETCH(int, length);
        QFETCH(bool, cut);
        // The 33-character phrase repeated four times is 132 characters, then cut to the wanted
        // length.
        const QString name = QStringLiteral("Onsdag med ett mycket långt namn ").repeated(4).left(length);
        const QStringList lines = LineLayout::block(name, {QStringLiteral("1234.5"), QStringLiteral("12")});
        QCOMPARE(lines.size(), 1);
        // The line width does not depend on the label's length: long labels are cut, short ones
        // padded.
        QCOMPARE(lines[0].size(), LineLayout::LabelWidth + 2 * LineLayout::CellWidth);
        // Each value is right-aligned in its cell: "1234.5" becomes " 1234.5" and "12" becomes "
        // 12".
        QCOMPARE(lines[0].mid(LineLayout::LabelWidth), QStringLiteral(" 1234.5     12"));
        // The last label column stays blank, so even a cut label never touches the first value; 49
        // characters fit whole and 50 are cut with "...".
        QCOMPARE(lines[0].at(LineLayout::LabelWidth - 1), u' ');
        QCOMPARE(lines[0].left(LineLayout::LabelWidth).contains(QStringLiteral("...")), cut);
        const QStringList heading = LineLayout::headingBlock(name, {QStringLiteral("Energi")});
        // The heading block keeps the same columns with a long label.
        QCOMPARE(heading[0].mid(LineLayout::LabelWidth), QStringLiteral(" Energi"));
    }

    void aBarIsCutAt185Percent_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("label");
        // Up to 185 % the width is twice the percentage (50 → 100) and the label is padded to the
        // same length; above 185 % the width stays at 370 and the label gets "-> "; 0 % gives no
        // bar and a dash.
        QTest::newRow("200 %") << 200 << 370.0 << "-> 200%";
        QTest::newRow("185 %") << 185 << 370.0 << "   185%";
        QTest::newRow("186 %") << 186 << 370.0 << "-> 186%";
        QTest::newRow("50 %") << 50 << 100.0 << "   50%";
        QTest::newRow("0 %") << 0 << 0.0 << "    -";
    }
    void aBarIsCutAt185Percent()
    {
        QFETCH(int, percent);
        QFETCH(double, width);
        QFETCH(QString, label);
        const BarShape shape = ShapeOf(percent);
        QCOMPARE(shape.width, width);
        QCOMPARE(shape.percentLabel, label);
    }

    void aBarLineIsReadBackFromItsText()
    {
        // A bar line is "!" + label, value and unit, then "?" percent "&" recommendation "@".
        const QString text =
            BarLine::text(QStringLiteral("Vit-C"), QStringLiteral("150"), QStringLiteral("mg"),
                          QStringLiteral("200"), QStringLiteral("75 mg"));
        QCOMPARE(text, QStringLiteral("!Vit-C 150 mg ?200&75 mg@"));
        const auto bar = BarLine::parse(text);
        QVERIFY(bar);
        // The parsed label keeps the trailing blank before "?".
        QCOMPARE(bar->label, QStringLiteral("Vit-C 150 mg "));
        QCOMPARE(bar->percent, 200);
        QCOMPARE(bar->recommendation, QStringLiteral("75 mg"));
        // A meal without a share of the day writes a blank for its percentage: no bar.
        const auto blank = BarLine::parse(QStringLiteral("!Vit-C 3 mg ? & -@"));
        QVERIFY(blank);
        QCOMPARE(blank->percent, 0);
        QCOMPARE(ShapeOf(blank->percent).percentLabel, QStringLiteral("    -"));
        // Text without the bar markers does not parse.
        QVERIFY(!BarLine::parse(QStringLiteral("Energi")));
    }

    void theDinnerShowsTwiceItsVitaminCNeedCut()
    {
        const ReportFixture f;
        // 150 mg of vitamin C against 30 % of 75 mg = 22.5 mg, written rounded as 23 mg; 150 /
        // 22.5 = 666.7, so 667 %.
        const Report r = print(f, choose(PrintScope::Meal, 0, 0, 2)).report;
        // 150 g of pepper: 150 mg vitamin C against 30 % of 75 mg, 667 %.
        const QStringList bars = barLinesOf(r, 0);
        const auto vitaminC =
            std::find_if(bars.begin(), bars.end(), [](const QString &b) { return b.startsWith(u"!Vit-C"); });
        QVERIFY(vitaminC != bars.end());
        QCOMPARE(*vitaminC, QStringLiteral("!Vit-C 150 mg ?667&23 mg@"));
        QCOMPARE(ShapeOf(BarLine::parse(*vitaminC)->percent).percentLabel, QStringLiteral("-> 667%"));
        // The width stays at its 370 limit, however far above 185 % the value is.
        QCOMPARE(ShapeOf(BarLine::parse(*vitaminC)->percent).width, 370.0);
    }

    void aMealWithoutAShareHasNoPercentagesOrRecommendations()
    {
        const ReportFixture f;
        // The fixture's fifth meal must have at most 0.001 of the day, which counts as no share.
        QVERIFY(f.state->settings.MealShares[4] <= 0.001f);
        const Report r = print(f, choose(PrintScope::Meal, 0, 0, 4)).report;
        const QStringList bars = barLinesOf(r, 0);
        // Nine bar lines, and every one has a blank percentage and a dash for its recommendation.
        QCOMPARE(bars.size(), 9);
        for (const QString &bar : bars) {
            QVERIFY2(bar.contains(u"? &") && bar.endsWith(u"& -@"), qPrintable(bar));
            QCOMPARE(ShapeOf(BarLine::parse(bar)->percent).percentLabel, QStringLiteral("    -"));
        }
    }

    void amountsAreWrittenAsTheRowHasThem()
    {
        const ReportFixture f;
        // Day scope, day 1: the amount line follows each food's line.
        const ReportLines dayOne = print(f, choose(PrintScope::Day, 0)).lines;
        // No portion above 0.9 g: grams only; 9.9 g or less with one decimal, more without.
        QVERIFY(
            linesAfter(dayOne, QStringLiteral("Äpple"), 1).value(0).startsWith(QStringLiteral("5.0 gram ")));
        QVERIFY(linesAfter(dayOne, QStringLiteral("Ris, parboiled"), 1)
                    .value(0)
                    .startsWith(QStringLiteral("12 gram ")));
        // A count of 300 / 200 = 1.50 units is written with two decimals and its grams.
        QVERIFY(linesAfter(dayOne, QStringLiteral("Mjölk 3%"), 1)
                    .value(0)
                    .startsWith(QStringLiteral("1.50 glas = 300 gram ")));
        PrintChoices comma = choose(PrintScope::Day, 0);
        comma.decimalPoint = u',';
        const ReportLines withComma = print(f, comma).lines;
        // The decimal comma applies to amounts as well as to nutrient values.
        QVERIFY(linesAfter(withComma, QStringLiteral("Äpple"), 1)
                    .value(0)
                    .startsWith(QStringLiteral("5,0 gram ")));
    }

    void aMissingValueIsADash()
    {
        const ReportFixture f;
        const ReportLines lines = print(f, choose(PrintScope::Meal, 0, 0, 1)).lines;
        // kJ, kcal, protein, fat, carbohydrate, vitamin C: the stew's vitamin C is unknown.
        for (const ReportLine &line : lines.all())
            if (line.text.startsWith(QStringLiteral("Kycklinggryta"))) {
                // The line has 50 label columns and six value cells of 7; the last cell, vitamin
                // C, is a right-aligned dash.
                QCOMPARE(line.text.size(), 50 + 6 * 7);
                QCOMPARE(line.text.right(7), QStringLiteral("      -"));
                // The stew's name fills exactly the 50 label columns.
                QCOMPARE(line.text.left(50),
                         QStringLiteral("Kycklinggryta med grädde och champinjoner, hemlaga"));
                return;
            }
        QFAIL("the stew is not printed");
    }

    void allDaysCompressedSkipsDaysWithoutEnergyAndTheSummary()
    {
        const ReportFixture f;
        PrintChoices c = choose(PrintScope::AllDays, 0);
        c.compressed = true;
        const Report r = print(f, c).report;
        // Day 2 has 0.7 kJ, above the 0.5 kJ a day needs to be printed; day 4 on have none.
        QCOMPARE(groupTitles(r), (QStringList{"Dag 1", "Dag 2", "Dag 3"}));
    }

    void onlyThePeriodSumPrintsOnlyTheSummary()
    {
        const ReportFixture f;
        // Detail 3 gives the period sum alone.
        const Report r = print(f, choose(PrintScope::AllDays, 3)).report;
        QCOMPARE(groupTitles(r), QStringList{"Sammanställning"});
    }

    void recordZeroIsAnEmptyLineOfTheFirstGroup()
    {
        const ReportFixture f;
        const ComputationPrintout p = print(f, choose(PrintScope::AllDays, 1));
        QCOMPARE(p.lines.record(0).text, QString());
        // Record 0 is keyed to the first group, breakfast of day 1.
        QCOMPARE(p.lines.keyOf(0), QStringLiteral("Dag 1 Frukost"));
        QCOMPARE(p.report.groups[0].items[0].text, QString());
        // The column heading follows the empty record: "Livsmedel", 42 blanks, then the amount
        // columns.
        QCOMPARE(p.report.groups[0].items[1].text,
                 QStringLiteral("Livsmedel") + QString(42, u' ') + QStringLiteral("Antal  Sort     Gram"));
    }

    // A day without a day sum (0.7 kJ) writes a group but no pie data: the pies after it stay
    // with their own groups.
    void eachGroupKeepsItsOwnPie()
    {
        const ReportFixture f;
        ReportDecor decor;
        decor.pies = true;
        // Detail 2 of all days with pies: one group per day and the summary.
        const Report r = print(f, choose(PrintScope::AllDays, 2), decor).report;
        QCOMPARE(groupTitles(r), (QStringList{"Dag 1", "Dag 2", "Dag 3", "Sammanställning"}));
        const CalculationResults &results = *f.state->results;
        // Day 1 has no alcohol: three slices, the first its protein share.
        QCOMPARE(r.groups[0].actual.slices.size(), 3);
        QCOMPARE(r.groups[0].actual.slices[0].value,
                 double(results.DayEnergyShares[0][EnergyShare::Protein]));
        // Day 2 has a group but empty pie data, and the groups after it still hold their own
        // shares.
        QVERIFY(r.groups[1].actual.slices.isEmpty());
        // Day 3 has wine: four slices, the last the alcohol.
        QCOMPARE(r.groups[2].actual.slices.size(), 4);
        QCOMPARE(r.groups[2].actual.slices[3].label, QStringLiteral("Alko"));
        QCOMPARE(r.groups[2].actual.slices[3].value,
                 double(results.DayEnergyShares[2][EnergyShare::Alcohol]));
        // The summary pie takes the shares of the whole period.
        QCOMPARE(r.groups[3].actual.slices[0].value,
                 double(results.PeriodEnergyShares[EnergyShare::Protein]));
        // Every group, Day 2 included, has the same three-slice ideal pie, its second slice 30.
        for (const ReportGroup &g : r.groups) {
            QCOMPARE(g.ideal.slices.size(), 3);
            QCOMPARE(g.ideal.slices[1].value, 30.0);
            QCOMPARE(g.ideal.title, QStringLiteral("Energifördelning, IDEAL"));
        }
        // A percentage is the slice's value × 100 / total, rounded with lround and followed by "
        // %".
        QCOMPARE(r.groups[0].actual.percentText(0),
                 QStringLiteral("%1 %").arg(
                     std::lround(r.groups[0].actual.slices[0].value * 100 / r.groups[0].actual.total())));
    }

    void withoutSelectedNutrientsAFoodHasItsNameAndAmountOnly()
    {
        ReportFixture f;
        // Clearing the selection takes effect in the printout only after recalculate.
        f.state->selection.clear();
        f.recalculate();
        const ReportLines lines = print(f, choose(PrintScope::Meal, 0, 0, 0)).lines;
        // Only the amount line, padded to 50 columns, then an empty line: no nutrient lines
        // follow.
        QCOMPARE(linesAfter(lines, QStringLiteral("Havregrynsgröt"), 2),
                 (QStringList{QStringLiteral("1.00 port = 250 gram").leftJustified(50), QString()}));
    }

    // A whole Computation in full detail: far more than 11999 lines and 101 pies.
    void aFullComputationPrintsWhole()
    {
        ReportFixture f;
        // Every row of every meal of every day gets a food in grams, count 1 and 10 + row grams,
        // with the same four nutrient values.
        Computation &c = *f.state->computation;
        for (int d = 0; d < ComputationSize::Days; ++d)
            for (int m = 0; m < ComputationSize::Meals; ++m)
                for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r)
                    putRow(c, d, m, r, QStringLiteral("Livsmedel %1-%2-%3").arg(d).arg(m).arg(r),
                           QStringLiteral("g"), 1, 10 + r, {{15, 400}, {19, 3}, {20, 2}, {21, 12}});
        // All nutrients selected, so every food prints every nutrient line.
        f.state->selection.Selected.fill(true);
        f.recalculate();
        const ComputationPrintout p = print(f, choose(PrintScope::AllDays, 0));
        // One group per meal, one per day and the summary: 189 + 21 + 1 = 211.
        QCOMPARE(p.report.groups.size(), std::size_t(21 * 9 + 21 + 1));
        // One chart slot for each group.
        QCOMPARE(p.chartSlots.count(), 21 * 9 + 21 + 1);
        // 21 × 9 × 199 × 13 = 488,943 lines as a lower bound, far beyond 11999.
        QVERIFY(p.lines.count() > 21 * 9 * 199 * 13);
        QCOMPARE(p.report.groups.back().title, QStringLiteral("Sammanställning"));
    }
};

// Creates the full application object, unlike the command test.
QTEST_MAIN(TestReportText)
#include "tst_reporttext.moc"
