// The windows that build a derived norm, used as a user uses them: typed into, clicked, and
// checked against the main window's caption and the recalculated percentages.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "base/NumberText.h"
#include "norms/NormTable.h"
#include "norms/PerKgTable.h"
#include "norms/ui/NormValueGrid.h"
#include "norms/ui/TFormEgenNorm.h"
#include "norms/ui/TFormHarris.h"
#include "norms/ui/TFormInst.h"
#include "norms/ui/TFormKetogen.h"
#include "norms/ui/TFormKgKroppsvikt.h"
#include "norms/ui/TFormNorm.h"
#include "norms/ui/TFormPerson.h"
#include "support/FakeFoodLookup.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <optional>

namespace {

// Index of the energy slot in both the norm's values and the result sums; every energy check below
// reads this one index.
constexpr int kcal = 1;

// A started main window in a temporary program folder, with milk for breakfast on day 1.
struct Started {
    // Members are built in this order and destroyed in reverse, so the folder and lookup exist
    // before the state points at them and the window is made on them, and the window goes first at
    // the end.
    TemporaryProgramFolder folder;
    FakeFoodLookup foods;
    ProgramState state;
    std::unique_ptr<TForm1> window;

    // Sets up the state every test relies on: milk in the fake lookup, a main window started in
    // the temporary folder, then 400 g milk in meal 0 row 1 of day 0 and a recalculation, so the
    // day has energy before any norm window opens.
    Started()
    {
        foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("101"), QStringLiteral("Mjölk"), 3.4f, 3,
                                                    4.8f, 200, QStringLiteral("glas")));
        state.foods = &foods;
        window = std::make_unique<TForm1>(state);
        // A failed start ends the whole run with qFatal instead of failing one test, since nothing
        // after it could work without a started window.
        const Status s = window->FormCreate(folder.path());
        if (!s)
            qFatal("start failed: %s", qPrintable(s.message));
        // Cleared once the window is created, so the commands triggered later run outside the
        // start-up phase.
        state.app.StartingUp = false;
        MealRow &r = state.computation->row(0, 0, 1);
        // The row is filled from the lookup the way an open Computation finds its foods: code,
        // name and nutrients are copied, and the result is dereferenced on the assumption that the
        // food was added above.
        const auto found = foods.FindFood(QStringLiteral("101"), LookupChain::OpenComputation);
        r.code.assign(QStringLiteral("101"));
        r.name.assign(found->record.name);
        r.nutrients = found->record.nutrients;
        // 400 g gives a nonzero day sum, which checkPercentages requires with eaten > 0.
        r.grams = 400;
        window->Recalculate();
    }
    // Opens a window through its menu action and finds it by object name. It returns null when no
    // child of that name exists, and only warns when the window is not exposed, so the caller's
    // own checks report the failure.
    template <typename W> W *open(const char *action, const char *windowName)
    {
        window->findChild<QAction *>(QString::fromLatin1(action))->trigger();
        W *w = window->findChild<W *>(QString::fromLatin1(windowName));
        if (w && !QTest::qWaitForWindowExposed(w))
            qWarning("%s is not shown", windowName);
        return w;
    }
    // The day's energy in % of the norm, as the main window shows it after the recalculation.
    void checkPercentages() const
    {
        // Checks the recalculation against the installed norm: for example, a need of 2000 kcal
        // and 1000 kcal eaten must give 50 %, within 0.01.
        const float need = state.norm.values[kcal];
        const float eaten = state.results->DaySums[0][kcal];
        QVERIFY(eaten > 0);
        QVERIFY(qAbs(state.results->DayPercent[0][kcal] - eaten * 100 / need) < 0.01f);
    }
    // A substring match, so callers need not spell out the rest of the main window's title.
    bool captionShows(const QString &text) const { return window->windowTitle().contains(text); }
};

