/*
 * Implements two recipe browsers in one class that differ only in register, object name and the
 * general browser's red heading. The grid's model is a RecipeListModel over the register and
 * exists only when the program has registers; without one, every command returns early. Showing
 * the window reads the table again, a heading click reorders it, and a row click looks the recipe
 * up by title and fills the two read-only memos. Copy finds the selected title in the program's
 * search list of that register and fetches the recipe by the list's code.
 */
#include "recipes/ui/TFormReceptTab.h"

#include "app/ProgramState.h"
#include "recipes/RecipeBrowse.h"
#include "recipes/ui/RecipeCommands.h"
#include "widgets/Dialogs.h"
#include "widgets/GridHeadings.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormReceptTab::TFormReceptTab(Shell &shell, ProgramState &state, QWidget *parent)
    : TFormReceptTab(shell, state, RecipeRegister::Own, QStringLiteral("TFormReceptTab"), parent)
{
}

TFormReceptTab2::TFormReceptTab2(Shell &shell, ProgramState &state, QWidget *parent)
    : TFormReceptTab(shell, state, RecipeRegister::General, QStringLiteral("TFormReceptTab2"), parent)
{
    // The red heading is only a style sheet on the header; the grid otherwise works like the
    // own-recipe browser.
    DBGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #c00000; color: white; }"));
}

TFormReceptTab::TFormReceptTab(Shell &shellRef, ProgramState &programState, RecipeRegister recipeRegister,
                               const QString &name, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , shell(shellRef)
    , state(programState)
    , reg(recipeRegister)
{
    setObjectName(name);
    auto *column = new QVBoxLayout(this);
    Label1 = named(new QLabel(this), "Label1");
    Label2 = named(new QLabel(this), "Label2");
    column->addWidget(Label1);
    column->addWidget(Label2);

    auto *body = new QHBoxLayout;
    DBGrid1 = named(new QTableView(this), "DBGrid1");
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    // Without registers there is no model, so the grid stays empty and the commands below do
    // nothing.
    if (state.registers)
        Table = new RecipeListModel(*state.registers, reg, this);
    if (Table)
        DBGrid1->setModel(Table);
    body->addWidget(DBGrid1, 3);

    auto *memos = new QVBoxLayout;
    MemoBeskrivning = named(new QPlainTextEdit(this), "MemoBeskrivning");
    MemoIngredienser = named(new QPlainTextEdit(this), "MemoIngredienser");
    for (QPlainTextEdit *memo : {MemoBeskrivning, MemoIngredienser}) {
        memo->setReadOnly(true);
        memos->addWidget(memo);
    }
    // A fixed-width font keeps the ingredient lines' characters under one another.
    MemoIngredienser->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    body->addLayout(memos, 2);
    column->addLayout(body, 1);

    ButtonKopiera = named(new QPushButton(this), "ButtonKopiera");
    column->addWidget(ButtonKopiera, 0, Qt::AlignLeft);

    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormReceptTab::SortByColumn);
    connect(DBGrid1, &QTableView::clicked, this,
            [this](const QModelIndex &index) { ShowRecipeOfRow(index.row()); });
    connect(ButtonKopiera, &QPushButton::clicked, this, &TFormReceptTab::ButtonKopieraClick);

    resize(900, 520);
    // applyHeadings is handed over with the text table so the grid headings are kept along with
    // the other texts.
    KeepWindowTexts(this, state.texts, [this] { applyHeadings(); });
}

void TFormReceptTab::applyHeadings()
{
    if (!Table)
        return;
    // Each browser has its own headings, named in full so that the text table's check finds them.
    const bool general = objectName() == u"TFormReceptTab2";
    const QStringList ids = general ? QStringList{QStringLiteral("TFormReceptTab2.HeadingRubrik"),
                                                  QStringLiteral("TFormReceptTab2.HeadingGrupp1"),
                                                  QStringLiteral("TFormReceptTab2.HeadingGrupp2")}
                                    : QStringList{QStringLiteral("TFormReceptTab.HeadingRubrik"),
                                                  QStringLiteral("TFormReceptTab.HeadingGrupp1"),
                                                  QStringLiteral("TFormReceptTab.HeadingGrupp2")};
    QStringList headings;
    for (const QString &id : ids)
        headings << state.texts.text(id);
    Table->setHeadings(headings);
    WidenColumnsToHeadings(DBGrid1);
}

void TFormReceptTab::showEvent(QShowEvent *event)
{
    // Reading the table on every show makes a save or delete made elsewhere appear the next time
    // the browser opens.
    RefreshTable();
    QWidget::showEvent(event);
}

void TFormReceptTab::RefreshTable()
{
    if (!Table)
        return;
    // A failed refresh shows its message, but the headings and column widths are still applied to
    // whatever the model holds.
    if (Status s = Table->refresh(); !s)
        Dialogs::information(this, s.message);
    applyHeadings();
    DBGrid1->resizeColumnsToContents();
}

void TFormReceptTab::SortByColumn(int column)
{
    // Only headings 0 to 2 map to an order; a click on any other column is ignored, not clamped.
    if (!Table || column < 0 || column > 2)
        return;
    if (Status s = Table->setOrder(RecipeOrder(column)); !s)
        Dialogs::information(this, s.message);
    applyHeadings();
}

void TFormReceptTab::ShowRecipeOfRow(int row)
{
    if (!Table || !state.registers || row < 0 || row >= Table->rowCount())
        return;
    DBGrid1->selectRow(row);
    // The recipe is read again by title, so one removed since the grid was filled clears both
    // memos instead of showing stale text.
    const auto found = RecipeTable::Find(*state.registers, reg, Table->titleAt(row));
    if (!found || !found->has_value()) {
        MemoBeskrivning->clear();
        MemoIngredienser->clear();
        return;
    }
    const Recipe &recipe = **found;
    MemoBeskrivning->setPlainText(recipe.method);
    MemoIngredienser->setPlainText(
        RecipeBrowse::IngredientLines(recipe.ingredients, *state.registers).join(u'\n'));
}

void TFormReceptTab::ButtonKopieraClick()
{
    if (!Table)
        return;
    // The current cell decides the recipe, so nothing is copied until a row has been clicked or
    // selected.
    const QModelIndex current = DBGrid1->currentIndex();
    if (!current.isValid())
        return;
    const QString title = Table->titleAt(current.row());
    const FoodNameList &list =
        reg == RecipeRegister::Own ? state.search.lists.ownRecipes : state.search.lists.generalRecipes;
    // The list keeps the first 80 characters of a title.
    const QString listName = title.left(80);
    for (const FoodListEntry &e : list.entries) {
        if (e.name == listName) {
            FetchRecipe(shell, state, e.code, title);
            return;
        }
    }
}
