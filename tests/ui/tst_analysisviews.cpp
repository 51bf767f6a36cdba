// The analysis views on the real main window and the delivered national table: each opens from
// the main window, follows the recalculation, and is looked at in a screenshot.
#include "analyses/ui/BarChart.h"
#include "analyses/ui/TFormDagFarger.h"
#include "analyses/ui/TFormDagsnamn.h"
#include "analyses/ui/TFormFettStapel.h"
#include "analyses/ui/TFormGramTotal.h"
#include "analyses/ui/TFormLivsmedelsgrupper.h"
#include "analyses/ui/TFormSalt.h"
#include "analyses/ui/TFormToppen.h"
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "base/TextFile.h"
#include "calc/RowEditing.h"
#include "calc/ui/BarChartView.h"
#include "reports/ComputationReport.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QCheckBox>
#include <QBarSet>
#include <QFocusEvent>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <optional>

namespace {

// The main window started on a copy of the program folder, shown.
struct Started {
    // Declared first, so it is built before the state and the window and, since members are
    // destroyed in reverse order, removed only after they are gone.
    TemporaryProgramFolder folder;
    ProgramState state;
    // Takes `state` by reference, which works because members are initialised in declaration order
    // and `state` comes just above.
    TForm1 w{state};
    // Stays false until FormCreate reports success; each test checks it with QVERIFY before
    // touching the window.
    bool ok = false;
    Started()
    {
        // FormCreate runs against the copied folder, so whatever the program writes during the
        // test lands in the temporary copy.
        ok = w.FormCreate(folder.path()).ok;
        state.app.StartingUp = false;
        // A fixed size gives every screenshot the same dimensions, and leaves room for layout
        // checks such as the day legend sitting beside the chart.
        w.resize(1280, 800);
        w.show();
    }
    // A national food into the first free row of meal `meal` of day `day`, with `grams`.
    void add(int day, int meal, const char *code, float grams)
    {
        // The same lookup chain as the food search; the result is tested as a boolean and then
        // dereferenced for its record.
        const auto found = state.foods->FindFood(QString::fromLatin1(code), LookupChain::AddFood);
        // A failing QVERIFY2 in a helper returns from `add` only: the failure is recorded, but the
        // calling test goes on with the row left empty.
        QVERIFY2(found, code);
        // Rows are indexed [day][meal], both from zero, so add(0, 1, …) puts the food on the first
        // day's second meal.
        MealRows &rows = state.computation->Rows[day][meal];
        // FirstFreeRow picks the slot, so repeated adds to one meal fill successive rows instead
        // of overwriting the first.
        MealRow &row = rows[RowEditing::FirstFreeRow(rows)];
        RowEditing::FillRowFromFood(row, found->record);
        // Set after FillRowFromFood so the test's weight replaces whatever the fill left in the
        // row.
        row.grams = grams;
        // The current day and meal follow the last added row; tests that add to several meals
        // reset them afterwards, as fatCompositionFollowsTheMainWindow does with CurrentMeal.
        state.computation->CurrentDay = day;
        state.computation->CurrentMeal = meal;
        // Recalculating after every add keeps the results, and any analysis window already open,
        // in step with the rows.
        w.Recalculate();
    }
    // findChild returns null when no child has that object name, which the callers test with
    // QVERIFY.
    QPushButton *button(const char *name) { return w.findChild<QPushButton *>(QString::fromLatin1(name)); }
    // Searches all descendants, so analysis windows parented to the main window are found even
    // though they are top-level windows.
    template <typename W> W *window(const char *name) { return w.findChild<W *>(QString::fromLatin1(name)); }
    // Returns the record from the same lookup `add` uses, so expected values are computed from the
    // very data the program shows.
    FoodRecord food(const char *code)
    {
        return state.foods->FindFood(QString::fromLatin1(code), LookupChain::AddFood)->record;
    }
};

// A picture of the window once it has painted what it was last given.
void look(QWidget &w, const QString &name)
{
    // The short wait lets queued paint and layout events run before the picture is taken.
    QTest::qWait(50);
    saveScreenshot(w, name);
}

// Maps a nutrient id to its slot through Nutrient::index; the value is per 100 g, so 40 g of a
// food scales it by 0.4.
float per100(const FoodRecord &f, int nutrient)
{
    return f.nutrients[Nutrient::index(nutrient)];
}

} // namespace

