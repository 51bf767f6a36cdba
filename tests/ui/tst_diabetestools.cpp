// The diabetes windows and the 24-hour view on the main window: typing, day switches, the
// carbohydrate counting, the hourly factors, the day profile's three series, saving and opening.
#include "analyses/ui/DayProfileChart.h"
#include "analyses/ui/TFormDygn.h"
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "base/TextFile.h"
#include "calc/TimeSlot.h"
#include "diabetes/ui/DiabetesGrid.h"
#include "diabetes/ui/TFormGlukos.h"
#include "diabetes/ui/TFormInsulin.h"
#include "diabetes/ui/TFormKolhkvot.h"
#include "diabetes/ui/TFormKolhydratrakning.h"
#include "support/FakeFoodLookup.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>
#include <optional>

namespace {

// Builds a food with the given energy and carbohydrates per 100 g; kJ is kcal times 4.184, so both
// energy nutrients agree.
FoodRecord food(const QString &code, const QString &name, float kcal, float carbs)
{
    FoodRecord r = makeFood(code, name, 0, 0, carbs);
    r.nutrients[Nutrient::index(Nutrient::EnergyKcal)] = kcal;
    r.nutrients[Nutrient::index(Nutrient::EnergyKJ)] = kcal * 4.184f;
    return r;
}

// A started main window in a temporary program folder, with foods of known energy and
// carbohydrates per 100 g.
struct Started {
    // First member, so the folder outlives the state and the window, which are destroyed before
    // it.
    TemporaryProgramFolder folder;
    // Declared before the state, which holds a pointer to it, so it outlives that state.
    FakeFoodLookup foods;
    ProgramState state;
    std::unique_ptr<TForm1> window;

    Started()
    {
        // Three foods with round values per 100 g: Gröt 200 kcal and 60 g carbohydrates, Pasta 600
        // kcal and 30 g, Potatis 300 kcal and 75 g. Every worked number in the tests comes from
        // these.
        foods.add(FoodRegister::Brasol100, food(QStringLiteral("901"), QStringLiteral("Gröt"), 200, 60));
        foods.add(FoodRegister::Brasol100, food(QStringLiteral("902"), QStringLiteral("Pasta"), 600, 30));
        foods.add(FoodRegister::Brasol100, food(QStringLiteral("903"), QStringLiteral("Potatis"), 300, 75));
        // Set before the window is built, so the window and its start use these foods.
        state.foods = &foods;
        window = std::make_unique<TForm1>(state);
        const Status s = window->FormCreate(folder.path());
        if (!s)
            qFatal("start failed: %s", qPrintable(s.message));
        state.app.StartingUp = false;
    }
    // 100 g of a food in a meal, eaten at `time` (empty: no clock time).
    void put(int day, int meal, int row, const QString &code, const QString &time = {})
    {
        // Rows are addressed by day, meal and row; meal 1 appears as "Lunch" in the carbohydrate
        // counting window.
        MealRow &r = state.computation->row(day, meal, row);
        // The code must be one of the three foods added, since the result is dereferenced without
        // a check.
        const auto found = foods.FindFood(code, LookupChain::OpenComputation);
        r.code.assign(code);
        r.name.assign(found->record.name);
        r.unitText.assign(QStringLiteral("g"));
        // The portion and the amount are both 100 g, so the row's nutrients per 100 g are also its
        // amounts: 903 gives 75 g carbohydrates.
        r.portionGrams = 100;
        r.nutrients = found->record.nutrients;
        r.grams = 100;
        r.timeText.assign(time);
        // The slot is computed from the same text as timeText, so the two agree, also for an empty
        // time.
        r.timeSlot = TimeToSlot(time);
    }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    template <typename W> W *child(const char *name) const
    {
        // Only direct children of the main window are found, so each tool window must have the
        // main window as its parent.
        return window->findChild<W *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    TFormDygn *openDayProfile() const
    {
        // Button8 on the main window opens the 24-hour view.
        button("Button8")->click();
        return child<TFormDygn>("TFormDygn");
    }
};

QLineEdit *openEditor(DiabetesGrid *grid)
{
    // Hidden editors are passed over, so a null result means no editor is open.
    for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>())
        if (!e->isHidden())
            return e;
    return nullptr;
}

// Types a cell as the user does: an editor opened on it, the text, Enter.
void type(DiabetesGrid *grid, int column, int row, const QString &text)
{
    // Rows are given in the windows' own numbering and mapped to table rows through
    // StringGrid::tableRow.
    QTableWidgetItem *item = grid->item(StringGrid::tableRow(row), column);
    grid->setCurrentItem(item);
    grid->editItem(item);
    QLineEdit *editor = openEditor(grid);
    // A failed check here returns from type only; the test is already marked failed and goes on to
    // its next statement.
    QVERIFY2(editor, "no editor opened");
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the text and closes the editor from its event queue.
    QTRY_VERIFY_WITH_TIMEOUT(!openEditor(grid), 2000);
}

QString dec(double v)
{
    // Uses the current locale with one decimal, so expected values match a decimal comma or point
    // in the same way the grids write them.
    return QLocale().toString(v, 'f', 1);
}

bool near(const QPointF &a, const QPointF &b)
{
    // Each coordinate may differ by less than 1e-4, enough for values such as 200.0 / 3 computed
    // in another order.
    return std::abs(a.x() - b.x()) < 1e-4 && std::abs(a.y() - b.y()) < 1e-4;
}

bool near(const QList<QPointF> &a, const QList<QPointF> &b)
{
    // Lists of different lengths never match, so a missing or extra point fails.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!near(a[i], b[i]))
            return false;
    return true;
}

// The tops of the bars of an area series drawn by the chart: the middle of each raised edge.
QList<QPointF> barTops(const QAreaSeries *series)
{
    const QList<QPointF> p = series->upperSeries()->points();
    QList<QPointF> tops;
    // Each bar is four consecutive points; the top's x is midway between the second and third
    // point and its y is the second point's. A remainder of fewer than four points is ignored.
    for (int i = 0; i + 3 < p.size(); i += 4)
        tops.append({(p[i + 1].x() + p[i + 2].x()) / 2, p[i + 1].y()});
    return tops;
}

} // namespace

