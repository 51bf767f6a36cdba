/*
 * The cookbook window: a recipe is edited as the current meal of the shared Computation, through a
 * MealGridEditor, next to fields for its title, groups, portions, extra text and method, a
 * nutrient table for the chosen row, and the list of own recipes. OpenCookbook must come first: it
 * starts a new Computation, locks the main window and sets state.recipes.CookbookActive, and
 * closeEvent undoes all three. Edits set CookbookRecipeChanged, which askSaveFirst and FetchRecipe
 * check before the meal is replaced. Saving, deleting and printing go through the recipe window,
 * so the fields are copied there before each of these.
 */
#include "recipes/ui/TFormKokbok.h"

#include "app/ProgramState.h"
#include "base/TextFile.h"
#include "calc/ui/MealGridEditor.h"
#include "food/SearchListModel.h"
#include "recipes/Cookbook.h"
#include "recipes/RecipeBrowse.h"
#include "recipes/RecipePrint.h"
#include "recipes/ui/RecipeCommands.h"
#include "recipes/ui/TFormRecept.h"
#include "recipes/ui/TFormReceptTabStor.h"
#include "widgets/Dialogs.h"
#include "widgets/GridHeadings.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"
#include "widgets/WindowTexts.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TFormKokbok::TFormKokbok(Shell &shellRef, ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , shell(shellRef)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormKokbok"));
    // The layout comes before connectControls, because every connection there needs the widgets
    // made here.
    buildLayout();
    connectControls();
    resize(1100, 720);
    KeepWindowTexts(this, state.texts, [this] { applyTexts(); });
}