// Each private slot is one scenario: it starts its own main window on a fresh folder copy, drives
// it through buttons and menu actions, and checks the analysis window's charts, texts and files.
class TestAnalysisViews : public QObject {
    Q_OBJECT
private:
    // An optional, so that every test function gets a fresh WindowTestScope and loses it again
    // afterwards.
    std::optional<WindowTestScope> scope;

private slots:
    // QtTest calls init before each test function and cleanup after it, so the scope is never
    // shared between tests.
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    // Every analysis opens from a main-window button or menu action and becomes a visible
    // top-level window owned by the main window.
    void everyViewOpensFromTheMainWindow()
    {
        Started s;
        QVERIFY(s.ok);
        for (const char *name : {"ButtonFett", "ButtonGram", "ButtonLivsGrupper", "ButtonSalt"}) {
            QPushButton *b = s.button(name);
            QVERIFY2(b && b->isVisible(), name);
            // A caption differing from the object name shows that a real caption was applied, not
            // just the bare name.
            QVERIFY2(!b->text().isEmpty() && b->text() != QString::fromLatin1(name), name);
        }
        QCOMPARE(s.button("ButtonFett")->text(), QStringLiteral("Fettsammansättning"));
        QCOMPARE(s.button("ButtonGram")->text(), QStringLiteral("Näring per livsmedel"));
        // All four are clicked first, so the loop below also proves that opening one view does not
        // close another.
        s.button("ButtonFett")->click();
        s.button("ButtonGram")->click();
        s.button("ButtonLivsGrupper")->click();
        s.button("ButtonSalt")->click();
        for (const char *name :
             {"TFormFettStapel", "TFormGramTotal", "TFormLivsmedelsgrupper", "TFormSalt"}) {
            auto *view = s.window<QWidget>(name);
            QVERIFY2(view && view->isVisible() && view->isWindow(), name);
            // The parent is the main window even though isWindow is true, so each view is a
            // separate window that findChild can still find.
            QCOMPARE(view->parentWidget(), &s.w);
        }
        QCOMPARE(s.window<QWidget>("TFormSalt")->windowTitle(),
                 QStringLiteral("Salt (NaCl) i förhållande till behovet"));

        auto *top = s.w.menuBar()->findChild<QAction *>(QStringLiteral("Nringstoppen1"));
        QVERIFY(top);
        QCOMPARE(top->text(), QStringLiteral("N&äringstoppen"));
        top->trigger();
        QVERIFY(s.window<TFormToppen>("TFormToppen")->isVisible());
        QCOMPARE(s.window<TFormToppen>("TFormToppen")->windowTitle(), QStringLiteral("Topplistan"));

        auto *names = s.w.findChild<QAction *>(QStringLiteral("Namngedagar1"));
        QVERIFY(names);
        QCOMPARE(names->text(), QStringLiteral("Namnge &dagar"));
        // The day-names action must sit in the Arkiv1 menu, not just exist somewhere in the
        // window.
        QVERIFY(s.w.findChild<QMenu *>(QStringLiteral("Arkiv1"))->actions().contains(names));
        names->trigger();
        QVERIFY(s.window<TFormDagsnamn>("TFormDagsnamn")->isVisible());
        // Opened twice, a view is the same window.
        s.button("ButtonFett")->click();
        // The second click must reuse the open window; two TFormFettStapel children would mean a
        // duplicate.
        QCOMPARE(s.w.findChildren<TFormFettStapel *>().size(), 1);
    }