class TestDiabetesTools : public QObject {
    Q_OBJECT
private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void glucoseTypedForTheDayIsDrawnAsItsCurve()
    {
        Started s;
        TFormDygn *dygn = s.openDayProfile();
        QVERIFY(dygn && dygn->isVisible());
        // Checking the box opens the glucose window as a direct child of the main window.
        dygn->CheckBoxBlodsocker->click();
        auto *glukos = s.child<TFormGlukos>("TFormGlukos");
        QVERIFY(glukos && glukos->isVisible());
        QCOMPARE(glukos->windowTitle(), QStringLiteral("Blodsocker"));
        QCOMPARE(glukos->StringGrid1->Cells(1, 0), QStringLiteral("Glukos mmol/l"));

        // Column 0 takes the clock time and column 1 the reading, one reading per row from row 1.
        type(glukos->StringGrid1, 0, 1, QStringLiteral("7.30"));
        type(glukos->StringGrid1, 1, 1, QStringLiteral("5.8"));
        type(glukos->StringGrid1, 0, 2, QStringLiteral("12.00"));
        type(glukos->StringGrid1, 1, 2, QStringLiteral("7.2"));
        // A comma works as well as a point in both the time and the value, and both are stored
        // exactly as typed.
        type(glukos->StringGrid1, 0, 3, QStringLiteral("18,15"));
        type(glukos->StringGrid1, 1, 3, QStringLiteral("6,4"));
        QCOMPARE(s.state.diabetes.glucose[0][3].clock, QStringLiteral("18,15"));
        QCOMPARE(s.state.diabetes.glucose[0][3].value, QStringLiteral("6,4"));
        // Typed readings are work to keep: the Computation asks to be saved.
        QVERIFY(s.state.files.ComputationChanged);

        // Series4 holds the curve: "7.30" becomes 7.5 hours and "18,15" becomes 18.25, and each
        // expected y is five times the reading, so 5.8 gives 29.
        const QList<QPointF> curve = dygn->Chart1->Series4->points();
        QCOMPARE(curve.size(), 3);
        QVERIFY(near(curve[0], {7.5, 29}));
        QVERIFY(near(curve[1], {12, 36}));
        QVERIFY(near(curve[2], {18.25, 32}));
        // Each point is labelled with its reading to one decimal, followed by "mmol".
        QCOMPARE(dygn->Chart1->markTexts(DayProfileChart::Glucose),
                 (QStringList{dec(5.8) + " mmol", dec(7.2) + " mmol", dec(6.4) + " mmol"}));

        // Without "Visa blodsocker" no curve, and the window goes.
        dygn->CheckBoxBlodsocker->click();
        QVERIFY(dygn->Chart1->Series4->points().isEmpty());
        QVERIFY(!glukos->isVisible());
    }

    void rowsPastTwentyAreGreyClosedAndExplained()
    {
        Started s;
        // ButtonVisaInsulin on the 24-hour view opens the insulin window.
        s.openDayProfile()->ButtonVisaInsulin->click();
        auto *insulin = s.child<TFormInsulin>("TFormInsulin");
        QVERIFY(insulin && insulin->isVisible());
        // The grid has 30 rows; row 20 is the last one that can be edited.
        QCOMPARE(insulin->StringGrid1->RowCount(), 30);
        QVERIFY(insulin->StringGrid1->item(StringGrid::tableRow(20), 1)->flags() & Qt::ItemIsEditable);
        for (int r = 21; r <= 29; ++r)
            QCOMPARE(insulin->StringGrid1->item(StringGrid::tableRow(r), 0)->flags(), Qt::NoItemFlags);
        // Asking for an editor on row 21 opens none, and the row-limit notice names the limit of
        // 20.
        insulin->StringGrid1->editItem(insulin->StringGrid1->item(StringGrid::tableRow(21), 1));
        QVERIFY(!openEditor(insulin->StringGrid1));
        QVERIFY(insulin->LabelRadgrans->isVisible());
        QVERIFY(insulin->LabelRadgrans->text().contains(QStringLiteral("20")));
        // The doses given are no suggestion: the window has no notice about suggestions.
        QVERIFY(!insulin->findChild<QLabel *>(QStringLiteral("LabelForslag")));
        saveScreenshot(*insulin, QStringLiteral("TFormInsulin"));
    }