void TFormKokbok::buildLayout()
{
    // The editor works on the shared Computation and sets the shared ComputationChanged flag
    // itself.
    Grid = new MealGridEditor({*state.computation, state.foods, state.recent, state.files.ComputationChanged,
                               state.app, state.texts},
                              this);
    StringGridMaltid = Grid->StringGridMaltid;

    Edit1 = named(new QLineEdit(this), "Edit1");
    ListBoxLivs = named(new QListView(this), "ListBoxLivs");
    ListBoxLivs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBoxLivs->setUniformItemSizes(true);
    // One model for both lists: the main window's search list, so that a line chosen here is the
    // line the main window holds with its code.
    if (auto *mainList = shell.window().findChild<QListView *>(QStringLiteral("ListBoxLivs"))) {
        if (auto *model = qobject_cast<SearchListModel *>(mainList->model())) {
            ListBoxLivs->setModel(model);
            Grid->setFoodList(ListBoxLivs, model);
        }
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A single-shot timer of 200 ms: each typed key restarts it, so the search runs 200 ms after
    // the last key.
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);

    auto field = [this](const char *name, int length) {
        auto *e = named(new QLineEdit(this), name);
        e->setMaxLength(length);
        return e;
    };
    EditRubrik = field("EditRubrik", 100);
    EditGrupp1 = field("EditGrupp1", 30);
    EditGrupp2 = field("EditGrupp2", 30);
    EditPort = field("EditPort", 6);
    EditExtra1 = field("EditExtra1", 250);
    MemoIngred = named(new QPlainTextEdit(this), "MemoIngred");
    Label6 = named(new QLabel(this), "Label6");
    LabelGramTot = named(new QLabel(this), "LabelGramTot");

    // The own-recipes grid gets a model only when registers exist; every later use of Table checks
    // for it first.
    DBISAMDBGridRecept = named(new QTableView(this), "DBISAMDBGridRecept");
    DBISAMDBGridRecept->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBISAMDBGridRecept->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBISAMDBGridRecept->setSelectionMode(QAbstractItemView::SingleSelection);
    DBISAMDBGridRecept->verticalHeader()->setVisible(false);
    DBISAMDBGridRecept->horizontalHeader()->setStretchLastSection(true);
    if (state.registers) {
        Table = new RecipeListModel(*state.registers, RecipeRegister::Own, this);
        DBISAMDBGridRecept->setModel(Table);
    }

    // 100 rows to start with; fillNutrientTable sets the row count to fit its lines. The grid
    // stays hidden until the nutrients are asked for.
    StringGrid1 = named(new QTableWidget(100, 3, this), "StringGrid1");
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->setColumnWidth(0, 120);
    StringGrid1->setColumnWidth(1, 110);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setVisible(false);

    RadioGroup1 = named(new QGroupBox(this), "RadioGroup1");
    auto *choices = new QVBoxLayout(RadioGroup1);
    // The order of the four buttons is the index RadioGroup1Click receives: 0 paper, 1 PDF, 2 Word
    // and 3 cancel.
    for (const char *name : {"RadioPapper", "RadioPdf", "RadioWord", "RadioAvbryt"})
        choices->addWidget(named(new QRadioButton(RadioGroup1), name));
    RadioGroup1->setVisible(false);

    auto button = [this](const char *name) {
        auto *b = named(new QPushButton(this), name);
        b->setAutoDefault(false);
        return b;
    };
    ButtonTomRad = button("ButtonTomRad");
    ButtonNyttRecept = button("ButtonNyttRecept");
    ButtonSpara = button("ButtonSpara");
    ButtonTaBort = button("ButtonTaBort");
    ButtonSkriv = button("ButtonSkriv");
    ButtonSkrivRegister = button("ButtonSkrivRegister");
    ButtonNaring = button("ButtonNaring");
    ButtonArbetsgang = button("ButtonArbetsgang");
    ButtonStor = button("ButtonStor");
    ButtonPil = button("ButtonPil");

    // Left: search field and food list; middle: the grid, its row buttons and the totals;
    // right: the recipe's fields, method or nutrients, and the own recipes.
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(Edit1);
    left->addWidget(ListBoxLivs, 1);
    columns->addLayout(left, 2);

    auto *middle = new QVBoxLayout;
    middle->addWidget(StringGridMaltid, 1);
    auto *rowButtons = new QHBoxLayout;
    for (QPushButton *b : {Grid->Button3, Grid->Button4, Grid->Button5, Grid->Button6, ButtonTomRad})
        rowButtons->addWidget(b);
    rowButtons->addStretch();
    middle->addLayout(rowButtons);
    middle->addWidget(LabelGramTot);
    auto *recipeButtons = new QGridLayout;
    const QList<QPushButton *> commands{ButtonNyttRecept,    ButtonSpara,  ButtonTaBort,     ButtonSkriv,
                                        ButtonSkrivRegister, ButtonNaring, ButtonArbetsgang, ButtonStor};
    // Four buttons per row: the sixth button (i = 5) goes to row 1, column 1.
    for (int i = 0; i < commands.size(); ++i)
        recipeButtons->addWidget(commands[i], i / 4, i % 4);
    middle->addLayout(recipeButtons);
    columns->addLayout(middle, 4);

    auto *right = new QVBoxLayout;
    auto *fields = new QGridLayout;
    auto labelled = [&](int row, const char *label, QWidget *edit) {
        auto *l = named(new QLabel(this), label);
        l->setBuddy(edit);
        fields->addWidget(l, row, 0);
        fields->addWidget(edit, row, 1);
    };
    labelled(0, "LabelRubrik", EditRubrik);
    labelled(1, "LabelGrupp1", EditGrupp1);
    labelled(2, "LabelGrupp2", EditGrupp2);
    labelled(3, "LabelPort", EditPort);
    labelled(4, "LabelExtra1", EditExtra1);
    right->addLayout(fields);
    right->addWidget(Label6);
    right->addWidget(MemoIngred, 2);
    right->addWidget(StringGrid1, 2);
    right->addWidget(RadioGroup1);
    right->addWidget(DBISAMDBGridRecept, 2);
    right->addWidget(ButtonPil, 0, Qt::AlignRight);
    columns->addLayout(right, 3);
}

