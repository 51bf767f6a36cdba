// Diet-survey registrations: food lines, their amounts, the ".skv" file and the summary.
#include "base/TextFile.h"
#include "food/NutrientCatalogue.h"
#include "support/FakeFoodLookup.h"
#include "surveys/SurveyFile.h"
#include "surveys/SurveyRegistration.h"
#include "surveys/SurveySummary.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Loaded from the program folder on the first call and shared by every test after that.
const NutrientCatalogue &catalogue()
{
    static const NutrientCatalogue c = *LoadNutrientCatalogue(QStringLiteral(VELMORA_PROGRAM_DIR));
    return c;
}

// kJ (0 decimals), protein (1), vitamin C (0).
const QList<int> kNutrients{15, 19, 28};

// Besides the unit that makeFood gives it (named "glas", 200 g), milk has "port" at 250 g and "dl"
// at 45 g. The two unnamed slots have 0 g.
FoodRecord milk()
{
    FoodRecord f =
        makeFood(QStringLiteral("M"), QStringLiteral("Mjölk"), 3.4f, 0.5f, 4.8f, 200, QStringLiteral("glas"));
    f.unitNames = {QStringLiteral("port"), QStringLiteral("dl"), QString(), QString()};
    f.unitGrams = {250, 45, 0, 0};
    return f;
}

// A food line with the subject, day and meal typed and the amounts given directly.
void putLine(SurveyRegistration &s, int line, const QString &id, const QString &day, const QString &meal,
             std::initializer_list<float> amounts)
{
    s.setCell(SurveyColumn::Id, line, id);
    s.setCell(SurveyColumn::DayNumber, line, day);
    s.setCell(SurveyColumn::Meal, line, meal);
    s.setCell(SurveyColumn::Food, line, QStringLiteral("mat"));
    // Amounts go into consecutive columns from FirstAmount, one for each selected nutrient in
    // selection order. The food cell is filled because lines without a food are not kept.
    int k = 0;
    for (float a : amounts)
        s.setCell(SurveyColumn::FirstAmount + k++, line, QString::number(double(a)));
}

} // namespace

class TestSurveys : public QObject {
    Q_OBJECT
private slots:
    // With three nutrients, columns 8 to 10 carry their names and column 11 is untitled. Column 68
    // starts a second block with the same names, which holds the per-100 g values.
    void titlesFollowTheSelection()
    {
        SurveyRegistration s(kNutrients, catalogue());
        QCOMPARE(s.title(SurveyColumn::Food), QStringLiteral("Livsmedel"));
        QCOMPARE(s.title(8), catalogue().DisplayName[15]);
        QCOMPARE(s.title(10), catalogue().DisplayName[28]);
        QCOMPARE(s.title(11), QString());
        QCOMPARE(s.title(68), catalogue().DisplayName[15]);
        QCOMPARE(s.title(139), QStringLiteral("gram4"));
        QCOMPARE(s.titledAmountColumns(), 3);
    }

    // From 72 nutrients only 60 are kept. Column 67 is the 60th amount column (8 + 59), so its
    // title is nutrient 15 + 59 = 74, and column 68 again begins with nutrient 15.
    void moreThanSixtyNutrientsTakeTheFirstSixty()
    {
        QList<int> all;
        for (int n = 15; n <= 86; ++n)
            all << n;
        SurveyRegistration s(all, catalogue());
        QCOMPARE(s.nutrientCount(), 60);
        QCOMPARE(s.title(67), catalogue().DisplayName[74]);
        QCOMPARE(s.title(68), catalogue().DisplayName[15]);
    }

