/*
 * Drives the main search window TForm1 against register databases built afresh for each test.
 * writeRegisters replaces the delivered register and own files in a temporary program folder with
 * tables holding only the given rows, and each test then starts the window with FormCreate and
 * reads the search list model, mostly through foodLines. The tests cover start-up, the delayed
 * quick search, Enter without quick search, forgiving matches and nearest names, free text, the
 * country boxes, discontinued foods, the right-click menu, Dabas loading and the group,
 * manufacturer and name commands. Answers and inputs queued on Dialogs reply to the window's
 * questions, and lastMessage reads what it showed.
 */
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "food/RegisterDatabase.h"
#include "food/SearchList.h"
#include "food/SearchListModel.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {

struct Row {
    // One row of a register table: its code, its name and its first group (Grupp1).
    QString code, name, group;
};

// A register database in the folder holding just these rows (the delivered one is replaced).
void writeRegisters(const TemporaryProgramFolder &folder, const QList<Row> &national,
                    const QList<Row> &manufacturers, const QList<Row> &own, const QList<Row> &dabas)
{
    // Both files are removed, so the tables come only from createRegisterTables and the rows
    // below, not from the delivered data.
    folder.remove(RegisterDatabase::registerFileName());
    folder.remove(RegisterDatabase::ownFileName());
    const QString connection = QStringLiteral("tst_searchwindow_fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(folder.filePath(RegisterDatabase::registerFileName()));
        QVERIFY(db.open());
        // The Swedish collation is registered on this connection before the tables are created in
        // the new file.
        QVERIFY(RegisterDatabase::registerSwedishCollation(db).ok);
        QVERIFY(RegisterDatabase::createRegisterTables(db).ok);
    }
    QSqlDatabase::removeDatabase(connection);

    RegisterDatabase registers;
    // The file is then opened through RegisterDatabase with the folder as a portable place, and
    // the rows are inserted through that connection.
    const Status opened = registers.open(Places::portable(folder.path()));
    QVERIFY2(opened.ok, qPrintable(opened.message));
    QSqlDatabase db = registers.connection();
    QSqlQuery q(db);
    // Each table gets the same prepared insert, with portion 100 and unit 'g' fixed. A failed
    // QVERIFY here returns from the lambda only, but the failure is still recorded.
    auto fill = [&](const QString &table, const QList<Row> &rows) {
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO %1 (Kod, Livsmedel, Portionsstorlek, Enhet, Grupp1) "
                                         "VALUES (?, ?, 100, 'g', ?)")
                              .arg(table)));
        for (const Row &r : rows) {
            q.addBindValue(r.code);
            q.addBindValue(r.name);
            q.addBindValue(r.group);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    };
    // The tables for the national register, the manufacturers, the own foods and Dabas, in that
    // order.
    fill(QStringLiteral("brasol100"), national);
    fill(QStringLiteral("fabrikant"), manufacturers);
    fill(QStringLiteral("egna"), own);
    fill(QStringLiteral("dabas"), dabas);
}

void writeStandardRegisters(const TemporaryProgramFolder &folder)
{
    // Several tests depend on these rows. They include a banana marked UTGÅTT, a Norwegian one in
    // the group Frukt/No, a national RESERV row with no group, an own "reserv" row, and three
    // Dabas products from two companies.
    writeRegisters(folder,
                   {{"1", "Banan", "Frukt"},
                    {"2", "Bananmos", "Frukt"},
                    {"3", "Kokt banan", "Frukt"},
                    {"4", "Banan UTGÅTT", "Frukt"},
                    {"5", "Banan/NO", "Frukt/No"},
                    {"6", "Torsk", "Fisk"},
                    {"7", "RESERV", ""}},
                   {{"Find1", "Banankaka Findus", ""}, {"Semp2", "Gröt Semper", ""}},
                   {{"e1", "Egen bananmilk", ""}, {"e2", "reserv", ""}},
                   {{"dab07310860000011", "Juice/Bravo", "Bravo"},
                    {"dab07310860000028", "Bananjuice/Bravo", "Bravo"},
                    {"dab07310860000035", "Mjölk/Arla", "Arla"}});
}