void TFormKokbok::connectControls()
{
    // Every edit in the grid counts as a change to the recipe and brings a recalculation.
    connect(Grid, &MealGridEditor::recalculationRequested, this, &TFormKokbok::recipeEdited);
    connect(Grid, &MealGridEditor::searchTextTyped, this, [this](const QString &text) {
        Edit1->setText(text);
        Edit1->setFocus();
        Timer1->start();
    });
    connect(Grid, &MealGridEditor::editingFinished, Edit1, [this] { Edit1->setFocus(); });
    connect(Grid, &MealGridEditor::recipeChosen, this, [this](const QString &code, const QString &title) {
        // A recipe chosen in the food list replaces the meal, and its title, portions and method
        // fill the fields.
        if (const std::optional<Recipe> fetched = FetchRecipe(shell, state, code, title))
            ShowRecipeFields(*fetched);
    });
    // A click on a row: the nutrient table follows the row.
    connect(StringGridMaltid, &QTableWidget::cellClicked, this, [this] {
        Grid->ListBoxVikter->hide();
        fillNutrientTable();
    });
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textEdited, this, [this] {
        Grid->ListBoxVikter->hide();
        Timer1->start();
    });
    connect(Timer1, &QTimer::timeout, this, &TFormKokbok::Timer1Timer);
    // textChanged also fires when ShowRecipeFields sets the portions, so totals and nutrients
    // follow fetched recipes as well as typed ones.
    connect(EditPort, &QLineEdit::textChanged, this, [this] {
        updateGramTotals();
        fillNutrientTable();
    });
    // textEdited fires only on the user's typing, so filling the fields from a recipe does not
    // mark it changed.
    for (QLineEdit *e : {EditRubrik, EditGrupp1, EditGrupp2, EditPort, EditExtra1})
        connect(e, &QLineEdit::textEdited, this, [this] { state.recipes.CookbookRecipeChanged = true; });
    connect(MemoIngred, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText also fires textChanged; only a change made while the method has focus marks
        // the recipe changed.
        if (MemoIngred->hasFocus())
            state.recipes.CookbookRecipeChanged = true;
    });

    connect(ButtonTomRad, &QPushButton::clicked, this, &TFormKokbok::ButtonTomRadClick);
    connect(ButtonNyttRecept, &QPushButton::clicked, this, [this] { ButtonNyttReceptClick(); });
    connect(ButtonSpara, &QPushButton::clicked, this, [this] { ButtonSparaClick(); });
    connect(ButtonTaBort, &QPushButton::clicked, this, &TFormKokbok::ButtonTaBortClick);
    connect(ButtonSkriv, &QPushButton::clicked, this, &TFormKokbok::ButtonSkrivClick);
    connect(ButtonSkrivRegister, &QPushButton::clicked, this, [this] { ButtonSkrivRegisterClick(); });
    connect(ButtonNaring, &QPushButton::clicked, this, &TFormKokbok::ButtonNaringClick);
    connect(ButtonArbetsgang, &QPushButton::clicked, this, &TFormKokbok::ButtonArbetsgangClick);
    connect(ButtonPil, &QPushButton::clicked, this, &TFormKokbok::ButtonPilClick);
    connect(ButtonStor, &QPushButton::clicked, this, [this] { ShowBigRecipeTable(shell, state); });
    const QList<QRadioButton *> radios = RadioGroup1->findChildren<QRadioButton *>();
    for (int i = 0; i < radios.size(); ++i)
        connect(radios[i], &QRadioButton::clicked, this, [this, i] { RadioGroup1Click(i); });

    if (Table) {
        connect(DBISAMDBGridRecept->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int column) {
                    // Header columns beyond 2 are clamped to 2, so only three orders are ever
                    // asked for.
                    if (Status s = Table->setOrder(RecipeOrder(std::clamp(column, 0, 2))); !s)
                        Dialogs::information(this, s.message);
                });
        connect(DBISAMDBGridRecept, &QTableView::doubleClicked, this,
                [this](const QModelIndex &index) { LoadRecipe(Table->titleAt(index.row())); });
    }
    // Every recalculation of the main window is shown here too.
    connect(&shell, &Shell::recalculated, this, [this] {
        // A hidden cookbook is not repainted; OpenCookbook refreshes it when shown.
        if (isVisible())
            RefreshCookbook();
    });
}