    void aSlashOrALongTextIsKeptAsItCanBeSaved()
    {
        Started s;
        s.openDayProfile()->CheckBoxBlodsocker->click();
        auto *glukos = s.child<TFormGlukos>("TFormGlukos");
        // A slash in the time is stored and shown as a space, both in the state and in the grid.
        type(glukos->StringGrid1, 0, 1, QStringLiteral("7/30"));
        type(glukos->StringGrid1, 1, 1, QStringLiteral("5,8 mmol/l")); // the editor takes 8
        QCOMPARE(s.state.diabetes.glucose[0][1].clock, QStringLiteral("7 30"));
        QCOMPARE(glukos->StringGrid1->Cells(0, 1), QStringLiteral("7 30"));
        QCOMPARE(s.state.diabetes.glucose[0][1].value, QStringLiteral("5,8 mmol"));
    }

    void aDaySwitchKeepsEachDaysRows()
    {
        Started s;
        TFormDygn *dygn = s.openDayProfile();
        dygn->CheckBoxBlodsocker->click();
        dygn->ButtonVisaInsulin->click();
        auto *glukos = s.child<TFormGlukos>("TFormGlukos");
        auto *insulin = s.child<TFormInsulin>("TFormInsulin");
        type(glukos->StringGrid1, 0, 1, QStringLiteral("7.00"));
        type(glukos->StringGrid1, 1, 1, QStringLiteral("6.1"));
        type(insulin->StringGrid1, 0, 1, QStringLiteral("7.15"));
        type(insulin->StringGrid1, 1, 1, QStringLiteral("8"));
        // A reading still being typed when the day changes belongs to the day it was typed for.
        glukos->StringGrid1->editItem(glukos->StringGrid1->item(StringGrid::tableRow(2), 0));
        QVERIFY(openEditor(glukos->StringGrid1));
        openEditor(glukos->StringGrid1)->setText(QStringLiteral("9.45"));

        // Switching the main window's day to 1 commits the open editor's text to day 0 first, then
        // shows day 1's empty rows.
        s.window->ComboBox1Change(1);
        QCOMPARE(s.state.computation->CurrentDay, 1);
        QCOMPARE(s.state.diabetes.glucose[0][2].clock, QStringLiteral("9.45"));
        QCOMPARE(glukos->ShownDay(), 1);
        QCOMPARE(glukos->StringGrid1->Cells(0, 1), QString());
        QCOMPARE(glukos->StringGrid1->Cells(0, 2), QString());
        QCOMPARE(insulin->StringGrid1->Cells(1, 1), QString());
        // Day 1 has no reading yet, so the curve is empty.
        QVERIFY(dygn->Chart1->Series4->points().isEmpty());
        type(glukos->StringGrid1, 0, 1, QStringLiteral("8.00"));
        type(glukos->StringGrid1, 1, 1, QStringLiteral("11"));
        // Each day keeps its own readings: day 1 gets "11" while day 0 still holds "6.1".
        QCOMPARE(s.state.diabetes.glucose[1][1].value, QStringLiteral("11"));
        QCOMPARE(s.state.diabetes.glucose[0][1].value, QStringLiteral("6.1"));

        s.window->ComboBox1Change(0);
        QCOMPARE(glukos->StringGrid1->Cells(0, 1), QStringLiteral("7.00"));
        QCOMPARE(glukos->StringGrid1->Cells(1, 1), QStringLiteral("6.1"));
        // Back on day 0, the committed "9.45" stands in row 2; it has a time but no value, so only
        // row 1 makes a point on the curve.
        QCOMPARE(glukos->StringGrid1->Cells(0, 2), QStringLiteral("9.45"));
        QCOMPARE(insulin->StringGrid1->Cells(1, 1), QStringLiteral("8"));
        QCOMPARE(dygn->Chart1->Series4->points().size(), 1);
    }

    void carbohydrateCountingGivesTheMealsDose()
    {
        Started s;
        s.put(0, 1, 1, QStringLiteral("903"), QStringLiteral("12.00")); // lunch: 75 g carbohydrates
        // The recalculation brings the meals' carbohydrates into the counting window.
        s.window->Recalculate();
        QPushButton *insulinButton = s.button("ButtonInsulin");
        QVERIFY(insulinButton);
        QCOMPARE(insulinButton->text(), QStringLiteral("Insulin"));
        insulinButton->click();
        auto *w = s.child<TFormKolhydratrakning>("TFormKolhydratrakning");
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Beräkning av Insulindos enligt kolhydratmetoden."));
        // Row 2 is the lunch row, matching meal 1, and row 10 is the whole day.
        QCOMPARE(w->StringGrid1->Cells(0, 2), QStringLiteral("Lunch"));
        QCOMPARE(w->StringGrid1->Cells(0, 10), QStringLiteral("Hela dagen"));
        // Column 1 holds the meal's carbohydrates, column 2 the ratio the user types and column 3
        // the dose, which stays empty while no ratio is given.
        QCOMPARE(w->StringGrid1->Cells(1, 2), QStringLiteral("75"));
        QCOMPARE(w->StringGrid1->Cells(3, 2), QString());
        QVERIFY(!w->Chart1->isVisible()); // no dose yet

        // A ratio of 15 g per unit gives 75 / 15 = 5.0 units.
        type(w->StringGrid1, 2, 2, QStringLiteral("15"));
        QCOMPARE(s.state.diabetes.carbohydrateRatio[2], QStringLiteral("15"));
        QVERIFY(s.state.files.ComputationChanged);
        QCOMPARE(w->StringGrid1->Cells(3, 2), dec(5.0));
        QVERIFY(w->Chart1->isVisible());
        auto *axis = static_cast<QBarCategoryAxis *>(w->Chart1->chart()->axes(Qt::Vertical).at(0));
        QCOMPARE(axis->categories().at(8), QStringLiteral("Lunch ") + dec(5.0)); // from the bottom up
        // Once there is a dose, a notice starting with "Förslag" is shown.
        QVERIFY(w->LabelForslag->isVisible());
        QVERIFY(w->LabelForslag->text().startsWith(QStringLiteral("Förslag")));

        // Every recalculation brings the meals' carbohydrates up to date.
        s.put(0, 1, 2, QStringLiteral("901")); // 60 g more
        s.window->Recalculate();
        // Gröt adds 60 g, so lunch holds 135 g and the dose becomes 135 / 15 = 9.0.
        QCOMPARE(w->StringGrid1->Cells(1, 2), QStringLiteral("135"));
        QCOMPARE(w->StringGrid1->Cells(3, 2), dec(9.0));
        QCOMPARE(w->StringGrid1->Cells(1, 10), QStringLiteral("135"));
        QCOMPARE(w->StringGrid1->Cells(3, 10), QString()); // no ratio for the whole day
        // Only the ratio can be typed.
        QVERIFY(!(w->StringGrid1->item(StringGrid::tableRow(2), 3)->flags() & Qt::ItemIsEditable));
        saveScreenshot(*w, QStringLiteral("TFormKolhydratrakning"));
    }

