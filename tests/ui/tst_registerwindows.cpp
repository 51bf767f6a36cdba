// Register maintenance on the started main window: the four register browsers (columns, orders,
// locks, editing, marks and putting back the delivered values, the copy into the own foods,
// "Alfasökning", "Klar"), the value editor and the standard weights from the search list's menu,
// and the user's changes kept through a new register.sqlite.
#include "app/ProgramState.h"
#include "app/ui/LanguageCommands.h"
#include "app/ui/TForm1.h"
#include "food/SearchListModel.h"
#include "registers/RegisterTableModel.h"
#include "registers/ui/TForm2.h"
#include "registers/ui/TFormAndraNv.h"
#include "registers/ui/TFormDabas.h"
#include "registers/ui/TFormEgna.h"
#include "registers/ui/TFormFabrikant.h"
#include "registers/ui/TFormTab.h"
#include "support/RegisterFixture.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// Protein, Fat and Fibre are field numbers counted from 1. The grid columns count from 0, so the
// tests pass Protein - 1 to typeInto (for Fat, 20 gives column 19). Nutrient::index turns the same
// number into a place in FoodRecord::nutrients, and the value editor's rows are the number minus
// 10.
constexpr int Protein = 19;
constexpr int Fat = 20;
constexpr int Fibre = 48;
const QString Banana = QStringLiteral("553"); // "Banan", 120 g a "st", in the delivered table

// The main window started in a program folder of its own (a copy of the delivered one).
struct Program {
    // This is held by reference, so the TemporaryProgramFolder must outlive the Program. Each test
    // therefore declares the folder first. changesLastThroughANewRegisterFile starts two Programs
    // on one folder, one after the other.
    TemporaryProgramFolder &folder;
    // Members are constructed in declaration order, so state exists before the window that is
    // given it in the constructor. It is destroyed after the window.
    ProgramState state;
    std::unique_ptr<TForm1> window;

    explicit Program(TemporaryProgramFolder &folder)
        : folder(folder)
    {
        window = std::make_unique<TForm1>(state);
        // FormCreate loads the registers from the folder's path. A failed Status ends the whole
        // test process through qFatal, printing the Status message.
        const Status s = window->FormCreate(folder.path());
        if (!s)
            qFatal("start failed: %s", qPrintable(s.message));
        // StartingUp is cleared only after a successful FormCreate, so every test drives the
        // window as it is after a finished start.
        state.app.StartingUp = false;
    }
    ~Program()
    {
        // Closing asks nothing: no Computation was changed.
        window->close();
    }

    // Menu actions are found by object name among the window's children. A failed QVERIFY2 records
    // the failure and returns only from this helper. The caller goes on, and its own check on the
    // window then fails.
    void trigger(const char *action) const
    {
        auto *a = window->findChild<QAction *>(QString::fromLatin1(action));
        QVERIFY2(a, action);
        a->trigger();
    }
    // A window that is found but hidden counts as not opened and gives nullptr, as does a missing
    // one, so QVERIFY(w) in the tests checks that the action showed it.
    template <typename W> W *shown(const char *action, const char *name) const
    {
        trigger(action);
        auto *w = window->findChild<W *>(QString::fromLatin1(name));
        if (w && !w->isVisible())
            return nullptr;
        return w;
    }
    // A code the lookup does not find gives a default FoodRecord with an empty name, which is what
    // standardWeights guards against before it relies on food "600".
    FoodRecord food(const QString &code) const
    {
        const auto found = state.foods->FindFood(code, LookupChain::AddFood);
        return found ? found->record : FoodRecord{};
    }
    // This tells whether the lookup finds the code at all. It is used after deletions and
    // restorations, where food() would hide the difference behind an empty record.
    bool found(const QString &code) const
    {
        return state.foods->FindFood(code, LookupChain::AddFood).has_value();
    }
};

// The visual position is mapped to the model's logical column through the header, so titles are
// read in the order shown. For example, title(w, 0) is the header of whichever column is displayed
// first.
QString title(RegisterBrowser *w, int visual)
{
    const int logical = w->DBGrid1->horizontalHeader()->logicalIndex(visual);
    return w->model()->headerData(logical, Qt::Horizontal).toString();
}

