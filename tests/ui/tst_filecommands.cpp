/*
 * Drives the main window and its norm, nutrient-selection and setup windows through Qt Test,
 * checking the file commands end to end: saving, opening, deleting and listing Computations, the
 * norm table's lock and edits, named and default nutrient selections, copying and pasting meals
 * and days, and the food search list. Each test builds a Started fixture, which makes a temporary
 * program folder, registers two fake foods and starts TForm1 over one shared ProgramState. The
 * tests then read that state and the files written into the folder. Answers, typed input and file
 * names are queued on Dialogs before the command that asks for them, and Dialogs::lastMessage
 * shows what was said last.
 */
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "base/TextFile.h"
#include "calc/RowEditing.h"
#include "food/SearchListModel.h"
#include "norms/NormTable.h"
#include "norms/ui/TFormInst.h"
#include "norms/ui/TFormNorm.h"
#include "norms/ui/Tformnvval.h"
#include "support/FakeFoodLookup.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/EditLock.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <optional>

namespace {

// A started main window in a temporary program folder, with a few foods in the registers.
struct Started {
    // Member order matters: members are destroyed in reverse, so the window goes first, then the
    // state it was built on, then the foods the state points at, and the folder last.
    TemporaryProgramFolder folder;
    FakeFoodLookup foods;
    ProgramState state;
    std::unique_ptr<TForm1> window;

    // A non-empty list is written as losenord.txt before FormCreate runs. An empty list writes no
    // password file at all.
    explicit Started(const QStringList &passwordFile = {})
    {
        if (!passwordFile.isEmpty())
            folder.writeText(QStringLiteral("losenord.txt"), passwordFile);
        // Both foods go into the Brasol100 register; their codes 101 and 2208 are the ones that
        // put and the tests look up later.
        foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("101"), QStringLiteral("Mjölk"), 3.4f, 3,
                                                    4.8f, 200, QStringLiteral("glas")));
        foods.add(FoodRegister::Brasol100, makeFood(QStringLiteral("2208"), QStringLiteral("Bröd"), 9, 4, 45,
                                                    30, QStringLiteral("skiva")));
        // The state must point at the fake lookup before the window is made on it.
        state.foods = &foods;
        window = std::make_unique<TForm1>(state);
        // A failed start ends the whole test run through qFatal rather than failing one test,
        // since no later step could work without the window.
        const Status s = window->FormCreate(folder.path());
        if (!s)
            qFatal("start failed: %s", qPrintable(s.message));
        // StartingUp is still set through FormCreate and is cleared here, so later commands see a
        // window that has finished starting.
        state.app.StartingUp = false;
    }
    // Fills one Computation row directly, without the grid. Day, meal and row are the indices
    // passed to computation->row, and name, unit, portion and nutrients come from the fake
    // lookup's record. The code must be a registered one, because FindFood's result is
    // dereferenced with no check. put does not set ComputationChanged; tests that need a changed
    // Computation set it themselves.
    void put(int day, int meal, int row, const QString &code, float grams)
    {
        MealRow &r = state.computation->row(day, meal, row);
        const auto found = foods.FindFood(code, LookupChain::OpenComputation);
        r.code.assign(code);
        r.name.assign(found->record.name);
        r.unitText.assign(found->record.unit);
        r.portionGrams = found->record.portionGrams;
        r.nutrients = found->record.nutrients;
        r.grams = grams;
    }
    // Scans the norm window's grid for the row whose column 0 shows the number, returning -1 if
    // none does, so tests reach a norm by its number rather than by assuming a row index.
    int gridRowOfNorm(int number) const
    {
        for (int r = 0;
             r < window->findChild<TFormNorm *>(QStringLiteral("TFormNorm"))->DBGridNorm->rowCount(); ++r)
            if (window->findChild<TFormNorm *>(QStringLiteral("TFormNorm"))->DBGridNorm->item(r, 0)->text() ==
                QString::number(number))
                return r;
        return -1;
    }
};