    // The fat window in meal, day and omega modes, with its charts refreshed by each
    // recalculation.
    void fatCompositionFollowsTheMainWindow()
    {
        Started s;
        QVERIFY(s.ok);
        s.add(0, 0, "96", 40);    // hard cheese at breakfast
        s.add(0, 1, "1255", 150); // salmon at lunch
        // The last add left CurrentMeal at 1, so it is moved back to breakfast and recalculated
        // before the window opens.
        s.state.computation->CurrentMeal = 0;
        s.w.Recalculate();
        s.button("ButtonFett")->click();
        auto *fat = s.window<TFormFettStapel>("TFormFettStapel");
        QVERIFY(fat->ChartFettStapel->isVisible());
        QVERIFY(!fat->ChartFettCirkel->isVisible());
        QCOMPARE(fat->ChartFettStapel->title(), QStringLiteral("Fettets andel av totala energin"));
        // The meal mode: breakfast's cheese only.
        const float saturated = per100(s.food("96"), Nutrient::Saturated) * 0.4f;
        QStringList labels = fat->ChartFettStapel->labels();
        QCOMPARE(labels.size(), 3);
        // The label must end in the grams with one decimal in the current locale, followed
        // directly by "g".
        QVERIFY2(labels[0].startsWith(QStringLiteral("Mättat")) &&
                     labels[0].endsWith(QLocale().toString(saturated, 'f', 1) + u'g'),
                 qPrintable(labels[0]));
        // Indexed [day][meal][kind]; the bar's value is this breakfast share.
        const float breakfastShare = s.state.results->MealEnergyShares[0][0][EnergyShare::Saturated];
        // The value mark shows one decimal.
        QCOMPARE(qRound(fat->ChartFettStapel->values()[0] * 10), qRound(breakfastShare * 10));

        // The day mode: every recalculation refreshes the open window.
        s.w.SetDisplayMode(1);
        // No Recalculate is called after SetDisplayMode(1), so the mode switch alone must have
        // refreshed both the results and the open window.
        const float daySaturated = s.state.results->DaySums[0][Nutrient::index(Nutrient::Saturated)];
        QVERIFY2(fat->ChartFettStapel->labels()[0].endsWith(QLocale().toString(daySaturated, 'f', 1) + u'g'),
                 qPrintable(fat->ChartFettStapel->labels()[0]));
        look(*fat, QStringLiteral("fat-bars"));

        // Radio button 1 swaps the bar chart for the pie; the visibility checks prove only one of
        // them shows at a time.
        fat->RadioGroupFett->button(1)->click();
        QVERIFY(fat->ChartFettCirkel->isVisible());
        QVERIFY(!fat->ChartFettStapel->isVisible());
        QCOMPARE(fat->FatPieSeries->count(), 4);
        // The fourth slice must never go negative, which a remainder taken by subtraction could
        // do.
        QVERIFY(fat->FatPieSeries->slices().at(3)->value() >= 0);
        look(*fat, QStringLiteral("fat-pie"));

        // Radio button 2 shows the omega chart and the ratio chart together, and hides the pie.
        fat->RadioGroupFett->button(2)->click();
        QVERIFY(fat->ChartOmega->isVisible() && fat->ChartKvot->isVisible());
        QVERIFY(!fat->ChartFettCirkel->isVisible());
        QCOMPARE(fat->ChartKvot->title(), QStringLiteral("Omega6 / Omega3"));
        QCOMPARE(fat->ChartOmega->labels().size(), 2);
        // Day 0 holds cheese and salmon, so the ratio bar must be above zero.
        QVERIFY(fat->ChartKvot->values().at(0) > 0);
        look(*fat, QStringLiteral("fat-omega"));
        // An empty day: no omega-3, so no ratio.
        s.state.computation->CurrentDay = 5;
        // CurrentDay 5 is the sixth day, which holds no rows; the ratio bar then reads exactly
        // 0.0, with no division carried out.
        s.w.Recalculate();
        QCOMPARE(fat->ChartKvot->values().at(0), 0.0);
    }

    // The top list of one nutrient across the national table, its filtering and its text printout.
    void topListOfTheNationalTableAndItsPrintout()
    {
        Started s;
        QVERIFY(s.ok);
        s.w.findChild<QAction *>(QStringLiteral("Nringstoppen1"))->trigger();
        auto *top = s.window<TFormToppen>("TFormToppen");
        // 70 entries, one per nutrient that can be chosen.
        QCOMPARE(top->ListBox1->count(), 70);
        // On a display the list gets the focus as the window opens and makes its first row
        // current: that chooses nothing.
        QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        // The event is sent directly, so the first-row focus behaviour is checked even where no
        // window manager gives focus.
        QApplication::sendEvent(top->ListBox1, &focus);
        QCOMPARE(top->ListBox1->selectedItems().size(), 0); // nothing chosen yet
        QCOMPARE(top->ListBoxSynlig->count(), 0);
        QCOMPARE(top->windowTitle(), QStringLiteral("Topplistan"));
        // Vitamin C (28) is item 11.
        QCOMPARE(top->ListBox1->item(11)->text(), s.state.catalogue.DisplayName[28]);
        // Choosing a row fills ListBoxSynlig and changes the title from the generic one to the
        // per-100 g heading.
        top->ListBox1->setCurrentRow(11);
        QVERIFY(top->ListBoxSynlig->count() > 100);
        QCOMPARE(top->windowTitle(), QStringLiteral("Livsmedelsverket per 100 gram"));
        // Each line starts with its amount in the first ten characters, so trimming and parsing
        // them gives a comparable number.
        auto amount = [](const QString &line) { return line.left(10).trimmed().toDouble(); };
        // Neighbouring lines must never rise: the list is sorted from the highest amount down.
        for (int i = 1; i < top->ListBoxSynlig->count(); ++i)
            QVERIFY(amount(top->ListBoxSynlig->item(i - 1)->text()) >=
                    amount(top->ListBoxSynlig->item(i)->text()));
        // Only the Swedish foods while only "Svensk mat" is ticked.
        auto anyNorwegian = [top] {
            // Lines from the Norwegian register carry "/No", so finding one means that register is
            // included.
            for (int i = 0; i < top->ListBoxSynlig->count(); ++i)
                if (top->ListBoxSynlig->item(i)->text().contains(QStringLiteral("/No")))
                    return true;
            return false;
        };
        QVERIFY(!anyNorwegian());
        // Only the main window's box is ticked here; the list is refilled by the radio click that
        // follows, and the Norwegian foods must show up after it.
        s.w.CheckBoxNorsk->setChecked(true);
        top->RadioGroup1->button(1)->click(); // per portion
        QCOMPARE(top->Label2->text(), QStringLiteral("Livsmedelsverket per portion"));
        QVERIFY(anyNorwegian());
        // In portion mode the first line ends in the portion weight in parentheses, closing with "
        // g)".
        QVERIFY(top->ListBoxSynlig->item(0)->text().endsWith(QStringLiteral(" g)")));
        look(*top, QStringLiteral("toplist"));

        // The printout on the desktop: the three highest, then every line, then letters.
        QTemporaryDir desktop;
        // The printout is sent to a temporary folder, which QTemporaryDir deletes when the test
        // ends.
        top->DesktopFolder = desktop.path();
        const QString file = desktop.filePath(QStringLiteral("Naringstoppen.txt"));
        // The queued answer replies to the question about how many lines to print.
        Dialogs::queueInput(QStringLiteral("3"));
        top->Button1->click();
        auto written = TextFile::readLines(file);
        QVERIFY(written.ok());
        // Three head lines plus the three highest entries give six; the first entry, at index 3,
        // is the list's top row.
        QCOMPARE(written->size(), 6);
        QCOMPARE(written->at(1), QStringLiteral("Näringsämne ") + s.state.catalogue.DisplayName[28]);
        QCOMPARE(written->at(3), top->ListBoxSynlig->item(0)->text());
        QCOMPARE(
            Dialogs::lastMessage(),
            QStringLiteral(
                "Utskriften finns i filen Naringstoppen.txt på skrivbordet, du kan läsa den med t.ex. Word"));
        // Asking for more lines than exist prints them all: three head lines plus every entry in
        // the list.
        Dialogs::queueInput(QStringLiteral("9999"));
        top->Button1->click();
        QCOMPARE(TextFile::readLines(file)->size(), 3 + top->ListBoxSynlig->count());
        // The file is removed so the next two checks can show that nothing new was written.
        QFile::remove(file);
        // Clearing the script empties the recorded messages, so shownMessages below holds only
        // what the "alla" answer caused.
        Dialogs::clearScript();
        Dialogs::queueInput(QStringLiteral("alla"));
        top->Button1->click();
        QVERIFY(!QFile::exists(file));
        // The only message is the question itself: no file and no confirmation follow that answer.
        QCOMPARE(Dialogs::shownMessages(), QStringList{QStringLiteral("9999=alla")}); // the question only
        Dialogs::queueInput(QString());                                               // Cancel
        top->Button1->click();
        QVERIFY(!QFile::exists(file));
    }