    void addingFoodsFillsAndCopiesLines()
    {
        SurveyRegistration s(kNutrients, catalogue());
        // addFood returns the line it filled, starting at 1, sets 100 g, and fills both the amount
        // block and the per-100 g block.
        QCOMPARE(s.addFood(milk(), QStringLiteral("M")), 1);
        QCOMPARE(s.cell(SurveyColumn::Grams, 1), QStringLiteral("100"));
        QCOMPARE(s.cell(SurveyColumn::Food, 1), QStringLiteral("Mjölk"));
        QCOMPARE(s.cell(SurveyColumn::Code, 1), QStringLiteral("M"));
        QCOMPARE(s.cell(9, 1), QStringLiteral("3.4"));  // protein for 100 g
        QCOMPARE(s.cell(69, 1), QStringLiteral("3.4")); // per 100 g
        QCOMPARE(s.cell(10, 1), QString());             // vitamin C not known
        // The unit names and grams follow from column 130 in name/grams pairs. An unnamed unit
        // leaves its cell empty.
        QCOMPARE(s.cell(130, 1), QStringLiteral("glas"));
        QCOMPARE(s.cell(131, 1), QStringLiteral("200"));
        QCOMPARE(s.cell(134, 1), QStringLiteral("dl"));
        QCOMPARE(s.cell(135, 1), QStringLiteral("45"));
        QCOMPARE(s.cell(136, 1), QString());
        QVERIFY(s.dirty);

        s.setCell(SurveyColumn::Id, 1, QStringLiteral("P1"));
        s.setCell(SurveyColumn::DayNumber, 1, QStringLiteral("1"));
        s.setCell(SurveyColumn::DayId, 1, QStringLiteral("mån"));
        s.setCell(SurveyColumn::Meal, 1, QStringLiteral("frukost"));
        // A new line copies Id, day number, day id and meal from the line above it. Column 0 holds
        // the line number.
        QCOMPARE(s.addFood(milk(), QStringLiteral("M")), 2);
        for (int c = SurveyColumn::Id; c <= SurveyColumn::Meal; ++c)
            QCOMPARE(s.cell(c, 2), s.cell(c, 1));
        QCOMPARE(s.cell(SurveyColumn::Grams, 2), QStringLiteral("100"));
        QCOMPARE(s.cell(0, 2), QStringLiteral("2"));
    }

    void gramsRecomputeTheAmountsWithTheirDecimals()
    {
        SurveyRegistration s(kNutrients, catalogue());
        const int line = s.addFood(milk(), QStringLiteral("M"));
        s.setCell(SurveyColumn::Grams, line, QStringLiteral("250"));
        s.recomputeLine(line);
        // (17 × 3.4 + 37 × 0.5 + 17 × 4.8) × 2.5 = 157.9 × 2.5 = 394.75, shown with 0 decimals as
        // "395".
        const float kj = (17 * 3.4f + 37 * 0.5f + 17 * 4.8f) * 2.5f;
        QCOMPARE(s.cell(8, line), QString::number(double(kj), 'f', 0));
        // Protein is 3.4 × 2.5 = 8.5, with one decimal. The unknown vitamin C now shows as "0".
        QCOMPARE(s.cell(9, line), QStringLiteral("8.5"));
        QCOMPARE(s.cell(10, line), QStringLiteral("0"));
        QCOMPARE(s.cell(69, line), QStringLiteral("3.4")); // per 100 g stays
        // A decimal comma typed is read as well.
        s.setCell(SurveyColumn::Grams, line, QStringLiteral("12,5"));
        s.recomputeLine(line);
        // 12.5 g gives 3.4 × 0.125 = 0.425 of protein, shown as "0.4".
        QCOMPARE(s.cell(9, line), QStringLiteral("0.4"));
    }

    void theUnitListOfADecilitre()
    {
        SurveyRegistration s(kNutrients, catalogue());
        const int line = s.addFood(milk(), QStringLiteral("M"));
        const QStringList expected{QStringLiteral("Mjölk"), QStringLiteral("port g/250"),
                                   QStringLiteral("dl  g/45"), QStringLiteral("7   g/msk"),
                                   QStringLiteral("2   g/tsk")};
        // The food's name comes first and then its named units; the msk and tsk lines close the
        // list.
        QCOMPARE(SurveyUnitLines(s, line), expected);
    }

