// The activity window and the activity table, used as a user uses them, and a Computation saved
// under a derived norm that comes back with its norm and its window's inputs.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "base/NumberText.h"
#include "base/TextFile.h"
#include "norms/ActivityTable.h"
#include "norms/ui/TFormAktiv.h"
#include "norms/ui/TFormAktskapa.h"
#include "norms/ui/TFormInst.h"
#include "norms/ui/TFormKetogen.h"
#include "support/FakeFoodLookup.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <optional>

namespace {

constexpr int kJ = 0, kcal = 1;

struct Started {
    TemporaryProgramFolder folder;
    FakeFoodLookup foods;
    ProgramState state;
    std::unique_ptr<TForm1> window;

    Started()
    {
        foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("101"), QStringLiteral("Mjölk"), 3.4f, 3,
                                                    4.8f, 200, QStringLiteral("glas")));
        state.foods = &foods;
        window = std::make_unique<TForm1>(state);
        const Status s = window->FormCreate(folder.path());
        if (!s)
            qFatal("start failed: %s", qPrintable(s.message));
        state.app.StartingUp = false;
        MealRow &r = state.computation->row(0, 0, 1);
        r.code.assign(QStringLiteral("101"));
        r.name.assign(QStringLiteral("Mjölk"));
        r.nutrients = foods.FindFood(QStringLiteral("101"), LookupChain::OpenComputation)->record.nutrients;
        r.grams = 400;
        window->Recalculate();
    }
    TFormAktiv *activities()
    {
        window->findChild<QAction *>(QStringLiteral("Aktiviteter1"))->trigger();
        return window->findChild<TFormAktiv *>(QStringLiteral("TFormAktiv"));
    }
};