    // The per-food breakdown of one nutrient, spread over pages when the window is too short to
    // hold every bar.
    void nutrientOriginPagesItsBars()
    {
        Started s;
        QVERIFY(s.ok);
        // Cheese at breakfast and at dinner: one bar; then many foods for several pages.
        s.add(0, 0, "96", 30);
        // The same food in two meals must merge into a single line, which the cheese count below
        // checks.
        s.add(0, 2, "96", 20);
        const char *codes[] = {"29",   "1255", "551", "702",  "553",  "230", "123", "2205", "1191", "1382",
                               "1347", "1559", "544", "7236", "2769", "127", "231", "233",  "241",  "242"};
        // Twenty more foods at 100 g each in meal 3, enough for several pages in a short window.
        for (const char *code : codes)
            s.add(0, 3, code, 100);
        s.button("ButtonGram")->click();
        auto *origin = s.window<TFormGramTotal>("TFormGramTotal");
        // A 400-pixel height forces paging; the wait lets the new size reach the layout.
        origin->resize(860, 400);
        QTest::qWait(20);
        QCOMPARE(origin->windowTitle(), QStringLiteral("Livsmedelsvikt"));
        const QStringList &lines = origin->lines();
        // Twenty listed codes plus the merged cheese line give 21 lines.
        QCOMPARE(lines.size(), 21);
        int cheese = 0;
        for (const QString &l : lines)
            if (l.contains(s.food("96").name))
                ++cheese;
        QCOMPARE(cheese, 1);
        // With fewer bars per page than lines, paging is needed and the spin buttons show.
        QVERIFY(origin->pageSize() < 21);
        QVERIFY(origin->SpinButton1->isVisible());
        QCOMPARE(origin->Chart1->labels().size(), origin->pageSize());
        const QStringList firstPage = origin->Chart1->labels();
        // Pages count from zero, so one PageDown gives page 1, with different labels from the
        // first page.
        origin->PageDown->click();
        QCOMPARE(origin->page(), 1);
        QVERIFY(origin->Chart1->labels() != firstPage);
        look(*origin, QStringLiteral("origin-weight-page2"));
        origin->PageUp->click();
        // Page 0 is the floor: a further PageUp leaves the page unchanged.
        origin->PageUp->click(); // not before the first page
        QCOMPARE(origin->page(), 0);
        look(*origin, QStringLiteral("origin-weight"));

        // Energy: the window follows the nutrient chosen.
        origin->ListBoxNv->setCurrentRow(1);
        // Row 1 of the nutrient list is energy, and the title becomes that nutrient's display
        // name.
        QCOMPARE(origin->windowTitle(), s.state.catalogue.DisplayName[Nutrient::EnergyKJ]);
        QVERIFY(origin->lines().first().contains(QStringLiteral("g) #")));
        look(*origin, QStringLiteral("origin-energy"));

        // A tall window holds every bar on one page, without page buttons.
        origin->resize(860, 1000);
        QTest::qWait(20);
        // Allowing 28 pixels a bar, 21 bars need at least 588 pixels of chart height, which the
        // 1000-pixel window must give.
        QVERIFY(origin->Chart1->height() / 28 >= 21);
        QVERIFY(!origin->SpinButton1->isVisible());

        // A new food in the main window reaches the open window.
        s.add(1, 0, "96", 10);
        // "All days" takes in the day-1 cheese added through the main window, so at least the 21
        // earlier lines remain.
        origin->RadioGroup1->button(1)->click(); // all days
        QVERIFY(origin->lines().size() >= 21);
    }

