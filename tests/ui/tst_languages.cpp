// The four languages, the hints switch, help, the about window and the advice-text editor, as a
// user meets them in the started main window.
#include "app/ProgramState.h"
#include "app/ui/HelpCommands.h"
#include "app/ui/LanguageCommands.h"
#include "app/ui/TForm1.h"
#include "app/ui/TFormInfotext.h"
#include "app/ui/TFormOm.h"
#include "base/TextFile.h"
#include "calc/ui/MealGridEditor.h"
#include "food/SearchListModel.h"
#include "norms/NormTable.h"
#include "norms/ui/TFormInst.h"
#include "norms/ui/TFormNorm.h"
#include "support/FakeFoodLookup.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <optional>

namespace {

// A main window started in a program folder of its own, with the country letter given.
struct Started {
    // Members are destroyed in reverse order, so the window goes first, then the state it was
    // built on, and the program folder is removed last.
    TemporaryProgramFolder folder;
    // The window is constructed with a reference to this state; declaring it before w keeps it
    // alive for as long as the window.
    ProgramState state;
    // Held by pointer so the window is created only in the constructor body, after country.txt and
    // any prepared files are in the folder that FormCreate reads.
    std::unique_ptr<TForm1> w;

    // prepare runs after country.txt is written and before the window exists, so anything it
    // writes or links (a language file, the manual) is what the start sees.
    explicit Started(const QString &country = QStringLiteral("S"),
                     const std::function<void(TemporaryProgramFolder &)> &prepare = {})
    {
        // country.txt is one line with the country letter; theStartLanguageFollowsTheCountry shows
        // the start language is chosen from it, e.g. "N" starts in Norwegian.
        folder.writeText(QStringLiteral("country.txt"), {country});
        // An empty std::function tests false, so callers that pass nothing skip this step.
        if (prepare)
            prepare(folder);
        w = std::make_unique<TForm1>(state);
        // FormCreate reads the folder prepared above; a constructor cannot fail a QVERIFY, so a
        // failed start ends the whole run with the reported message.
        const Status s = w->FormCreate(folder.path());
        if (!s.ok)
            qFatal("%s", qPrintable(s.message));
        // Cleared only after FormCreate succeeds, so the tests act on a program that has finished
        // starting, as in a real session.
        state.app.StartingUp = false;
    }
    // Both lookups go by object name among the window's children and give nullptr when no such
    // child exists.
    QAction *action(const char *name) const { return w->findChild<QAction *>(QString::fromLatin1(name)); }
    QWidget *control(const char *name) const { return w->findChild<QWidget *>(QString::fromLatin1(name)); }
    // The caption as it reads, without the "&" that marks a menu command's letter.
    QString caption(const char *name) const
    {
        // A doubled "&&" stands for a real ampersand: it is parked as \x1f, every single '&' is
        // removed, then \x1f turns back into '&'. Example: "Spara && &stäng" gives "Spara &
        // stäng".
        const auto shown = [](QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("\x1f")).remove(u'&').replace(u'\x1f', u'&'); };
        if (auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(name)))
            return shown(b->text());
        if (auto *a = action(name))
            return shown(a->text());
        if (auto *m = w->findChild<QMenu *>(QString::fromLatin1(name)))
            return shown(m->title());
        return QStringLiteral("<none>");
    }
    // Triggering the action takes the same route as choosing the language in the menu.
    void choose(const char *languageAction) { action(languageAction)->trigger(); }
    // Found by object name; the help tests replace its openUrl so that no browser is started.
    HelpCommands *help() const { return w->findChild<HelpCommands *>(QStringLiteral("HelpCommands")); }
};

// A sprak.skv of the given lines after the heading.
void writeLanguageFile(TemporaryProgramFolder &folder, const QStringList &lines)
{
    QStringList all{QStringLiteral("Nr;Kontroll;Svenska;English;Dansk;Norsk")};
    all << lines;
    // Written into the test's own program folder, replacing the sprak.skv the start used.
    folder.writeText(QStringLiteral("sprak.skv"), all);
}

// Actions report their own visibility, menus through their menu action, and other controls
// relative to the window, so the check also holds while the window is not shown.
bool shownIn(const Started &s, const char *name)
{
    if (auto *a = s.action(name))
        return a->isVisible();
    if (auto *m = s.w->findChild<QMenu *>(QString::fromLatin1(name)))
        return m->menuAction()->isVisible();
    return s.control(name)->isVisibleTo(s.w.get());
}