void TFormKokbok::applyTexts()
{
    if (Table) {
        QStringList headings;
        for (int c = 0; c < 3; ++c)
            headings << state.texts.text(QStringLiteral("TFormKokbok.Heading%1").arg(c + 1));
        Table->setHeadings(headings);
    }
    StringGrid1->setHorizontalHeaderLabels({state.texts.text(u"TFormKokbok.NutrientHeading"), QString(),
                                            state.texts.text(u"TFormKokbok.NutrientSum")});
    WidenColumnsToHeadings(StringGrid1);
    updateGramTotals();
}

bool TFormKokbok::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Timer1->stop();
            const QString text = Edit1->text();
            // A line with a colon is taken as a text row for the meal rather than as a search.
            if (text.contains(u':')) {
                Grid->AddTextRow(text);
                recipeEdited();
                return true;
            }
            // Enter runs the search at once instead of waiting for the timer, then moves focus to
            // the first line found, if any.
            Timer1Timer();
            if (ListBoxLivs->model() && ListBoxLivs->model()->rowCount() > 0) {
                ListBoxLivs->setCurrentIndex(ListBoxLivs->model()->index(0, 0));
                ListBoxLivs->setFocus();
            }
            // The key is consumed in both cases, so the line edit never sees Enter.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormKokbok::Timer1Timer()
{
    // Stopping the timer matters when this is called directly from Enter: otherwise the pending
    // timeout would search a second time.
    Timer1->stop();
    // The main window's search fills the one list model both windows show.
    emit shell.searchRequested(Edit1->text());
}

void TFormKokbok::recipeEdited()
{
    // The order matters: the main window recalculates first, and RefreshCookbook then shows the
    // new results.
    state.recipes.CookbookRecipeChanged = true;
    emit shell.recalculationRequested();
    RefreshCookbook();
}

void TFormKokbok::RefreshCookbook()
{
    Grid->PaintMealGrid();
    const int row = state.computation->CurrentRow;
    // Moving the cell only when the row differs keeps the user's column; a column of -1 (none)
    // becomes 0.
    if (StringGridMaltid->currentRow() != StringGrid::tableRow(row))
        StringGridMaltid->setCurrentCell(StringGrid::tableRow(row),
                                         std::max(0, StringGridMaltid->currentColumn()));
    updateGramTotals();
    fillNutrientTable();
}

void TFormKokbok::updateGramTotals()
{
    // Until the label is made, there is nothing to update.
    if (!LabelGramTot)
        return;
    const Cookbook::GramTotals totals = Cookbook::TotalsOf(
        RecipePrint::TotalGrams(state.computation->currentMeal()), EditPort->text(),
        state.texts.text(u"TFormKokbok.GramTotal"), state.texts.text(u"TFormKokbok.GramPerPortion"));
    LabelGramTot->setText(totals.label);
    // The weight per portion is kept in the shared recipe state besides being shown.
    state.recipes.WeightPerPortion = totals.weightPerPortion;
}