// Whether a cell editor is open on the grid.
bool editing(QTableWidget *grid)
{
    // Looks through the line edits placed in the grid's viewport, where cell editors open, and
    // counts only one that is shown.
    for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
        if (!editor->isHidden())
            return true;
    return false;
}

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after every test function, so each test runs inside
    // its own WindowTestScope.
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void theNormWindowInstallsTheChosenRow()
    {
        Started s;
        TFormNorm &form = *s.window->findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        // The caption is checked before any choice so that the change made by the double-click
        // below is visible.
        QCOMPARE(s.state.norm.NormCaption, QStringLiteral("Norm: Kvinnor 31-60 år (standardnorm)"));
        // Value headers start at column 2, after the number column that gridRowOfNorm reads and
        // the name column that is edited and double-clicked.
        QCOMPARE(form.DBGridNorm->horizontalHeaderItem(2)->text(), QStringLiteral("kJ"));
        QCOMPARE(form.DBGridNorm->horizontalHeaderItem(6)->text(), QStringLiteral("Kolh g"));
        QCOMPARE(form.DBGridNorm->horizontalHeaderItem(7)->text(), QStringLiteral("Retinol _mcg_"));
        QCOMPARE(form.DBGridNorm->columnCount(), 2 + 70);
        // The menu action shows the norm window; the screenshot waits until the window is exposed.
        s.window->findChild<QAction *>(QStringLiteral("StandardnormerSNR1"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        saveScreenshot(form, QStringLiteral("TFormNorm"));

        // Norm 4 is found by its number, and the double-click goes to its column 1, the name
        // column.
        const int row = s.gridRowOfNorm(4);
        const QRect cell = form.DBGridNorm->visualRect(form.DBGridNorm->model()->index(row, 1));
        // The view takes a double-click on the cell that was pressed.
        QTest::mousePress(form.DBGridNorm->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(form.DBGridNorm->viewport(), Qt::LeftButton, {}, cell.center());
        // One double-click sets the number, kind and caption, reports the choice, puts the caption
        // in the main title and hides the norm window.
        QCOMPARE(s.state.norm.SelectedStandardNorm.number, 4);
        QCOMPARE(s.state.norm.NormKind, QStringLiteral("standarnorm"));
        QCOMPARE(s.state.norm.NormCaption, QStringLiteral("Norm: Män 31-60 år   2629 kcal/dag"));
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Vald Norm: Män 31-60 år   2629 kcal/dag"));
        QVERIFY(!form.isVisible());
        QVERIFY(s.window->windowTitle().contains(QStringLiteral("Norm: Män 31-60 år   2629 kcal/dag")));
        // Compared after qRound, since the distribution is held as floats.
        QCOMPARE(qRound(s.state.settings.IdealEnergyDistribution[0]), 15);
        QCOMPARE(qRound(s.state.settings.IdealEnergyDistribution[1]), 32); // fibre counts with carbohydrate
    }

    // Each row gives the password file's lines, the inputs queued for the prompt, whether the
    // table ends up unlocked, and the last message expected. An empty QString among the inputs
    // stands for cancelling the prompt. LÖSENORD is the last message after both a correct entry
    // and a cancel, while a wrong entry leaves Fel lösenord!. The own-password row has a first
    // line starting with * and KOST on the next, and is typed in lower case. A file holding only
    // OPEN unlocks with nothing asked, so the last message stays empty.
    void theNormTableUnlocksWithThePassword_data()
    {
        QTest::addColumn<QStringList>("passwordFile");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<QString>("message");
        QTest::newRow("lower case typed") << QStringList{} << QStringList{"tovalke"} << true << "LÖSENORD";
        QTest::newRow("wrong") << QStringList{} << QStringList{"fel"} << false << "Fel lösenord!";
        QTest::newRow("cancel") << QStringList{} << QStringList{QString()} << false << "LÖSENORD";
        QTest::newRow("own password")
            << QStringList{"*kommentar", "KOST"} << QStringList{"kost"} << true << "LÖSENORD";
        QTest::newRow("OPEN asks nothing") << QStringList{"OPEN"} << QStringList{} << true << "";
    }
    void theNormTableUnlocksWithThePassword()
    {
        QFETCH(QStringList, passwordFile);
        QFETCH(QStringList, typed);
        QFETCH(bool, unlocked);
        QFETCH(QString, message);
        Started s(passwordFile);
        // The inputs must be queued before the click, because the prompt takes them when it opens.
        for (const QString &t : typed)
            Dialogs::queueInput(t);
        TFormNorm &form = *s.window->findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        form.show();
        QTest::mouseClick(form.ButtonAndra, Qt::LeftButton);
        // The label and the button swap visibility: LabelAndra shows only when unlocked,
        // ButtonAndra only when still locked.
        QCOMPARE(form.isUnlocked(), unlocked);
        QCOMPARE(form.LabelAndra->isVisible(), unlocked);
        QCOMPARE(form.ButtonAndra->isVisible(), !unlocked);
        QCOMPARE(Dialogs::lastMessage(), message);
    }

    // Once the table is unlocked, a double-click on a value cell opens an editor instead of
    // choosing the norm; a double-click on the name column still chooses it.
    void anUnlockedNormTableStillChoosesByTheName()
    {
        Started s;
        TFormNorm &form = *s.window->findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        s.window->findChild<QAction *>(QStringLiteral("StandardnormerSNR1"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Dialogs::queueInput(QStringLiteral("tovalke"));
        QTest::mouseClick(form.ButtonAndra, Qt::LeftButton);
        QVERIFY(form.isUnlocked());
        const int before = s.state.norm.SelectedStandardNorm.number;
        // The starting norm must differ from 4, or an unchanged number after the value
        // double-click would prove nothing.
        QVERIFY(before != 4);
        const int row = s.gridRowOfNorm(4);
        QTableWidget *grid = form.DBGridNorm;
        const QRect value = grid->visualRect(grid->model()->index(row, 3));
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, value.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, value.center());
        QVERIFY(editing(grid)); // a value is edited
        QCOMPARE(s.state.norm.SelectedStandardNorm.number, before);
        // Escape closes the shown editor without storing the value; QTRY_VERIFY then waits, since
        // the editor may close after the key has been handled.
        for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
            if (!editor->isHidden())
                QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!editing(grid));

        const QRect name = grid->visualRect(grid->model()->index(row, 1));
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, name.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, name.center());
        QCOMPARE(s.state.norm.SelectedStandardNorm.number, 4);
        QCOMPARE(s.state.norm.NormCaption, QStringLiteral("Norm: Män 31-60 år   2629 kcal/dag"));
        QVERIFY(!form.isVisible());
    }

    // With the FixedPassword variant, an EditLockPassword of OPEN does not unlock. Typing open is
    // refused with the wrong-password message, and only the fixed password unlocks, typed here in
    // lower case. The parent passed is null.
    void theFixedPasswordIgnoresOpen()
    {
        AppState app;
        const TextTable texts;
        app.EditLockPassword = QStringLiteral("OPEN");
        Dialogs::queueInput(QStringLiteral("open"));
        QVERIFY(!EditLock::Unlock(nullptr, texts, app.EditLockPassword, EditLock::Variant::FixedPassword));
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Fel lösenord!"));
        Dialogs::queueInput(QStringLiteral("tovalke"));
        QVERIFY(EditLock::Unlock(nullptr, texts, app.EditLockPassword, EditLock::Variant::FixedPassword));
        // Every letter is upper-cased, as the password file's line is: "lösen" can be typed.
        QCOMPARE(EditLock::UpperCase(QStringLiteral("åbc")), QStringLiteral("ÅBC"));
    }

    void anEditedNormRowIsStoredWhenTheCursorLeavesIt()
    {
        Started s;
        // The input is queued first, because UnlockNormTable asks for the password.
        Dialogs::queueInput(QStringLiteral("TOVALKE"));
        TFormNorm &form = *s.window->findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        form.show();
        form.UnlockNormTable();
        const int row = s.gridRowOfNorm(13);
        form.DBGridNorm->setCurrentCell(row, 1);
        form.DBGridNorm->item(row, 1)->setText(QStringLiteral("Kvinnor 18-30 år, ändrad"));
        // Moving the current cell to another row is what stores the edited row.
        form.DBGridNorm->setCurrentCell(row - 1, 1);
        // A second TFormNorm, built on the same state and reading the same folder, shows that the
        // edit reached disk.
        TFormNorm again(s.state);
        QVERIFY(again.FormCreate(Places::portable(s.folder.path())));
        const auto &rows = again.rows();
        QVERIFY(std::any_of(rows.begin(), rows.end(),
                            [](const StandardNormRow &r) { return r.name == u"Kvinnor 18-30 år, ändrad"; }));
        // The change is the user's, laid over the delivered table, which stays as delivered.
        const auto delivered = NormTable::load(s.folder.filePath(NormTable::fileName()));
        QVERIFY(std::none_of(delivered->begin(), delivered->end(),
                             [](const StandardNormRow &r) { return r.name == u"Kvinnor 18-30 år, ändrad"; }));

        // "Återställ levererade värden" brings the delivered row back.
        form.DBGridNorm->setCurrentCell(row, 1);
        QTest::mouseClick(form.ButtonAterstall, Qt::LeftButton);
        // The comparison relies on the form's rows lining up with the delivered file's rows at the
        // same index.
        QCOMPARE(form.rows().at(row).name, delivered->at(row).name);
    }

    // A number another norm has is refused: stored, it would replace that norm without a word.
    void aNormNumberAlreadyTakenIsRefused()
    {
        Started s;
        Dialogs::queueInput(QStringLiteral("TOVALKE"));
        TFormNorm &form = *s.window->findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        form.show();
        form.UnlockNormTable();
        saveScreenshot(form, QStringLiteral("TFormNorm-unlocked"));
        const QString before = form.rows().at(s.gridRowOfNorm(18)).name;
        const int count = int(form.rows().size());
        // The grid's last row is the empty one for a new norm. It gets number 18, which already
        // exists, and the cursor then leaves it.
        const int fresh = form.DBGridNorm->rowCount() - 1; // the empty row for a new norm
        form.DBGridNorm->setCurrentCell(fresh, 0);
        form.DBGridNorm->item(fresh, 0)->setText(QStringLiteral("18"));
        form.DBGridNorm->item(fresh, 1)->setText(QStringLiteral("Ny norm"));
        form.DBGridNorm->setCurrentCell(0, 0);
        // The expected message is the state's TFormNorm.NumberTaken text with 18 filled in.
        QCOMPARE(Dialogs::lastMessage(), s.state.texts.text(u"TFormNorm.NumberTaken").arg(18));
        TFormNorm again(s.state);
        QVERIFY(again.FormCreate(Places::portable(s.folder.path())));
        // Reloaded from disk, the row count is unchanged and norm 18 still has its old name, so
        // nothing was stored.
        QCOMPARE(again.rows().size(), count);
        QCOMPARE(again.rows().at(s.gridRowOfNorm(18)).name, before);
    }

    void theNutrientSelectionIsAppliedByOkAndByTheCloseBox()
    {
        Started s;
        Tformnvval &form = *s.window->findChild<Tformnvval *>(QStringLiteral("Tformnvval"));
        // No selection file at first start: the default nine.
        QCOMPARE(s.state.selection.numbers(), (QList<int>{15, 16, 19, 20, 21, 28, 34, 36, 48}));
        // CheckBoxes is indexed by nutrient number and has no box at some numbers, such as 18,
        // where the entry tests false.
        QVERIFY(form.CheckBoxes[28]->isChecked());
        QVERIFY(!form.CheckBoxes[18]);
        // The delivered catalogue names nutrient 66 "Isoleucin": the heading stands over the amino acids.
        QVERIFY(s.state.catalogue.DisplayName[66].startsWith(QStringLiteral("Isoleucin")));
        // isVisibleTo checks visibility within the form, so it holds before the form itself is
        // shown.
        QVERIFY(form.LabelAminosyror->isVisibleTo(&form));
        s.window->findChild<QAction *>(QStringLiteral("Vljnringsmnen1"))->trigger();
        QVERIFY(form.isVisible());
        saveScreenshot(form, QStringLiteral("Tformnvval"));
        form.CheckBoxes[28]->setChecked(false);
        form.CheckBoxes[64]->setChecked(true);
        // OK applies the selection, hides the window and writes .nvval.txt: from the default nine,
        // removing 28 and adding 64 still leaves nine lines.
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(!s.state.selection.isSelected(28));
        QVERIFY(s.state.selection.isSelected(64));
        const QString file = s.folder.filePath(QStringLiteral(".nvval.txt"));
        QCOMPARE(TextFile::readLines(file)->size(), 9);
        QVERIFY(TextFile::readLines(file)->contains(QStringLiteral("64")));

        // Closing through the close box applies as well: unticking 64 brings the file down from
        // nine lines to eight.
        form.show();
        form.CheckBoxes[64]->setChecked(false);
        form.close();
        QVERIFY(!s.state.selection.isSelected(64));
        QCOMPARE(TextFile::readLines(file)->size(), 8);
    }

    void namedSelectionsAreStoredAndFetched()
    {
        Started s;
        Tformnvval &form = *s.window->findChild<Tformnvval *>(QStringLiteral("Tformnvval"));
        form.CheckBoxes[65]->setChecked(true);
        // The name is queued without an extension; the save writes mina.nvval.
        Dialogs::queueFileName(s.folder.filePath(QStringLiteral("mina")));
        QTest::mouseClick(form.ButtonSpara, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(s.folder.filePath(QStringLiteral("mina.nvval"))));
        // 65 is unticked and applied, so the state no longer has it before the fetch.
        form.CheckBoxes[65]->setChecked(false);
        form.ApplySelection();
        Dialogs::queueFileName(s.folder.filePath(QStringLiteral("mina.nvval")));
        // Fetching mina.nvval ticks 65 again and applies it to the state as well as to the boxes.
        QTest::mouseClick(form.ButtonHamta, Qt::LeftButton);
        QVERIFY(form.CheckBoxes[65]->isChecked());
        QVERIFY(s.state.selection.isSelected(65));
    }

    void aNamedSelectionThatCannotBeTakenIsSaid()
    {
        Started s;
        Tformnvval &form = *s.window->findChild<Tformnvval *>(QStringLiteral("Tformnvval"));
        const QString file = s.folder.filePath(QStringLiteral("stor.nvval"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 1000 × 1000 newline bytes is 1,000,000 bytes, well over the 65536-byte limit the message
        // names.
        f.write(QByteArray(1000 * 1000, '\n'));
        f.close();
        Dialogs::queueFileName(file);
        QTest::mouseClick(form.ButtonHamta, Qt::LeftButton);
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Filen %1 är för stor (över 65536 byte)").arg(file));
        // The refused file changes nothing: the selection is still the default numbers.
        QCOMPARE(s.state.selection.numbers(), DefaultSelectionNumbers());
    }

    void saveAndOpenThroughTheMenus()
    {
        Started s;
        s.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // Rows go on day 0 meal 0 and day 2 meal 1; the changed flag is set by hand because put
        // does not set it.
        s.put(0, 0, 1, QStringLiteral("101"), 250);
        s.put(2, 1, 1, QStringLiteral("2208"), 60);
        s.state.files.ComputationChanged = true;
        const QString file = s.folder.filePath(QStringLiteral("vecka.diet"));
        // The name is queued without an extension. The save writes vecka.diet and vecka.norm
        // beside it, clears the changed flag and puts the path at the start of the window title.
        Dialogs::queueFileName(s.folder.filePath(QStringLiteral("vecka")));
        s.window->SparaBerkning1->trigger();
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(QFileInfo::exists(s.folder.filePath(QStringLiteral("vecka.norm"))));
        QVERIFY(!s.state.files.ComputationChanged);
        QVERIFY(s.window->windowTitle().startsWith(file));

        // Ny beräkning, then the earlier list opens it again.
        s.window->Nyberkning1->trigger();
        QVERIFY(s.state.computation->row(0, 0, 1).isEmpty());
        s.window->senaste1->trigger();
        QVERIFY(s.window->ListBoxTidigareFiler->isVisible());
        // The saved file is item 1 of the earlier-files list, the same index that
        // ListBoxTidigareFilerClick opens next; clicking it also hides the list.
        QCOMPARE(s.window->ListBoxTidigareFiler->item(1)->text(), file);
        saveScreenshot(*s.window, QStringLiteral("TForm1_earlier"));
        s.window->ListBoxTidigareFilerClick(1);
        QVERIFY(!s.window->ListBoxTidigareFiler->isVisible());
        QCOMPARE(s.state.computation->row(0, 0, 1).name.toString(), QStringLiteral("Mjölk"));
        QCOMPARE(s.state.computation->row(2, 1, 1).grams, 60.0f);
        QCOMPARE(s.window->StringGridMaltid->Cells(0, 1), QStringLiteral("Mjölk"));
        // The stored name is the path followed by three spaces and more, so it is checked by
        // prefix.
        QVERIFY(s.state.files.ComputationFileName.startsWith(file + QStringLiteral("   ")));
        // Opening records recent foods: the lunch list shows Bröd, the food put on meal 1 of day
        // 2.
        QCOMPARE(s.state.recent.lunch.shown, QStringList{"Bröd"});
        // The results are recalculated on opening, giving a positive sum at DaySums[0][0].
        QVERIFY(s.state.results->DaySums[0][0] > 0);
        QCOMPARE(s.state.files.EarlierComputations, QStringList{file});

        // The close question saves to the chosen file; closing writes the list of earlier ones.
        s.put(0, 0, 2, QStringLiteral("2208"), 30);
        s.state.files.ComputationChanged = true;
        // The three answers are queued in the order the close asks for them: save first, then the
        // file name, then whether to replace.
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        Dialogs::queueFileName(file);
        Dialogs::queueAnswer(Dialogs::Answer::Yes); // replace the file saved before
        QVERIFY(s.window->close());
        // The earlier-files list written on close has the saved file first.
        QCOMPARE(TextFile::readLines(s.folder.filePath(QStringLiteral("senasteFiler.txt")))->value(0), file);
        QVERIFY(TextFile::readLines(file)->contains(QStringLiteral("30.0/30@skiva")));
    }

    // "Spara Beräkning" of an opened file starts at that file: "F" and Enter in the start folder
    // would write a second F.diet there and leave the opened one as it was.
    void savingAnOpenedFileStartsAtThatFile()
    {
        Started s;
        QVERIFY(QDir(s.folder.path()).mkdir(QStringLiteral("andra")));
        const QString file = s.folder.filePath(QStringLiteral("andra/F.diet"));
        s.put(0, 0, 1, QStringLiteral("101"), 250);
        Dialogs::queueFileName(file);
        s.window->SparaBerkning1->trigger();
        QVERIFY(QFileInfo::exists(file));
        s.window->Nyberkning1->trigger();
        // With no file name queued the dialog is cancelled, but the place it offered is still
        // recorded for checking.
        s.window->SparaBerkning1->trigger(); // cancelled
        // A new Computation has no file of its own: the dialog starts where the last one was saved.
        QCOMPARE(Dialogs::lastOfferedSavePlace(), QFileInfo(file).absolutePath());

        Dialogs::queueFileName(file);
        // Opening the file makes it the Computation's own file, so the next save offers the file
        // itself rather than only its folder.
        s.window->Hmtaberkning1->trigger();
        QCOMPARE(s.state.computation->row(0, 0, 1).grams, 250.0f);
        s.window->SparaBerkning1->trigger(); // cancelled
        QCOMPARE(Dialogs::lastOfferedSavePlace(), file);
    }

    // A name typed without its extension names the file the save writes: saving "kund2" again
    // asks before replacing "kund2.diet", and No keeps the first client's file.
    void savingUnderANameWithoutItsExtensionAsksBeforeReplacing()
    {
        Started s;
        s.put(0, 0, 1, QStringLiteral("2208"), 60);
        const QString file = s.folder.filePath(QStringLiteral("kund2.diet"));
        Dialogs::queueFileName(s.folder.filePath(QStringLiteral("kund2")));
        s.window->SparaBerkning1->trigger();
        QVERIFY(QFileInfo::exists(file));
        // The first client's lines are kept so the refused replace can be checked line for line.
        const QStringList first = *TextFile::readLines(file);

        s.window->Nyberkning1->trigger();
        s.put(0, 0, 1, QStringLiteral("101"), 200);
        s.state.files.ComputationChanged = true;
        Dialogs::queueFileName(s.folder.filePath(QStringLiteral("kund2")));
        // No to the replace question leaves the file as it was and the Computation still marked
        // changed.
        Dialogs::queueAnswer(Dialogs::Answer::No);
        s.window->SparaBerkning1->trigger();
        // The question shows the path with native separators, so the expected text converts it the
        // same way.
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Filen %1 finns redan. Vill du ersätta den?")
                                             .arg(QDir::toNativeSeparators(file)));
        QCOMPARE(*TextFile::readLines(file), first);
        QVERIFY(s.state.files.ComputationChanged);

        Dialogs::queueFileName(s.folder.filePath(QStringLiteral("kund2")));
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        // Yes writes the new rows over the file and clears the changed flag.
        s.window->SparaBerkning1->trigger();
        QVERIFY(*TextFile::readLines(file) != first);
        QVERIFY(!s.state.files.ComputationChanged);
    }

    void aCancelledSaveQuestionKeepsTheComputationWhenOpening()
    {
        Started s;
        s.put(0, 0, 1, QStringLiteral("101"), 250);
        s.state.files.ComputationChanged = true;
        // Opening asks first whether to save the changed Computation; Cancel stops the opening, so
        // the row and the changed flag both stay.
        Dialogs::queueAnswer(Dialogs::Answer::Cancel);
        s.window->Hmtaberkning1->trigger();
        QCOMPARE(s.state.computation->row(0, 0, 1).code.toString(), QStringLiteral("101"));
        QVERIFY(s.state.files.ComputationChanged);
    }

    void aDamagedFileIsReportedAndWhatWasReadStays()
    {
        Started s;
        // Three header lines, then nine reserv lines, then food lines: the file is read far enough
        // to load the milk row but cannot be read to its end.
        QStringList lines{"199", "d", "flera maltider"};
        for (int i = 0; i < 9; ++i)
            lines << "reserv";
        lines << "101"
              << "100.0/200@glas"
              << "*0/0"
              << "2208";
        const QString file = s.folder.filePath(QStringLiteral("trasig.diet"));
        TextFile::writeLines(file, lines);
        Dialogs::queueFileName(file);
        s.window->Hmtaberkning1->trigger();
        QVERIFY(Dialogs::lastMessage().startsWith(QStringLiteral("Kan ej öppna beräkningen")));
        QCOMPARE(s.state.computation->row(0, 0, 1).name.toString(), QStringLiteral("Mjölk"));
        // The rows read so far are not the file: unnamed, and changed, so that closing asks.
        QVERIFY(s.state.files.ComputationFileName.isEmpty());
        QVERIFY(!s.window->windowTitle().contains(QStringLiteral("trasig")));
        QVERIFY(s.state.files.ComputationChanged);
        // Cancel to the save question on close keeps the window open, so close returns false.
        Dialogs::queueAnswer(Dialogs::Answer::Cancel);
        QVERIFY(!s.window->close());
    }

    void glucoseEntriesBelongToTheirOwnComputation()
    {
        Started s;
        // Returns the lines beginning with *glukos, or a list holding only ? when the file cannot
        // be read, so a missing file never equals an empty list.
        auto glucoseLines = [](const QString &file) {
            const auto lines = TextFile::readLines(file);
            return lines ? lines->filter(QRegularExpression(QStringLiteral("^\\*glukos"))) : QStringList{"?"};
        };
        // A: a food and a glucose reading on day 1; C: another reading on day 3.
        s.put(0, 0, 1, QStringLiteral("101"), 250);
        s.state.diabetes.glucose[0][1] = {QStringLiteral("08:00"), QStringLiteral("5.5")};
        s.state.files.ComputationChanged = true;
        const QString a = s.folder.filePath(QStringLiteral("A.diet"));
        Dialogs::queueFileName(a);
        s.window->SparaBerkning1->trigger();
        // A holds exactly one glucose line.
        QCOMPARE(glucoseLines(a).size(), 1);
        s.window->Nyberkning1->trigger();
        s.put(0, 0, 1, QStringLiteral("2208"), 30);
        s.state.diabetes.glucose[2][1] = {QStringLiteral("12:00"), QStringLiteral("7.1")};
        s.state.files.ComputationChanged = true;
        const QString c = s.folder.filePath(QStringLiteral("C.diet"));
        Dialogs::queueFileName(c);
        s.window->SparaBerkning1->trigger();

        // Open A, "Ny beräkning", a food, save as B: B has no reading of A's.
        Dialogs::queueFileName(a);
        s.window->Hmtaberkning1->trigger();
        QCOMPARE(s.state.diabetes.glucose[0][1].value, QStringLiteral("5.5"));
        // Opening A replaces the readings in memory: C's reading at [2][1], still held from
        // before, is gone.
        QVERIFY(s.state.diabetes.glucose[2][1].value.isEmpty());
        s.window->Nyberkning1->trigger();
        // Ny beräkning clears the readings, so B is saved with none.
        QVERIFY(s.state.diabetes.glucose[0][1].value.isEmpty());
        s.put(0, 0, 1, QStringLiteral("2208"), 60);
        s.state.files.ComputationChanged = true;
        const QString b = s.folder.filePath(QStringLiteral("B.diet"));
        Dialogs::queueFileName(b);
        s.window->SparaBerkning1->trigger();
        QVERIFY(QFileInfo::exists(b));
        QCOMPARE(glucoseLines(b), QStringList{});

        // Opening C after A gives C's reading only.
        Dialogs::queueFileName(a);
        s.window->Hmtaberkning1->trigger();
        Dialogs::queueFileName(c);
        s.window->Hmtaberkning1->trigger();
        // Opening C after A leaves nothing of A's at [0][1] and gives C's own reading at [2][1].
        QVERIFY(s.state.diabetes.glucose[0][1].value.isEmpty());
        QCOMPARE(s.state.diabetes.glucose[2][1].value, QStringLiteral("7.1"));
    }

    void typedMealSharesLastUntilTheNextRecalculation()
    {
        Started s;
        auto *inst = s.window->findChild<TFormInst *>(QStringLiteral("TFormInst"));
        auto *norm = s.window->findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        // A breakfast share typed without "Verkställ" survives choosing a norm.
        inst->StringGridMaltider->SetCells(1, 1, QStringLiteral("40"));
        // ChooseStandardNorm takes a grid row, found here by the norm number 18.
        norm->ChooseStandardNorm(s.gridRowOfNorm(18));
        QCOMPARE(inst->StringGridMaltider->Cells(1, 1), QStringLiteral("40"));
        QCOMPARE(s.state.settings.MealShares[0], 0.4f);

        // A Computation of several meals opened in whole-day mode brings the grid's shares back.
        const QString file = s.folder.filePath(QStringLiteral("flera.diet"));
        s.put(0, 0, 1, QStringLiteral("101"), 250);
        s.state.files.ComputationChanged = true;
        Dialogs::queueFileName(file);
        s.window->SparaBerkning1->trigger();
        // RadioNej turns whole-day mode on, where the first share becomes 1.0.
        inst->RadioNej->click();
        QCOMPARE(s.state.settings.MealShares[0], 1.0f);
        Dialogs::queueFileName(file);
        s.window->Hmtaberkning1->trigger();
        // Opening a Computation of several meals turns whole-day mode off again and ticks RadioJa.
        QVERIFY(!s.state.settings.WholeDayMode);
        QVERIFY(inst->RadioJa->isChecked());
        // The grid shows 40, 30, 30, 15 and 0 in rows 1 to 5; the first two are read back as 0.4
        // and 0.3.
        const QStringList shown{"40", "30", "30", "15", "0"};
        for (int m = 0; m < shown.size(); ++m)
            QCOMPARE(inst->StringGridMaltider->Cells(1, m + 1), shown[m]);
        QCOMPARE(s.state.settings.MealShares[0], 0.4f);
        QCOMPARE(s.state.settings.MealShares[1], 0.3f);

        // "Verkställ" keeps what the grid shows.
        inst->ButtonVerkstall->click();
        // Verkställ writes velmora.para, whose first five lines are the shares as the grid shows
        // them.
        QCOMPARE(TextFile::readLines(s.folder.filePath(QStringLiteral("velmora.para")))->mid(0, 5), shown);
    }

    void deletingAsksAgainUntilCancelled()
    {
        Started s;
        Dialogs::queueFileName(s.folder.filePath(QStringLiteral("a")));
        // Saving with no rows put still writes a.diet, and a.norm beside it.
        s.window->SparaBerkning1->trigger();
        const QString file = s.folder.filePath(QStringLiteral("a.diet"));
        Dialogs::queueFileName(file);
        // Radera takes the queued .diet name, removes it along with its .norm file and reports the
        // path followed by borttagen.
        s.window->Radera->trigger();
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!QFileInfo::exists(s.folder.filePath(QStringLiteral("a.norm"))));
        QCOMPARE(Dialogs::lastMessage(), file + QStringLiteral(" borttagen"));
    }

    void clipboardCommandsTellWhatHappened()
    {
        Started s;
        // Before any copy, pasting a meal and pasting a day each report that there is nothing to
        // take.
        s.window->Klistrainmltid1->trigger();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Ingen måltid finns att kopiera"));
        s.window->Klistraindag1->trigger();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Ingen dag finns att klistra in"));
        s.put(0, 0, 1, QStringLiteral("101"), 250);
        s.window->Kopieradennamltid1->trigger();
        QCOMPARE(Dialogs::lastMessage(),
                 QStringLiteral("Måltiden är nu lagrad och kan klistras in i en annan måltid."));
        // SelectMeal(2) moves to meal 2 of day 0; the pasted milk lands in row 1 and shows in the
        // meal grid.
        s.window->SelectMeal(2);
        s.window->Klistrainmltid1->trigger();
        QCOMPARE(s.state.computation->row(0, 2, 1).code.toString(), QStringLiteral("101"));
        QCOMPARE(s.window->StringGridMaltid->Cells(0, 1), QStringLiteral("Mjölk"));

        s.window->Kopieradag1->trigger();
        // SelectDay(3) is the fourth day, called dag 4 in the question. No leaves it empty; Yes
        // fills it with the copied day 0, so meal 2 row 1 gets code 101.
        s.window->SelectDay(3);
        Dialogs::queueAnswer(Dialogs::Answer::No);
        s.window->Klistraindag1->trigger();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Hela dag 4 kommer nu att ersättas, är det ok?"));
        QVERIFY(s.state.computation->row(3, 2, 1).isEmpty());
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        s.window->Klistraindag1->trigger();
        QCOMPARE(s.state.computation->row(3, 2, 1).code.toString(), QStringLiteral("101"));
    }

    void favouritesAndRecentFoodsFillTheSearchList()
    {
        Started s;
        // Each shown name has a twin line, and the twin is what moves with the name between lists.
        s.window->ListBoxLivsModel->setLines({"Mjölk", "Bröd"}, {"Mjölk{101}200@glas", "Bröd{2208}30@skiva"});
        s.window->AddFavourite(1);
        // Adding the same row twice still leaves one favourite: the list shows Bröd only once.
        s.window->AddFavourite(1);
        // Mjölk is remembered as a recent food of meal type 0.
        RowEditing::RememberRecentFood(s.state.recent, 0, QStringLiteral("Mjölk"),
                                       QStringLiteral("Mjölk{101}200@glas"));
        QTest::mouseClick(s.window->ButtonFavoriter, Qt::LeftButton);
        QCOMPARE(s.window->ListBoxLivsModel->visible(), QStringList{"Bröd"});
        QCOMPARE(s.window->ListBoxLivsModel->twinAt(0), QStringLiteral("Bröd{2208}30@skiva"));
        QCOMPARE(s.state.search.ListMode, QStringLiteral("favorit"));
        QTest::mouseClick(s.window->ButtonSenaste, Qt::LeftButton);
        QCOMPARE(s.window->ListBoxLivsModel->visible(), QStringList{"Mjölk"});
        // ShowMealTypeFoods(0) lists meal type 0's recent foods, the same single Mjölk.
        s.window->ShowMealTypeFoods(0);
        QCOMPARE(s.window->ListBoxLivsModel->visible(), QStringList{"Mjölk"});
        s.window->ShowFavourites();
        // Removing favourite 0 in the favourites view empties the list, since Bröd was the only
        // favourite.
        s.window->RemoveFavourite(0);
        QCOMPARE(s.window->ListBoxLivsModel->count(), 0);
    }

private:
    // Filled only while a test function runs, between init and cleanup.
    std::optional<WindowTestScope> scope;
};

// QTEST_MAIN creates the application and runs the private slots; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