    void aSemicolonInACellBecomesAComma()
    {
        SurveyRegistration s(kNutrients, catalogue());
        s.setCell(SurveyColumn::Id, 1, QStringLiteral("A;B"));
        s.setCell(SurveyColumn::Food, 1, QStringLiteral("mat"));
        // The semicolon is replaced when the cell is set.
        QCOMPARE(s.cell(SurveyColumn::Id, 1), QStringLiteral("A,B"));
        // So the saved line keeps its 141 semicolons and every later column its place.
        const QStringList lines = SurveyFile::Lines(s);
        // 142 columns on every saved line, numbers 0 to 141.
        QCOMPARE(lines[1].count(u';'), 141);
        SurveyRegistration back(kNutrients, catalogue());
        SurveyFile::TakeLines(lines, back);
        QCOMPARE(back.cell(SurveyColumn::Food, 1), QStringLiteral("mat"));
    }

    void removingAndInsertingLines()
    {
        SurveyRegistration s(kNutrients, catalogue());
        for (int i = 1; i <= 3; ++i)
            s.setCell(SurveyColumn::Food, i, QStringLiteral("f%1").arg(i));
        s.insertLine(2);
        QCOMPARE(s.cell(SurveyColumn::Food, 2), QString());
        QCOMPARE(s.cell(SurveyColumn::Food, 3), QStringLiteral("f2"));
        QCOMPARE(s.cell(SurveyColumn::Food, 4), QStringLiteral("f3"));
        QCOMPARE(s.firstFreeLine(), 2);
        s.removeLine(1);
        QCOMPARE(s.cell(SurveyColumn::Food, 1), QString());
        QCOMPARE(s.cell(SurveyColumn::Food, 2), QStringLiteral("f2"));
        QCOMPARE(s.cell(SurveyColumn::Food, 4), QString());
    }

    void aRegistrationGrowsPastItsShownLines()
    {
        SurveyRegistration s(kNutrients, catalogue());
        QCOMPARE(s.shownLines(), SurveyRegistration::MinimumLines);
        for (int i = 0; i < 5001; ++i)
            s.addFood(milk(), QStringLiteral("M"));
        QCOMPARE(s.cell(SurveyColumn::Food, 5001), QStringLiteral("Mjölk"));
        // After 5001 foods, one line beyond the last filled one is shown.
        QCOMPARE(s.shownLines(), 5002);
    }

    void savingTenLinesWritesElevenWithDecimalCommas()
    {
        SurveyRegistration s(kNutrients, catalogue());
        for (int i = 1; i <= 10; ++i)
            putLine(s, i, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("frukost"),
                    {12.5f, 1, 0});
        QTemporaryDir dir;
        const QString file = SurveyFile::WithSkvExtension(dir.filePath(QStringLiteral("reg.txt")));
        QCOMPARE(file, dir.filePath(QStringLiteral("reg.skv")));
        int written = 0;
        QVERIFY(SurveyFile::Write(file, s, written).ok);
        // Ten lines plus the title line.
        QCOMPARE(written, 11);
        const QStringList lines = *TextFile::readLines(file);
        QCOMPARE(lines.size(), 11);
        for (const QString &line : lines)
            QCOMPARE(line.count(u';'), 141);
        QVERIFY(lines[0].startsWith(QStringLiteral(";ID;Dagnr;Dag Id;Måltid;Gram;Livsmedel;Livskod;")));
        // The line starts with its number, then Id, day number, day id, meal and grams, which
        // putLine leaves empty. Amounts follow with decimal commas.
        QVERIFY2(lines[1].startsWith(QStringLiteral("1;P1;1;;frukost;;mat;;12,5;1;0;")),
                 qPrintable(lines[1]));

        // Read back: the cells as they stand.
        SurveyRegistration back(kNutrients, catalogue());
        QVERIFY(SurveyFile::Read(file, back).ok);
        QCOMPARE(back.cell(SurveyColumn::Id, 10), QStringLiteral("P1"));
        QCOMPARE(back.cell(8, 1), QStringLiteral("12,5"));
        // The cell keeps the comma as read, while amount() parses it as 12.5.
        QCOMPARE(back.amount(8, 1), 12.5f);
        QVERIFY(!back.isUsed(11));
    }