// Runs `look` on the dialog that `open` shows (not scripted: a real dialog), then closes it.
template <typename Dialog>
void lookAtTheDialog(const std::function<void()> &open, const std::function<void(Dialog &)> &look)
{
    // Dialogs normally answer from a script; here a real dialog must appear. The scope guard turns
    // scripting back on even when look fails or a QVERIFY returns early.
    Dialogs::setScripted(false);
    auto scripted = qScopeGuard([] { Dialogs::setScripted(true); });
    bool seen = false;
    std::function<void()> poll;
    // open() blocks in the dialog's own event loop, and that loop runs this timer: it retries
    // every 10 ms until the active modal widget is a Dialog.
    poll = [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, poll);
            return;
        }
        seen = true;
        look(*dialog);
        // Rejecting the dialog ends its event loop, so open() returns.
        dialog->reject();
    };
    // Queued before open(), because nothing after open() runs until the dialog is closed.
    QTimer::singleShot(0, poll);
    open();
    // False when no dialog of the expected type ever became the active modal widget.
    QVERIFY(seen);
}

// Removes every '&', doubled or not; the Qt button and label texts compared here hold no literal
// ampersand.
QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    // Each test function gets a fresh WindowTestScope, and cleanup ends it before the next one
    // starts; the optional lets the scope be built and torn down per test.
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    // Qt's own buttons and labels follow the language menu: the question's buttons from the text
    // table, the file dialog's labels from the program's translation of Qt's texts.
    void questionsAndTheSaveDialogSpeakTheChosenLanguage_data()
    {
        // Each row gives the language action to trigger, the Yes, No and Cancel texts of a
        // question, and the file dialog's three labels followed by its Save and Cancel buttons, in
        // that order.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("saveDialog");
        QTest::newRow("Svenska") << "Svenska1" << QStringList{"Ja", "Nej", "Avbryt"}
                                 << QStringList{"Leta i:", "Filnamn:", "Filtyp:", "Spara", "Avbryt"};
        QTest::newRow("Dansk") << "Dansk1" << QStringList{"Ja", "Nej", "Annuller"}
                               << QStringList{"Søg i:", "Filnavn:", "Filtype:", "Gem", "Annuller"};
        QTest::newRow("Norsk") << "Norsk1" << QStringList{"Ja", "Nei", "Avbryt"}
                               << QStringList{"Søk i:", "Filnavn:", "Filtype:", "Lagre", "Avbryt"};
        QTest::newRow("English") << "English1" << QStringList{"Yes", "No", "Cancel"}
                                 << QStringList{"Look in:", "File name:", "Files of type:", "Save", "Cancel"};
    }
    void questionsAndTheSaveDialogSpeakTheChosenLanguage()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, saveDialog);
        Started s;
        // From another language, so that the switch is what brings the texts.
        s.choose(action == u"English1" ? "Dansk1" : "English1");
        s.choose(qPrintable(action));
        // The data tag, lower-cased, names the screenshot folder, e.g. "svenska/question".
        const QString lang = QString(QTest::currentDataTag()).toLower();

        QStringList shownButtons;
        lookAtTheDialog<QMessageBox>(
            [&] { Dialogs::askYesNoCancel(s.w.get(), QStringLiteral("?")); },
            [&](QMessageBox &box) {
                // Read in the same Yes, No, Cancel order as the expected list.
                for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                    shownButtons << withoutMnemonic(box.button(which)->text());
                saveScreenshot(box, QStringLiteral("%1/question").arg(lang));
            });
        QCOMPARE(shownButtons, buttons);

        QStringList shownLabels;
        lookAtTheDialog<QFileDialog>(
            [&] { Dialogs::saveFileName(s.w.get(), QStringLiteral("Spara"), s.folder.path(), QStringLiteral("*.diet")); },
            [&](QFileDialog &dialog) {
                // The labels and the button box are looked up by the object names Qt's own file
                // dialog gives them.
                for (const char *label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                    shownLabels << withoutMnemonic(dialog.findChild<QLabel *>(QLatin1String(label))->text());
                auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                for (auto which : {QDialogButtonBox::Save, QDialogButtonBox::Cancel})
                    shownLabels << withoutMnemonic(box->button(which)->text());
                // A fixed size so the saved screenshot looks the same from run to run.
                dialog.resize(700, 450);
                saveScreenshot(dialog, QStringLiteral("%1/savedialog").arg(lang));
            });
        QCOMPARE(shownLabels, saveDialog);
    }

    void theLanguageMenuSwitchesTheWholeProgram()
    {
        // Country "S" starts the program in Swedish.
        Started s;
        QCOMPARE(s.state.texts.language(), Language::Swedish);
        QCOMPARE(s.caption("Arkiv1"), QStringLiteral("Arkiv"));
        s.choose("Dansk1");
        QCOMPARE(s.state.texts.language(), Language::Danish);
        QVERIFY(s.action("Dansk1")->isChecked());
        // The main window's captions from sprak.skv, other texts from the text table.
        QCOMPARE(s.caption("Arkiv1"), QStringLiteral("Filer"));
        QCOMPARE(s.caption("Button6"), QStringLiteral("Slet række"));
        QCOMPARE(s.caption("SpeedButton1"), QStringLiteral("M-mad"));
        QCOMPARE(s.caption("Kopieradag1"), QStringLiteral("Kopier denne dag"));
        // The search field's start word and the search list's headers.
        QCOMPARE(s.w->Edit1->text(), QStringLiteral("Søg"));
        // The heading line of the user's own recipes, padded with spaces as the list shows it.
        QVERIFY(s.w->ListBoxLivsModel->visible().contains(
            QStringLiteral("                         --- EGNE OPSKRIFTER ---")));
        // The program-wide texts: the meal names of the Computation and the window caption.
        QCOMPARE(s.state.computation->MealNames[0], QStringLiteral("Morgenmad"));
        // The settings window's meal rows repeat the meal buttons.
        auto *settings = s.w->findChild<TFormInst *>(QStringLiteral("TFormInst"));
        QVERIFY(settings);
        QCOMPARE(settings->windowTitle(), QStringLiteral("Indstillinger"));
        // Column 0, rows 1 and 2 of the settings grid hold the first two meal names, the same
        // texts as the meal buttons.
        QCOMPARE(settings->StringGridMaltider->Cells(0, 1), QStringLiteral("M-mad"));
        QCOMPARE(settings->StringGridMaltider->Cells(0, 2), QStringLiteral("Frokost"));

        // Switching again relabels the already open settings window, and switching back to Swedish
        // restores every Swedish text, the Computation's meal names included.
        s.choose("English1");
        QCOMPARE(s.caption("Arkiv1"), QStringLiteral("File"));
        QCOMPARE(settings->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(s.caption("SpeedButton1"), QStringLiteral("Br-fast"));
        QCOMPARE(s.w->Edit1->text(), QStringLiteral("Search"));
        s.choose("Norsk1");
        QCOMPARE(s.caption("Arkiv1"), QStringLiteral("Fil"));
        QCOMPARE(s.caption("ButtonAngra"), QStringLiteral("Angre"));
        s.choose("Svenska1");
        QCOMPARE(s.caption("Arkiv1"), QStringLiteral("Arkiv"));
        QCOMPARE(s.caption("SpeedButton1"), QStringLiteral("Frukost"));
        QCOMPARE(s.state.computation->MealNames[0], QStringLiteral("Frukost"));
        QCOMPARE(settings->windowTitle(), QStringLiteral("Inställningar"));
    }

    // The delivered norms' names read in the user's language, but the norm table keeps the names it
    // has: a switch of language with the table open for changes, rows visited and the window
    // closed writes nothing, and a changed value is stored under the table's own name.
    void normNamesAreShownInTheLanguageAndNeverWrittenBack()
    {
        Started s;
        // The norm window is a child of the main window; norm number 14 is searched for in column
        // 0 of its grid.
        auto *norm = s.w->findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        QVERIFY(norm);
        int row = -1;
        for (int r = 0; r < norm->DBGridNorm->rowCount(); ++r)
            if (norm->DBGridNorm->item(r, 0) && norm->DBGridNorm->item(r, 0)->text() == u"14")
                row = r;
        QVERIFY(row >= 0);
        // Reads the cell again on each call, so it shows what the grid holds after each language
        // switch.
        auto name = [&] { return norm->DBGridNorm->item(row, 1)->text(); };
        QCOMPARE(name(), QStringLiteral("Kvinnor 31-60 år"));
        // The password set and the answer queued are the same, so UnlockNormTable opens the table
        // for changes without a real dialog.
        s.state.app.EditLockPassword = QStringLiteral("OPEN");
        Dialogs::queueInput(QStringLiteral("OPEN"));
        norm->UnlockNormTable();
        norm->show();
        // Column 3 is a value column; making it current puts the row into editing before the
        // switch.
        norm->DBGridNorm->setCurrentCell(row, 3);
        s.choose("English1");
        QCOMPARE(name(), QStringLiteral("Women 31-60 years"));
        s.choose("Dansk1");
        QCOMPARE(name(), QStringLiteral("Kvinder 31-60 år"));
        // Leaving the row and coming back, then closing, are the steps that could store the table;
        // the missing own file shows they stored nothing.
        norm->DBGridNorm->setCurrentCell(row + 1, 3);
        norm->DBGridNorm->setCurrentCell(row, 3);
        norm->close();
        // The user's own norm file lives in the program folder under the name NormTable gives it.
        const QString own = s.folder.filePath(NormTable::ownFileName());
        QVERIFY(!QFile::exists(own));

        norm->show();
        norm->DBGridNorm->setCurrentCell(row, 3);
        // A real change of a value, made while the name shows in Danish, so the store that follows
        // must choose which name to write.
        norm->DBGridNorm->item(row, 3)->setText(QStringLiteral("2000"));
        s.choose("Norsk1"); // the row being edited keeps what it shows
        norm->close();
        const auto stored = NormTable::load(own);
        QVERIFY2(stored.ok(), qPrintable(stored.message));
        // Only the changed row is stored, with its number and the Swedish name the table had, not
        // the Danish or Norwegian one shown.
        QCOMPARE(stored->size(), 1);
        QCOMPARE(stored->first().number, 14);
        QCOMPARE(stored->first().name, QStringLiteral("Kvinnor 31-60 år"));
        // The grid itself still follows the language chosen last.
        QCOMPARE(name(), QStringLiteral("Kvinner 31-60 år"));
    }

    void danishHidesWhatItDoesNotOfferAndSwedishShowsItAgain()
    {
        Started s;
        // Shown so that hiding and showing can be checked; the box is ticked to see whether Danish
        // unticks it.
        s.w->show();
        QVERIFY(shownIn(s, "CheckBoxDabas"));
        s.w->CheckBoxDabas->setChecked(true);
        s.choose("Dansk1");
        QVERIFY(!shownIn(s, "CheckBoxDabas"));
        QVERIFY(!s.w->CheckBoxDabas->isChecked());
        // Only the names that exist in this window are checked; a missing command is skipped, not
        // failed.
        for (const char *name :
             {"Aktiviteter1", "Aktiviteterdetaljerat1", "Perkgkroppsvikt1", "Dabaslivsmedelsfretag1"})
            if (s.w->findChild<QObject *>(QString::fromLatin1(name)))
                QVERIFY2(!shownIn(s, name), name);
        // The simpler and the fuller layout keep the box away in Danish.
        s.w->ButtonEnklareClick();
        s.w->ButtonEnklareClick();
        QVERIFY(!shownIn(s, "CheckBoxDabas"));

        s.choose("Svenska1");
        QVERIFY(shownIn(s, "CheckBoxDabas"));
        QVERIFY(!s.w->CheckBoxDabas->isChecked()); // shown again, still unticked
        for (const char *name :
             {"Aktiviteter1", "Aktiviteterdetaljerat1", "Perkgkroppsvikt1", "Dabaslivsmedelsfretag1"})
            if (s.w->findChild<QObject *>(QString::fromLatin1(name)))
                QVERIFY2(shownIn(s, name), name);
        // In the simpler layout the box goes as its neighbours do.
        s.w->ButtonEnklareClick();
        // In Swedish the simpler layout hides the box with its neighbours, and the fuller layout
        // shows it again.
        QVERIFY(!shownIn(s, "CheckBoxDabas"));
        s.w->ButtonEnklareClick();
        QVERIFY(shownIn(s, "CheckBoxDabas"));

        // English hides the box as Danish does; Norwegian shows it as Swedish does.
        s.choose("English1");
        QVERIFY(!shownIn(s, "CheckBoxDabas"));
        s.choose("Norsk1");
        QVERIFY(shownIn(s, "CheckBoxDabas"));
    }

    void anEmptyFieldLeavesTheCaptionAsItWas()
    {
        // Row 48 has no English and no Norwegian text; row 49 has no Danish text. The columns
        // follow the heading written by writeLanguageFile.
        Started s(QStringLiteral("S"), [](TemporaryProgramFolder &folder) {
            writeLanguageFile(folder, {QStringLiteral("48;Ta bort rad;Ta bort rad;;Slet række;"),
                                       QStringLiteral("49;Byt alla;Byt alla;Replace all;;Bytt alle")});
        });
        s.choose("Dansk1");
        QCOMPARE(s.caption("Button6"), QStringLiteral("Slet række"));
        QCOMPARE(s.caption("ButtonBytAlla"), QStringLiteral("Byt alla")); // no Danish: unchanged
        // English has no text for "Ta bort rad": the Danish one stays, as on every window
        // English does not cover.
        s.choose("English1");
        QCOMPARE(s.caption("Button6"), QStringLiteral("Slet række"));
        QCOMPARE(s.caption("ButtonBytAlla"), QStringLiteral("Replace all"));
        s.choose("Norsk1");
        // Norwegian has a text for row 49, so it replaces the English one.
        QCOMPARE(s.caption("ButtonBytAlla"), QStringLiteral("Bytt alle"));
    }

    void aBrokenLanguageFileIsReportedAndTheLanguageStays_data()
    {
        QTest::addColumn<QStringList>("lines"); // empty: no file
        QTest::addColumn<QString>("message");
        // The missing-file case expects the message to name the file; the bad-line case has a
        // number field that is not a number on the second given line.
        QTest::newRow("missing") << QStringList() << QStringLiteral("sprak.skv");
        QTest::newRow("bad line") << QStringList{QStringLiteral(
                                                     "48;x;Ta bort rad;Delete row;Slet række;Slett rad"),
                                                 QStringLiteral("femtio;x;Ångra;Undo;Fortryd;Angre")}
                                  << QStringLiteral("sprak.skv, linje 3"); // told in the Norwegian the program speaks
    }
    void aBrokenLanguageFileIsReportedAndTheLanguageStays()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        // Country "N" starts the program in Norwegian, with a usable file, before the file is
        // broken.
        Started s(QStringLiteral("N"));
        QCOMPARE(s.state.texts.language(), Language::Norwegian);
        QCOMPARE(s.caption("Button6"), QStringLiteral("Slett rad"));
        // An empty list removes the file; otherwise the broken lines replace it.
        if (lines.isEmpty())
            s.folder.remove(QStringLiteral("sprak.skv"));
        else
            writeLanguageFile(s.folder, lines);
        // Cleared so that lastMessage can only come from the switch below.
        Dialogs::clearScript();
        s.choose("Dansk1");
        QVERIFY2(Dialogs::lastMessage().contains(message), qPrintable(Dialogs::lastMessage()));
        // After the report everything stays Norwegian: the language, the checked menu entry, the
        // captions, the text-table texts and the Computation's meal names.
        QCOMPARE(s.state.texts.language(), Language::Norwegian);
        QVERIFY(s.action("Norsk1")->isChecked());
        QCOMPARE(s.caption("Button6"), QStringLiteral("Slett rad"));
        QCOMPARE(s.action("Kopieradag1")->text(), s.state.texts.text(u"TForm1.Kopieradag1"));
        QCOMPARE(s.state.computation->MealNames[1], QStringLiteral("Lunsj"));
    }

    // Started in Danish without a usable language file: one language in the whole window.
    // The loading window gives way to the message (main() closes it in the hook).
    void aBrokenLanguageFileAtTheStartLeavesNoDanishCaption()
    {
        // -1 means the hook never ran; 0 means no message had been shown when it ran.
        qsizetype shownBeforeHook = -1;
        // The hook runs before the first dialog of the start, the point at which the loading
        // window gives way.
        Dialogs::setBeforeFirstDialog([&] { shownBeforeHook = Dialogs::shownMessages().size(); });
        // The guard removes the hook even if the test fails, so later tests start without it.
        const auto noHook = qScopeGuard([] { Dialogs::setBeforeFirstDialog(nullptr); });
        Started s(QStringLiteral("D"), [](TemporaryProgramFolder &folder) {
            writeLanguageFile(folder, {QStringLiteral("femtio;x;Ångra;Undo;Fortryd;Angre")});
        });
        // The hook ran before the broken file was reported, i.e. the report was the first dialog.
        QCOMPARE(shownBeforeHook, 0);
        QVERIFY(Dialogs::lastMessage().contains(QStringLiteral("sprak.skv")));
        // Started with "D", but without a usable file the program keeps Swedish throughout instead
        // of mixing Danish captions into it.
        QCOMPARE(s.state.texts.language(), Language::Swedish);
        QCOMPARE(s.caption("SpeedButton1"), QStringLiteral("Frukost"));
        QCOMPARE(s.caption("Button6"), s.state.texts.text(u"TForm1.Button6"));
    }

    void theStartLanguageFollowsTheCountry_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("menuShown");
        // The int values are those of Language: "S" gives 1, which the other tests show is
        // Swedish. "X" and an unknown letter such as "Q" also start in Swedish, and only "X" hides
        // the language menu.
        QTest::newRow("S") << "S" << 1 << "Arkiv"
                           << "Sök" << true;
        QTest::newRow("X") << "X" << 1 << "Arkiv"
                           << "Sök" << false;
        QTest::newRow("N") << "N" << 4 << "Fil"
                           << "Søk" << true;
        QTest::newRow("D") << "D" << 3 << "Filer"
                           << "Søg" << true;
        QTest::newRow("E") << "E" << 2 << "File"
                           << "Find" << true;
        QTest::newRow("other") << "Q" << 1 << "Arkiv"
                               << "Sök" << true;
    }
    void theStartLanguageFollowsTheCountry()
    {
        QFETCH(QString, country);
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(QString, search);
        QFETCH(bool, menuShown);
        Started s(country);
        // Compared as ints because the data column holds ints.
        QCOMPARE(int(s.state.texts.language()), language);
        QCOMPARE(s.caption("Arkiv1"), file);
        QCOMPARE(s.w->Edit1->text(), search);
        // Vljsprk1 is a menu, so its visibility is read from its menu action.
        QCOMPARE(s.w->Vljsprk1->menuAction()->isVisible(), menuShown);
    }

    void danishStandardWeightsNameTheTablespoonSpsk()
    {
        Started s;
        // One food, code "4_4", with a first household unit of "dl" at 103 g; the program is
        // pointed at this fake instead of the food databases.
        FakeFoodLookup foods;
        FoodRecord milk =
            makeFood(QStringLiteral("4_4"), QStringLiteral("Mælk"), 3.4f, 3, 5, 200, QStringLiteral("glas"));
        milk.unitNames[0] = QStringLiteral("dl");
        milk.unitGrams[0] = 103;
        foods.add(FoodRegister::Brasol100, milk);
        s.state.foods = &foods;
        s.w->resize(1300, 800);
        s.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
        // Puts the one food in the search list, clicks and double-clicks it into the meal grid,
        // then asks the grid for its context menu on the first cell, which fills the unit list;
        // returns that list's texts.
        auto unitList = [&] {
            s.w->ListBoxLivsModel->setLines(
                {QStringLiteral("Mælk")},
                {MakeTwinLine(QStringLiteral("Mælk"), QStringLiteral("4_4"), "1", "glas")});
            s.w->ListBoxLivs->setCurrentIndex(s.w->ListBoxLivsModel->index(0));
            const QRect r = s.w->ListBoxLivs->visualRect(s.w->ListBoxLivsModel->index(0));
            QTest::mouseClick(s.w->ListBoxLivs->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(s.w->ListBoxLivs->viewport(), Qt::LeftButton, {}, r.center());
            StringGrid *g = s.w->StringGridMaltid;
            emit g->customContextMenuRequested(g->visualRect(g->model()->index(0, 0)).center());
            QStringList items;
            for (int i = 0; i < s.w->MealGrid->ListBoxVikter->count(); ++i)
                items << s.w->MealGrid->ListBoxVikter->item(i)->text();
            return items;
        };
        // The list is read a second time only to print it when the check fails.
        QVERIFY2(unitList().contains(QStringLiteral(" 16 g/msk")), qPrintable(unitList().join(u'|')));
        s.choose("Dansk1");
        const QStringList danish = unitList();
        QVERIFY2(danish.contains(QStringLiteral(" 16 g/spsk")), qPrintable(danish.join(u'|')));
        // No unit text is left with the Swedish abbreviation once Danish is chosen.
        QVERIFY(!danish.join(u'|').contains(QStringLiteral("g/msk")));
    }

    void theSearchFieldsHintFollowsTheHintsSwitch()
    {
        Started s;
        s.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
        // The hints switch belongs to HelpCommands, found by name.
        HelpCommands *help = s.help();
        QVERIFY(help);
        QCheckBox *hints = help->CheckBoxHints;
        QCOMPARE(hints->text(), QStringLiteral("Visa hjälptexter"));
        QVERIFY(!hints->isChecked()); // unticked at start
        const QString hint = QStringLiteral("Skriv sökord här.");
        // The hint text is set as the tooltip even while the switch is off; the switch decides
        // whether it is shown.
        QCOMPARE(s.w->Edit1->toolTip(), hint);
        // Sends a ToolTip help event at (5, 5), as a resting mouse would, and returns the tooltip
        // text shown, or an empty string when none is.
        auto restOn = [&](QWidget *w) {
            // The hint shown last goes at once (hideText lets it fade), so that only the new one counts.
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel"))
                    top->hide();
            QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(w, &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // Unticked: the event brings up no tooltip although the text is set.
        QVERIFY(restOn(s.w->Edit1).isEmpty());
        hints->click();
        QCOMPARE(restOn(s.w->Edit1), hint);
        QCOMPARE(restOn(s.w->ListBoxLivs->viewport()),
                 QStringLiteral("Dubbelklicka för att välja livsmedel, höger klick visar näring per 100g"));
        hints->click();
        QVERIFY(restOn(s.w->Edit1).isEmpty());
        QVERIFY(restOn(s.w->ListBoxLivs->viewport()).isEmpty());
        // The hints come in the language applied.
        hints->click();
        s.choose("Dansk1");
        // The Danish hint comes from the text table under the key TForm1.Edit1.hint and differs
        // from the Swedish one.
        QCOMPARE(restOn(s.w->Edit1), s.state.texts.text(u"TForm1.Edit1.hint"));
        QVERIFY(restOn(s.w->Edit1) != hint);
        // Hidden so that no tooltip is left over for the next test.
        QToolTip::hideText();
    }

    void helpF1AndInfoOpenTheDeliveredManualInTheCurrentLanguage()
    {
        // The build's manual, seen from this test's program folder.
        Started s(QStringLiteral("S"), [](TemporaryProgramFolder &folder) {
            // A link to the build's manual inside the temporary folder, so the program finds it
            // where it would in a delivered program folder.
            QVERIFY(QFile::link(QStringLiteral(VELMORA_PROGRAM_DIR "/manual"),
                                QDir(folder.path()).filePath(QStringLiteral("manual"))));
        });
        QStringList opened;
        QStringList missing;
        // Records each opened page as the path after "/manual/", and separately every URL that is
        // not an existing local file.
        s.help()->openUrl = [&](const QUrl &url) {
            if (!url.isLocalFile() || !QFileInfo::exists(url.toLocalFile()))
                missing << url.toString();
            opened << url.toLocalFile().section(QStringLiteral("/manual/"), 1);
            return false; // a desktop without a browser: nothing is reported
        };
        // Each command opens its page in the language current when it is triggered: the manual's
        // index, then the about page.
        s.action("Hjlp1")->trigger();
        s.action("wwwInfo")->trigger();
        s.choose("English1");
        s.action("Hjlp1")->trigger();
        s.choose("Norsk1");
        s.action("wwwInfo")->trigger();
        s.choose("Dansk1");
        s.action("Hjlp1")->trigger();
        QCOMPARE(opened, QStringList({QStringLiteral("sv/index.html"), QStringLiteral("sv/about.html"),
                                      QStringLiteral("en/index.html"), QStringLiteral("no/about.html"),
                                      QStringLiteral("da/index.html")}));
        // openUrl returning false makes no message appear.
        QVERIFY(Dialogs::shownMessages().isEmpty());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));

        // F1 opens the page about the window in front.
        opened.clear();
        s.choose("English1");
        s.w->show();
        QApplication::setActiveWindow(s.w.get());
        QVERIFY(QTest::qWaitForWindowActive(s.w.get()));
        // F1 in the main window opens the main window's page; once the norm window is active, F1
        // there opens the norms page.
        QTest::keyClick(s.w.get(), Qt::Key_F1);
        s.action("StandardnormerSNR1")->trigger();
        auto *norms = s.w->findChild<QWidget *>(QStringLiteral("TFormNorm"));
        QVERIFY(norms);
        QApplication::setActiveWindow(norms);
        QVERIFY(QTest::qWaitForWindowActive(norms));
        QTest::keyClick(norms, Qt::Key_F1);
        QCOMPARE(opened, QStringList({QStringLiteral("en/main-window.html"), QStringLiteral("en/norms.html")}));

        // The page about the program names the version and the data sources.
        QFile about(QStringLiteral(VELMORA_PROGRAM_DIR "/manual/sv/about.html"));
        QVERIFY(about.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(about.readAll());
        QVERIFY(html.contains(QStringLiteral("Version " VELMORA_VERSION)));
        QVERIFY(html.contains(QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2025-10-29")));
        QVERIFY(html.contains(QStringLiteral("href=\"../manual.css\"")));
    }

    void withoutADeliveredManualHelpOpensNothingAndSaysNothing()
    {
        Started s;
        int opened = 0;
        // Counts every call; zero calls means that without a manual nothing is opened.
        s.help()->openUrl = [&](const QUrl &) { return ++opened > 0; };
        s.action("Hjlp1")->trigger();
        s.action("wwwInfo")->trigger();
        QCOMPARE(opened, 0);
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    void theAboutWindowNamesTheDataAndTheProgram()
    {
        Started s;
        // The about command is the last entry on the menu bar.
        QVERIFY(s.w->menuBar()->actions().last() == s.action("OmVelmora1"));
        s.action("OmVelmora1")->trigger();
        auto *about = s.w->findChild<TFormOm *>(QStringLiteral("TFormOm"));
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(about->MemoData->isReadOnly());
        const QString data = about->MemoData->toPlainText();
        // Every data source and its licence or edition is named in the read-only data text.
        for (const char *part : {"Livsmedelsverkets livsmedelsdatabas version 2025-10-29", "CC BY 4.0",
                                 "Matvaretabellen 2024. Mattilsynet. www.matvaretabellen.no",
                                 "Fødevaredata (frida.fooddata.dk), version 5.4", "NNR 2023",
                                 "Compendium of Physical Activities", "Dabas"})
            QVERIFY2(data.contains(QString::fromUtf8(part)), part);
        // Each edition once.
        for (const char *edition : {"2025-10-29", "Matvaretabellen 2024", "5.4, maj 2025"})
            QVERIFY2(data.count(QString::fromUtf8(edition)) == 1, edition);
        // Denmark, Norway, Sweden.
        QVERIFY(data.indexOf(QStringLiteral("Danmark")) < data.indexOf(QStringLiteral("Norge")));
        QVERIFY(data.indexOf(QStringLiteral("Norge")) < data.indexOf(QStringLiteral("Sverige")));
        const QString program = about->MemoProgram->toPlainText();
        // The program text starts with the program's name and then a version line built from the
        // same version macro.
        QVERIFY(program.startsWith(QStringLiteral("Velmora\nVersion " VELMORA_VERSION)));
        saveScreenshot(*about, QStringLiteral("TFormOm"));
        // The open about window follows the language switch, its data text and its title included.
        s.choose("English1");
        QVERIFY(about->MemoData->toPlainText().contains(QStringLiteral("Denmark (Danish food):")));
        QCOMPARE(about->windowTitle(), QStringLiteral("About Velmora"));
    }

    void theAdviceTextsAreEditedBehindTheFixedPassword()
    {
        Started s;
        auto *settings = s.w->findChild<TFormInst *>(QStringLiteral("TFormInst"));
        // The advice-text editor is opened from a button in the settings window.
        auto *tips = settings->findChild<QPushButton *>(QStringLiteral("ButtonTips"));
        QVERIFY(tips);
        QCOMPARE(tips->text(), QStringLiteral("Texter till Mattipsen"));
        // The program's password is not the key: this lock takes only the fixed one.
        s.state.app.EditLockPassword = QStringLiteral("KOST");
        Dialogs::queueInput(QStringLiteral("kost"));
        tips->click();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Fel lösenord!"));
        QVERIFY(!s.w->findChild<TFormInfotext *>(QStringLiteral("TFormInfotext")));
        Dialogs::queueInput(QStringLiteral("tovalke"));
        tips->click();
        auto *editor = s.w->findChild<TFormInfotext *>(QStringLiteral("TFormInfotext"));
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Klicka på SPARA INFOTEXTER när du ändrat texterna!"));
        // The radio buttons are numbered from 1 to 32; the first is checked at the start and shows
        // the first memo.
        QCOMPARE(editor->RadioButtons->button(1)->text(), QStringLiteral("Energi mkt låg"));
        QCOMPARE(editor->RadioButtons->button(32)->text(), QStringLiteral("Kalc högt"));
        QVERIFY(editor->RadioButtons->button(1)->isChecked());
        QVERIFY(editor->Memos[0]->isVisibleTo(editor));
        QVERIFY(!editor->Memos[11]->isVisibleTo(editor));
        QVERIFY(editor->Memos[11]->toPlainText().startsWith(QStringLiteral("Ditt fettintag är högt.")));
        saveScreenshot(*editor, QStringLiteral("TFormInfotext"));

        // Button 12 shows Memos[11]: each memo's index is its button's number minus one.
        editor->RadioButtons->button(12)->click();
        QVERIFY(editor->Memos[11]->isVisibleTo(editor));
        QVERIFY(!editor->Memos[0]->isVisibleTo(editor));
        // The delivered lines are read before saving so they can be compared after.
        const QStringList delivered = *TextFile::readLines(s.folder.filePath(QStringLiteral("info.txt")));
        // Two paragraphs are entered; only the first is kept, stored on one line with "M" and the
        // button's number in front.
        editor->Memos[11]->setPlainText(QStringLiteral("Mindre smör.\n\nDetta tappas."));
        QVERIFY(editor->ButtonSparaClick());
        // The user's text goes to the user's own file; the delivered one is never written.
        QCOMPARE(*TextFile::readLines(s.folder.filePath(QStringLiteral("info.txt"))), delivered);
        const QStringList lines = *TextFile::readLines(s.folder.filePath(QStringLiteral("egna-info.txt")));
        QCOMPARE(lines, QStringList{QStringLiteral("M12 Mindre smör.")});
        // The next opening shows the user's text over the delivered ones.
        editor->LoadAdviceTexts();
        QCOMPARE(editor->Memos[11]->toPlainText(), QStringLiteral("Mindre smör."));
        QVERIFY(editor->Memos[0]->toPlainText().startsWith(
            QStringLiteral("Ditt energiintag är mycket lågt jämfört med ditt beräknade behov.")));

        // "Återställ levererade värden": the delivered text again, and nothing of the user's left.
        QTest::mouseClick(editor->ButtonAterstall, Qt::LeftButton);
        QVERIFY(editor->Memos[11]->toPlainText().startsWith(QStringLiteral("Ditt fettintag är högt.")));
        QVERIFY(!QFileInfo::exists(s.folder.filePath(QStringLiteral("egna-info.txt"))));

        // A user's file that cannot be written (a folder of that name is in the way).
        QDir(s.folder.path()).mkpath(QStringLiteral("egna-info.txt"));
        editor->Memos[11]->setPlainText(QStringLiteral("Mindre smör."));
        QVERIFY(!editor->ButtonSparaClick());
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Kan ej spara tips-texterna"));
    }

private:
    // Built in init and reset in cleanup, so its lifetime matches one test function.
    std::optional<WindowTestScope> scope;
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot as a
// test.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