void TFormKokbok::fillNutrientTable()
{
    // This does nothing while the method view is shown; ButtonNaringClick fills the table when it
    // opens.
    if (!showingNutrients)
        return;
    const Computation &comp = *state.computation;
    const float portions = Cookbook::PortionsForTable(EditPort->text());
    // CurrentRow is clamped into 1..RowsPerMeal before indexing the meal.
    const MealRow &row = comp.currentMeal()[std::clamp(comp.CurrentRow, 1, ComputationSize::RowsPerMeal)];
    NutrientVector rowValues{};
    for (int i = 0; i < Nutrient::Count; ++i)
        rowValues[i] = row.isEmpty() || row.nutrients[i] < 0 ? (row.isEmpty() ? 0.0f : -1.0f)
                                                             : row.nutrients[i] * row.grams / 100.0f;
    QStringList names;
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        names << state.catalogue.DisplayName[n];
    const QList<Cookbook::NutrientLine> lines = Cookbook::NutrientTable(
        names, rowValues, state.results->MealSums[comp.CurrentDay][comp.CurrentMeal], portions);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(int(lines.size()) + 1);
    auto set = [this](int r, int c, const QString &text) {
        StringGrid1->setItem(r, c, new QTableWidgetItem(text));
    };
    // The first line shows the row's grams per portion: 300 g over 4 portions shows 75.
    const QString grams = QString::number(std::llround(row.isEmpty() ? 0.0 : double(row.grams) / portions));
    set(0, 1,
        grams + state.texts.text(u"TFormKokbok.NutrientRowGrams") +
            (row.isEmpty() ? QString() : row.name.toString()));
    set(0, 2, state.texts.text(u"TFormKokbok.NutrientSum"));
    for (int i = 0; i < lines.size(); ++i) {
        set(i + 1, 0, lines[i].name);
        set(i + 1, 1, lines[i].rowValue);
        set(i + 1, 2, lines[i].mealSum);
    }
}

void TFormKokbok::lockMainWindow(bool locked)
{
    // The cookbook is a window of its own above the main window; the main window's menus and
    // controls are what the lock takes away.
    QMainWindow &main = shell.window();
    // Unlocking always enables the main window, while locking disables it only while
    // LockMainWindow is set; after ButtonPilClick clears that flag, later locks leave the main
    // window usable.
    const bool enable = !locked || !state.recipes.LockMainWindow;
    if (QWidget *central = main.centralWidget())
        central->setEnabled(enable);
    if (QMenuBar *bar = main.menuBar())
        bar->setEnabled(enable);
}

bool TFormKokbok::OpenCookbook()
{
    // The main window is locked before the question, so it stays locked while the cookbook opens.
    lockMainWindow(true);
    // The main window's new Computation, with its save question; a cancel leaves it changed.
    const bool hadChanges = state.files.ComputationChanged;
    NewComputationAsking(shell, state);
    // A Computation that was changed and still is means the user cancelled the save question, so
    // the lock is lifted and the cookbook stays closed. An unchanged Computation never stops here.
    if (hadChanges && state.files.ComputationChanged) {
        lockMainWindow(false);
        return false;
    }
    state.recipes.CookbookActive = true;
    state.recipes.CookbookRecipeChanged = false;
    clearFields();
    RefreshRecipeGrids();
    // The window is centred on the available area of its screen.
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    RefreshCookbook();
    Edit1->setFocus();
    return true;
}

bool TFormKokbok::askSaveFirst(const QString &question)
{
    if (!state.recipes.CookbookRecipeChanged)
        return true;
    // This gives true only when nothing changed or the answer is No (discard). Yes and Cancel both
    // give false, and callers then stop.
    return Dialogs::askYesNoCancel(this, question.isEmpty() ? state.texts.text(u"TFormKokbok.AskSave")
                                                            : question) == Dialogs::Answer::No;
}

void TFormKokbok::clearFields()
{
    for (QLineEdit *e : {EditRubrik, EditGrupp1, EditGrupp2, EditPort, EditExtra1})
        e->clear();
    MemoIngred->clear();
}