    // Grams per food group for one day and per day over the eaten days, and the check box tied to
    // the main window's search.
    void foodGroupsOfTheDayAndPerDay()
    {
        Started s;
        QVERIFY(s.ok);
        s.add(0, 0, "96", 30);       // cheese: group 1
        s.add(0, 0, "no01.063", 20); // Norwegian cheese: group 1
        s.add(0, 1, "551", 150);     // orange: group 8
        // An own food that no register holds: "okänt".
        FoodRecord own = s.food("551");
        own.code = QStringLiteral("egna12");
        own.name = QStringLiteral("Egen apelsinkaka");
        // Written straight into day 0, meal 2, row 1 rather than through add, so CurrentDay is
        // left alone and is reset by hand below.
        RowEditing::FillRowFromFood(s.state.computation->row(0, 2, 1), own);
        s.state.computation->row(0, 2, 1).grams = 80;
        // After this add, CurrentDay is 1, which is why day 0 is chosen again before
        // recalculating.
        s.add(1, 0, "96", 70);
        s.state.computation->CurrentDay = 0;
        s.w.Recalculate();

        s.button("ButtonLivsGrupper")->click();
        auto *groups = s.window<TFormLivsmedelsgrupper>("TFormLivsmedelsgrupper");
        QCOMPARE(groups->ChartLivsgrupper->title(), QStringLiteral("Gram per livsmedelsgrupp."));
        QStringList labels = groups->ChartLivsgrupper->labels();
        // Eleven labels, with "okänt" last; a group that holds no food still gets its label with 0
        // g.
        QCOMPARE(labels.size(), 11);
        QCOMPARE(labels[0], QStringLiteral("Mjölk, fil och ost 50 g"));
        QCOMPARE(labels[7], QStringLiteral("Frukt, bär och nötter 150 g"));
        QCOMPARE(labels[9], QStringLiteral("Rätter och såser 0 g"));
        // The own food's 80 g lands in "okänt" although its record came from an orange.
        QCOMPARE(labels[10], QStringLiteral("okänt 80 g"));
        look(*groups, QStringLiteral("foodgroups-day"));

        // Per day over the two eaten days.
        groups->rgrupp1->button(1)->click();
        labels = groups->ChartLivsgrupper->labels();
        // Averages over the two eaten days: cheese (30 + 20 + 70) / 2 = 60 g, orange 150 / 2 = 75
        // g.
        QCOMPARE(labels[0], QStringLiteral("Mjölk, fil och ost 60 g"));
        QCOMPARE(labels[7], QStringLiteral("Frukt, bär och nötter 75 g"));
        // The second day left out of the period: the average is the first day's.
        s.state.computation->DayIncluded[1] = false;
        s.w.Recalculate();
        QCOMPARE(groups->ChartLivsgrupper->labels()[0], QStringLiteral("Mjölk, fil och ost 50 g"));

        // The check box limits the search and marks the main window's button.
        QVERIFY(!groups->CheckBoxEndastRavaror->isChecked());
        // One click sets the search flag and adds " *" to the main window's button caption.
        groups->CheckBoxEndastRavaror->click();
        QVERIFY(s.state.search.OnlyFoodGroups);
        QCOMPARE(s.button("ButtonLivsGrupper")->text(), QStringLiteral("Livsmedelsgrupper *"));
        // A language applied again keeps the mark: it is the state of the box, not a caption.
        s.state.texts.apply(Language::Swedish);
        // QTRY_COMPARE polls until the caption matches, so a caption rewritten later by the
        // language change is still caught.
        QTRY_COMPARE(s.button("ButtonLivsGrupper")->text(), QStringLiteral("Livsmedelsgrupper *"));
        groups->CheckBoxEndastRavaror->click();
        QVERIFY(!s.state.search.OnlyFoodGroups);
        QCOMPARE(s.button("ButtonLivsGrupper")->text(), QStringLiteral("Livsmedelsgrupper"));
    }