// Types into an edit field as a user does: the old text selected, then the keys.
void type(QLineEdit *edit, const QString &text)
{
    // Focus and select-all come first, so the typed keys replace the old text as a user's would.
    // An empty text is typed as one Backspace on the selection, which clears the field.
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// `template` is needed because findChild is a member template called on a dependent type. It
// returns null when no line edit has that name.
template <typename W> QLineEdit *edit(W *w, const char *name)
{
    return w->template findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Clicks a button; a radio button on its indicator, where a click counts whatever its width.
template <typename W> void click(W *w, const char *name)
{
    // The same point is used for every button kind. Looking the button up as QAbstractButton finds
    // push, radio and check buttons alike.
    auto *button = w->template findChild<QAbstractButton *>(QString::fromLatin1(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Whether a cell editor is open on the grid.
bool editing(QTableWidget *grid)
{
    // Only visible line edits count, because an editor that has been closed can remain as a hidden
    // child of the viewport until it is deleted.
    for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
        if (!editor->isHidden())
            return true;
    return false;
}

} // namespace

// Each test builds its own Started, so every window begins from a fresh folder, lookup and program
// state.
class TestNormBuilderWindows : public QObject {
    Q_OBJECT
private slots:
    // The scope lives exactly as long as one test function: it is made before each test and reset
    // after it.
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    // Covers the own-energy window. A bad age leaves the grid as it was, an energy outside
    // 100–10000 is refused both while typing and by OK, the percentages may sum past 100, and a
    // cell edited by hand reaches the installed norm.
    void ownEnergyIsTypedPreviewedAndInstalled()
    {
        Started s;
        auto *w = s.open<TFormEgenNorm>("Angesjlvnskadenergifrbrukning1", "TFormEgenNorm");
        QVERIFY(w && w->isVisible());
        // The percentage fields start out summing to 100 %, before anything is typed.
        QCOMPARE(edit(w, "EditSumma")->text(), QStringLiteral("100%"));
        QCOMPARE(TextToNumber(w->StringGridNorm->Cells(0, 1)), 9121.0f);
        QCOMPARE(w->StringGridNorm->Cells(4, 0), s.state.catalogue.DisplayName[19]);

        // "4x" is not an integer. The status line says so, and the day norm is not recomputed from
        // it.
        type(edit(w, "EditAlder"), QStringLiteral("4x"));
        QCOMPARE(w->LabelStatus->text(), QStringLiteral("Skriv ålder som ett heltal."));
        QCOMPARE(TextToNumber(w->StringGridNorm->Cells(0, 1)), 9121.0f); // left as it was
        type(edit(w, "EditAlder"), QStringLiteral("50"));
        // An energy outside its range is refused while typed and by "OK".
        type(edit(w, "EditKcal"), QStringLiteral("-2000"));
        QCOMPARE(w->LabelStatus->text(),
                 QStringLiteral("Energin ska vara ett tal mellan 100 och 10000 kcal/dag."));
        // OK with the out-of-range energy keeps the window open and does not install the own norm.
        click(w, "ButtonOK");
        QVERIFY(w->isVisible());
        QVERIFY(s.state.norm.NormKind != u"egennorm");
        type(edit(w, "EditKcal"), QStringLiteral("2000"));
        // The sum follows the typed fat and becomes 105 %. It is shown as it is, not forced back
        // to 100.
        type(edit(w, "EditFett"), QStringLiteral("35"));
        QCOMPARE(edit(w, "EditSumma")->text(), QStringLiteral("105%"));
        // The energy cell now holds the typed 2000.
        QCOMPARE(TextToNumber(w->StringGridNorm->Cells(1, 1)), 2000.0f);
        // An edit of the user's in the day norm goes into the installed norm.
        w->StringGridNorm->item(0, 19)->setText(QStringLiteral("1111"));
        // Taken after the edits, so the picture shows a filled-in window.
        saveScreenshot(*w, QStringLiteral("TFormEgenNorm"));
        // After OK the window closes, and the hand-typed 1111 at index 19 is expected in the
        // installed norm's values.
        click(w, "ButtonOK");
        QVERIFY(!w->isVisible());
        QCOMPARE(s.state.norm.NormKind, QStringLiteral("egennorm"));
        QCOMPARE(s.state.norm.values[19], 1111.0f);
        // No sex was chosen, so the caption shows the window's default together with the typed age
        // 50 and 2000 kcal.
        QVERIFY(s.captionShows(QStringLiteral("Norm: Kvinna  50 år 2000 kcal/dag")));
        s.checkPercentages();
        // The settings window shows the typed percentages as the ideal distribution.
        auto *settings = s.window->findChild<TFormInst *>(QStringLiteral("TFormInst"));
        // The settings window's ideal distribution, row 2 column 1, carries the 35 typed into
        // EditFett.
        QCOMPARE(settings->StringGridIdeal->Cells(1, 2), QStringLiteral("35"));
    }

    // Saving an own energy norm asks for a name and appends it to the user's own norm file,
    // numbered one past the last norm. The delivered table is left unchanged, and the norm list
    // window shows the new norm in its last row.
    void ownEnergySavedAsANewStandardNorm()
    {
        Started s;
        auto *w = s.open<TFormEgenNorm>("Angesjlvnskadenergifrbrukning1", "TFormEgenNorm");
        const Places places = Places::portable(s.folder.path());
        // loadForUser gives the delivered and own tables together. Before saving its size equals
        // the delivered file alone, so the own file holds nothing yet.
        const auto before = NormTable::loadForUser(places);
        // Queued before the click, so the name prompt that the click opens finds its answer
        // waiting.
        Dialogs::queueInput(QStringLiteral("Min norm"));
        click(w, "ButtonSpara");
        QVERIFY(Dialogs::lastMessage().startsWith(QStringLiteral("\"Min norm\"  är upplagd.")));
        const auto after = NormTable::loadForUser(places);
        QCOMPARE(after->size(), before->size() + 1);
        // The new norm is the user's; the delivered table stays as delivered.
        QCOMPARE(NormTable::load(s.folder.filePath(NormTable::fileName()))->size(), before->size());
        QCOMPARE(NormTable::load(s.folder.filePath(NormTable::ownFileName()))->size(), 1);
        QCOMPARE(after->last().name, QStringLiteral("Min norm"));
        // The number continues the combined list: for example, a last number of 40 makes the new
        // norm 41.
        QCOMPARE(after->last().number, before->last().number + 1);
        auto *norms = s.window->findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        QCOMPARE(norms->DBGridNorm->item(norms->DBGridNorm->rowCount() - 1, 1)->text(),
                 QStringLiteral("Min norm"));
    }

    // Covers the energy-equation window: invalid or out-of-range fields show "- - -" and make OK
    // refuse, an age past the norm bands is reported but accepted, and switching the equation
    // changes the energy that OK installs.
    void harrisBenedictAndTheOtherEquations()
    {
        Started s;
        auto *w = s.open<TFormHarris>("HarrisBenedictenergyestimation1", "TFormHarris");
        click(w, "RadioMan");
        type(edit(w, "EditAlder"), QStringLiteral("40"));
        type(edit(w, "EditVikt"), QStringLiteral("80"));
        // With a height of 100 no energy or BMI is shown and OK is refused with a message. A
        // height of 180 makes the same fields valid.
        type(edit(w, "EditLangd"), QStringLiteral("100"));
        type(edit(w, "EditFaktor"), QStringLiteral("1.4"));
        QCOMPARE(w->EditEnergi->text(), QStringLiteral("- - -"));
        QCOMPARE(w->EditBMI->text(), QStringLiteral("- - -"));
        click(w, "ButtonOK");
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Uppgifterna ej korrekt ifyllda."));
        QVERIFY(w->isVisible());
        type(edit(w, "EditLangd"), QStringLiteral("180"));
        // An age of 500 lies outside 0–120 years: no energy is shown, and OK gives the age message
        // and installs nothing.
        type(edit(w, "EditAlder"), QStringLiteral("500"));
        QCOMPARE(w->EditEnergi->text(), QStringLiteral("- - -"));
        click(w, "ButtonOK");
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Åldern ska vara ett tal mellan 0 och 120 år."));
        QVERIFY(s.state.norm.NormKind != u"harrisnorm");
        // An age outside the norms' bands is said while the window is open.
        type(edit(w, "EditAlder"), QStringLiteral("115"));
        QCOMPARE(
            w->LabelStatus->text(),
            QStringLiteral("Åldern 115 år ligger utanför normernas åldrar: normen för 75–110 år används."));
        QVERIFY(w->LabelStatus->isVisible());
        type(edit(w, "EditAlder"), QStringLiteral("40"));
        // A valid age inside the bands clears the status line.
        QCOMPARE(w->LabelStatus->text(), QString());
        QCOMPARE(w->EditEnergi->text(), QStringLiteral("2507"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Harris Benedict ekvation för att uppskatta energibehov"));
        // BMI = 80 / 1.80² = 24.69, shown rounded to 24.7.
        QCOMPARE(w->EditBMI->text(), QStringLiteral("BMI 24.7"));
        // setCurrentIndex does not emit activated, which Qt emits only for user choices, so it is
        // emitted by hand to run the window's handler.
        w->ComboBoxEkvation->setCurrentIndex(1);
        emit w->ComboBoxEkvation->activated(1);
        QCOMPARE(w->EditEnergi->text(), QStringLiteral("2422")); // 1730 × 1.4
        saveScreenshot(*w, QStringLiteral("TFormHarris"));
        click(w, "ButtonOK");
        // OK installs the energy of the equation chosen last, 2422 and not 2507, and the caption
        // names that equation.
        QCOMPARE(s.state.norm.NormKind, QStringLiteral("harrisnorm"));
        QCOMPARE(s.state.norm.values[kcal], 2422.0f);
        // Set after the recalculation, the title is the norm's until the next one.
        QCOMPARE(s.window->windowTitle(),
                 QStringLiteral("Norm: Mifflin-St Jeor, Man  40 år 2422 kcal per dag"));
        s.checkPercentages();
    }

    // Covers the personal norm. Energy and BMI follow the typed age, weight and height, and the
    // BMI button slides along its scale. Switching between sick and healthy swaps two groups in
    // place without moving anything else. A child's age limits the work choices and the norm.
    void thePersonalNormWithItsBmiScale()
    {
        Started s;
        auto *w = s.open<TFormPerson>("PersonlignormBMI1", "TFormPerson");
        // With nothing typed, the BMI button stands at x 277. It moves to 349 at 65 kg and 1.70 m
        // (65 / 1.70² = 22.49, shown 22.5) and to 574 at 115.6 kg (115.6 / 1.70² = 40.0).
        QCOMPARE(w->ButtonBMI->x(), 277);
        QCOMPARE(w->LabelStatus->text(), QString()); // no age typed is no age outside the bands
        type(edit(w, "EditAlder"), QStringLiteral("40"));
        type(edit(w, "EditVikt"), QStringLiteral("65"));
        type(edit(w, "EditLangd"), QStringLiteral("170"));
        QCOMPARE(w->EditEnergi->text(), QStringLiteral("1875 kcal / 7845 kJ"));
        QCOMPARE(w->ButtonBMI->text(), QStringLiteral("BMI 22.5"));
        QCOMPARE(w->ButtonBMI->x(), 349);
        type(edit(w, "EditVikt"), QStringLiteral("115.6"));
        QCOMPARE(w->ButtonBMI->x(), 574);
        // Back to 65 kg, so the screenshot and the energy checks after it match the 65 kg case.
        type(edit(w, "EditVikt"), QStringLiteral("65"));
        saveScreenshot(*w, QStringLiteral("TFormPerson"));

        // Sick: the sick levels instead of work and leisure, in the same place; nothing else moves.
        const QPoint age = edit(w, "EditAlder")->pos();
        // Mapped to window coordinates, because the BMI button and the age field can sit in
        // different parents; positions are compared before and after each switch.
        const QPoint scale = w->ButtonBMI->mapTo(w, QPoint());
        const QSize size = w->size();
        click(w, "RadioSjuk");
        QVERIFY(w->GroupBoxSjuk->isVisible());
        QVERIFY(!w->GroupBoxArbete->isVisible());
        // Lets pending events run, so any layout change caused by the switch is applied before
        // positions and size are compared.
        QTest::qWait(0);
        QCOMPARE(edit(w, "EditAlder")->pos(), age);
        QCOMPARE(w->ButtonBMI->mapTo(w, QPoint()), scale);
        QCOMPARE(w->size(), size);
        // A special value of 120 ticks RadioSjuk3 and changes the energy from 1875 to 1864 kcal.
        type(edit(w, "EditSpecial"), QStringLiteral("120"));
        QVERIFY(w->findChild<QRadioButton *>(QStringLiteral("RadioSjuk3"))->isChecked());
        QCOMPARE(w->EditEnergi->text(), QStringLiteral("1864 kcal / 7800 kJ"));
        click(w, "RadioFrisk");
        QVERIFY(w->GroupBoxArbete->isVisible());
        QTest::qWait(0);
        QCOMPARE(edit(w, "EditAlder")->pos(), age);
        QCOMPARE(w->ButtonBMI->mapTo(w, QPoint()), scale);
        QCOMPARE(w->size(), size);

        // Installed after switching back to healthy, so the caption shows the 1875 kcal of the
        // healthy settings.
        click(w, "ButtonOK");
        QCOMPARE(s.state.norm.NormKind, QStringLiteral("personnorm"));
        QVERIFY(s.captionShows(QStringLiteral("Kvinna 40 år, 65 kg.  1875 kcal/dag")));
        // Installing a norm marks the Computation as changed.
        QVERIFY(s.state.files.ComputationChanged);
        s.checkPercentages();

        // A child: the work choice is refused, and so is the norm.
        w->show();
        // At 11.5 years the work group is still enabled, yet choosing RadioArbete2 is refused for
        // a child under 12. At 10 years the whole group is disabled.
        type(edit(w, "EditAlder"), QStringLiteral("11.5"));
        QVERIFY(w->GroupBoxArbete->isEnabled());
        click(w, "RadioArbete2");
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Kan ej användas för barn under 12 år"));
        type(edit(w, "EditAlder"), QStringLiteral("10"));
        QVERIFY(!w->GroupBoxArbete->isEnabled());
        // With the child's details, OK refuses the norm.
        click(w, "ButtonOK");
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Personuppgifter ej godkända."));
    }

    // Covers choosing a per-kg norm: a double-click on a norm's name chooses it, the day norm
    // scales with the typed weight, and activating installs the norm with a message and caption.
    void aNormPerKgBodyWeight()
    {
        Started s;
        auto *w = s.open<TFormKgKroppsvikt>("Perkgkroppsvikt1", "TFormKgKroppsvikt");
        QTableWidget *grid = w->DBGridKg;
        int adults = -1;
        // The row whose column 0 holds 5 is norm number 5, which is what chosenRow reports after
        // the double-click.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == u"5")
                adults = r;
        QVERIFY(adults >= 0);
        const QRect cell = grid->visualRect(grid->model()->index(adults, 1));
        // A press and then a double-click on the name column, as a user's double-click arrives at
        // the grid.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w->chosenRow(), 5);
        QVERIFY(w->ButtonAktivera->text().startsWith(QStringLiteral("Aktivera norm: Vuxna 18-64 år")));
        // The energy scales with weight: 35 × 70 = 2450 at the starting weight and 35 × 60 = 2100
        // after retyping, the 2100 kcal later shown in the caption.
        QCOMPARE(TextToNumber(w->StringGridDag->Cells(1, 1)), 35.0f * 70);
        // "20,5" is refused because the weight must be a whole number, and the status line says
        // so.
        type(w->EditVikt, QStringLiteral("20,5"));
        QCOMPARE(w->LabelStatus->text(), QStringLiteral("Skriv vikten som ett heltal."));
        type(w->EditVikt, QStringLiteral("60"));
        QCOMPARE(TextToNumber(w->StringGridDag->Cells(1, 1)), 35.0f * 60);
        saveScreenshot(*w, QStringLiteral("TFormKgKroppsvikt"));
        // Activating a per-kg norm leaves the ideal energy distribution in the settings as it was.
        const auto ideal = s.state.settings.IdealEnergyDistribution;
        click(w, "ButtonAktivera");
        QCOMPARE(s.state.settings.IdealEnergyDistribution, ideal);
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral("Normen Vuxna 18-64 år, stillasittande (PAL 1,6) vald"));
        QCOMPARE(s.state.norm.NormKind, QStringLiteral("kgkroppsviktnorm"));
        QVERIFY(s.captionShows(QStringLiteral(
            "Norm per kg kroppsvikt: Vuxna 18-64 år, stillasittande (PAL 1,6)   2100 kcal/dag")));
        s.checkPercentages();
    }

    // Covers a norm of the user's own. The grid unlocks only after the right password; an edited
    // row is written to the user's own per-kg file when the cursor leaves the row, with its energy
    // derived from protein. Afterwards a double-click on a name chooses that norm, while a
    // double-click on a value only edits it.
    void theUsersOwnPerKgNormGoesToTheirFile()
    {
        Started s;
        auto *w = s.open<TFormKgKroppsvikt>("Perkgkroppsvikt1", "TFormKgKroppsvikt");
        Dialogs::queueInput(QStringLiteral("fel"));
        click(w, "ButtonAndra");
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Fel lösenord!"));
        Dialogs::queueInput(QStringLiteral("tovalke"));
        click(w, "ButtonAndra");
        // Unlocked: the instruction label appears and the button that asks for the password is
        // hidden.
        QVERIFY(w->LabelInstruktion->isVisible());
        QVERIFY(!w->ButtonAndra->isVisible());
        QTableWidget *grid = w->DBGridKg;
        int free = -1;
        // The first row with an empty name column is the free slot that the new norm goes into.
        for (int r = 0; r < grid->rowCount() && free < 0; ++r)
            if (grid->item(r, 1)->text().isEmpty())
                free = r;
        grid->setCurrentCell(free, 1);
        grid->item(free, 1)->setText(QStringLiteral("Min njurnorm"));
        grid->item(free, 4)->setText(QStringLiteral("0.6")); // protein g/kg
        // Moving the current cell to another row is what writes the edited row to the file.
        grid->setCurrentCell(0, 1);                          // leaving the row writes it
        QVERIFY(QFile::exists(s.folder.filePath(PerKgTable::ownFileName())));
        const auto rows = PerKgTable::load(Places::portable(s.folder.path()));
        const auto mine = std::find_if(rows->begin(), rows->end(),
                                       [](const StandardNormRow &r) { return r.name == u"Min njurnorm"; });
        QVERIFY(mine != rows->end());
        // The energy follows from the protein: 0.6 × 17 × 0.239 ≈ 2.44, which rounds to 2.
        QCOMPARE(mine->values[kcal], float(qRound(0.6 * 17 * 0.239)));

        // Still unlocked, the new norm can be chosen at once: a double-click on its name chooses
        // it; one on a value opens the value for editing and chooses nothing.
        const QRect value = grid->visualRect(grid->model()->index(0, 4));
        // A double-click on column 4 of row 0 opens a cell editor and chooses nothing, so
        // chosenRow is still 0.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, value.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, value.center());
        QVERIFY(editing(grid));
        QCOMPARE(w->chosenRow(), 0);
        // Escape closes the open editor. The editor closes through events, so the check that
        // follows retries until it holds.
        for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
            if (!editor->isHidden())
                QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!editing(grid));
        const QRect name = grid->visualRect(grid->model()->index(free, 1));
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, name.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, name.center());
        QVERIFY(!editing(grid));
        // chosenRow is the norm's number from the file, not its row index in the grid.
        QCOMPARE(w->chosenRow(), mine->number);
        QCOMPARE(w->ButtonAktivera->text(), QStringLiteral("Aktivera norm: Min njurnorm"));
    }

    // A builder window not filled in installs no norm: a norm of zeros would take every
    // percentage away while the message said the norm was chosen.
    void anEmptyBuilderWindowKeepsTheNorm()
    {
        Started s;
        // A copy of the whole active norm, kept so caption, kind and values can be compared after
        // both refusals.
        const ActiveNorm before = s.state.norm;
        auto *perKg = s.open<TFormKgKroppsvikt>("Perkgkroppsvikt1", "TFormKgKroppsvikt");
        click(perKg, "ButtonAktivera");
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Uppgifterna ej korrekt ifyllda. Normen ändras inte."));
        perKg->close();
        auto *keto = s.open<TFormKetogen>("Ketogenkost1", "TFormKetogen");
        // The ketogenic window's apply button with no input is refused with the same message as
        // the per-kg window.
        click(keto, "ButtonVerkstall");
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Uppgifterna ej korrekt ifyllda. Normen ändras inte."));
        QCOMPARE(s.state.norm.NormCaption, before.NormCaption);
        QCOMPARE(s.state.norm.NormKind, before.NormKind);
        QCOMPARE(s.state.norm.values, before.values);
    }

    // Covers the ketogenic window. Results follow the typed age, weight and energy per kg, and a
    // cell is coloured red at one energy and not at another. Applying installs the norm and
    // spreads the meal shares over the typed number of meals, and the window is kept for the
    // second menu entry.
    void aKetogenicNormAndItsMeals()
    {
        Started s;
        auto *w = s.open<TFormKetogen>("Ketogenkost1", "TFormKetogen");
        type(edit(w, "EditAlder"), QStringLiteral("8"));
        type(edit(w, "EditVikt"), QStringLiteral("25"));
        type(edit(w, "EditKalorier"), QStringLiteral("40"));
        // At 40 kcal per kg, cell (1,4) shows -12.50 and the item at row 3, column 1 is red. At 70
        // the cell shows 6.25 and is no longer red.
        QCOMPARE(w->StringGridResultat->Cells(1, 4), QStringLiteral("-12.50"));
        QCOMPARE(w->StringGridResultat->item(3, 1)->foreground().color(), QColor(Qt::red));
        type(edit(w, "EditKalorier"), QStringLiteral("70"));
        // 25 kg × 70 kcal/kg = 1750 kcal, the figure later shown in the caption.
        QCOMPARE(w->StringGridResultat->Cells(1, 1), QStringLiteral("1750.00"));
        QCOMPARE(w->StringGridResultat->Cells(2, 2), QStringLiteral("43.75"));
        QCOMPARE(w->StringGridResultat->Cells(1, 4), QStringLiteral("6.25"));
        QVERIFY(w->StringGridResultat->item(3, 1)->foreground().color() != QColor(Qt::red));
        type(edit(w, "EditMaltider"), QStringLiteral("3"));
        saveScreenshot(*w, QStringLiteral("TFormKetogen"));
        click(w, "ButtonVerkstall");
        QCOMPARE(s.state.norm.NormKind, QStringLiteral("ketogennorm"));
        QVERIFY(
            s.captionShows(QStringLiteral("Ketogen norm: 3 måltider/dag, Kvinna  8 år, 1750.00 kcal/dag")));
        s.checkPercentages();
        auto *settings = s.window->findChild<TFormInst *>(QStringLiteral("TFormInst"));
        // With 3 meals, the meal grid in settings shows 33 % for each of rows 1–3 and 0 for row 4,
        // and 0.33 is stored as the first share.
        for (int row = 1; row <= 3; ++row)
            QCOMPARE(settings->StringGridMaltider->Cells(1, row), QStringLiteral("33"));
        QCOMPARE(settings->StringGridMaltider->Cells(1, 4), QStringLiteral("0"));
        QCOMPARE(s.state.settings.MealShares[0], 0.33f);
        // Closing after applying shows the reminder to check the meal distribution in the
        // settings.
        w->close();
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral("När du räknat på ketogen kost bör du kolla måltidsfördelningen under "
                                "Arkiv/Inställningar, de kan ha ändrats."));
        // "Arkiv" / "Ketogen kost" shows the same window, as it was left.
        s.window->findChild<QAction *>(QStringLiteral("Ketogenkost2"))->trigger();
        // The second menu entry shows the same instance again, still holding the 3 typed meals.
        QVERIFY(w->isVisible());
        QCOMPARE(edit(w, "EditMaltider")->text(), QStringLiteral("3"));
    }

private:
    std::optional<WindowTestScope> scope;
};

// Creates the application object and runs each private slot as a test, with init and cleanup
// around each.
QTEST_MAIN(TestNormBuilderWindows)
#include "tst_normbuilderwindows.moc"