void TFormKokbok::ShowRecipeFields(const Recipe &recipe)
{
    EditRubrik->setText(recipe.title);
    EditGrupp1->setText(recipe.group1);
    EditGrupp2->setText(recipe.group2);
    EditPort->setText(PortionsText(recipe.portions));
    EditExtra1->setText(recipe.extra1);
    MemoIngred->setPlainText(recipe.method);
    // The flag is cleared after the fields are set, so loading a recipe never leaves it marked as
    // changed.
    state.recipes.CookbookRecipeChanged = false;
    RefreshCookbook();
}

void TFormKokbok::copyFieldsToRecipeWindow()
{
    // Saving, deleting and printing read the recipe window's fields, so this copy must come before
    // each of them.
    TFormRecept *recipe = RecipeWindow(shell, state);
    recipe->EditRubrik->setText(EditRubrik->text());
    recipe->EditGrupp1->setText(EditGrupp1->text());
    recipe->EditGrupp2->setText(EditGrupp2->text());
    recipe->EditPort->setText(EditPort->text());
    recipe->EditExtra1->setText(EditExtra1->text());
    recipe->MemoIngred->setPlainText(MemoIngred->toPlainText());
}

void TFormKokbok::ButtonTomRadClick()
{
    Computation &comp = *state.computation;
    // The snapshot comes before the insert so that undo removes the empty row again.
    TakeUndoSnapshot(comp);
    Cookbook::InsertEmptyRow(comp.currentMeal(), comp.CurrentRow);
    state.files.ComputationChanged = true;
    recipeEdited();
    Edit1->setFocus();
}

bool TFormKokbok::ButtonNyttReceptClick()
{
    if (!askSaveFirst())
        return false;
    // The flag is cleared once the user has been asked, so the new Computation is made without a
    // second question.
    state.recipes.CookbookRecipeChanged = false;
    NewComputationWithoutQuestion(shell, state);
    clearFields();
    RefreshCookbook();
    return true;
}

bool TFormKokbok::ButtonSparaClick()
{
    copyFieldsToRecipeWindow();
    if (!RecipeWindow(shell, state)->SaveOwnRecipe())
        return false; // the recipe stays marked as changed: nothing was saved
    // A saved recipe now comes from the own register, whatever its source was before.
    state.recipes.RecipeSource = RecipeSourceName(RecipeRegister::Own);
    state.recipes.CookbookRecipeChanged = false;
    RefreshRecipeGrids();
    return true;
}

void TFormKokbok::ButtonTaBortClick()
{
    copyFieldsToRecipeWindow();
    if (!RecipeWindow(shell, state)->DeleteRecipe())
        return;
    // The recipe is gone: nothing left to save.
    state.recipes.CookbookRecipeChanged = false;
    ButtonNyttReceptClick();
    RefreshRecipeGrids();
}

bool TFormKokbok::LoadRecipe(const QString &title, const QString &question)
{
    if (title.isEmpty() || !askSaveFirst(question))
        return false;
    // Cleared before FetchRecipe, which would otherwise ask its own save question for the same
    // change.
    state.recipes.CookbookRecipeChanged = false;
    for (const FoodListEntry &entry : state.search.lists.ownRecipes.entries) {
        // The list keeps the first 80 characters of a title.
        if (entry.name != title.left(80))
            continue;
        const std::optional<Recipe> fetched = FetchRecipe(shell, state, entry.code, title);
        if (!fetched)
            return false;
        ShowRecipeFields(*fetched);
        return true;
    }
    return false;
}

void TFormKokbok::ButtonNaringClick()
{
    // The nutrient table takes the place of the method, the extra field and its label.
    showingNutrients = true;
    MemoIngred->hide();
    EditExtra1->hide();
    if (QWidget *label = findChild<QLabel *>(QStringLiteral("LabelExtra1")))
        label->hide();
    RadioGroup1->hide();
    StringGrid1->show();
    Label6->setText(state.texts.text(u"TFormKokbok.NutrientLabel"));
    fillNutrientTable();
}