    void hourlyFactorsSuggestInsulinBarsInTheDayProfile()
    {
        Started s;
        s.put(0, 0, 1, QStringLiteral("901"), QStringLiteral("8.00")); // 60 g carbohydrates
        s.window->Recalculate();
        TFormDygn *dygn = s.openDayProfile();
        // ButtonOka and ButtonMinska stay hidden until CheckBoxKolhberakning is checked.
        QVERIFY(!dygn->ButtonOka->isVisible());
        // Checking it also opens the hourly factor window.
        dygn->CheckBoxKolhberakning->click();
        auto *factors = s.child<TFormKolhkvot>("TFormKolhkvot");
        QVERIFY(factors && factors->isVisible());
        QVERIFY(dygn->ButtonOka->isVisible() && dygn->ButtonMinska->isVisible());
        QVERIFY(dygn->Profile().insulin.isEmpty()); // no factor yet
        // Opening these windows alone is no change to the Computation.
        QVERIFY(!s.state.files.ComputationChanged);

        // Filling down is on by default, so one typed factor also goes into every later hour.
        QVERIFY(factors->CheckBoxFyllNedat->isChecked());
        // Row r of the factor grid is hour r − 1, so row 8 is hour 7.
        QCOMPARE(factors->StringGrid1->Cells(0, 8), QStringLiteral("7"));
        type(factors->StringGrid1, 1, 8, QStringLiteral("10")); // hour 7
        // Rows 1 to 7 (hours 0 to 6) stay empty; rows 8 to 24 (hours 7 to 23) read 10.
        for (int r = 1; r <= 24; ++r)
            QCOMPARE(factors->StringGrid1->Cells(1, r), r < 8 ? QString() : QStringLiteral("10"));
        // Index 24, the row for hour 23, holds the filled-down value.
        QCOMPARE(s.state.diabetes.carbohydrateFactor[24], QStringLiteral("10"));
        QVERIFY(s.state.files.ComputationChanged);

        // The meal at 8.00 falls in hour 8, whose factor is 10, so its 60 g carbohydrates give one
        // suggestion of 6 units.
        QCOMPARE(dygn->Profile().insulin.size(), 1);
        // The bar stands at 7.75, a quarter hour before the meal, with a top of 24.
        QVERIFY(near(barTops(dygn->Chart1->Series3), {{7.75, 24}}));
        QCOMPARE(dygn->Chart1->markTexts(DayProfileChart::Insulin), QStringList{dec(6) + " IE"});

        // After ButtonOka the expected top is 6 × 4.4 instead of 24 while the label still reads 6
        // IE; ButtonMinska brings it back to 24.
        dygn->ButtonOka->click();
        QVERIFY(near(barTops(dygn->Chart1->Series3).value(0), {7.75, 6 * 4.4}));
        QCOMPARE(dygn->Chart1->markTexts(DayProfileChart::Insulin), QStringList{dec(6) + " IE"});
        dygn->ButtonMinska->click();
        QVERIFY(near(barTops(dygn->Chart1->Series3).value(0), {7.75, 24}));

        // Without filling down, clearing hour 8 leaves the later hours as they were.
        factors->CheckBoxFyllNedat->setChecked(false);
        type(factors->StringGrid1, 1, 9, QString()); // hour 8: no factor
        QCOMPARE(factors->StringGrid1->Cells(1, 10), QStringLiteral("10"));
        // Row 9 is hour 8, the meal's hour, so clearing it alone removes the only suggestion while
        // row 10 keeps its 10.
        QVERIFY(dygn->Profile().insulin.isEmpty());

        // Turning the suggestions off hides the factor window and the bars.
        type(factors->StringGrid1, 1, 9, QStringLiteral("10"));
        QCOMPARE(dygn->Profile().insulin.size(), 1);
        dygn->CheckBoxKolhberakning->click();
        QVERIFY(!factors->isVisible());
        QVERIFY(dygn->Profile().insulin.isEmpty());
        QVERIFY(!dygn->ButtonOka->isVisible());
    }

