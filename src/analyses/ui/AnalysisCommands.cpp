#include "analyses/ui/AnalysisCommands.h"

#include "analyses/ui/Per100gPrintoutCommand.h"
#include "analyses/ui/TFormDagFarger.h"
#include "analyses/ui/TFormDagsnamn.h"
#include "analyses/ui/TFormFettStapel.h"
#include "analyses/ui/TFormGramTotal.h"
#include "analyses/ui/TFormLivsmedelsgrupper.h"
#include "analyses/ui/TFormSalt.h"
#include "analyses/ui/TFormToppen.h"
#include "app/ProgramState.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The subsystem's window of that class, made on first use as a child window of the main window.
template <typename W> W *windowOf(Shell &shell, ProgramState &state, const char *name)
{
    if (W *w = shell.child<W>(QString::fromLatin1(name)))
        return w;
    return new W(state, &shell.window());
}

void showWindow(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

// The caption of "Livsmedelsgrupper": marked with "*" while searches list only the food groups'
// foods.
void showFoodGroupsMark(QPushButton *button, const ProgramState &state)
{
    button->setText(state.texts.text(state.search.OnlyFoodGroups ? u"TForm1.ButtonLivsGrupperMarked"
                                                                 : u"TForm1.ButtonLivsGrupper"));
}

// The day-colour legend beside the main window's bar chart: the chart's place in its layout is
// taken by a row of the chart and the legend.
TFormDagFarger *placeDayColourLegend(Shell &shell, ProgramState &state)
{
    auto *legend = new TFormDagFarger(state, &shell.window());
    legend->setVisible(false);
    QWidget *chart = shell.window().findChild<QWidget *>(QStringLiteral("ChartStapel"));
    QWidget *area = chart ? chart->parentWidget() : nullptr;
    QLayout *home = nullptr;
    if (area && area->layout()) {
        // The layout (or nested layout) that holds the chart.
        QList<QLayout *> pending{area->layout()};
        while (!pending.isEmpty() && !home) {
            QLayout *l = pending.takeFirst();
            if (l->indexOf(chart) >= 0)
                home = l;
            for (int i = 0; i < l->count(); ++i)
                if (QLayout *inner = l->itemAt(i)->layout())
                    pending << inner;
        }
    }
    if (!home) {
        legend->setParent(&shell.window(), Qt::Tool);
        return legend;
    }
    auto *row = new QWidget(area);
    row->setObjectName(QStringLiteral("ChartStapelWithDayColours"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    delete home->replaceWidget(chart, row);
    rowLayout->addWidget(chart, 1);
    legend->setParent(row);
    rowLayout->addWidget(legend, 0);
    return legend;
}

} // namespace

void InstallAnalysisCommands(Shell &shell, ProgramState &state)
{
    QMainWindow &main = shell.window();

    // Fettsammansättning
    QPushButton *fat = shell.functionButton(QStringLiteral("ButtonFett"));
    QObject::connect(fat, &QPushButton::clicked, &shell, [&shell, &state] {
        auto *w = windowOf<TFormFettStapel>(shell, state, "TFormFettStapel");
        w->RefreshFatWindow();
        showWindow(w);
    });

    // Näring per livsmedel
    QPushButton *origin = shell.functionButton(QStringLiteral("ButtonGram"));
    QObject::connect(origin, &QPushButton::clicked, &shell, [&shell, &state] {
        auto *w = windowOf<TFormGramTotal>(shell, state, "TFormGramTotal");
        showWindow(w);
        w->RefreshNutrientOrigin();
    });

    // Livsmedelsgrupper: its button shows "*" while searches list only the food groups' foods.
    QPushButton *groups = shell.functionButton(QStringLiteral("ButtonLivsGrupper"));
    // The main window sets the plain caption at every language; the mark is put back after it.
    QObject::connect(
        &state.texts, &TextTable::changed, groups, [groups, &state] { showFoodGroupsMark(groups, state); },
        Qt::QueuedConnection);
    QObject::connect(groups, &QPushButton::clicked, &shell, [&shell, &state, groups] {
        auto *w = shell.child<TFormLivsmedelsgrupper>(QStringLiteral("TFormLivsmedelsgrupper"));
        if (!w) {
            w = new TFormLivsmedelsgrupper(state, &shell.window());
            QObject::connect(w, &TFormLivsmedelsgrupper::onlyFoodGroupsChanged, groups,
                             [groups, &state] { showFoodGroupsMark(groups, state); });
        }
        w->ComputeFoodGroupTotals();
        showWindow(w);
    });

    // Salt
    QPushButton *salt = shell.functionButton(QStringLiteral("ButtonSalt"));
    QObject::connect(salt, &QPushButton::clicked, &shell, [&shell, &state] {
        auto *w = windowOf<TFormSalt>(shell, state, "TFormSalt");
        w->Refresh();
        showWindow(w);
    });

    // Näringstoppen: a heading of the menu bar that acts at once.
    auto *topList = new QAction(state.texts.text(u"TForm1.Nringstoppen1"), main.menuBar());
    topList->setObjectName(QStringLiteral("Nringstoppen1"));
    main.menuBar()->addAction(topList);
    QObject::connect(topList, &QAction::triggered, &shell,
                     [&shell, &state] { showWindow(windowOf<TFormToppen>(shell, state, "TFormToppen")); });

    // Arkiv, "Namnge dagar", with the commands for printouts: before "Inställningar" and "Avsluta",
    // which close the menu.
    QMenu *archive = shell.menu(QStringLiteral("Arkiv1"));
    QAction *dayNames =
        actionNamed(archive, QStringLiteral("Namngedagar1"), state.texts.text(u"TForm1.Namngedagar1"),
                    firstOf(archive, {u"Installningar1", u"Avsluta1"}));
    QObject::connect(dayNames, &QAction::triggered, &shell, [&shell, &state] {
        auto *w = shell.child<TFormDagsnamn>(QStringLiteral("TFormDagsnamn"));
        if (!w) {
            w = new TFormDagsnamn(state, &shell.window());
            QObject::connect(w, &TFormDagsnamn::dayNamesChanged, &shell, &Shell::computationChanged);
        }
        w->ShowDayNames();
    });
    QObject::connect(&state.texts, &TextTable::changed, &shell, [&state, topList, dayNames] {
        topList->setText(state.texts.text(u"TForm1.Nringstoppen1"));
        dayNames->setText(state.texts.text(u"TForm1.Namngedagar1"));
    });

    // The day-colour legend of the "Dagar" mode.
    TFormDagFarger *legend = placeDayColourLegend(shell, state);
    QObject::connect(legend, &TFormDagFarger::recalculationRequested, &shell, &Shell::recalculationRequested);

    // "Näring per 100g" gets its printout.
    InstallPer100gPrintout(shell, state);

    // Every recalculation: the legend in the days mode and the views that are open.
    QObject::connect(&shell, &Shell::recalculated, &shell, [&shell, &state, legend] {
        legend->setVisible(state.app.DisplayMode == 2);
        if (legend->isVisible())
            legend->RefreshDayColourList();
        if (auto *w = shell.child<TFormFettStapel>(QStringLiteral("TFormFettStapel")); w && w->isVisible())
            w->RefreshFatWindow();
        if (auto *w = shell.child<TFormLivsmedelsgrupper>(QStringLiteral("TFormLivsmedelsgrupper"));
            w && w->isVisible())
            w->ComputeFoodGroupTotals();
        if (auto *w = shell.child<TFormSalt>(QStringLiteral("TFormSalt")); w && w->isVisible())
            w->Refresh();
        if (auto *w = shell.child<TFormGramTotal>(QStringLiteral("TFormGramTotal")); w && w->isVisible())
            w->RefreshNutrientOrigin();
    });
}