    // Salt in whole grams on the progress bar and with one decimal in the memo, for one day and
    // then as the period's daily average.
    void saltOfTheDayAndOfThePeriod()
    {
        Started s;
        QVERIFY(s.ok);
        s.add(0, 0, "96", 100);  // cheese
        s.add(1, 0, "702", 100); // oats
        s.state.computation->CurrentDay = 0;
        s.w.Recalculate();
        s.button("ButtonSalt")->click();
        auto *salt = s.window<TFormSalt>("TFormSalt");
        // For 100 g the per-100 g sodium value is multiplied by 0.0025: a value of 600 gives 1.5 g
        // of salt.
        const float cheeseSalt = per100(s.food("96"), Nutrient::Sodium) * 0.0025f;
        // The bar holds whole grams, so 1.5 g shows as 2, since qRound rounds halves away from
        // zero.
        QCOMPARE(salt->ProgressBar1->value(), qRound(cheeseSalt));
        const QStringList memo = salt->Memo1->toPlainText().split(u'\n');
        QCOMPARE(memo[0],
                 QStringLiteral("Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram."));
        QCOMPARE(memo[1], QStringLiteral("Saltmängden denna dag är: ") +
                              QLocale().toString(cheeseSalt, 'f', 1) + QStringLiteral(" gram."));
        look(*salt, QStringLiteral("salt-day"));
        s.w.SetDisplayMode(2);
        // Both eaten days hold 100 g, so the average is the mean of their salt: 1.5 g and 0.1 g
        // give 0.8.
        const float average = (cheeseSalt + per100(s.food("702"), Nutrient::Sodium) * 0.0025f) / 2;
        QVERIFY2(salt->Memo1->toPlainText().contains(QStringLiteral("Dagsmedelvärdet salt är: ") +
                                                     QLocale().toString(average, 'f', 1)),
                 qPrintable(salt->Memo1->toPlainText()));
    }

    // The day-colour legend that appears beside the days chart in display mode 2, and its clicks
    // that include or leave out days.
    void dayColoursBesideTheDaysChart()
    {
        Started s;
        QVERIFY(s.ok);
        s.add(0, 1, "96", 100);
        s.add(1, 1, "1255", 200);
        s.add(9, 0, "551", 150);
        // The legend exists from the start and stays hidden until mode 2.
        auto *legend = s.window<TFormDagFarger>("TFormDagFarger");
        QVERIFY(legend);
        QVERIFY(!legend->isVisible());
        s.w.SetDisplayMode(2);
        QVERIFY(legend->isVisible());
        // Beside the chart, in the chart's own row.
        auto *chart = s.window<BarChartView>("ChartStapel");
        QCOMPARE(legend->parentWidget(), chart->parentWidget());
        // Its left edge must lie at or past the chart's right edge, so the two never overlap.
        QVERIFY(legend->geometry().left() >= chart->geometry().right());
        QCOMPARE(legend->StringGrid1->Cells(0, 0), QStringLiteral("DAG-FÄRG"));
        // Cells take (column, row) with row 0 as the header; "*" marks a day included in the sums,
        // and uneaten day 3 stays blank.
        QCOMPARE(legend->StringGrid1->Cells(0, 1), QStringLiteral("Dag 1 *"));
        QCOMPARE(legend->StringGrid1->Cells(0, 3), QString());
        QCOMPARE(legend->StringGrid1->Cells(0, 10), QStringLiteral("Dag 10 *"));
        // StringGrid::tableRow turns a grid row into the row of the underlying table, where the
        // item's colour and font are kept.
        QTableWidgetItem *tenth = legend->StringGrid1->item(StringGrid::tableRow(10), 0);
        QCOMPARE(tenth->foreground().color(), QColor(Qt::blue));
        QVERIFY(tenth->font().bold());
        QCOMPARE(legend->StringGrid1->item(StringGrid::tableRow(2), 0)->foreground().color(),
                 QColor(Qt::red));
        // Every eaten day's name in the colour of its bars.
        for (int day : {1, 2, 10})
            QCOMPARE(legend->StringGrid1->item(StringGrid::tableRow(day), 0)->foreground().color(),
                     chart->series()->barSets().at(day - 1)->color());
        QCOMPARE(legend->StringGrid1->toolTip(),
                 QStringLiteral("De dagar som ingår i summeringen markeras med *. Klicka för att ändra."));
        look(s.w, QStringLiteral("mainwindow-days-legend"));

        // A click leaves day 2 out: the period average changes at once.
        const int kj = Nutrient::index(Nutrient::EnergyKJ);
        // The period's average energy before the click, to compare with after it.
        const float before = s.state.results->PeriodAverage[kj];
        // Grid row 2 is day 2, so the click clears DayIncluded[1] and removes the star and the
        // bold font.
        legend->StringGrid1Click(2);
        QVERIFY(!s.state.computation->DayIncluded[1]);
        QCOMPARE(legend->StringGrid1->Cells(0, 2), QStringLiteral("Dag 2"));
        QVERIFY(!legend->StringGrid1->item(StringGrid::tableRow(2), 0)->font().bold());
        QVERIFY(s.state.results->PeriodAverage[kj] != before);
        // Days 1 and 10 remain, so two eaten days are included.
        QCOMPARE(s.state.results->IncludedEatenDays, 2);
        // A blank row is no day.
        legend->StringGrid1Click(3);
        QVERIFY(s.state.computation->DayIncluded[2]);
        legend->StringGrid1Click(2);
        QVERIFY(s.state.computation->DayIncluded[1]);

        // "Visa": lunch over the days.
        legend->RadioGroup1->button(2)->click();
        // Button 2 sets DaysChartMeal to 2 and names Lunch, while add placed the lunch foods at
        // meal index 1; button 0 brings back the whole-day title.
        QCOMPARE(s.state.analyses.DaysChartMeal, 2);
        QCOMPARE(chart->chart()->title(), QStringLiteral("Näring för Lunch under perioden i % av behovet."));
        // Lunch holds days 1 and 2; day 10 had only breakfast.
        const QList<QBarSet *> sets = chart->series()->barSets();
        QVERIFY(!sets.isEmpty());
        look(s.w, QStringLiteral("mainwindow-days-lunch"));
        legend->RadioGroup1->button(0)->click();
        QCOMPARE(chart->chart()->title(), QStringLiteral("Näring i % av dagsbehovet för perioden"));
        // Leaving mode 2 hides the legend again.
        s.w.SetDisplayMode(1);
        QVERIFY(!legend->isVisible());
    }