    void theInsulinLabelBoxAlsoKeepsTheBarsAwayAfterARecalculation()
    {
        Started s;
        s.put(0, 0, 1, QStringLiteral("901"), QStringLiteral("8.00"));
        // The factor is set in the state directly, index 9 being hour 8, the meal's hour; the
        // recalculation then picks it up.
        s.state.diabetes.carbohydrateFactor[9] = QStringLiteral("10");
        s.window->Recalculate();
        TFormDygn *dygn = s.openDayProfile();
        dygn->CheckBoxKolhberakning->click();
        QCOMPARE(barTops(dygn->Chart1->Series3).size(), 1);
        dygn->CheckBoxInsulin->click();
        QCOMPARE(barTops(dygn->Chart1->Series3).size(), 1); // only its label goes
        QVERIFY(dygn->Chart1->markTexts(DayProfileChart::Insulin).size() == 1);
        // While CheckBoxInsulin is unchecked, the next recalculation takes the bars away as well;
        // checking it again and recalculating brings the single bar back.
        s.window->Recalculate();
        QVERIFY(barTops(dygn->Chart1->Series3).isEmpty());
        dygn->CheckBoxInsulin->click();
        s.window->Recalculate();
        QCOMPARE(barTops(dygn->Chart1->Series3).size(), 1);
    }

    void theFiveHundredRule()
    {
        Started s;
        s.openDayProfile()->CheckBoxKolhberakning->click();
        auto *w = s.child<TFormKolhkvot>("TFormKolhkvot");
        // The rule starts with 500 and a daily dose of 60.
        QCOMPARE(w->Edit500->text(), QStringLiteral("500"));
        QCOMPARE(w->EditDygnsdos->text(), QStringLiteral("60"));
        // Before any edit the factor field shows "   -", although the two inputs already hold 500
        // and 60.
        QCOMPARE(w->Editkolhkvot->text(), QStringLiteral("   -"));
        w->EditDygnsdos->setText(QStringLiteral("6"));
        // 500 / 6 gives 83.3, written in the current locale.
        QCOMPARE(w->Editkolhkvot->text(), QLocale().toString(83.3, 'f', 1));
        w->EditDygnsdos->setText(QStringLiteral("60"));
        // 500 / 60 gives 8.3.
        QCOMPARE(w->Editkolhkvot->text(), dec(8.3));
        // A daily dose that gives no factor leaves none standing to be copied.
        for (const char *dose : {"1", "0", "-5", "abc"}) {
            // Each bad dose follows a good one, so the check sees a factor that stood being
            // removed, not one that was never set.
            w->EditDygnsdos->setText(QStringLiteral("60"));
            w->EditDygnsdos->setText(QString::fromLatin1(dose));
            QCOMPARE(w->Editkolhkvot->text(), QStringLiteral("   -"));
        }
        w->EditDygnsdos->setText(QStringLiteral("2"));
        // 1e15 / 2 gives 5e14, expected in full without group separators.
        w->Edit500->setText(QStringLiteral("1e15"));
        QLocale plain;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        QCOMPARE(w->Editkolhkvot->text(), plain.toString(5e14, 'f', 1)); // never cut
        // The factor can only be read; only the two inputs take typing.
        QVERIFY(w->Editkolhkvot->isReadOnly());
        QVERIFY(!s.state.files.ComputationChanged); // the rule is a calculator, not a value saved
        saveScreenshot(*w, QStringLiteral("TFormKolhkvot"));
    }

    void theDayProfileShowsTheChosenNutrientOverTheDay()
    {
        Started s;
        s.put(0, 0, 1, QStringLiteral("901"), QStringLiteral("7.30")); // 200 kcal
        s.put(0, 1, 1, QStringLiteral("902"), QStringLiteral("12"));   // 600 kcal
        s.window->Recalculate();
        TFormDygn *dygn = s.openDayProfile();
        // The nutrient list holds 71 entries and opens on row 1.
        QCOMPARE(dygn->ListBox1->count(), 71);
        QCOMPARE(dygn->ListBox1->currentRow(), 1);
        QCOMPARE(dygn->Label1->text(), s.state.catalogue.DisplayName[16]);
        // Series1 shows each meal's share of the day: 200 of 800 kcal is 25 % at 7.5 hours, and
        // 600 is 75 % at 12.
        QVERIFY(near(barTops(dygn->Chart1->Series1), {{7.5, 25}, {12, 75}}));
        const QString unit = s.state.catalogue.UnitName[16]; // "kc": the catalogue keeps two characters
        QCOMPARE(dygn->Chart1->markTexts(DayProfileChart::Food),
                 (QStringList{"200 " + unit + " = 25%", "600 " + unit + " = 75%"}));
        // The title joins the day chosen in the main window with the nutrient's name.
        QCOMPARE(dygn->windowTitle(), s.window->ComboBox1->currentText() +
                                          QStringLiteral(": Fördelning av ") +
                                          s.state.catalogue.DisplayName[16]);
        QCOMPARE(dygn->Chart1->AxisX->min(), 0.0);
        QCOMPARE(dygn->Chart1->AxisX->max(), 24.0);
        // The x axis spans the 24 hours and the y axis runs to 100 %.
        QCOMPARE(dygn->Chart1->AxisY->max(), 100.0);

        // Another nutrient from the list: carbohydrates, item 21 - 16.
        dygn->ListBox1->setCurrentRow(5);
        QCOMPARE(dygn->DayProfileNutrient, 21);
        QCOMPARE(dygn->Label1->text(), s.state.catalogue.DisplayName[21]);
        // Carbohydrates are 60 g at breakfast and 30 g at lunch, 90 g in all, giving 66.7 % and
        // 33.3 %.
        QVERIFY(near(barTops(dygn->Chart1->Series1), {{7.5, 200.0 / 3}, {12, 100.0 / 3}}));

        // Closed, the view still follows every recalculation; a food without time stands at 24.
        dygn->ListBox1->setCurrentRow(1);
        dygn->close();
        s.put(0, 2, 1, QStringLiteral("903")); // 300 kcal, no clock time
        s.window->Recalculate();
        QCOMPARE(barTops(dygn->Chart1->Series1).size(), 3);
        // Potatis has no clock time and adds 300 kcal at x 24; of 1100 kcal that is about 27.3 %.
        QVERIFY(near(barTops(dygn->Chart1->Series1).at(2), {24, 100.0 * 300 / 1100}));
    }