void TFormKokbok::ButtonArbetsgangClick()
{
    showingNutrients = false;
    StringGrid1->hide();
    MemoIngred->show();
    EditExtra1->show();
    if (QWidget *label = findChild<QLabel *>(QStringLiteral("LabelExtra1")))
        label->show();
    // Shows the method again and hides the nutrient table; the print choice also starts from this
    // view.
    Label6->setText(state.texts.text(u"TFormKokbok.Label6"));
}

void TFormKokbok::ButtonSkrivClick()
{
    ButtonArbetsgangClick();
    for (QRadioButton *r : RadioGroup1->findChildren<QRadioButton *>()) {
        // In an exclusive group a checked button cannot simply be unchecked, so exclusivity is
        // turned off for the reset. Afterwards no choice is checked, and a click on any button,
        // even the one chosen last time, emits clicked.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    RadioGroup1->show();
}

void TFormKokbok::RadioGroup1Click(int item)
{
    copyFieldsToRecipeWindow();
    RadioGroup1->hide();
    static constexpr RecipePrintDevice devices[3] = {RecipePrintDevice::Screen, RecipePrintDevice::PdfFile,
                                                     RecipePrintDevice::RtfFile};
    // Index 3 is cancel and only hides the choices, but the fields were copied to the recipe
    // window before.
    if (item < 0 || item > 2)
        return; // "Avbryt"
    state.recipes.PrintDevice = devices[item];
    RecipeWindow(shell, state)->PrintRecipe();
}

bool TFormKokbok::ButtonSkrivRegisterClick()
{
    if (!Table)
        return false;
    const QStringList lines =
        RecipeBrowse::RegisterListing(*Table, QDate::currentDate().toString(Qt::ISODate));
    // The listing goes to "receptutskrift.txt" in the documents folder, dated today in ISO form,
    // and replaces any earlier listing there.
    const QString path = QDir(state.app.places.documentsFolder()).filePath(QStringLiteral("receptutskrift.txt"));
    if (Status s = TextFile::writeLines(path, lines); !s) {
        Dialogs::information(this, s.message);
        return false;
    }
    // The message names the file as written, where it was written.
    Dialogs::information(this, state.texts.text(u"TFormKokbok.RegisterWritten")
                                   .arg(Table->rowCount())
                                   .arg(QDir::toNativeSeparators(path)));
    return true;
}

void TFormKokbok::ButtonPilClick()
{
    // Only Yes frees the main window.
    if (Dialogs::askYesNoCancel(this, state.texts.text(u"TFormKokbok.AskFreeMain")) != Dialogs::Answer::Yes)
        return;
    // The cleared flag stays cleared, so later calls to lockMainWindow(true) no longer disable the
    // main window.
    state.recipes.LockMainWindow = false;
    lockMainWindow(false);
    shell.window().raise();
    shell.window().activateWindow();
}

void TFormKokbok::RefreshRecipeGrids()
{
    if (Table) {
        // The own-recipes grid is ordered by title again after a save or delete, whatever column
        // was clicked before.
        if (Status s = Table->setOrder(RecipeOrder::Title); !s)
            Dialogs::information(this, s.message);
    }
    // The large recipe table is refreshed only if it has already been made.
    if (auto *big = shell.child<TFormReceptTabStor>(QStringLiteral("TFormReceptTabStor")))
        big->RefreshTable();
}

void TFormKokbok::closeEvent(QCloseEvent *event)
{
    // Cancel, and a Yes to saving, both keep the window open.
    if (!askSaveFirst()) {
        event->ignore();
        return;
    }
    state.recipes.CookbookRecipeChanged = false;
    // The recipe's Computation is dropped without a question, so the main window does not keep the
    // recipe as its meal.
    NewComputationWithoutQuestion(shell, state);
    clearFields();
    // CookbookActive is cleared before unlocking, so later recipe fetches go into the meal again,
    // divided and marked as the user chooses.
    state.recipes.CookbookActive = false;
    lockMainWindow(false);
    event->accept();
    shell.window().show();
    shell.window().raise();
}