    // Day names typed into the grid reach the computation, the legend, the saved ".dnamn" file and
    // the printout.
    void dayNamesReachTheComputationAndItsFile()
    {
        Started s;
        QVERIFY(s.ok);
        s.add(0, 0, "96", 30);
        // Cleared after the add, so the later true can come only from saving the names.
        s.state.files.ComputationChanged = false;
        s.w.findChild<QAction *>(QStringLiteral("Namngedagar1"))->trigger();
        auto *names = s.window<TFormDagsnamn>("TFormDagsnamn");
        QCOMPARE(names->windowTitle(), QStringLiteral("Dagsnamn för utskrift"));
        QCOMPARE(names->StringGrid1->Cells(0, 0), QStringLiteral("Dag nr"));
        QCOMPARE(names->StringGrid1->Cells(1, 0), QStringLiteral("Nytt namn"));
        QCOMPARE(names->StringGrid1->Cells(0, 3), QStringLiteral("Dag 3"));
        QCOMPARE(names->StringGrid1->Cells(1, 1), QStringLiteral("Dag 1"));
        names->StringGrid1->SetCells(1, 1, QStringLiteral("Måndag"));
        names->StringGrid1->SetCells(1, 2, QStringLiteral("Tisdag"));
        // An empty name is replaced by the default: DayNames[2] and the cell both read "Dag 3"
        // afterwards.
        names->StringGrid1->SetCells(1, 3, QString());
        look(*names, QStringLiteral("daynames"));
        names->Button1->click();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Nya dagsnamn klara"));
        QCOMPARE(s.state.computation->DayNames[0], QStringLiteral("Måndag"));
        QCOMPARE(s.state.computation->DayNames[2], QStringLiteral("Dag 3"));
        QCOMPARE(names->StringGrid1->Cells(1, 3), QStringLiteral("Dag 3"));
        QVERIFY(s.state.files.DayNamesSet);
        QVERIFY(s.state.files.ComputationChanged);
        QVERIFY(names->isVisible()); // the window stays open

        // The legend shows the names; the saved Computation carries them in ".dnamn".
        s.w.SetDisplayMode(2);
        QCOMPARE(s.window<TFormDagFarger>("TFormDagFarger")->StringGrid1->Cells(0, 1),
                 QStringLiteral("Måndag *"));
        // The queued name answers the save dialog; the day names go to the same base name with
        // ".dnamn" appended.
        Dialogs::queueFileName(s.folder.filePath(QStringLiteral("veckan")));
        s.w.SparaBerkning1->trigger();
        const auto dnamn = TextFile::readLines(s.folder.filePath(QStringLiteral("veckan.dnamn")));
        QVERIFY(dnamn.ok());
        // Twenty-one lines, one name per day in day order, with unnamed days keeping their
        // default.
        QCOMPARE(dnamn->size(), 21);
        QCOMPARE(dnamn->at(0), QStringLiteral("Måndag"));
        QCOMPARE(dnamn->at(1), QStringLiteral("Tisdag"));
        QCOMPARE(dnamn->at(2), QStringLiteral("Dag 3"));

        // The printout heads the day with its name.
        PrintChoices choices;
        // CurrentDay is still 0 from the add, so the day printout covers the day now named
        // "Måndag".
        choices.scope = PrintScope::Day;
        const PrintSource source{*s.state.computation, *s.state.results,  s.state.norm,
                                 s.state.selection,    s.state.catalogue, s.state.settings};
        const ComputationPrintout printout = PrintComputation(source, choices, ReportDecor{});
        bool named = false;
        // The loop only has to find the name somewhere among the printout's lines.
        for (const ReportLine &line : printout.lines.all())
            named = named || line.text.contains(QStringLiteral("Måndag"));
        QVERIFY(named);
    }