    void aDayOfDiabetesWorkIsSavedAndOpenedAgain()
    {
        Started s;
        s.put(0, 0, 1, QStringLiteral("901"), QStringLiteral("7.30"));
        s.put(0, 1, 1, QStringLiteral("903"), QStringLiteral("12.00"));
        s.put(0, 2, 1, QStringLiteral("902"), QStringLiteral("18.00"));
        s.put(0, 3, 1, QStringLiteral("901"));
        s.window->Recalculate();
        TFormDygn *dygn = s.openDayProfile();
        dygn->CheckBoxBlodsocker->click();
        dygn->CheckBoxKolhberakning->click();
        dygn->ButtonVisaInsulin->click();
        s.button("ButtonInsulin")->click();
        auto *glukos = s.child<TFormGlukos>("TFormGlukos");
        auto *insulin = s.child<TFormInsulin>("TFormInsulin");
        auto *counting = s.child<TFormKolhydratrakning>("TFormKolhydratrakning");
        auto *factors = s.child<TFormKolhkvot>("TFormKolhkvot");
        // Ten entries, taken in pairs of clock time and reading, fill rows 1 to 5 of day 0.
        const QStringList readings = {"6.45", "5.8",   "9.30", "8.9",   "11.45",
                                      "6,2",  "14.00", "9.6",  "18.30", "7.1"};
        for (int i = 0; i < readings.size(); i += 2) {
            type(glukos->StringGrid1, 0, i / 2 + 1, readings[i]);
            type(glukos->StringGrid1, 1, i / 2 + 1, readings[i + 1]);
        }
        type(insulin->StringGrid1, 0, 1, QStringLiteral("7.15"));
        type(insulin->StringGrid1, 1, 1, QStringLiteral("6"));
        type(counting->StringGrid1, 2, 1, QStringLiteral("10"));
        type(counting->StringGrid1, 2, 2, QStringLiteral("15"));
        type(factors->StringGrid1, 1, 7, QStringLiteral("10"));  // from 6 o'clock
        type(factors->StringGrid1, 1, 12, QStringLiteral("15")); // from 11 o'clock
        // Day 2 gets one reading of its own, then day 0 is shown again.
        s.window->ComboBox1Change(2);
        type(glukos->StringGrid1, 0, 1, QStringLiteral("8.00"));
        type(glukos->StringGrid1, 1, 1, QStringLiteral("12,4"));
        s.window->ComboBox1Change(0);

        // All five readings of day 0 make points.
        QCOMPARE(dygn->Chart1->Series4->points().size(), 5);
        // Breakfast, lunch and dinner; the snack without time gets no dose, its carbohydrates are
        // said apart.
        QVERIFY(near(barTops(dygn->Chart1->Series3), {{7.25, 24}, {11.75, 20}, {17.75, 8}}));
        QVERIFY(dygn->LabelUtanKlockslag->isVisible());
        QCOMPARE(dygn->LabelUtanKlockslag->text(),
                 s.state.texts.text(u"program.DayProfileUntimedCarbs").arg(QStringLiteral("60")));
        saveScreenshot(*dygn, QStringLiteral("TFormDygn"));
        saveScreenshot(*glukos, QStringLiteral("TFormGlukos"));
        saveScreenshot(*counting, QStringLiteral("TFormKolhydratrakning_day"));
        saveScreenshot(*factors, QStringLiteral("TFormKolhkvot_filled"));

        const QString file = s.folder.filePath(QStringLiteral("diabetes.diet"));
        // The file name is set in the state before saving, as it is again before opening.
        s.state.files.PresetFileName = file;
        QVERIFY(s.window->SaveComputation());
        const QStringList lines = *TextFile::readLines(file);
        // Each glucose line gives the day, the clock time and the reading as typed, comma
        // included, in day order.
        QCOMPARE(lines.filter(QStringLiteral("*glukos/")),
                 (QStringList{"*glukos/0/6.45/5.8/", "*glukos/0/9.30/8.9/", "*glukos/0/11.45/6,2/",
                              "*glukos/0/14.00/9.6/", "*glukos/0/18.30/7.1/", "*glukos/2/8.00/12,4/"}));
        QCOMPARE(lines.filter(QStringLiteral("*insulin/")), QStringList{"*insulin/0/7.15/6/"});
        // The counts are fixed: ten ratio lines and 24 factor lines, one of which holds 15 at
        // index 12.
        QCOMPARE(lines.filter(QStringLiteral("*kolhydratkvotmaltid/")).size(), 10);
        QCOMPARE(lines.filter(QStringLiteral("*kolhkvot/")).size(), 24);
        QVERIFY(lines.contains(QStringLiteral("*kolhkvot/12/15/")));

        // A new Computation has no glucose or insulin entries; the ratios and factors stay when
        // the user says it is for the same person.
        s.state.files.ComputationChanged = true;
        Dialogs::queueAnswer(Dialogs::Answer::No);  // not saved
        Dialogs::queueAnswer(Dialogs::Answer::Yes); // the same person
        s.window->Nyberkning1->trigger();
        QCOMPARE(glukos->StringGrid1->Cells(0, 1), QString());
        QCOMPARE(insulin->StringGrid1->Cells(1, 1), QString());
        // Day 2's reading is cleared in the state too, not only what the windows show.
        QVERIFY(s.state.diabetes.glucose[2][1].clock.isEmpty());
        QVERIFY(dygn->Chart1->Series4->points().isEmpty());
        QCOMPARE(factors->StringGrid1->Cells(1, 12), QStringLiteral("15"));
        QCOMPARE(counting->StringGrid1->Cells(2, 2), QStringLiteral("15"));
        // Ratios and factors typed now are replaced by those of the file.
        type(counting->StringGrid1, 2, 2, QStringLiteral("20"));
        type(factors->StringGrid1, 1, 1, QStringLiteral("30"));

        s.state.files.PresetFileName = file;
        // One No is queued for the question asked before the file is opened.
        Dialogs::queueAnswer(Dialogs::Answer::No);
        s.window->OpenComputation();
        // Opening starts on day 0.
        QCOMPARE(s.state.computation->CurrentDay, 0);
        QCOMPARE(glukos->StringGrid1->Cells(0, 3), QStringLiteral("11.45"));
        QCOMPARE(glukos->StringGrid1->Cells(1, 5), QStringLiteral("7.1"));
        QCOMPARE(insulin->StringGrid1->Cells(1, 1), QStringLiteral("6"));
        QCOMPARE(counting->StringGrid1->Cells(2, 2), QStringLiteral("15"));
        // With the file's ratios, lunch gives 75 / 15 = 5.0 and breakfast 60 / 10 = 6.0.
        QCOMPARE(counting->StringGrid1->Cells(3, 2), dec(5.0));
        QCOMPARE(counting->StringGrid1->Cells(3, 1), dec(6.0));
        // The factor typed for hour 0 is gone, since the file has none there.
        QCOMPARE(factors->StringGrid1->Cells(1, 1), QString());
        QCOMPARE(factors->StringGrid1->Cells(1, 12), QStringLiteral("15"));
        QCOMPARE(dygn->Chart1->Series4->points().size(), 5);
        QCOMPARE(barTops(dygn->Chart1->Series3).size(), 3);
        // A freshly opened Computation counts as unchanged.
        QVERIFY(!s.state.files.ComputationChanged);
        s.window->ComboBox1Change(2);
        QCOMPARE(glukos->StringGrid1->Cells(1, 1), QStringLiteral("12,4"));
    }