    // Only numbers get a decimal comma: a code, a food name, a subject or a day id keeps its
    // points, so a saved registration opens and saves again to the same file.
    void textsKeepTheirPointsThroughSaveAndOpen()
    {
        // Only the grams and amounts turn into decimal commas. Writing what was read back gives
        // the same lines, and the exported summary starts with the subject Id.
        SurveyRegistration s(kNutrients, catalogue());
        putLine(s, 1, QStringLiteral("S1.1"), QStringLiteral("1"), QStringLiteral("frukost"), {12.5f, 1, 0});
        s.setCell(SurveyColumn::DayId, 1, QStringLiteral("v.12"));
        s.setCell(SurveyColumn::Food, 1, QStringLiteral("Laks, oppdrett, kokt m. salt"));
        s.setCell(SurveyColumn::Code, 1, QStringLiteral("no04.225"));
        s.setCell(SurveyColumn::Grams, 1, QStringLiteral("100.5"));
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("s1.skv"));
        int written = 0;
        QVERIFY(SurveyFile::Write(first, s, written).ok);
        const QStringList lines = *TextFile::readLines(first);
        QVERIFY2(lines[1].startsWith(QStringLiteral(
                     "1;S1.1;1;v.12;frukost;100,5;Laks, oppdrett, kokt m. salt;no04.225;12,5;1;0;")),
                 qPrintable(lines[1]));

        SurveyRegistration back(kNutrients, catalogue());
        QVERIFY(SurveyFile::Read(first, back).ok);
        const QString second = dir.filePath(QStringLiteral("s2.skv"));
        QVERIFY(SurveyFile::Write(second, back, written).ok);
        QCOMPARE(*TextFile::readLines(second), lines);