// Types into a cell as the user does: the editor opened on it, the text, then another row.
void typeInto(RegisterBrowser *w, int row, int column, const QString &text, int thenRow)
{
    const QModelIndex index = w->model()->index(row, column);
    w->DBGrid1->setCurrentIndex(index);
    w->DBGrid1->edit(index);
    // Editors from earlier calls can still be children of the viewport, so the visible one is
    // looked for.
    QLineEdit *editor = nullptr;
    for (QLineEdit *e : w->DBGrid1->viewport()->findChildren<QLineEdit *>())
        if (!e->isHidden()) // a closed editor is hidden until it is deleted
            editor = e;
    QVERIFY(editor);
    // Setting the text alone does not store anything. The value reaches the model only when the
    // editor is closed.
    editor->setText(text);
    // Moving to thenRow is what ends the edit. The tests pass another row whenever the edited row
    // must be left so that it is written to the register.
    w->goToRow(thenRow);
    // Closed editors are deleted here, so the next typeInto finds only its own editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// This counts the rows of registerandringar in the schema named own, through the register
// database's connection. Tests expect 1 after one edited or deleted delivered food and 0 once it
// is put back.
int changeRows(ProgramState &state)
{
    return Sql::scalar(state.registers->database().connection(),
                       QStringLiteral("SELECT count(*) FROM own.registerandringar"))
        ->toInt();
}

} // namespace

class TestRegisterWindows : public QObject {
    Q_OBJECT
private:
    // The scope is optional so that init() builds a fresh WindowTestScope before each test
    // function and cleanup() destroys it afterwards. QtTest calls both around every private slot.
    std::optional<WindowTestScope> scope;

private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void browsersShowTheirFieldsInTheirOrder()
    {
        TemporaryProgramFolder folder;
        Program p(folder);
        auto *w = p.shown<TFormTab>("Nationelladatabaser1", "TFormTab");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Näring per 100 gram"));
        QCOMPARE(w->model()->rowCount() > 0, true);
        // The fields by their names for the user, the nutrients by the catalogue's.
        const QStringList first{QStringLiteral("Kod"),         QStringLiteral("Livsmedel"),
                                QStringLiteral("Portionsstorlek"), QStringLiteral("Enhet"),
                                QStringLiteral("Avfall  %"),   QStringLiteral("Kilopris"),
                                QStringLiteral("Energi kJ"),   QStringLiteral("kcal kcal"),
                                QStringLiteral("Protein g"),   QStringLiteral("Fett g"),
                                QStringLiteral("Kolhydrat g"), QStringLiteral("Vatten"),
                                QStringLiteral("Fibrer g")};
        // These are the first thirteen columns in display order, compared title by title against
        // the list above.
        for (int i = 0; i < first.size(); ++i)
            QCOMPARE(title(w, i), first[i]);
        // The amino acids carry the catalogue's names; ash is not shown.
        const int ile = w->DBGrid1->horizontalHeader()->visualIndex(66 - 1);
        QCOMPARE(title(w, ile), p.state.catalogue.DisplayName[66]);
        QCOMPARE(title(w, ile + 17), p.state.catalogue.DisplayName[83]);
        QVERIFY(w->DBGrid1->isColumnHidden(18 - 1));
        QVERIFY(!w->DBGrid1->isColumnHidden(96 - 1));

        // After ButtonAlfaClick the rows are in name order, so the first row's name begins with A.
        // After ButtonNummerClick they are in code order and the current row is code "1".
        w->ButtonAlfaClick();
        QCOMPARE(w->model()->index(0, 1).data().toString().left(1).toUpper(), QStringLiteral("A"));
        w->ButtonNummerClick();
        QCOMPARE(w->currentCode(), QStringLiteral("1"));
        // Reading the rows again keeps the titles.
        QCOMPARE(title(w, 4), QStringLiteral("Avfall  %"));
        QCOMPARE(title(w, ile), p.state.catalogue.DisplayName[66]);
        // In another language every title follows it.
        QVERIFY(ApplyLanguage(*p.window->shell, p.state, Language::English));
        QCOMPARE(title(w, 1), QStringLiteral("Food"));
        QCOMPARE(title(w, 5), QStringLiteral("Price per kg"));
        QCOMPARE(title(w, 6), QStringLiteral("Energy kJ"));
        QCOMPARE(title(w, 10), QStringLiteral("Carbohydr g"));
        QCOMPARE(title(w, ile), QStringLiteral("Isoleuc mg"));
        QVERIFY(ApplyLanguage(*p.window->shell, p.state, Language::Swedish));

        // Typing while locked: the window's message, and nothing changes.
        QTest::keyClicks(w->DBGrid1, QStringLiteral("x"));
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral("För kunna skriva i tabellen måste du först klicka på knappen Ändra i "
                                "livsmedelstabellen."));
        QVERIFY(!w->model()->isDirty());
        saveScreenshot(*w, QStringLiteral("TFormTab"));