    // The same limits in the counting window and the 24-hour view: a factor outside 1 to 150 g
    // per unit suggests nothing and is marked; a plausible one giving over 25 units for one meal
    // or quarter-hour is shown in red to be checked.
    void implausibleFactorsAndLargeDosesInBothWindows()
    {
        Started s;
        s.put(0, 1, 1, QStringLiteral("903"), QStringLiteral("12.00")); // lunch: 75 g carbohydrates
        s.window->Recalculate();
        TFormDygn *dygn = s.openDayProfile();
        dygn->CheckBoxKolhberakning->click();
        s.button("ButtonInsulin")->click();
        auto *counting = s.child<TFormKolhydratrakning>("TFormKolhydratrakning");
        auto *factors = s.child<TFormKolhkvot>("TFormKolhkvot");

        // 0,05 g per unit lies below 1, so neither window suggests a dose, and both mark the typed
        // cell.
        type(factors->StringGrid1, 1, 13, QStringLiteral("0,05")); // hour 12
        type(counting->StringGrid1, 2, 2, QStringLiteral("0,05"));
        QVERIFY(dygn->Profile().insulin.isEmpty());
        QVERIFY(factors->StringGrid1->isMarked(1, 13));
        // Only the cell holding the bad factor is marked; hour 11's row is not.
        QVERIFY(!factors->StringGrid1->isMarked(1, 12));
        QVERIFY(factors->LabelFaktorVarning->isVisible());
        QCOMPARE(counting->StringGrid1->Cells(3, 2), QString());
        QVERIFY(counting->StringGrid1->isMarked(2, 2));
        QVERIFY(counting->LabelKvotVarning->isVisible());
        QVERIFY(!counting->Chart1->isVisible());
        saveScreenshot(*factors, QStringLiteral("TFormKolhkvot_outside"));

        // 2 g per unit is plausible, but 75 / 2 = 37.5 units is over 25, so the dose is shown and
        // flagged.
        type(factors->StringGrid1, 1, 13, QStringLiteral("2"));
        type(counting->StringGrid1, 2, 2, QStringLiteral("2"));
        QVERIFY(!factors->StringGrid1->isMarked(1, 13));
        QVERIFY(!factors->LabelFaktorVarning->isVisible());
        const QString dose = dec(37.5);
        QCOMPARE(dygn->Chart1->markTexts(DayProfileChart::Insulin),
                 QStringList{dose + " IE" + s.state.texts.text(u"program.DayProfileCheckFactor")});
        QCOMPARE(dygn->Chart1->markWarnings(DayProfileChart::Insulin), QList<bool>{true});
        QCOMPARE(counting->StringGrid1->Cells(3, 2), dose); // the note under the grid says why it is red
        QCOMPARE(counting->StringGrid1->item(StringGrid::tableRow(2), 3)->toolTip(),
                 s.state.texts.text(u"program.CheckFactor"));
        QVERIFY(counting->StringGrid1->isMarked(3, 2));
        // The dose cell now carries the mark and the ratio cell no longer does; the warning label
        // stays because of the large dose.
        QVERIFY(!counting->StringGrid1->isMarked(2, 2));
        QVERIFY(counting->LabelKvotVarning->isVisible());
        saveScreenshot(*counting, QStringLiteral("TFormKolhydratrakning_large"));
        saveScreenshot(*dygn, QStringLiteral("TFormDygn_large"));

        // 15 gives 5.0 units, under 25, so every warning clears.
        type(factors->StringGrid1, 1, 13, QStringLiteral("15"));
        type(counting->StringGrid1, 2, 2, QStringLiteral("15"));
        QCOMPARE(dygn->Chart1->markWarnings(DayProfileChart::Insulin), QList<bool>{false});
        QCOMPARE(counting->StringGrid1->Cells(3, 2), dec(5.0));
        QVERIFY(!counting->StringGrid1->isMarked(3, 2));
        QVERIFY(!counting->LabelKvotVarning->isVisible());
        QVERIFY(counting->LabelForslag->isVisible()); // the advisory notice stays
        QVERIFY(factors->LabelForslag->isVisible());
    }

