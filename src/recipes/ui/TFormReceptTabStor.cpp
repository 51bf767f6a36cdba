/*
 * Shows the own recipes in a large grid that stays on top, used to pick a recipe into the
 * cookbook. A double-click passes that row's title to the open cookbook's LoadRecipe, along with
 * this window's question for unsaved changes. ShowBigRecipeTable keeps one such window under the
 * shell and reads the table again in title order each time it is shown.
 */
#include "recipes/ui/TFormReceptTabStor.h"

#include "app/ProgramState.h"
#include "recipes/RecipeBrowse.h"
#include "recipes/ui/TFormKokbok.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"
#include "widgets/WindowTexts.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

TFormReceptTabStor::TFormReceptTabStor(Shell &shellRef, ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , shell(shellRef)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormReceptTabStor"));
    auto *column = new QVBoxLayout(this);
    DBGrid1 = named(new QTableView(this), "DBGrid1");
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setVisible(false);
    if (state.registers) {
        Table = new RecipeListModel(*state.registers, RecipeRegister::Own, this);
        DBGrid1->setModel(Table);
        DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // A heading click past the third column is clamped to 2 and sorts like the third column; a
        // failed sort only shows its message.
        connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
            if (Status s = Table->setOrder(RecipeOrder(std::clamp(c, 0, 2))); !s)
                Dialogs::information(this, s.message);
        });
    }
    connect(DBGrid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { LoadRow(index.row()); });
    column->addWidget(DBGrid1);
    resize(760, 620);
    KeepWindowTexts(this, state.texts, [this] { applyHeadings(); });
}

void TFormReceptTabStor::applyHeadings()
{
    if (!Table)
        return;
    QStringList headings;
    for (int c = 0; c < 3; ++c)
        headings << state.texts.text(QStringLiteral("TFormReceptTabStor.Heading%1").arg(c + 1));
    Table->setHeadings(headings);
}

void TFormReceptTabStor::RefreshTable()
{
    if (!Table)
        return;
    // Each refresh puts the grid back into title order, whatever heading was clicked before.
    if (Status s = Table->setOrder(RecipeOrder::Title); !s)
        Dialogs::information(this, s.message);
    // The table is there to read the titles: they take the spare width, the groups what they need.
    if (Table->columnCount() > 0)
        DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    applyHeadings();
}

bool TFormReceptTabStor::LoadRow(int row)
{
    auto *cookbook = shell.child<TFormKokbok>(QStringLiteral("TFormKokbok"));
    // With no cookbook window under the shell, or no table, the double-click does nothing and
    // returns false.
    if (!Table || !cookbook || row < 0 || row >= Table->rowCount())
        return false;
    return cookbook->LoadRecipe(Table->titleAt(row), state.texts.text(u"TFormReceptTabStor.AskSave"));
}

void ShowBigRecipeTable(Shell &shell, ProgramState &state)
{
    // The window is made once with the main window as parent; later calls reuse it, refresh it and
    // bring it to the front.
    auto *w = shell.childOrMake<TFormReceptTabStor>(QStringLiteral("TFormReceptTabStor"), [&] {
        return new TFormReceptTabStor(shell, state, &shell.window());
    });
    w->RefreshTable();
    w->show();
    w->raise();
}