        auto *dabas = p.shown<TFormDabas>("Dabaslivsmedelsfretag1", "TFormDabas");
        QVERIFY(dabas);
        // Dabas puts "Energi kJ" in column 4, while the national browser has it in column 6, so
        // every register browser has its own column layout.
        QCOMPARE(title(dabas, 4), QStringLiteral("Energi kJ"));
        QVERIFY(dabas->findChild<QLabel *>(QStringLiteral("LabelDabas"))->isVisible());
        saveScreenshot(*dabas, QStringLiteral("TFormDabas"));
        auto *manufacturers = p.shown<TFormFabrikant>("Pralinasfretag1", "TFormFabrikant");
        QVERIFY(manufacturers);
        QCOMPARE(manufacturers->windowTitle(), QStringLiteral("Fabrikanter, näring per 100g"));
        // The manufacturer browser has a date column in place 4, where the own foods have
        // "Kilopris".
        QCOMPARE(title(manufacturers, 4), QStringLiteral("Datum"));
        saveScreenshot(*manufacturers, QStringLiteral("TFormFabrikant"));
        auto *own = p.shown<TFormEgna>("Egna1", "TFormEgna");
        QVERIFY(own);
        QCOMPARE(own->windowTitle(), QStringLiteral("Egna livsmedel, näring per 100g"));
        QCOMPARE(title(own, 4), QStringLiteral("Kilopris"));
        QCOMPARE(title(own, 10), QStringLiteral("Vatten"));
        saveScreenshot(*own, QStringLiteral("TFormEgna"));
    }

    void unlockingAsEachRegisterAsks()
    {
        TemporaryProgramFolder folder;
        Program p(folder);
        auto *national = p.shown<TFormTab>("Nationelladatabaser1", "TFormTab");
        // Each queued answer is used by the next question. No leaves the national register locked,
        // with LabelAndra hidden, and Yes unlocks it.
        Dialogs::queueAnswer(Dialogs::Answer::No);
        national->ButtonAndraClick();
        QVERIFY(!national->isUnlocked());
        QVERIFY(!national->LabelAndra->isVisible());
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        national->ButtonAndraClick();
        QVERIFY(national->isUnlocked());
        QVERIFY(national->LabelAndra->isVisible());

        auto *own = p.shown<TFormEgna>("Egna1", "TFormEgna");
        // The own foods ask for a password through an input dialog rather than a Yes/No question.
        // A wrong one gives "Fel lösenord!" and leaves ButtonKlar hidden.
        Dialogs::queueInput(QStringLiteral("fel"));
        own->ButtonAndraClick();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Fel lösenord!"));
        QVERIFY(!own->isUnlocked());
        QVERIFY(!own->ButtonKlar->isVisible());
        Dialogs::queueInput(QStringLiteral("tovalke")); // typed in lower case
        own->ButtonAndraClick();
        QVERIFY(own->isUnlocked());
        QVERIFY(own->ButtonKlar->isVisible());

        // The configured password opens the own foods, never Dabas.
        p.state.app.EditLockPassword = QStringLiteral("HEMLIGT");
        // Dabas refuses the configured password even in lower case, and accepts only its fixed
        // one. Both inputs are typed in lower case, so case alone does not decide.
        auto *dabas = p.shown<TFormDabas>("Dabaslivsmedelsfretag1", "TFormDabas");
        Dialogs::queueInput(QStringLiteral("hemligt"));
        dabas->ButtonAndraClick();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Fel lösenord!"));
        QVERIFY(!dabas->isUnlocked());
        Dialogs::queueInput(QStringLiteral("tovalke"));
        dabas->ButtonAndraClick();
        QVERIFY(dabas->isUnlocked());
    }

    void openPasswordAsksNothing()
    {
        TemporaryProgramFolder folder;
        // losenord.txt in the program folder is read at start into EditLockPassword, as the next
        // check shows. With the value OPEN, unlocking the own foods asks nothing.
        folder.writeText(QStringLiteral("losenord.txt"), {QStringLiteral("OPEN")});
        Program p(folder);
        QCOMPARE(p.state.app.EditLockPassword, QStringLiteral("OPEN"));
        auto *own = p.shown<TFormEgna>("Egna1", "TFormEgna");
        own->ButtonAndraClick(); // no answer queued: a question would be cancelled
        QVERIFY(own->isUnlocked());
        QVERIFY(Dialogs::shownMessages().isEmpty());
        // Dabas still wants TOVALKE.
        auto *dabas = p.shown<TFormDabas>("Dabaslivsmedelsfretag1", "TFormDabas");
        // An open password for the own foods does not carry over to Dabas: "open" is refused
        // there.
        Dialogs::queueInput(QStringLiteral("open"));
        dabas->ButtonAndraClick();
        QVERIFY(!dabas->isUnlocked());
    }

    // A national food edited in its browser: written when the row is left, marked, found so by
    // every lookup, and put back with "Återställ levererade värden". A duplicate code is refused
    // in the database's words and changes nothing.
    void editingANationalFood()
    {
        TemporaryProgramFolder folder;
        Program p(folder);
        auto *w = p.shown<TFormTab>("Nationelladatabaser1", "TFormTab");
        // The national register is unlocked with a Yes before any typing. Without it, typeInto
        // would only bring the locked message.
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        w->ButtonAndraClick();
        QVERIFY(w->goToCode(Banana));
        const int row = w->DBGrid1->currentIndex().row();
        // A decimal comma is accepted, and "2,5" is stored as 2.5, which the food lookup returns
        // at once.
        typeInto(w, row, Protein - 1, QStringLiteral("2,5"), row + 1);
        QCOMPARE(p.food(Banana).nutrients[Nutrient::index(Protein)], 2.5f);
        // Only the edited row has a BackgroundRole value. That background is the mark for a
        // changed delivered food, and the next row stays unmarked.
        QVERIFY(w->model()->index(row, 1).data(Qt::BackgroundRole).isValid());
        QVERIFY(!w->model()->index(row + 1, 1).data(Qt::BackgroundRole).isValid());
        const int changes = changeRows(p.state);
        QCOMPARE(changes, 1);

        // A duplicate code.
        typeInto(w, row, 0, QStringLiteral("1"), row + 1);
        // The database's error is shown together with the program's text for a duplicate. QVERIFY2
        // prints the whole message if the match fails.
        QVERIFY2(Dialogs::lastMessage().contains(p.state.texts.text(u"program.SqlDuplicate")),
                 qPrintable(Dialogs::lastMessage()));
        QCOMPARE(w->model()->codeAt(row), Banana);
        QCOMPARE(p.food(Banana).name, QStringLiteral("Banan"));
        QCOMPARE(p.food(QStringLiteral("1")).name, QStringLiteral("Nöt talg"));
        QCOMPARE(changeRows(p.state), changes);

        // A text in a number field.
        typeInto(w, row, Fat - 1, QStringLiteral("lite"), row + 1);
        QVERIFY2(Dialogs::lastMessage().contains(p.state.texts.text(u"program.SqlWrongKind")),
                 qPrintable(Dialogs::lastMessage()));
        QCOMPARE(p.food(Banana).nutrients[Nutrient::index(Protein)], 2.5f);

        // The row must be current again, because Aterstall1Click acts on the current row. After
        // the Yes, the delivered protein value 1.1 returns, the cursor stays on the same food, the
        // mark goes and the change count drops to 0.
        w->goToRow(row);
        QVERIFY(w->model()->changeAt(row));
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        w->Aterstall1Click();
        QCOMPARE(p.food(Banana).nutrients[Nutrient::index(Protein)], 1.1f);
        QCOMPARE(w->currentCode(), Banana);
        QVERIFY(!w->model()->changeAt(w->DBGrid1->currentIndex().row()));
        QCOMPARE(changeRows(p.state), 0);
    }

    // A deleted delivered food has no row left for "Återställ levererade värden": it is chosen
    // from the deleted ones.
    void aDeletedDeliveredFoodCanBeRestored()
    {
        TemporaryProgramFolder folder;
        Program p(folder);
        auto *w = p.shown<TFormTab>("Nationelladatabaser1", "TFormTab");
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        w->ButtonAndraClick();
        QVERIFY(w->goToCode(Banana));
        // The key is sent to the grid, so the grid needs the focus. The queued Yes answers the
        // question before the delete.
        w->DBGrid1->setFocus();
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        QTest::keyClick(w->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        // The deleted food is gone from the lookups and the browser, and the deletion is kept as
        // one change row.
        QVERIFY(!p.found(Banana));
        QVERIFY(!w->goToCode(Banana));
        QCOMPARE(changeRows(p.state), 1);

        // The queued text is the chosen deleted food in the form of code, two blanks, name.
        // Restoring it brings back the delivered values, makes it current and removes its change
        // row.
        Dialogs::queueInput(Banana + QStringLiteral("  Banan"));
        w->AterstallBorttagna1Click();
        QVERIFY(p.found(Banana));
        QCOMPARE(p.food(Banana).nutrients[Nutrient::index(Protein)], 1.1f);
        QCOMPARE(w->currentCode(), Banana);
        QCOMPARE(changeRows(p.state), 0);
        // With no deleted delivered food left, no choice is asked for and only the message
        // appears.
        w->AterstallBorttagna1Click();
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral("Du har inte tagit bort något levererat livsmedel i denna tabell."));
    }

    void alfasokningLandsOnTheFirstNameAtOrAfterTheText()
    {
        TemporaryProgramFolder folder;
        Program p(folder);
        auto *w = p.shown<TFormTab>("Nationelladatabaser1", "TFormTab");
        // The text is typed in lower case. Alfasokning also switches the browser to name order, as
        // the next check shows.
        Dialogs::queueInput(QStringLiteral("banan"));
        w->Alfasokning();
        QCOMPARE(w->model()->order(), RegisterTableModel::Order::Name);
        QCOMPARE(w->currentCode(), Banana); // "Banan" sorts before "Banan friterad"
        const int row = w->DBGrid1->currentIndex().row();
        // The row above is not named exactly "Banan", so the search landed on the first row with
        // that name, not on a later duplicate.
        QVERIFY(w->model()->index(row - 1, 1).data().toString().compare(QStringLiteral("Banan")) != 0);
    }

    // What a dietitian does: corrects a national food, copies one into the own foods, adds an own
    // food, finds them after "Klar"; then an update brings a new register.sqlite and everything
    // is still there after the next start.
    void changesLastThroughANewRegisterFile()
    {
        TemporaryProgramFolder folder;
        {
            Program p(folder);
            auto *national = p.shown<TFormTab>("Nationelladatabaser1", "TFormTab");
            Dialogs::queueAnswer(Dialogs::Answer::Yes);
            national->ButtonAndraClick();
            QVERIFY(national->goToCode(Banana));
            const int row = national->DBGrid1->currentIndex().row();
            typeInto(national, row, Fibre - 1, QStringLiteral("2"), row + 1);
            // Column 3 is the unit ("Enhet" is fourth in the titles checked by
            // browsersShowTheirFieldsInTheirOrder).
            typeInto(national, row, 3, QStringLiteral("styck"), row + 1);

            auto *own = p.shown<TFormEgna>("Egna1", "TFormEgna");
            QCOMPARE(own->model()->rowCount(), 0);
            // The current row is set to the banana again, because the last typeInto left it on the
            // row below. CopyToOwnFoods copies the current row.
            national->goToCode(Banana);
            Dialogs::queueAnswer(Dialogs::Answer::Yes);
            national->CopyToOwnFoods();
            QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Banan  kopierat till slutet av egnatabellen"));
            QCOMPARE(own->model()->rowCount(), 1); // the open browser shows the copy at once
            // The copy gets the next own code and the name with the national code in brackets. Its
            // fibre is 2.0, the edited value, not the delivered one.
            QCOMPARE(own->model()->codeAt(0), QStringLiteral("egna01"));
            QCOMPARE(own->model()->index(0, 1).data().toString(), QStringLiteral("Banan (slv553)"));
            QCOMPARE(p.food(QStringLiteral("egna01")).nutrients[Nutrient::index(Fibre)], 2.0f);

            // Here the password is given in upper case and accepted, as the lower-case one was in
            // unlockingAsEachRegisterAsks.
            Dialogs::queueInput(QStringLiteral("TOVALKE"));
            own->ButtonAndraClick();
            own->DBGrid1->setFocus();
            // Insert adds an empty row. The code, name and protein are typed into it. The last
            // typeInto moves to row 0, so the new row is left and written.
            QTest::keyClick(own->DBGrid1, Qt::Key_Insert);
            QCOMPARE(own->model()->rowCount(), 2);
            typeInto(own, 1, 0, QStringLiteral("egna02"), 1);
            typeInto(own, 1, 1, QStringLiteral("Min gröt"), 1);
            typeInto(own, 1, Protein - 1, QStringLiteral("3"), 0);
            QVERIFY(p.found(QStringLiteral("egna02")));
            // ButtonKlarClick sorts the own foods. After it, the search list finds the new food by
            // its name.
            own->ButtonKlarClick();
            QCOMPARE(Dialogs::lastMessage(),
                     QStringLiteral("Egna livsmedel sorterade och klara för användning"));
            p.window->FillSearchList(QStringLiteral("gröt"));
            QVERIFY(p.window->ListBoxLivsModel->visible().contains(QStringLiteral("Min gröt")));
            saveScreenshot(*national, QStringLiteral("TFormTab-changed"));
            saveScreenshot(*own, QStringLiteral("TFormEgna-unlocked"));

            // Ctrl+Delete removes an own food after the question.
            QTest::keyClick(own->DBGrid1, Qt::Key_Insert);
            typeInto(own, 2, 0, QStringLiteral("egna03"), 0);
            // In code order egna03 sorts after egna01 and egna02, so the last row is the one just
            // added.
            own->ButtonEnd->click(); // "End of table": the last row in code order
            QCOMPARE(own->currentCode(), QStringLiteral("egna03"));
            Dialogs::queueAnswer(Dialogs::Answer::Yes);
            // The grid still has the focus from before. After the Yes, egna03 is gone and two own
            // foods remain.
            QTest::keyClick(own->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
            QVERIFY(!p.found(QStringLiteral("egna03")));
            QCOMPARE(own->model()->rowCount(), 2);
        }
        // The update: the delivered registers built afresh.
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("register.sqlite"))));
        QVERIFY(QFile::copy(deliveredFile(QStringLiteral("register.sqlite")),
                            folder.filePath(QStringLiteral("register.sqlite"))));
        Program p(folder);
        // The fibre and unit edits, the own food and the copy all come back after the new start,
        // and the edited national row is still marked.
        QCOMPARE(p.food(Banana).nutrients[Nutrient::index(Fibre)], 2.0f);
        QCOMPARE(p.food(Banana).unit, QStringLiteral("styck"));
        QCOMPARE(p.food(QStringLiteral("egna02")).name, QStringLiteral("Min gröt"));
        p.window->FillSearchList(QStringLiteral("banan"));
        const QStringList lines = p.window->ListBoxLivsModel->visible();
        QVERIFY(lines.contains(QStringLiteral("Banan")));
        QVERIFY(lines.contains(QStringLiteral("Banan (slv553)")));
        p.window->FillSearchList(QStringLiteral("gröt"));
        QVERIFY(p.window->ListBoxLivsModel->visible().contains(QStringLiteral("Min gröt")));
        auto *national = p.shown<TFormTab>("Nationelladatabaser1", "TFormTab");
        QVERIFY(national->goToCode(Banana));
        QVERIFY(national->model()->changeAt(national->DBGrid1->currentIndex().row()));
    }

    // "Ändra i livsmedelstabellen" on a Dabas product: its unknown values are empty and stay
    // unknown after "Verkställ"; an unknown code shows the message and no window.
    void valueEditorForADabasProduct()
    {
        TemporaryProgramFolder folder;
        Program p(folder);
        // putFood writes a Dabas product with five values given by field number. Every other
        // field, fibre included, is left without a value.
        QVERIFY(putFood(*p.state.registers, FoodRegister::Dabas, QStringLiteral("dab07310350118"),
                        QStringLiteral("Müsli /Acme"),
                        {{15, 1500.0}, {16, 358.0}, {Protein, 9.0}, {Fat, 6.0}, {21, 60.0}})
                    .ok);
        // SelectedListCode is what a right click on the search list sets. The action works on that
        // code.
        p.state.search.SelectedListCode = QStringLiteral("dab07310350118");
        p.trigger("ndrailivsmedelstabellen1");
        auto *w = p.window->findChild<TFormAndraNv *>(QStringLiteral("TFormAndraNv"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->registerName(), QStringLiteral("dabas"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Müsli /Acme"));
        // Row 0 holds the name. Value rows follow the field number minus 10, so field 15 is row 5
        // and fibre (48) is row 38, which is empty because it has no value.
        QCOMPARE(w->StringGrid1->item(0, 0)->text(), QStringLiteral("Livsmedel"));
        QCOMPARE(w->StringGrid1->item(5, 0)->text(), p.state.catalogue.DisplayName[15]);
        QCOMPARE(w->StringGrid1->item(15 - 10, 1)->text().toDouble(), 1500.0);
        QCOMPARE(w->StringGrid1->item(Fibre - 10, 1)->text(), QString());
        saveScreenshot(*w, QStringLiteral("TFormAndraNv"));

        w->StringGrid1->item(Fat - 10, 1)->setText(QStringLiteral("6,5"));
        // Row 1 holds the unit. Both this and the fat cell are stored when ButtonVerkstall is
        // clicked.
        w->StringGrid1->item(1, 1)->setText(QStringLiteral("påse"));
        w->ButtonVerkstall->click();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Klart"));
        const FoodRecord food = p.food(QStringLiteral("dab07310350118"));
        QCOMPARE(food.nutrients[Nutrient::index(Fat)], 6.5f);
        QCOMPARE(food.unit, QStringLiteral("påse"));
        // The empty fibre cell stays -1, the stored value for an unknown one, rather than becoming
        // 0. Protein, which was not touched, keeps 9.
        QCOMPARE(food.nutrients[Nutrient::index(Fibre)], -1.0f);
        QCOMPARE(food.nutrients[Nutrient::index(Protein)], 9.0f);

        w->hide();
        // An unknown code brings only the message. The hidden editor stays hidden and no longer
        // names a register.
        p.state.search.SelectedListCode = QStringLiteral("xyz");
        p.trigger("ndrailivsmedelstabellen1");
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Livsmedel med nr xyz finns ej."));
        QVERIFY(!w->isVisible());
        QCOMPARE(w->registerName(), QString());
    }

    void standardWeights()
    {
        TemporaryProgramFolder folder;
        Program p(folder);
        auto *national = p.shown<TFormTab>("Nationelladatabaser1", "TFormTab");
        // Food "600" is read before the weights are changed, so the later checks compare against
        // its values at that moment.
        const FoodRecord dried = p.food(QStringLiteral("600")); // "Banan torkad"
        QVERIFY(!dried.name.isEmpty());

        p.state.search.SelectedListCode = Banana;
        p.trigger("Standardvikter1");
        auto *w = p.window->findChild<TForm2 *>(QStringLiteral("TForm2"));
        QVERIFY(w && w->isVisible());
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Cells(column, row): row 0 holds code and name, row 1 holds the unit and its label, and
        // row 2 holds the grams of one unit (120 for the banana).
        QCOMPARE(w->StringGridVikt1->Cells(0, 0), Banana);
        QCOMPARE(w->StringGridVikt1->Cells(1, 0), QStringLiteral("Banan"));
        QCOMPARE(w->StringGridVikt1->Cells(0, 1), QStringLiteral("Enhet1"));
        QCOMPARE(w->StringGridVikt1->Cells(1, 1), QStringLiteral("st"));
        QCOMPARE(w->StringGridVikt1->Cells(1, 2), QStringLiteral("120"));
        // ButtonFlytta copies the left grid into the right one, which then holds the banana's
        // weights.
        w->ButtonFlytta->click();
        QCOMPARE(w->StringGridVikt2->Cells(0, 0), Banana);
        QCOMPARE(w->StringGridVikt2->Cells(1, 2), QStringLiteral("120"));

        // Another food on the left; its weights to the right grid's food, saved there.
        p.state.search.SelectedListCode = QStringLiteral("600");
        p.trigger("Standardvikter1");
        QCOMPARE(w->StringGridVikt1->Cells(0, 0), QStringLiteral("600"));
        // ButtonKopiera copies the left grid's weights (food 600) into the right grid. The right
        // grid keeps the banana as its food.
        w->ButtonKopiera->click();
        QCOMPARE(w->StringGridVikt2->Cells(0, 0), Banana);
        w->ButtonSpara2->click();
        // The message is the code, three blanks, the name, then two blanks. The banana now has
        // food 600's unit, portion weight and first unit name.
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("553   Banan  sparad"));
        QCOMPARE(p.food(Banana).unit, dried.unit);
        QCOMPARE(p.food(Banana).portionGrams, dried.portionGrams);
        QCOMPARE(p.food(Banana).unitNames[0], dried.unit);
        // The open national browser shows the saved row.
        QVERIFY(national->goToCode(Banana));
        // The national browser, open since the start of the test, shows the new unit in column 3
        // without being reopened.
        QCOMPARE(national->model()->index(national->DBGrid1->currentIndex().row(), 3).data().toString(),
                 dried.unit);

        // "dl" and 45 saved from the left grid.
        w->StringGridVikt1->SetCells(1, 1, QStringLiteral("dl"));
        w->StringGridVikt1->SetCells(1, 2, QStringLiteral("45"));
        w->ButtonSpara1->click();
        const FoodRecord saved = p.food(QStringLiteral("600"));
        QCOMPARE(saved.unit, QStringLiteral("dl"));
        QCOMPARE(saved.unitNames[0], QStringLiteral("dl"));
        QCOMPARE(saved.portionGrams, 45.0f);
        QCOMPARE(saved.unitGrams[0], 45.0f);
        saveScreenshot(*w, QStringLiteral("TForm2"));

        // A manufacturer's food: the message, and the window with what it showed.
        QVERIFY(putFood(*p.state.registers, FoodRegister::Fabrikant, QStringLiteral("Find1"),
                        QStringLiteral("Pytt"))
                    .ok);
        p.state.search.SelectedListCode = QStringLiteral("Find1");
        p.trigger("Standardvikter1");
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Hittar inte livsmedlet"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->StringGridVikt1->Cells(0, 0), QStringLiteral("600"));

        // A grid whose food is not in the national table cannot be saved.
        w->StringGridVikt2->SetCells(0, 0, QStringLiteral("Find1"));
        w->ButtonSpara2->click();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Kan inte spara."));
    }

    void searchListMenuOffersBothEditors()
    {
        TemporaryProgramFolder folder;
        Program p(folder);
        auto *popup = p.window->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
        QVERIFY(popup);
        QStringList texts;
        for (QAction *a : popup->actions())
            texts.append(a->text());
        // indexOf gives -1 for a missing text. Checking that edit lies after "Produktinfo via www"
        // therefore also fails if the editor item is absent.
        const int edit = int(texts.indexOf(QStringLiteral("Ändra i livsmedelstabellen")));
        QVERIFY(edit > texts.indexOf(QStringLiteral("Produktinfo via www")));
        // value() gives an empty string past the end of the list, so a missing item fails the
        // comparison instead of reading out of range.
        QCOMPARE(texts.value(edit + 1), QStringLiteral("Standardvikter"));
        QCOMPARE(texts.value(edit + 2), QStringLiteral("Visa även artiklar som UTGÅTT"));
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test, with init and
// cleanup around it.
QTEST_MAIN(TestRegisterWindows)
#include "tst_registerwindows.moc"