    void aNewPatientStartsWithoutTheFactorsOfTheOneBefore()
    {
        Started s;
        s.put(0, 1, 1, QStringLiteral("903"), QStringLiteral("12.00")); // lunch: 75 g carbohydrates
        s.window->Recalculate();
        TFormDygn *dygn = s.openDayProfile();
        dygn->CheckBoxKolhberakning->click();
        s.button("ButtonInsulin")->click();
        auto *counting = s.child<TFormKolhydratrakning>("TFormKolhydratrakning");
        auto *factors = s.child<TFormKolhkvot>("TFormKolhkvot");
        // A lunch ratio of 15 and a factor of 10, filled down from hour 7, both stand before
        // saving.
        type(counting->StringGrid1, 2, 2, QStringLiteral("15"));
        type(factors->StringGrid1, 1, 8, QStringLiteral("10")); // hours 7 to 23
        const QString file = s.folder.filePath(QStringLiteral("patient.diet"));
        s.state.files.PresetFileName = file;
        QVERIFY(s.window->SaveComputation());

        // "Ny beräkning" asks once whether the factors stay; "No" empties both windows.
        Dialogs::clearScript();
        // After the save nothing is unsaved, so the only question is whether the factors stay, and
        // this No clears them.
        Dialogs::queueAnswer(Dialogs::Answer::No);
        s.window->Nyberkning1->trigger();
        QCOMPARE(Dialogs::shownMessages().size(), 1);
        QCOMPARE(Dialogs::lastMessage(), s.state.texts.text(u"program.AskKeepCarbFactors"));
        // The state holds no factors afterwards, and both windows show empty cells.
        QVERIFY(!s.state.diabetes.hasFactors());
        QCOMPARE(counting->StringGrid1->Cells(2, 2), QString());
        QCOMPARE(factors->StringGrid1->Cells(1, 13), QString());
        // Without factors there is nothing to ask.
        s.window->Nyberkning1->trigger();
        QCOMPARE(Dialogs::shownMessages().size(), 1);

        // A file without diabetes lines (an older layout) opened after another patient's file
        // has no factors and no ratios: none of the other patient's may suggest a dose.
        QStringList lines = *TextFile::readLines(file);
        // Removing every line that begins with "*kolh" drops both the ratio and the factor lines,
        // leaving a file in the older layout.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString &l) { return l.startsWith(QStringLiteral("*kolh")); }),
                    lines.end());
        const QString older = s.folder.filePath(QStringLiteral("older.diet"));
        QVERIFY(TextFile::writeLines(older, lines));
        // The full file is opened first, so the other patient's factors are loaded: hour 12 reads
        // 10 and lunch gets a bar.
        s.state.files.PresetFileName = file;
        s.window->OpenComputation();
        QCOMPARE(factors->StringGrid1->Cells(1, 13), QStringLiteral("10"));
        QCOMPARE(dygn->Profile().insulin.size(), 1);
        // Opening the older file then leaves no factors or ratios, instead of keeping those of the
        // file before.
        s.state.files.PresetFileName = older;
        s.window->OpenComputation();
        QVERIFY(!s.state.diabetes.hasFactors());
        QCOMPARE(factors->StringGrid1->Cells(1, 13), QString());
        QCOMPARE(counting->StringGrid1->Cells(2, 2), QString());
        QCOMPARE(counting->StringGrid1->Cells(3, 2), QString());
        QVERIFY(dygn->Profile().insulin.isEmpty());
    }

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestDiabetesTools)
#include "tst_diabetestools.moc"