void type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Clicks a button; a radio button on its indicator, where a click counts whatever its width.
void click(QWidget *w, const char *name)
{
    auto *button = w->findChild<QAbstractButton *>(QString::fromLatin1(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void choose(TFormAktiv *w, const QString &entry)
{
    const auto items = w->ListBoxAktiviteter->findItems(entry, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(entry));
    w->ListBoxAktiviteter->setCurrentItem(items.first());
    QTest::mouseClick(w->ButtonOK, Qt::LeftButton);
}

// The chart's bars: intake, resting rate and activities.
QList<qreal> bars(TFormAktiv *w)
{
    auto *series = qobject_cast<QHorizontalStackedBarSeries *>(w->ChartEnergi->chart()->series().value(0));
    const auto sets = series->barSets();
    return {sets[0]->at(0), sets[1]->at(1), sets[2]->at(1)};
}

} // namespace

class TestActivityWindows : public QObject {
    Q_OBJECT
private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void aDayOfActivitiesBecomesTheNorm()
    {
        Started s;
        TFormAktiv *w = s.activities();
        QVERIFY(w && w->isVisible());
        QCOMPARE(s.state.norm.NormKind, QStringLiteral("standardnorm")); // nothing until a change
        QCOMPARE(w->ComboBoxGrupp->itemText(0), QStringLiteral(" Alla grupper"));
        QCOMPARE(w->ListBoxAktiviteter->count(), 193);
        // Before anything is computed the axis still reads in distinct whole kcal.
        auto *axis = qobject_cast<QValueAxis *>(w->ChartEnergi->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis && axis->tickCount() > 1);
        QVERIFY((axis->max() - axis->min()) / (axis->tickCount() - 1) >= 1);

        type(w->EditAlder, QStringLiteral("35"));
        type(w->EditVikt, QStringLiteral("60"));
        QCOMPARE(s.state.norm.values[kcal], 1351.0f);
        QCOMPARE(s.state.norm.SelectedStandardNorm.number, 14);
        QVERIFY(s.window->windowTitle().contains(QStringLiteral("Kvinna 35 år, 60 kg.  1351 kcal/dag")));
        QCOMPARE(w->EditBMR->text(), QStringLiteral("1351"));

        // A group narrows the chooser; an activity goes into the first free row with 30 minutes.
        const int group = w->ComboBoxGrupp->findText(QStringLiteral("Löpning"));
        w->ComboBoxGrupp->setCurrentIndex(group);
        emit w->ComboBoxGrupp->activated(group);
        QCOMPARE(w->ListBoxAktiviteter->count(), 11);
        w->ComboBoxGrupp->setCurrentIndex(0);
        emit w->ComboBoxGrupp->activated(0);
        choose(w, QStringLiteral("Sova (1.0)"));
        choose(w, QStringLiteral("Sitta stilla (1.3)"));
        QCOMPARE(w->StringGridAkt->Cells(0, 2), QStringLiteral("Sitta stilla (1.3)"));
        QCOMPARE(w->StringGridAkt->Cells(2, 2), QStringLiteral("30"));
        QCOMPARE(w->StringGridAkt->Cells(1, 1), QStringLiteral("0.00")); // factor 1 adds nothing
        click(w, "ButtonPlus30");
        click(w, "ButtonPlus15");
        QCOMPARE(w->StringGridAkt->Cells(2, 2), QStringLiteral("75"));
        QCOMPARE(w->EditMinuter->text(), QStringLiteral("1335"));
        const float extra = 0.3f * 1351 / 1440 * 75;
        QCOMPARE(w->EditAktivitet->text(), QString::number(qRound(extra)));
        QVERIFY(qAbs(s.state.norm.values[kcal] - (1351 + extra)) < 0.01f);
        QVERIFY(qAbs(s.state.results->DayPercent[0][kcal] -
                     s.state.results->DaySums[0][kcal] * 100 / s.state.norm.values[kcal]) < 0.01f);
        const QList<qreal> chart = bars(w);
        QCOMPARE(chart[0], qreal(s.state.results->DaySums[0][kcal]));
        QCOMPARE(qRound(chart[1]), 1351);
        QCOMPARE(qRound(chart[2]), qRound(extra));

        // kJ changes the view only.
        const NutrientVector norm = s.state.norm.values;
        click(w, "RadioKJ");
        QCOMPARE(w->StringGridAkt->Cells(1, 0), QStringLiteral("+kJ/min"));
        QCOMPARE(w->EditBMR->text(), QString::number(1351 * 4.184, 'f', 0));
        QCOMPARE(s.state.norm.values, norm);
        QCOMPARE(bars(w)[0], qreal(s.state.results->DaySums[0][kJ]));
        click(w, "RadioKcal");
        saveScreenshot(*w, QStringLiteral("TFormAktiv"));

        // "-30min" twice on 75 minutes, then on 15: never below 0.
        for (int i = 0; i < 3; ++i)
            click(w, "ButtonMinus30");
        QCOMPARE(w->StringGridAkt->Cells(2, 2), QStringLiteral("0"));
        // Enter outside the minutes column is refused; the row stays as it was.
        w->StringGridAkt->setCurrentCell(1, 0);
        QTest::keyClick(w->StringGridAkt, Qt::Key_Return);
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Du kan inte ändra i denna kolumn"));
        QCOMPARE(w->StringGridAkt->Cells(0, 2), QStringLiteral("Sitta stilla (1.3)"));
        w->StringGridAkt->setCurrentCell(0, 0);
        click(w, "ButtonTabort");
        QCOMPARE(w->StringGridAkt->Cells(0, 1), QStringLiteral("Sitta stilla (1.3)"));
        QCOMPARE(w->StringGridAkt->Cells(0, 2), QString());
    }

    void anActivityListIsSavedAndFetched()
    {
        Started s;
        TFormAktiv *w = s.activities();
        type(w->EditAlder, QStringLiteral("41"));
        choose(w, QStringLiteral("Sova (1.0)"));
        Dialogs::queueFileName(s.folder.filePath(QStringLiteral("min dag.txt")));
        w->Sparaaktivitetslista1->trigger();
        const QString file = s.folder.filePath(QStringLiteral("min dag.akt"));
        QCOMPARE(TextFile::readLines(file)->size(), 120);

        type(w->EditAlder, QStringLiteral("70"));
        click(w, "ButtonTabort");
        Dialogs::queueFileName(file);
        w->Hmtaaktivitetslista1->trigger();
        QCOMPARE(w->EditAlder->text(), QStringLiteral("41"));
        QCOMPARE(w->StringGridAkt->Cells(0, 1), QStringLiteral("Sova (1.0)"));
        QCOMPARE(s.state.norm.NormCaption.left(10), QStringLiteral("Kvinna 41 "));
    }

    void theActivityTableIsLockedAndSavedAsTheUsersOwn()
    {
        Started s;
        TFormAktiv *w = s.activities();
        w->Aktivitetstabell1->trigger();
        auto *table = s.window->findChild<TFormAktskapa *>(QStringLiteral("TFormAktskapa"));
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->StringGridTabell->Cells(0, 1), QStringLiteral("Sova"));
        QCOMPARE(table->StringGridTabell->Cells(2, 1), QStringLiteral("Vila"));
        QCOMPARE(table->StringGridTabell->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The fixed password, also when losenord.txt would open other tables.
        s.state.app.EditLockPassword = QStringLiteral("OPEN");
        Dialogs::queueInput(QStringLiteral("open"));
        QTest::mouseClick(table->ButtonLas, Qt::LeftButton);
        QVERIFY(!table->isUnlocked());
        Dialogs::queueInput(QStringLiteral("tovalke"));
        QTest::mouseClick(table->ButtonLas, Qt::LeftButton);
        QVERIFY(table->isUnlocked() && table->ButtonSpara->isVisible());
        table->StringGridTabell->SetCells(0, 1, QStringLiteral("Sova djupt"));
        saveScreenshot(*table, QStringLiteral("TFormAktskapa"));
        QTest::mouseClick(table->ButtonSpara, Qt::LeftButton);
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Aktivitetslistan sparad"));
        const auto own = TextFile::readLines(s.folder.filePath(ActivityTable::ownFileName()));
        QCOMPARE(own->size(), 193);
        QCOMPARE(own->first(), QStringLiteral("0;Enkel;Sova djupt;1.0;"));
        // The chooser takes the saved names at the next choice of a group; the groups stay.
        emit w->ComboBoxGrupp->activated(0);
        QVERIFY(!w->ListBoxAktiviteter->findItems(QStringLiteral("Sova djupt (1.0)"), Qt::MatchExactly)
                     .isEmpty());
        QVERIFY(w->ComboBoxGrupp->count() > 2);
    }

    void theEmptyWeekWindow()
    {
        Started s;
        s.window->findChild<QAction *>(QStringLiteral("Aktiviteterdetaljerat1"))->trigger();
        auto *week = s.window->findChild<QWidget *>(QStringLiteral("TFormVeckoAktiviteter"));
        QVERIFY(week && week->isVisible());
        QCOMPARE(week->windowTitle(), QStringLiteral("VeckoAktiviteter"));
    }

    // Saved under the activity norm, changed, opened again: the window and the norm come back.
    void aReopenedComputationBringsBackItsActivities()
    {
        Started s;
        TFormAktiv *w = s.activities();
        type(w->EditAlder, QStringLiteral("35"));
        type(w->EditVikt, QStringLiteral("60"));
        choose(w, QStringLiteral("Sitta stilla (1.3)"));
        const ActiveNorm saved = s.state.norm;
        const QString file = s.folder.filePath(QStringLiteral("vecka.diet"));
        Dialogs::queueFileName(file);
        s.window->findChild<QAction *>(QStringLiteral("SparaBerkning1"))->trigger();
        QVERIFY(QFile::exists(s.folder.filePath(QStringLiteral("vecka.akt"))));

        type(w->EditAlder, QStringLiteral("70"));
        click(w, "ButtonTabort");
        QVERIFY(s.state.norm.values[kcal] != saved.values[kcal]);
        Dialogs::queueFileName(file);
        s.window->findChild<QAction *>(QStringLiteral("Hmtaberkning1"))->trigger();
        QCOMPARE(s.state.norm.NormKind, QStringLiteral("aktivnorm"));
        QCOMPARE(s.state.norm.NormCaption, saved.NormCaption);
        QCOMPARE(s.state.norm.values[kcal], saved.values[kcal]);
        QCOMPARE(w->EditAlder->text(), QStringLiteral("35"));
        QCOMPARE(w->StringGridAkt->Cells(0, 1), QStringLiteral("Sitta stilla (1.3)"));
        QVERIFY(s.window->windowTitle().contains(saved.NormCaption));
    }

    void aReopenedKetogenicComputationSetsTheMealsAgain()
    {
        Started s;
        s.window->findChild<QAction *>(QStringLiteral("Ketogenkost1"))->trigger();
        auto *keto = s.window->findChild<TFormKetogen *>(QStringLiteral("TFormKetogen"));
        type(keto->EditAlder, QStringLiteral("8"));
        type(keto->EditVikt, QStringLiteral("25"));
        type(keto->EditKalorier, QStringLiteral("70"));
        type(keto->EditMaltider, QStringLiteral("2"));
        QTest::mouseClick(keto->ButtonVerkstall, Qt::LeftButton);
        const QString file = s.folder.filePath(QStringLiteral("keto.diet"));
        Dialogs::queueFileName(file);
        s.window->findChild<QAction *>(QStringLiteral("SparaBerkning1"))->trigger();

        // Another program start opens it: the meal shares and the window come back.
        Started other;
        Dialogs::queueFileName(file);
        other.window->findChild<QAction *>(QStringLiteral("Hmtaberkning1"))->trigger();
        QCOMPARE(other.state.norm.NormKind, QStringLiteral("ketogennorm"));
        QCOMPARE(other.state.norm.values[kcal], s.state.norm.values[kcal]);
        auto *settings = other.window->findChild<TFormInst *>(QStringLiteral("TFormInst"));
        QCOMPARE(settings->StringGridMaltider->Cells(1, 1), QStringLiteral("50"));
        QCOMPARE(settings->StringGridMaltider->Cells(1, 3), QStringLiteral("0"));
        other.window->findChild<QAction *>(QStringLiteral("Ketogenkost2"))->trigger();
        auto *reopened = other.window->findChild<TFormKetogen *>(QStringLiteral("TFormKetogen"));
        QCOMPARE(reopened->EditMaltider->text(), QStringLiteral("2"));
        QCOMPARE(reopened->StringGridResultat->Cells(1, 1), QStringLiteral("1750.00"));
    }

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestActivityWindows)
#include "tst_activitywindows.moc"
