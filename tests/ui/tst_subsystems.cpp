// How the subsystems join the main window: their commands in the named menus, their windows
// made on first use as named children of the main window, their start-up steps, and their
// texts from the text table in the language applied last.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "food/ui/TFormVisaNv.h"
#include "norms/ui/TFormInst.h"
#include "norms/ui/TFormNorm.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

QStringList objectNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *a : actions)
        if (!a->isSeparator())
            names << a->objectName();
    return names;
}

} // namespace

class TestSubsystems : public QObject {
    Q_OBJECT
private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void commandsGoIntoTheirMenusWithTheirTexts()
    {
        ProgramState state;
        TForm1 w(state);
        QMenu *norms = w.menuBar()->findChild<QMenu *>(QStringLiteral("Normer1"));
        QVERIFY(norms);
        QCOMPARE(objectNames(norms->actions()).value(0), QStringLiteral("StandardnormerSNR1"));
        // "Inställningar" just before "Avsluta" in "Arkiv".
        const QStringList file = objectNames(w.Arkiv1->actions());
        QCOMPARE(file.indexOf(QStringLiteral("Installningar1")) + 1,
                 file.indexOf(QStringLiteral("Avsluta1")));
        // "Välj näringsämnen" is a command of the menu bar itself.
        QVERIFY(objectNames(w.menuBar()->actions()).contains(QStringLiteral("Vljnringsmnen1")));
        // "Visa näringen per 100g" first in the search list's right-click menu.
        QCOMPARE(objectNames(w.PopupMenu1->actions()).value(0), QStringLiteral("Visanringenper100g1"));
        // The result views' buttons in the row of function buttons, in install order.
        QStringList buttons;
        for (const char *name :
             {"ButtonVisaSiffror", "ButtonNvPerKg", "ButtonEnergiCirkel", "ButtonNv100g"}) {
            auto *b = w.findChild<QPushButton *>(QString::fromLatin1(name));
            QVERIFY2(b, name);
            buttons << b->text();
        }
        QCOMPARE(buttons,
                 (QStringList{QStringLiteral("Näringen i siffror"), QStringLiteral("Per kg kroppsvikt"),
                              QStringLiteral("Livsmedelscirkel"), QStringLiteral("Näring per 100g")}));
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("StandardnormerSNR1"))->text(),
                 QStringLiteral("&Standardnormer, SNR"));
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("Installningar1"))->text(),
                 QStringLiteral("Inst&ällningar"));
        // A control's hint comes from the table too.
        QCOMPARE(w.Edit1->toolTip(), QStringLiteral("Skriv sökord här."));
    }

    void windowsAreMadeOnFirstUseAndFoundByName()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        // Nothing is made before it is needed.
        QVERIFY(!w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv")));
        QVERIFY(!w.findChild<TFormNorm *>(QStringLiteral("TFormNorm")));
        QVERIFY(w.FormCreate(folder.path()).ok);
        // Start-up made the norm and settings windows, which installed the default norm.
        auto *norm = w.findChild<TFormNorm *>(QStringLiteral("TFormNorm"));
        QVERIFY(norm && norm->parent() == &w && norm->isWindow() && !norm->isVisible());
        QCOMPARE(state.norm.SelectedStandardNorm.number, 18);
        QVERIFY(w.findChild<TFormInst *>(QStringLiteral("TFormInst")));
        QVERIFY(!w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv")));

        state.search.SelectedListCode = QStringLiteral("553");
        w.findChild<QAction *>(QStringLiteral("Visanringenper100g1"))->trigger();
        auto *food = w.findChild<TFormVisaNv *>(QStringLiteral("TFormVisaNv"));
        QVERIFY(food && food->parent() == &w && food->isVisible());
        // The next use takes the same window.
        w.findChild<QAction *>(QStringLiteral("Visanringenper100g1"))->trigger();
        QCOMPARE(w.findChildren<TFormVisaNv *>().size(), 1);

        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("TFormsiffror")));
        w.findChild<QPushButton *>(QStringLiteral("ButtonVisaSiffror"))->click();
        auto *numbers = w.findChild<QWidget *>(QStringLiteral("TFormsiffror"));
        QVERIFY(numbers && numbers->isVisible() && numbers->parent() == &w);
        QCOMPARE(numbers->windowTitle(), QStringLiteral("Näringen i siffror"));
    }

    void aFailedStartupStepEndsTheStart()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        bool later = false;
        w.shell->addStartupStep([] { return Status::failure(QStringLiteral("Tabellen saknas")); });
        w.shell->addStartupStep([&later] {
            later = true;
            return Status::success();
        });
        const Status s = w.FormCreate(folder.path());
        QVERIFY(!s.ok);
        QCOMPARE(s.message, QStringLiteral("Tabellen saknas"));
        QVERIFY(!later);
    }

    void anAppliedLanguageReachesEveryWindow()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        auto *settings = w.findChild<TFormInst *>(QStringLiteral("TFormInst"));
        state.texts.apply(Language::Danish);
        QCOMPARE(settings->windowTitle(), QStringLiteral("Indstillinger"));
        QCOMPARE(settings->ButtonVerkstall->text(), QStringLiteral("Godkend"));
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("Kopieradag1"))->text(),
                 QStringLiteral("Kopier &denne dag"));
        QCOMPARE(w.ChartEnergi->chart()->title(), QStringLiteral("Energifordeling VIRKELIG"));
        // A text Danish lacks keeps the one it had.
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("Installningar1"))->text(),
                 QStringLiteral("Inst&ällningar"));
        state.texts.apply(Language::Swedish);
        QCOMPARE(settings->windowTitle(), QStringLiteral("Inställningar"));
        QCOMPARE(w.ChartEnergi->chart()->title(), QStringLiteral("Energifördelning VERKLIG"));
    }

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestSubsystems)
#include "tst_subsystems.moc"