    // The meal-per-100 g window and its text printout, with a corrected weight and the values
    // rescaled to it.
    void mealPer100gPrintout()
    {
        Started s;
        QVERIFY(s.ok);
        s.add(0, 0, "702", 40);
        // A fractional weight, which the printout shows rounded to whole grams as "251 g".
        s.add(0, 0, "123", 250.6f);
        s.button("ButtonNv100g")->click();
        QWidget *per100g = s.window<QWidget>("TFormNvPer100g");
        QVERIFY(per100g && per100g->isVisible());
        // Polls until the print button exists, since the window's children may be built after it
        // is shown.
        QTRY_VERIFY(per100g->findChild<QPushButton *>(QStringLiteral("Button1")));
        auto *print = per100g->findChild<QPushButton *>(QStringLiteral("Button1"));
        QCOMPARE(print->text(), QStringLiteral("Utskrift"));
        // The memo says what the window shows and what the corrected weight is for.
        auto *memo = per100g->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        QVERIFY(memo && memo->isVisible());
        QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Här visas näringen för en måltid/recept per 100 gram.")));
        QVERIFY(memo->toPlainText().contains(QStringLiteral("Korrigerad vikt")));
        look(*per100g, QStringLiteral("per100g"));

        // This printout goes into the program folder rather than onto a desktop.
        const QString file = s.folder.filePath(QStringLiteral("per100gram.txt"));
        // An empty answer cancels, and no file may appear.
        Dialogs::queueInput(QString()); // Cancel
        print->click();
        QVERIFY(!QFile::exists(file));
        // The corrected weight the per-100 g values are scaled to.
        per100g->findChild<QLineEdit *>(QStringLiteral("EditKorrigeradVikt"))->setText(QStringLiteral("250"));
        Dialogs::queueInput(QStringLiteral("Frukost"));
        print->click();
        const auto lines = TextFile::readLines(file);
        QVERIFY2(lines.ok(), qPrintable(lines.message));
        const QString oats = s.food("702").name, milk = s.food("123").name;
        QCOMPARE(lines->at(0), QStringLiteral("Frukost"));
        QCOMPARE(lines->at(1), QString());
        QCOMPARE(lines->at(2), QStringLiteral("40 g\t") + oats);
        // Whole grams, a tab, then the food's name.
        QCOMPARE(lines->at(3), QStringLiteral("251 g\t") + milk);
        QCOMPARE(lines->at(4), QString());
        // The total weight line repeats exactly what the window's EditGram field shows.
        QCOMPARE(lines->at(5), QStringLiteral("Totalvikt: ") +
                                   per100g->findChild<QLineEdit *>(QStringLiteral("EditGram"))->text() +
                                   u'g');
        QCOMPARE(lines->at(6), QStringLiteral("Korrigerad vikt: 250g"));
        QCOMPARE(lines->at(8), QStringLiteral("Näring per 100 gram"));
        // Per 100 g of the corrected weight, with a decimal point.
        const float kj = s.state.results->MealSums[0][0][Nutrient::index(Nutrient::EnergyKJ)] * 100 / 250;
        // QString::number always writes a point, and arg pads the value on the left to six
        // characters, with the decimal count the catalogue holds at index 15.
        QCOMPARE(lines->at(10),
                 s.state.catalogue.DisplayName[Nutrient::EnergyKJ] + u'\t' +
                     QStringLiteral("%1").arg(QString::number(kj, 'f', s.state.catalogue.Decimals[15]), 6));
        QVERIFY2(
            Dialogs::lastMessage().startsWith(QStringLiteral("Utskriften finns i filen per100gram.txt.")),
            qPrintable(Dialogs::lastMessage()));
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAnalysisViews)
#include "tst_analysisviews.moc"
