/*
 * Integration tests for program start-up, the per-100 g nutrient window and product-page links.
 * Each test builds a temporary program folder, a ProgramState and a TForm1 main window, then runs
 * FormCreate on that folder. Most tests then call ShowFoodPer100g through the window's shell. They
 * find the TFormVisaNv window by object name and check its list panes, pie charts and energy-share
 * arrays. The tests also read the messages recorded by Dialogs. init and cleanup give each test
 * function a fresh WindowTestScope.
 */
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "food/ui/FoodInfoCommands.h"
#include "food/ui/TFormVisaNv.h"
#include "support/Screenshot.h"
#include "support/StartedMainWindow.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"

#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QListView>
#include <QListWidget>
#include <QTest>
#include <optional>

// The registers opened by start-up, "Visa näringen per 100g" with its window, and product pages.
class TestFoodPer100g : public QObject {
    Q_OBJECT
private:
    // Emplaced before each test function and reset after it, so no scope outlives the test that
    // made it.
    std::optional<WindowTestScope> scope;

    // Returns the item texts in row order, so a pane can be compared as one string list; an empty
    // pane gives an empty list.
    static QStringList lines(QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    // Keeps only the text before the first space of each slice text, so the slice order is checked
    // apart from the numbers; a text such as "Kolh 93" becomes "Kolh".
    static QStringList sliceLabels(QChartView *chart)
    {
        QStringList labels;
        for (const QString &text : TFormVisaNv::sliceTexts(chart))
            labels.append(text.section(u' ', 0, 0));
        return labels;
    }

private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    // A successful start-up should leave the registers open and create egna.sqlite in the folder.
    // It should also make code 553 resolve to "Banan"; closing the window must close the registers
    // again.
    void startUpOpensTheRegistersAndClosingClosesThem()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        const Status s = w.FormCreate(folder.path());
        QVERIFY2(s.ok, qPrintable(s.message));
        QVERIFY(state.registers && state.registers->isOpen());
        // Both pointers must refer to the same object, so food lookups go through the opened
        // registers.
        QCOMPARE(state.foods, static_cast<FoodLookup *>(state.registers.get()));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("egna.sqlite"))));
        const auto banana = state.foods->FindFood(QStringLiteral("553"), LookupChain::AddFood);
        QVERIFY(banana);
        QCOMPARE(banana->record.name, QStringLiteral("Banan"));
        w.show();
        QVERIFY(w.close());
        QVERIFY(!state.registers->isOpen());
    }

    // With register.sqlite removed, start-up must fail, name that file in its message and leave
    // state.foods unset.
    void missingRegisterFileEndsStartUpNamingTheFile()
    {
        TemporaryProgramFolder folder;
        folder.remove(QStringLiteral("register.sqlite"));
        ProgramState state;
        TForm1 w(state);
        const Status s = w.FormCreate(folder.path());
        QVERIFY(!s.ok);
        QVERIFY2(s.message.contains(QStringLiteral("register.sqlite")), qPrintable(s.message));
        QVERIFY(!state.foods);
    }

    void twoFoodsSideBySide()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        // Start-up selects the default nutrients; this test looks at all of them.
        state.selection.Selected.fill(true);
        w.show();

        ShowFoodPer100g(*w.shell, state, QStringLiteral("553"));
        TFormVisaNv *v = w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"));
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->windowTitle(), QStringLiteral("Näring per 100 g"));
        QVERIFY(!v->CheckBoxVisaAllaNv->isChecked() && !v->CheckBoxLatsta->isChecked() &&
                !v->CheckBoxStayOnTop->isChecked());
        const QStringList banana = lines(v->ListBoxVisaNv);
        // The pane holds a name line and a blank line, then one line per nutrient; with every
        // nutrient selected that makes 74 rows.
        QCOMPARE(banana.size(), 2 + 72);
        QCOMPARE(banana[0], QStringLiteral("Banan"));
        QCOMPARE(banana[1], QString());
        // The first nutrient row is nutrient 15 (energy, as selectionOrAllNutrients shows), so
        // nutrient n sits at row 2 + n - 15; protein, nutrient 19, is row 6.
        QCOMPARE(banana[2 + 19 - 15], QStringLiteral("Protein g 1.1"));
        // leftJustified with truncation pads or cuts the display name to exactly ten characters,
        // matching the line's fixed-width name column.
        QCOMPARE(banana[2 + 47 - 15].left(10), state.catalogue.DisplayName[47].leftJustified(10, u' ', true));
        QVERIFY(banana[2 + 47 - 15].endsWith(QStringLiteral("0.0"))); // sucrose unknown reads as 0
        QVERIFY(lines(v->ListBoxVisaNv1).isEmpty());
        QCOMPARE(sliceLabels(v->ChartEnergi), (QStringList{"Prot", "Fett", "Kolh"}));
        QVERIFY(TFormVisaNv::sliceTexts(v->ChartEnergi2).isEmpty());
        // The banana's fourth pie slice is empty, and index 2 of its shares must exceed 90.
        QVERIFY(v->FoodEnergyShares[2] > 90);

        // The next food takes the left pane; the banana moves right with its pie.
        ShowFoodPer100g(*w.shell, state, QStringLiteral("1907"));
        // The wine takes the left pane and gains an "Alko" slice. The banana's lines and
        // three-slice pie move unchanged to the right, and its shares move to
        // PreviousFoodEnergyShares.
        QCOMPARE(lines(v->ListBoxVisaNv).first(), QStringLiteral("Vin rött vol. % 14"));
        QCOMPARE(lines(v->ListBoxVisaNv1), banana);
        QCOMPARE(sliceLabels(v->ChartEnergi), (QStringList{"Prot", "Fett", "Kolh", "Alko"}));
        QCOMPARE(sliceLabels(v->ChartEnergi2), (QStringList{"Prot", "Fett", "Kolh"}));
        QVERIFY(v->PreviousFoodEnergyShares[2] > 90);

        // Clicking a line selects the same line in the other pane.
        v->ListBoxVisaNv->scrollToItem(v->ListBoxVisaNv->item(4));
        QTest::mouseClick(v->ListBoxVisaNv->viewport(), Qt::LeftButton, {},
                          v->ListBoxVisaNv->visualItemRect(v->ListBoxVisaNv->item(4)).center());
        QCOMPARE(v->ListBoxVisaNv1->currentRow(), 4);
        saveScreenshot(*v, QStringLiteral("food-per-100g"));

        // Locked: the wine stays left, the milk goes right.
        v->CheckBoxLatsta->setChecked(true);
        // With CheckBoxLatsta checked, the new food replaces only the right pane. Row 4, selected
        // earlier, must stay current there.
        ShowFoodPer100g(*w.shell, state, QStringLiteral("123"));
        QCOMPARE(lines(v->ListBoxVisaNv).first(), QStringLiteral("Vin rött vol. % 14"));
        QCOMPARE(lines(v->ListBoxVisaNv1).first(), QStringLiteral("Mjölk fett 3% berikad"));
        QCOMPARE(sliceLabels(v->ChartEnergi2), (QStringList{"Prot", "Fett", "Kolh"}));
        QCOMPARE(sliceLabels(v->ChartEnergi).size(), 4);
        QCOMPARE(v->ListBoxVisaNv1->currentRow(), 4);
    }

    // Code 1953 has no energy, so all four shares must be zero and the pie must have no slices.
    void aFoodWithoutEnergyGivesAnEmptyPie()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        ShowFoodPer100g(*w.shell, state, QStringLiteral("1953")); // tap water
        QCOMPARE(w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->FoodEnergyShares,
                 (std::array<float, 4>{0, 0, 0, 0}));
        QVERIFY(
            TFormVisaNv::sliceTexts(w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->ChartEnergi)
                .isEmpty());
    }

    // Code 106 is not found, so a message names it and the left pane keeps the banana.
    // ListBoxVisaNvH must stay empty.
    void aCodeOnlyInThePreviousEditionIsNotShown()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        ShowFoodPer100g(*w.shell, state, QStringLiteral("553"));
        ShowFoodPer100g(*w.shell, state, QStringLiteral("106"));
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Livsmedel med nr 106 finns ej."));
        QCOMPARE(lines(w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->ListBoxVisaNv).first(),
                 QStringLiteral("Banan"));
        QVERIFY(lines(w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->ListBoxVisaNvH).isEmpty());
    }

    // With only nutrients 15 and 19 selected, the pane shows the name, a blank line and those two
    // lines. After CheckBoxVisaAllaNv is clicked, showing the food again must list all 72.
    void selectionOrAllNutrients()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        state.selection.Selected.fill(false);
        state.selection.Selected[15] = true;
        state.selection.Selected[19] = true;
        ShowFoodPer100g(*w.shell, state, QStringLiteral("553"));
        QCOMPARE(lines(w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->ListBoxVisaNv),
                 (QStringList{"Banan", "", "Energi kJ 396", "Protein g 1.1"}));
        QTest::mouseClick(w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->CheckBoxVisaAllaNv,
                          Qt::LeftButton);
        ShowFoodPer100g(*w.shell, state, QStringLiteral("553"));
        QCOMPARE(w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->ListBoxVisaNv->count(), 2 + 72);
    }

    // A left click on the search list leaves the window shown while CheckBoxStayOnTop is
    // unchecked. Once it is checked, the right click still leaves it visible and the next left
    // click must hide it.
    void aClickOnTheSearchListHidesTheWindowWhenChosen()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Exposed));
        ShowFoodPer100g(*w.shell, state, QStringLiteral("553"));
        QTest::mouseClick(w.ListBoxLivs->viewport(), Qt::LeftButton);
        QVERIFY(w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->isVisible()); // not chosen: stays
        w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->CheckBoxStayOnTop->setChecked(true);
        QTest::mouseClick(w.ListBoxLivs->viewport(), Qt::RightButton);
        QVERIFY(w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))
                    ->isVisible()); // the right-click opens the menu that shows it
        QTest::mouseClick(w.ListBoxLivs->viewport(), Qt::LeftButton);
        QVERIFY(!w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"))->isVisible());
    }

    // OpenUrl is replaced with a lambda that records each URL and reports success, so no page is
    // actually opened.
    void productPages()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        QList<QUrl> opened;
        w.OpenUrl = [&](const QUrl &url) {
            opened.append(url);
            return true;
        };
        QCOMPARE(w.OpenProductInfo(QStringLiteral("553")).path(),
                 QStringLiteral("/Naringssok/Naringsamnen.aspx"));
        // A code with the "dab" prefix becomes a GTIN query; its 13 digits 7310350118123 are
        // padded with a leading zero to 14.
        QCOMPARE(w.OpenProductInfo(QStringLiteral("dab7310350118123")).query(),
                 QStringLiteral("typ=PB&GTIN=07310350118123"));
        // A code missing from the chain's registers gives an empty URL and opens nothing. So only
        // two URLs are recorded, and no dialog message appears.
        QVERIFY(w.OpenProductInfo(QStringLiteral("106")).isEmpty()); // not in the chain's registers
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].query(), QStringLiteral("livsmedelsId=553"));
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }
};

// The class is declared in this .cpp file, so its moc output is included here for Q_OBJECT to
// link.
QTEST_MAIN(TestFoodPer100g)
#include "tst_foodper100g.moc"