        const QStringList exported = SurveySummaryExportLines(ComputeSurveySummary(back), 3);
        QVERIFY2(exported.value(0).startsWith(QStringLiteral("S1.1;")), qPrintable(exported.value(0)));
    }

    // Lines without a food hold no registration: a file of many such lines takes no memory per
    // line, and the lines with a food keep their numbers.
    void linesWithoutAFoodAreNotKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tom.skv"));
        QStringList lines{QStringLiteral(";ID;Dagnr;Dag Id;Måltid;Gram;Livsmedel;")};
        // 200000 lines with no food, which are not kept, followed by one line numbered 200001 that
        // has a food.
        for (int i = 0; i < 200000; ++i)
            lines << QStringLiteral(";x");
        lines << QStringLiteral("200001;P1;1;;lunch;100;Gröt;;");
        QVERIFY(TextFile::writeLines(file, lines).ok);
        SurveyRegistration s(kNutrients, catalogue());
        QVERIFY(SurveyFile::Read(file, s).ok);
        QCOMPARE(s.firstFreeLine(), 1);
        QVERIFY(s.isUsed(200001));
        QCOMPARE(s.cell(SurveyColumn::Food, 200001), QStringLiteral("Gröt"));
        int stored = 0;
        for (int line = 1; line <= s.storedLines(); ++line)
            stored += s.cell(SurveyColumn::Id, line).isEmpty() ? 0 : 1;
        QCOMPARE(stored, 1);
    }

    void twoSubjectsOfTwoDays()
    {
        SurveyRegistration s(kNutrients, catalogue());
        // P1 day 1: breakfast 100 + 50, lunch 200; day 2: breakfast 300. P2 day 1: 10; day 2: 30.
        putLine(s, 1, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("frukost"), {100, 1});
        putLine(s, 2, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("frukost"), {50, 2});
        putLine(s, 3, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("lunch"), {200, 3});
        putLine(s, 4, QStringLiteral("P1"), QStringLiteral("2"), QStringLiteral("frukost"), {300, 4});
        putLine(s, 5, QStringLiteral("P2"), QStringLiteral("1"), QStringLiteral("lunch"), {10, 5});
        putLine(s, 6, QStringLiteral("P2"), QStringLiteral("2"), QStringLiteral("lunch"), {30, 6});
        const std::vector<SurveySummaryLine> sum = ComputeSurveySummary(s);
        const auto cell = [&](int column, int line) { return SurveySummaryCell(sum, column, line, 3); };
        struct Expected {
            const char *id, *day, *meal, *kj;
        };
        // For P1, day 1 is 150 + 200 = 350 and day 2 is 300, so the mean is (350 + 300) / 2 = 325.
        // For P2 the mean is (10 + 30) / 2 = 20. Summary cells have two decimals with a point.
        const Expected expected[] = {
            {"P1", "1", "frukost", "150.00"},  {"P1", "1", "lunch", "200.00"},
            {"P1", "1", "Dagsumma", "350.00"}, {"P1", "2", "frukost", "300.00"},
            {"P1", "2", "Dagsumma", "300.00"}, {"P1", "Medelvärde", "", "325.00"},
            {"P2", "1", "lunch", "10.00"},     {"P2", "1", "Dagsumma", "10.00"},
            {"P2", "2", "lunch", "30.00"},     {"P2", "2", "Dagsumma", "30.00"},
            {"P2", "Medelvärde", "", "20.00"},
        };
        QCOMPARE(int(sum.size()), int(std::size(expected)));
        for (int i = 0; i < int(std::size(expected)); ++i) {
            const int line = i + 1;
            QCOMPARE(cell(1, line), QString::fromUtf8(expected[i].id));
            QCOMPARE(cell(2, line), QString::fromUtf8(expected[i].day));
            QCOMPARE(cell(4, line), QString::fromUtf8(expected[i].meal));
            QCOMPARE(cell(8, line), QString::fromUtf8(expected[i].kj));
        }
        QCOMPARE(cell(9, 6), QStringLiteral("5.00")); // protein: (1 + 2 + 3 + 4) / 2
        // Only three nutrients are selected, so column 11 is empty.
        QCOMPARE(cell(11, 6), QString());             // no fourth nutrient
        // Column 0 holds the summary line's own number.
        QCOMPARE(cell(0, 6), QStringLiteral("6"));

        const QStringList exported = SurveySummaryExportLines(sum, 3);
        // One exported line for each summary line, with 75 separators and decimal commas.
        QCOMPARE(exported.size(), 11);
        QCOMPARE(exported[5].count(u';'), 75);
        QVERIFY2(exported[5].startsWith(QStringLiteral("P1;Medelvärde;;;;;;325,00;5,00;0,00;;")),
                 qPrintable(exported[5]));
    }

    void aSubjectCalledLikeTheEndMarkerIsSummed()
    {
        SurveyRegistration s(kNutrients, catalogue());
        putLine(s, 1, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("lunch"), {10});
        putLine(s, 2, QStringLiteral("slut"), QStringLiteral("1"), QStringLiteral("lunch"), {20});
        const auto sum = ComputeSurveySummary(s);
        // Each subject has one meal line, one day sum and one mean: 6 lines. The subject named
        // "slut" is summed like any other.
        QCOMPARE(int(sum.size()), 6);
        QCOMPARE(sum.back().id, QStringLiteral("slut"));
    }

    void withoutAnIdTheSummaryIsEmpty()
    {
        SurveyRegistration s(kNutrients, catalogue());
        putLine(s, 1, QString(), QStringLiteral("1"), QStringLiteral("lunch"), {10});
        putLine(s, 2, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("lunch"), {10});
        // A single line without an Id leaves the whole summary empty, even with a valid P1 line
        // beside it.
        QVERIFY(ComputeSurveySummary(s).empty());
    }
};

QTEST_GUILESS_MAIN(TestSurveys)
#include "tst_surveys.moc"