// Only lines whose twin carries a code are kept, so section headers, hints and "no hit" lines drop
// out. The visible texts are returned in list order.
QStringList foodLines(const SearchListModel &model)
{
    QStringList out;
    for (int i = 0; i < model.count(); ++i) {
        if (!CodeFromTwinLine(model.twinAt(i)).isEmpty())
            out << model.visibleAt(i);
    }
    return out;
}

void rightClick(QListView *list, const QPoint &pos)
{
    // A context menu event is sent straight to the viewport at pos, with pos mapped to global
    // coordinates, as a right click at that point would deliver.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &event);
}

} // namespace

class TestSearchWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void startUpReadsTheListsAndSearchesOnce()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        QVERIFY(Dialogs::shownMessages().isEmpty());
        // All seven national rows are read, including UTGÅTT and RESERV. Dabas stays empty until
        // its box is first checked.
        QCOMPARE(state.search.lists.national.count(), 7);
        QCOMPARE(state.search.lists.own.count(), 2);
        QCOMPARE(state.search.lists.dabas.count(), 0); // read on activation only
        QStringList full;
        for (int i = 0; i < w.ComboBoxSLVgruppH->count(); ++i)
            full << w.ComboBoxSLVgruppH->itemText(i);
        // The full group list starts with its title line. It also holds "Bröd", although no
        // fixture row has that group.
        QCOMPARE(full,
                 QStringList({QStringLiteral(" Livsmedelsgrupper"), QStringLiteral("Bröd"),
                              QStringLiteral("Fisk"), QStringLiteral("Frukt"), QStringLiteral("Frukt/No")}));
        // GroupCount leaves out the title line: five items give 4.
        QCOMPARE(state.search.GroupCount, 4);
        QCOMPARE(w.ComboBoxSLVgrupp->count(), 4); // the Norwegian group waits for "Norsk mat"
        QCOMPARE(w.Edit1->text(), QStringLiteral("Sök"));
        // The one search made at start leaves out "Banan UTGÅTT" and "Banan/NO". Discontinued and
        // Norwegian foods are hidden by default.
        QCOMPARE(
            foodLines(*w.ListBoxLivsModel),
            QStringList({QStringLiteral("Banan"), QStringLiteral("Bananmos"), QStringLiteral("Kokt banan"),
                         QStringLiteral("Banankaka Findus"), QStringLiteral("Egen bananmilk")}));
        QCOMPARE(state.search.ListMode, QStringLiteral("namn"));
        w.show();
        saveScreenshot(w, QStringLiteral("searchwindow_start"));
    }

    void quickSearchRunsOnceHalfASecondAfterTheFirstKey()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();
        w.Edit1->clear();
        int fills = 0;
        qint64 filledAfter = -1;
        QElapsedTimer clock;
        // Each modelReset of the search list is counted as one fill, with the time since the clock
        // started.
        connect(w.ListBoxLivsModel, &QAbstractItemModel::modelReset, this, [&] {
            ++fills;
            filledAfter = clock.elapsed();
        });

        clock.start();
        QTest::keyClicks(w.Edit1, QStringLiteral("to"));
        QVERIFY(w.Timer1->isActive());
        // After 250 ms a third key is typed. With quick search on, Timer1 runs from the first key.
        QTest::qWait(250);
        const qint64 beforeThirdKey = clock.elapsed();
        QTest::keyClicks(w.Edit1, QStringLiteral("r"));
        // The later key did not start the half second again.
        QVERIFY(w.Timer1->isActive());
        // If the third key restarted the half second, about 500 ms would remain. Here at most 500
        // minus the time already passed, plus 25 ms of slack, may remain. For example, 260 ms
        // passed allows 265 ms.
        QVERIFY2(w.Timer1->remainingTime() <= 500 - beforeThirdKey + 25,
                 qPrintable(QString::number(w.Timer1->remainingTime())));
        QCOMPARE(fills, 0);
        QTRY_COMPARE_WITH_TIMEOUT(fills, 1, 3000);
        QVERIFY2(filledAfter >= 450, qPrintable(QString::number(filledAfter)));
        QVERIFY(!w.Timer1->isActive());
        // The search is made with "tor", all three keys, and only Torsk matches. The 600 ms wait
        // afterwards shows that no second fill follows.
        QCOMPARE(foodLines(*w.ListBoxLivsModel), QStringList{QStringLiteral("Torsk")});
        QTest::qWait(600);
        QCOMPARE(fills, 1);
        // The list shows the quick search's hits, so its text is the last search.
        QCOMPARE(state.search.LastSearchText, QStringLiteral("tor"));
    }

    void dabasRefillsTheListAQuickSearchFilled()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Edit1->clear();
        // Quick search is on by default, so typing alone fills the list once the timer has run
        // out.
        QVERIFY(w.CheckBoxSnabbSok->isChecked());
        QTest::keyClicks(w.Edit1, QStringLiteral("banan"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.Timer1->isActive(), 3000);
        const QStringList before = foodLines(*w.ListBoxLivsModel);
        QVERIFY(!before.isEmpty());
        // Checking the Dabas box refills the list at once with the same search. No Dabas rows
        // exist yet, so the food lines are unchanged and a Dabas section line appears.
        QTest::mouseClick(w.CheckBoxDabas, Qt::LeftButton);
        // The same search again, with the Dabas section; never "Ingen träff på".
        const QStringList after = foodLines(*w.ListBoxLivsModel);
        QCOMPARE(after, before);
        QVERIFY(w.ListBoxLivsModel->visible().contains(SearchTexts().dabas.visible));
        QVERIFY(!w.ListBoxLivsModel->visible().join(u' ').contains(SearchTexts().noHit.trimmed()));
        // Dabas is read later, within five seconds of the check.
        QTRY_VERIFY_WITH_TIMEOUT(state.app.DabasLoaded, 5000);
    }

    void enterWithoutQuickSearch()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With quick search off, typing starts no timer and only Return searches.
        QTest::mouseClick(w.CheckBoxSnabbSok, Qt::LeftButton);
        QVERIFY(!w.CheckBoxSnabbSok->isChecked());
        const QStringList before = w.ListBoxLivsModel->visible();

        w.Edit1->clear();
        QTest::keyClicks(w.Edit1, QStringLiteral("b"));
        QVERIFY(!w.Timer1->isActive());
        // A single character is refused with the message, and the list keeps what it showed.
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Minst två tecken behövs för att söka"));
        QCOMPARE(w.ListBoxLivsModel->visible(), before);

        w.Edit1->clear();
        QTest::keyClicks(w.Edit1, QStringLiteral("glogg"));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        // A search with no match ends the list with the text in upper case after two blanks, and
        // empties the field.
        QCOMPARE(w.ListBoxLivsModel->visible().last(), QStringLiteral("Ingen träff på  GLOGG"));
        QCOMPARE(w.Edit1->text(), QString()); // emptied for the next try

        // A typed code offered to the meal rows first: taken, no search.
        QString offered;
        // SearchFieldCodeEntry gets the typed text before any search and returns whether it took
        // it. Here only "1" is taken, so "torsk" is offered, declined and then searched.
        w.SearchFieldCodeEntry = [&](const QString &text) {
            offered = text;
            return text == u"1";
        };
        QTest::keyClicks(w.Edit1, QStringLiteral("torsk"));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        QCOMPARE(offered, QStringLiteral("torsk"));
        QCOMPARE(foodLines(*w.ListBoxLivsModel), QStringList{QStringLiteral("Torsk")});
        QCOMPARE(state.search.LastSearchText, QStringLiteral("torsk"));
        QCOMPARE(w.ListBoxLivs->currentIndex().row(), 0);
    }

    // The field's search forgives what a hurried user types: letters without their dots and
    // accents, blanks around the text, and a word a letter or two off.
    void forgivingSearchAndNearestNames()
    {
        TemporaryProgramFolder folder;
        writeRegisters(folder,
                       {{"1", "Mjölk fett 3%", "Mejeri"},
                        {"2", "Filmjölk", "Mejeri"},
                        {"3", "Smör", "Fett"},
                        {"4", "Smør/NO", "Fett"},
                        {"5", "Kyckling bröstfilé", "Kött"}},
                       {}, {}, {});
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        // Norsk is checked so Norwegian names take part, and quick search is off so that only
        // Return searches.
        w.CheckBoxNorsk->setChecked(true);
        w.CheckBoxSnabbSok->setChecked(false);
        w.show();

        const auto search = [&](const QString &text) {
            w.Edit1->setFocus();
            w.Edit1->setText(text);
            QTest::keyClick(w.Edit1, Qt::Key_Return);
        };
        // Blanks around the text are dropped and "o" matches "ö". For "smor" below, it also
        // matches the Norwegian "ø".
        search(QStringLiteral(" mjolk "));
        QCOMPARE(foodLines(*w.ListBoxLivsModel), QStringList({QStringLiteral("Mjölk fett 3%"), QStringLiteral("Filmjölk")}));
        search(QStringLiteral("smor"));
        QCOMPARE(foodLines(*w.ListBoxLivsModel), QStringList({QStringLiteral("Smör"), QStringLiteral("Smør/NO")}));

        // Nothing found: the nearest name is offered and selected, ready for Enter; the typed
        // text stays for mending.
        search(QStringLiteral("kyklng"));
        // (The delivered general recipes may offer near names of their own after it.)
        const QStringList lines = w.ListBoxLivsModel->visible();
        const qsizetype noHit = lines.indexOf(QStringLiteral("Ingen träff på  KYKLNG"));
        QCOMPARE(lines.mid(noHit, 3), QStringList({QStringLiteral("Ingen träff på  KYKLNG"), QStringLiteral("Menade du:"),
                                                   QStringLiteral("Kyckling bröstfilé")}));
        // The selected row is the suggested name, two lines below the no-hit line. The typed text
        // stays in the field.
        QCOMPARE(w.ListBoxLivs->currentIndex().row(), int(noHit) + 2);
        QCOMPARE(w.Edit1->text(), QStringLiteral("kyklng"));

        // In the user's language.
        state.texts.apply(Language::English);
        search(QStringLiteral("kyklng"));
        const QStringList english = w.ListBoxLivsModel->visible();
        QCOMPARE(english.mid(english.indexOf(QStringLiteral("No match for  KYKLNG")), 3),
                 QStringList({QStringLiteral("No match for  KYKLNG"), QStringLiteral("Did you mean:"),
                              QStringLiteral("Kyckling bröstfilé")}));
        state.texts.apply(Language::Swedish);
    }

    void enterHandsOnFreeTextAndEscapeReturnsToTheField()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();
        // The window is made active so the focus moves checked below happen for real.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QString freeText;
        // SearchFieldFreeText receives a line with a ":" when Enter is pressed, and the list's
        // first row becomes current with the focus on the list.
        w.SearchFieldFreeText = [&](const QString &text) { freeText = text; };
        w.Edit1->setFocus();
        w.Edit1->setText(QStringLiteral("12:30 kaffe"));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        QCOMPARE(freeText, QStringLiteral("12:30 kaffe"));
        QCOMPARE(w.ListBoxLivs->currentIndex().row(), 0);
        QTRY_VERIFY(w.ListBoxLivs->hasFocus());
        QTest::keyClick(w.ListBoxLivs, Qt::Key_Escape);
        QTRY_VERIFY(w.Edit1->hasFocus());

        // A row keeps 81 characters of a text: a ":" further on makes no free text, with quick
        // search on or off (it would give a row that the next open drops).
        const QString kept = QString(80, u'a') + u':';
        const QString beyond = QString(81, u'a') + QStringLiteral(": kaffe");
        // The same rule holds whether quick search is on or off.
        for (bool quick : {true, false}) {
            w.CheckBoxSnabbSok->setChecked(quick);
            freeText.clear();
            w.Edit1->setFocus();
            w.Edit1->setText(beyond);
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            QVERIFY(freeText.isEmpty());
            w.Edit1->setFocus();
            w.Edit1->setText(kept);
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            QCOMPARE(freeText, kept);
        }
    }

    void countryBoxesRefillAndRebuildTheGroups()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();
        w.Edit1->setText(QStringLiteral("banan"));
        // The text is set without Return. Clicking Norsk refills the list with that text, and the
        // search then counts as the last one.
        QTest::mouseClick(w.CheckBoxNorsk, Qt::LeftButton);
        QCOMPARE(foodLines(*w.ListBoxLivsModel).mid(0, 4),
                 QStringList({QStringLiteral("Banan"), QStringLiteral("Banan/NO"), QStringLiteral("Bananmos"),
                              QStringLiteral("Kokt banan")}));
        QCOMPARE(state.search.LastSearchText, QStringLiteral("banan"));
        // Frukt/No joins the groups after the title and the three Swedish groups, at index 4.
        QCOMPARE(w.ComboBoxSLVgrupp->findText(QStringLiteral("Frukt/No")), 4);
        QTest::mouseClick(w.CheckBoxSvensk, Qt::LeftButton);
        // With Svensk unchecked only the Norwegian food remains, and the group box keeps its title
        // and Frukt/No.
        QCOMPARE(foodLines(*w.ListBoxLivsModel).mid(0, 1), QStringList{QStringLiteral("Banan/NO")});
        QCOMPARE(w.ComboBoxSLVgrupp->count(), 2); // the title and the Norwegian group
    }

    void discontinuedFoodsOnlyAfterYes()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.Edit1->setText(QStringLiteral("banan"));
        const QString discontinued = QStringLiteral("Banan UTGÅTT");
        // The question's text is the message. Cancel leaves the setting as it was, Yes shows the
        // discontinued foods, and No hides them again.
        Dialogs::queueAnswer(Dialogs::Answer::Cancel);
        w.VisaUtgatt1->trigger();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Visa också artiklar som UTGÅTT"));
        QVERIFY(!w.ListBoxLivsModel->visible().contains(discontinued));
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        w.VisaUtgatt1->trigger();
        QVERIFY(state.search.ShowDiscontinued);
        QVERIFY(w.ListBoxLivsModel->visible().contains(discontinued));
        Dialogs::queueAnswer(Dialogs::Answer::Cancel); // leaves the choice as it was
        w.VisaUtgatt1->trigger();
        QVERIFY(w.ListBoxLivsModel->visible().contains(discontinued));
        Dialogs::queueAnswer(Dialogs::Answer::No);
        w.VisaUtgatt1->trigger();
        QVERIFY(!w.ListBoxLivsModel->visible().contains(discontinued));
    }

    void rightClickRemembersTheFoodUnderTheMouse()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.ListBoxLivsModel->visibleAt(1), QStringLiteral("Bananmos"));
        // Right-clicking row 1 sets both the row index and the code under the mouse before the
        // menu opens.
        rightClick(w.ListBoxLivs, w.ListBoxLivs->visualRect(w.ListBoxLivsModel->index(1, 0)).center());
        QCOMPARE(state.search.SelectedListIndex, 1);
        QCOMPARE(state.search.SelectedListCode, QStringLiteral("2"));
        QTRY_VERIFY(w.PopupMenu1->isVisible());
        QStringList items;
        // Only visible actions are collected, so hidden ones such as removing a favourite are left
        // out.
        for (QAction *a : w.PopupMenu1->actions())
            if (a->isVisible())
                items << a->text();
        // Removing a favourite is offered only while the favourites are listed.
        QCOMPARE(
            items,
            QStringList({QStringLiteral("Visa näringen per 100g"),
                         QStringLiteral("Lägg denna artikel i favoritlistan"),
                         QStringLiteral("Produktinfo via www"), QStringLiteral("Ändra i livsmedelstabellen"),
                         QStringLiteral("Standardvikter"), QStringLiteral("Visa även artiklar som UTGÅTT")}));
        QVERIFY(w.findChild<QAction *>(QStringLiteral("Visanringenper100g1")));
        QCOMPARE(w.Artikelnswww1->objectName(), QStringLiteral("Artikelnswww1"));
        w.PopupMenu1->close();

        // Below the last line: no item; the code stays.
        const QRect last =
            w.ListBoxLivs->visualRect(w.ListBoxLivsModel->index(w.ListBoxLivsModel->count() - 1, 0));
        // The list must have room below its last row within the viewport, or the click would land
        // on a row.
        QVERIFY(last.bottom() + 5 < w.ListBoxLivs->viewport()->height());
        rightClick(w.ListBoxLivs, QPoint(last.center().x(), last.bottom() + 5));
        // With no row under the mouse the index becomes -1, but the code from the earlier click
        // stays.
        QCOMPARE(state.search.SelectedListIndex, -1);
        QCOMPARE(state.search.SelectedListCode, QStringLiteral("2"));
        w.PopupMenu1->close();

        // A header line has no code.
        const int header = int(w.ListBoxLivsModel->visible().indexOf(SearchTexts().own.visible));
        rightClick(w.ListBoxLivs, w.ListBoxLivs->visualRect(w.ListBoxLivsModel->index(header, 0)).center());
        QCOMPARE(state.search.SelectedListIndex, header);
        QCOMPARE(state.search.SelectedListCode, QString());
        w.PopupMenu1->close();
    }

    void dabasFirstActivationLoadsSecondTogglesTheCompanies()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The last search is set directly, so checking the box refills the list with "juice".
        state.search.LastSearchText = QStringLiteral("juice");
        const QString warning = QStringLiteral("OBS! Dabas-produkter är ofta ofullständigt deklarerade och "
                                               "produkter kan utgå i kommande uppdateringar");

        // The first check shows the warning, starts TimerDabasInlasning for the loading and shows
        // the status bar. The list already has the empty Dabas section.
        QTest::mouseClick(w.CheckBoxDabas, Qt::LeftButton);
        QCOMPARE(Dialogs::lastMessage(), warning);
        QVERIFY(!state.app.DabasLoaded);
        QVERIFY(w.StatusBar1->isVisible());
        QCOMPARE(w.StatusBar1->currentMessage(), QStringLiteral("Läser in, vänta …"));
        QVERIFY(w.TimerDabasInlasning->isActive());
        // Refilled with the last search: the Dabas section is there, still empty.
        QVERIFY(w.ListBoxLivsModel->visible().contains(SearchTexts().dabas.visible));
        QCOMPARE(foodLines(*w.ListBoxLivsModel), QStringList());

        // Once loaded, the three Dabas rows are read, the status bar hides, and the company box
        // lists its title and then Arla and Bravo.
        QTRY_VERIFY_WITH_TIMEOUT(state.app.DabasLoaded, 5000);
        QCOMPARE(state.search.lists.dabas.count(), 3);
        QVERIFY(!w.StatusBar1->isVisible());
        QVERIFY(w.ComboBoxDabas->isVisible());
        QStringList companies;
        for (int i = 0; i < w.ComboBoxDabas->count(); ++i)
            companies << w.ComboBoxDabas->itemText(i);
        QCOMPARE(companies, QStringList({QStringLiteral("  Välj företag"), QStringLiteral("Arla"),
                                         QStringLiteral("Bravo")}));

        // The company search lists the company's products.
        w.ComboBoxDabas->setCurrentIndex(2);
        emit w.ComboBoxDabas->activated(2);
        // The company's products are listed by name, so Bananjuice comes before Juice.
        QCOMPARE(foodLines(*w.ListBoxLivsModel),
                 QStringList({QStringLiteral("Bananjuice/Bravo"), QStringLiteral("Juice/Bravo")}));

        // Later clicks only toggle the company list; nothing is read again.
        Dialogs::clearScript();
        // The second click unchecks the box. The warning shows again, nothing is loaded, the
        // company box hides and the list shows the inactive Dabas line.
        QTest::mouseClick(w.CheckBoxDabas, Qt::LeftButton);
        QCOMPARE(Dialogs::lastMessage(), warning);
        QVERIFY(!w.CheckBoxDabas->isChecked());
        QVERIFY(!w.ComboBoxDabas->isVisible());
        QVERIFY(!w.TimerDabasInlasning->isActive());
        QVERIFY(!w.StatusBar1->isVisible());
        QVERIFY(w.ListBoxLivsModel->visible().contains(SearchTexts().dabasInactive.visible));
        QTest::mouseClick(w.CheckBoxDabas, Qt::LeftButton);
        QVERIFY(w.ComboBoxDabas->isVisible());
        // The list is refilled with the "juice" search, which gives the products in a different
        // order from the company list.
        QCOMPARE(foodLines(*w.ListBoxLivsModel),
                 QStringList({QStringLiteral("Juice/Bravo"), QStringLiteral("Bananjuice/Bravo")}));
        saveScreenshot(w, QStringLiteral("searchwindow_dabas"));
    }

    void groupManufacturerAndNameSearchCommands()
    {
        TemporaryProgramFolder folder;
        writeStandardRegisters(folder);
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        w.show();

        // Choosing a group lists that group's foods whatever the field holds, and empties the
        // field.
        w.Edit1->setText(QStringLiteral("x"));
        const int fish = w.ComboBoxSLVgrupp->findText(QStringLiteral("Fisk"));
        w.ComboBoxSLVgrupp->setCurrentIndex(fish);
        emit w.ComboBoxSLVgrupp->activated(fish);
        QCOMPARE(w.ListBoxLivsModel->visible(), QStringList{QStringLiteral("Torsk")});
        QCOMPARE(w.Edit1->text(), QString());

        const int findus = w.ComboBoxFabrikant->findText(QStringLiteral("Findus"));
        w.ComboBoxFabrikant->setCurrentIndex(findus);
        // The manufacturer search sets ListMode to fabrikant and returns the group box to its
        // title.
        emit w.ComboBoxFabrikant->activated(findus);
        QCOMPARE(w.ListBoxLivsModel->visible(), QStringList{QStringLiteral("Banankaka Findus")});
        QCOMPARE(state.search.ListMode, QStringLiteral("fabrikant"));
        QCOMPARE(w.ComboBoxSLVgrupp->currentIndex(), 0);
        // The empty items at the end change nothing.
        emit w.ComboBoxFabrikant->activated(w.ComboBoxFabrikant->count() - 1);
        QCOMPARE(w.ListBoxLivsModel->visible(), QStringList{QStringLiteral("Banankaka Findus")});

        // Ctrl+S: the name search.
        QCOMPARE(w.Skpnamn1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // The input dialog's text goes through the same two-character rule as the field. The mode
        // stays fabrikant.
        Dialogs::queueInput(QStringLiteral("t"));
        w.Skpnamn1->trigger();
        QCOMPARE(Dialogs::lastMessage(), QStringLiteral("Minst två tecken behövs för att söka"));
        QCOMPARE(state.search.ListMode, QStringLiteral("fabrikant"));
        Dialogs::queueInput(QStringLiteral("gröt"));
        w.Skpnamn1->trigger();
        // The general recipes delivered with the program are found too.
        QCOMPARE(foodLines(*w.ListBoxLivsModel),
                 (QStringList{QStringLiteral("Gröt Semper"), QStringLiteral("Havregrynsgröt"),
                              QStringLiteral("Risgrynsgröt")}));
        QCOMPARE(state.search.LastSearchText, QStringLiteral("gröt"));
        QCOMPARE(state.search.ListMode, QStringLiteral("namn"));
        QCOMPARE(w.ComboBoxFabrikant->currentIndex(), 0);
    }

private:
    // The scope is emplaced before each test and reset after it, so the Dialogs script and windows
    // start fresh every time.
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
