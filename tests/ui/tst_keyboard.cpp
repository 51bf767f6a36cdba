// The main window from the keyboard alone: a day entered with keys, the shortcuts, Tab's way
// through the controls and the menus' mnemonics, in every language.
#include "app/ProgramState.h"
#include "app/ui/LanguageCommands.h"
#include "app/ui/TForm1.h"
#include "calc/ui/MealGridEditor.h"
#include "food/SearchListModel.h"
#include "support/StartedMainWindow.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString focusedName()
{
    return focused() ? focused()->objectName() : QString();
}

// Each key to the widget that has the focus when it is pressed, as a keyboard gives them.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
}

void type(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(focused(), c.toLatin1());
}

// The first line of the list that is a food, or -1.
int firstFoodLine(const SearchListModel &model)
{
    for (int i = 0; i < model.count(); ++i)
        if (!CodeFromTwinLine(model.twinAt(i)).isEmpty())
            return i;
    return -1;
}

// The mnemonic letter of a menu text ("&Arkiv" -> 'A'), or a null character when it has none
// or more than one.
QChar mnemonicOf(const QString &text)
{
    QChar letter;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        if (!letter.isNull())
            return {};
        letter = text[i + 1].toUpper();
    }
    return letter;
}

// The faults of one menu's mnemonics: commands without one, letters given twice.
QStringList mnemonicFaults(const QString &where, const QList<QAction *> &actions)
{
    QStringList faults;
    QHash<QChar, QString> taken;
    for (QAction *a : actions) {
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
            continue;
        const QChar letter = mnemonicOf(a->text());
        if (letter.isNull()) {
            faults << where + QStringLiteral(": \"%1\" has no single &-letter").arg(a->text());
            continue;
        }
        if (taken.contains(letter))
            faults << where + QStringLiteral(": \"%1\" and \"%2\" share %3").arg(taken[letter], a->text(), letter);
        taken.insert(letter, a->text());
    }
    return faults;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    // Breakfast and lunch typed on the delivered table: search, Enter, Enter, grams, Enter; a
    // household unit from the unit list; the next meal by Tab and the arrows; a row deleted
    // with Delete and brought back with Ctrl+Z.
    void aDayEnteredWithKeysAlone()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Active));
        w.Edit1->setFocus();
        w.Edit1->selectAll();

        // One food: its name typed (quick search lists it), Enter to the list, Enter to add it,
        // the grams typed and Enter back to the search field. Returns the name added.
        const auto addFood = [&](const QString &typed, const QString &begins, const QString &grams) {
            QCOMPARE(focused(), w.Edit1);
            type(typed);
            QCOMPARE(w.Edit1->text(), typed); // the old text was selected and is replaced
            // The quick search runs half a second after the first key.
            QVERIFY(w.Timer1->isActive());
            QTRY_VERIFY_WITH_TIMEOUT(!w.Timer1->isActive(), 3000);
            QVERIFY(firstFoodLine(*w.ListBoxLivsModel) >= 0);
            press(Qt::Key_Return);
            QCOMPARE(focused(), w.ListBoxLivs);
            const QString chosen = w.ListBoxLivsModel->visibleAt(w.ListBoxLivs->currentIndex().row());
            QVERIFY2(chosen.startsWith(begins), qPrintable(chosen));
            press(Qt::Key_Return);
            QCOMPARE(focused(), static_cast<QWidget *>(w.StringGridMaltid));
            if (!grams.isEmpty()) {
                type(grams);
                press(Qt::Key_Return);
                QCOMPARE(focused(), w.Edit1);
                QCOMPARE(w.Edit1->selectedText(), w.Edit1->text());
            }
        };

        addFood(QStringLiteral("mjolk"), QStringLiteral("Mjölk"), QStringLiteral("250"));
        // A word two letters off: the nearest name is offered and Enter takes it.
        addFood(QStringLiteral("kyklng"), QStringLiteral("Kyckling"), QStringLiteral("150"));
        addFood(QStringLiteral("smor"), QStringLiteral("Smör"), QString());

        // The unit list from the keyboard: F4 opens it with the focus and its first unit
        // selected, the arrows choose, Enter takes it, and the count follows.
        press(Qt::Key_F4);
        QVERIFY(w.MealGrid->ListBoxVikter->isVisible());
        QCOMPARE(focused(), w.MealGrid->ListBoxVikter);
        QVERIFY(w.MealGrid->ListBoxVikter->count() > 2);
        QCOMPARE(w.MealGrid->ListBoxVikter->currentRow(), 1);
        press(Qt::Key_Down);
        press(Qt::Key_Up);
        const QString unit = w.MealGrid->ListBoxVikter->currentItem()->text();
        press(Qt::Key_Return);
        QVERIFY(!w.MealGrid->ListBoxVikter->isVisible());
        QCOMPARE(focused(), static_cast<QWidget *>(w.StringGridMaltid));
        QCOMPARE(w.StringGridMaltid->currentColumn(), 1);
        type(QStringLiteral("2"));
        press(Qt::Key_Return);
        QCOMPARE(focused(), w.Edit1);
        const MealRow &butter = state.computation->row(0, 0, 3);
        QVERIFY2(unit.contains(butter.unitText.toString()), qPrintable(unit));
        QCOMPARE(butter.grams, 2 * butter.portionGrams);

        // Lunch: Tab from the search field reaches the meal buttons, the arrow moves to the
        // next meal and Escape returns to the search field.
        for (int i = 0; i < 20 && !qobject_cast<QToolButton *>(focused()); ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("SpeedButton1"));
        press(Qt::Key_Right);
        QCOMPARE(state.computation->CurrentMeal, 1);
        press(Qt::Key_Escape);
        QCOMPARE(focused(), w.Edit1);
        QCOMPARE(w.Edit1->selectedText(), w.Edit1->text());
        addFood(QStringLiteral("banan"), QStringLiteral("Banan"), QStringLiteral("120"));

        const auto rowOf = [&](int meal, int row) -> const MealRow & { return state.computation->row(0, meal, row); };
        QVERIFY2(rowOf(0, 1).name.toString().startsWith(u"Mjölk"), qPrintable(rowOf(0, 1).name.toString()));
        QCOMPARE(rowOf(0, 1).grams, 250.0f);
        QVERIFY(rowOf(0, 2).name.toString().startsWith(u"Kyckling"));
        QCOMPARE(rowOf(0, 2).grams, 150.0f);
        QVERIFY(rowOf(0, 3).name.toString().startsWith(u"Smör"));
        QVERIFY(rowOf(0, 4).isEmpty());
        QVERIFY(rowOf(1, 1).name.toString().startsWith(u"Banan"));
        QCOMPARE(rowOf(1, 1).grams, 120.0f);

        // Escape in the search field starts no search.
        type(QStringLiteral("ost"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.Timer1->isActive(), 3000);
        press(Qt::Key_Escape);
        QVERIFY(!w.Timer1->isActive());

        // Tab reaches the grid and leaves it for the buttons under it; Delete takes the row
        // away ("Ta bort rad") and Ctrl+Z ("Ångra") brings it back.
        for (int i = 0; i < 30 && focused() != w.StringGridMaltid; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget *>(w.StringGridMaltid));
        w.StringGridMaltid->setCurrentCell(StringGrid::tableRow(1), 3);
        press(Qt::Key_Delete);
        QVERIFY(rowOf(1, 1).isEmpty());
        QCOMPARE(focused(), w.Edit1);
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(rowOf(1, 1).name.toString().startsWith(u"Banan"));
        QCOMPARE(rowOf(1, 1).grams, 120.0f);
    }

    // Tab from the search field goes the way a food goes in, leaves the grid for its buttons and
    // reaches every visible control before it comes back.
    void tabGoesThroughEveryControl()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Active));
        w.Edit1->setFocus();
        QStringList visited;
        for (int i = 0; i < 200; ++i) {
            press(Qt::Key_Tab);
            if (focused() == w.Edit1)
                break;
            visited << focusedName();
        }
        QCOMPARE(focused(), w.Edit1);
        QCOMPARE(visited.mid(0, 8), QStringList({QStringLiteral("ListBoxLivs"), QStringLiteral("CheckBoxSvensk"),
                                                 QStringLiteral("CheckBoxNorsk"), QStringLiteral("CheckBoxDansk"),
                                                 QStringLiteral("ComboBoxSLVgrupp"), QStringLiteral("CheckBoxSnabbSok"),
                                                 QStringLiteral("CheckBoxDabas"), QStringLiteral("ComboBoxFabrikant")}));
        const qsizetype grid = visited.indexOf(QStringLiteral("StringGridMaltid"));
        QVERIFY(grid > 0);
        QCOMPARE(visited.mid(grid + 1, 4), QStringList({QStringLiteral("Button3"), QStringLiteral("Button4"),
                                                        QStringLiteral("Button5"), QStringLiteral("Button6")}));
        // Every visible control that takes the focus by Tab is on the way.
        for (QWidget *control : w.centralWidget()->findChildren<QWidget *>()) {
            if (control->isVisibleTo(&w) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) &&
                !control->objectName().isEmpty() && !qobject_cast<QToolButton *>(control) && control != w.Edit1 &&
                !control->focusProxy())
                QVERIFY2(visited.contains(control->objectName()), qPrintable(control->objectName()));
        }
    }

    // The common commands' keys, each on exactly one command of the window.
    void shortcuts_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("command");
        QTest::newRow("new") << QKeySequence(Qt::CTRL | Qt::Key_N) << QStringLiteral("Nyberkning1");
        QTest::newRow("open") << QKeySequence(Qt::CTRL | Qt::Key_O) << QStringLiteral("Hmtaberkning1");
        QTest::newRow("print") << QKeySequence(Qt::CTRL | Qt::Key_P) << QStringLiteral("Utskrift21");
        QTest::newRow("name search") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("Skpnamn1");
        QTest::newRow("undo") << QKeySequence(Qt::CTRL | Qt::Key_Z) << QStringLiteral("AngraKey");
        QTest::newRow("help") << QKeySequence(Qt::Key_F1) << QStringLiteral("HelpKey");
    }

    void shortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, command);
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        QStringList holders;
        for (QAction *a : w.findChildren<QAction *>())
            if (a->shortcuts().contains(keys))
                holders << a->objectName();
        QCOMPARE(holders, QStringList{command});

        // The keys reach the command from the search field and from the meal grid. (Only that
        // they reach it: what each command does is tested with the command.)
        state.app.StartingUp = false;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *action = w.findChild<QAction *>(command);
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        for (QWidget *from : {static_cast<QWidget *>(w.Edit1), static_cast<QWidget *>(w.StringGridMaltid)}) {
            from->setFocus();
            QTRY_COMPARE(focused(), from);
            QTest::keyClick(from, keys[0].key(), keys[0].keyboardModifiers());
        }
        QCOMPARE(triggered.count(), 2);
    }

    // Every menu's commands have a letter of their own to be chosen by, in every language.
    void menusHaveMnemonics_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("sv") << int(Language::Swedish);
        QTest::newRow("en") << int(Language::English);
        QTest::newRow("da") << int(Language::Danish);
        QTest::newRow("no") << int(Language::Norwegian);
    }

    void menusHaveMnemonics()
    {
        QFETCH(int, language);
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        QVERIFY(ApplyLanguage(*w.shell, state, Language(language)));
        QStringList faults = mnemonicFaults(QStringLiteral("menu bar"), w.menuBar()->actions());
        for (QMenu *menu : w.menuBar()->findChildren<QMenu *>()) {
            if (menu == w.findChild<QMenu *>(QStringLiteral("PopupMenu1")))
                continue;
            faults << mnemonicFaults(menu->objectName(), menu->actions());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The manual's keyboard page names every key of the window's commands, in every language.
    void theManualListsEveryShortcut()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        QStringList keys{QStringLiteral("Delete"), QStringLiteral("F4"), QStringLiteral("Esc"), QStringLiteral("Tab")};
        for (QAction *a : w.findChildren<QAction *>())
            for (const QKeySequence &k : a->shortcuts())
                keys << k.toString(QKeySequence::PortableText);
        for (const char *language : {"sv", "en", "da", "no"}) {
            QFile page(QStringLiteral(VELMORA_SOURCE_DIR "/docs/manual/%1/keyboard.md").arg(QLatin1String(language)));
            QVERIFY(page.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(page.readAll());
            for (const QString &key : keys)
                QVERIFY2(text.contains(key), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(language), key)));
        }
    }

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
