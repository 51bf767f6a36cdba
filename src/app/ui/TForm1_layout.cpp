// The main window's controls and menus.
#include "app/AboutText.h"
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/MealNames.h"
#include "calc/ui/MealGridEditor.h"
#include "food/SearchListModel.h"
#include "widgets/FlowLayout.h"
#include "widgets/MenuHelpers.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Object names of the nine meal buttons; a name's index is that button's id in MealButtonGroup and
// its slot in MealButtons, so the first name belongs to the button that shows breakfast or the
// whole day.
const char *const kMealButtonNames[9] = {"SpeedButton1",  "SpeedButton2",  "SpeedButton3",
                                         "SpeedButton4",  "SpeedButton12", "SpeedButton13",
                                         "SpeedButton14", "SpeedButton15", "SpeedButton16"};

} // namespace

void TForm1::buildMenus()
{
    // The menu headings of the window; the subsystems put their commands into them by name.
    Arkiv1 = menuNamed(menuBar(), QStringLiteral("Arkiv1"));
    Nyberkning1 = actionNamed(Arkiv1, QStringLiteral("Nyberkning1"));
    connect(Nyberkning1, &QAction::triggered, this, &TForm1::Nyberkning1Click);
    Arkiv1->addSeparator();
    Avsluta1 = actionNamed(Arkiv1, QStringLiteral("Avsluta1"));
    connect(Avsluta1, &QAction::triggered, this, &QWidget::close);

    Vljsprk1 = menuNamed(menuBar(), QStringLiteral("Vljsprk1"));
    QAction *swedish = actionNamed(Vljsprk1, QStringLiteral("Svenska1"));
    swedish->setCheckable(true);
    swedish->setChecked(true);
}

// Builds three columns side by side with stretch 2, 3 and 2. The left column holds the search, the
// middle one the meals, and the right one the help and calculation controls. buildKeyboard,
// setTabOrder and applyTexts read the widgets made here, so this has to run before them.
void TForm1::buildLayout()
{
    setObjectName(QStringLiteral("TForm1"));
    buildMenus();

    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);

    // Left: the search field, the food-country boxes, the group list and the food list.
    auto *left = new QVBoxLayout;
    Edit1 = named(new QLineEdit(central), "Edit1");
    left->addWidget(Edit1);
    // Rows of controls wrap onto a further row where the window is narrow (a laptop's screen, a
    // language with long captions), so that none of them sets the window's least width.
    auto *countries = new FlowLayout;
    CheckBoxSvensk = named(new QCheckBox(central), "CheckBoxSvensk");
    CheckBoxNorsk = named(new QCheckBox(central), "CheckBoxNorsk");
    CheckBoxDansk = named(new QCheckBox(central), "CheckBoxDansk");
    CheckBoxSvensk->setChecked(true);
    countries->addWidget(CheckBoxSvensk);
    countries->addWidget(CheckBoxNorsk);
    countries->addWidget(CheckBoxDansk);
    left->addLayout(countries);
    ComboBoxSLVgrupp = named(new QComboBox(central), "ComboBoxSLVgrupp");
    // A hidden twin of the group box; LoadSearchLists fills it with the heading at index 0
    // followed by the groups, and applyTexts keeps that heading in the current language.
    ComboBoxSLVgruppH = named(new QComboBox(central), "ComboBoxSLVgruppH");
    ComboBoxSLVgruppH->setVisible(false);
    left->addWidget(ComboBoxSLVgrupp);
    ListBoxLivs = named(new QListView(central), "ListBoxLivs");
    ListBoxLivs->setUniformItemSizes(true);
    ListBoxLivs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBoxLivsModel = new SearchListModel(this);
    ListBoxLivs->setModel(ListBoxLivsModel);
    left->addWidget(ListBoxLivs, 1);
    // The options row goes in just after Edit1 and the filter row just before ListBoxLivs, both
    // found by indexOf, so both widgets must already be in the column.
    buildSearchControls(left);
    columns->addLayout(left, 2);

    // Middle: the meal buttons, the day selector and the meal grid.
    auto *middle = new QVBoxLayout;
    auto *meals = new FlowLayout;
    MealButtonGroup = new QButtonGroup(this);
    // Exclusive, so at most one meal is checked at a time; idClicked hands MealButtonClick the
    // button's id, 0 to 8.
    MealButtonGroup->setExclusive(true);
    for (int m = 0; m < 9; ++m) {
        auto *b = named(new QToolButton(central), kMealButtonNames[m]);
        b->setCheckable(true);
        b->setAutoRaise(false);
        MealButtonGroup->addButton(b, m);
        MealButtons[m] = b;
        meals->addWidget(b);
    }
    MealButtons[0]->setChecked(true);
    connect(MealButtonGroup, &QButtonGroup::idClicked, this, &TForm1::MealButtonClick);
    ComboBox1 = named(new QComboBox(central), "ComboBox1");
    // Twenty-one entries, one per day, with d filling the text's placeholder, so index 0 is day 1
    // and index 20 is day 21.
    for (int d = 1; d <= 21; ++d)
        ComboBox1->addItem(state.texts.text(u"TForm1.Day").arg(d));
    // activated fires only on the user's choice, not when code sets the current index, so
    // ComboBox1Change does not run on programmatic changes.
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    meals->addWidget(ComboBox1);
    middle->addLayout(meals);

    // The editor works on the state's computation and texts, and it gets its food lookup from
    // state.foods.
    MealGrid = new MealGridEditor({*state.computation, state.foods, state.recent,
                                   state.files.ComputationChanged, state.app, state.texts},
                                  central);
    MealGrid->setFoodList(ListBoxLivs, ListBoxLivsModel);
    // The window keeps its own pointer to the editor's grid; setTabOrder puts it after ComboBox1
    // and before the editor's buttons.
    StringGridMaltid = MealGrid->StringGridMaltid;
    middle->addWidget(StringGridMaltid, 1);
    columns->addLayout(middle, 3);

    // Right: the help text and the layout toggle.
    auto *right = new QVBoxLayout;
    MemoHelp = named(new QPlainTextEdit(central), "MemoHelp");
    MemoHelp->setReadOnly(true);
    right->addWidget(MemoHelp, 1);
    ButtonEnklare = named(new QPushButton(central), "ButtonEnklare");
    ButtonEnklare->setVisible(false); // not part of the window's design; start-up clicks it once
    connect(ButtonEnklare, &QPushButton::clicked, this, &TForm1::ButtonEnklareClick);
    right->addWidget(ButtonEnklare);
    buildCalculationControls(central, middle, right);
    columns->addLayout(right, 2);

    setCentralWidget(central);
    resize(1180, 720);
}

// Keeps the minimum height high enough that flow rows wrapped at the current width are not
// squeezed. It takes the height outside the central widget plus what the central layout needs at
// this width, and never goes below the main layout's own minimum. Example: a 720-pixel window
// around a 680-pixel central widget leaves 40; if the rows need 520, the minimum becomes 560.
void TForm1::keepWrappedRowsWhole()
{
    QWidget *central = centralWidget();
    if (!central || !central->layout())
        return;
    const int around = height() - central->height();
    const int needed = std::max(around + central->layout()->minimumHeightForWidth(central->width()),
                                layout()->totalMinimumSize().height());
    // Set only on a change, so repeated calls with the same need leave the window's constraints
    // alone.
    if (needed != minimumHeight())
        setMinimumHeight(needed);
}

// Rewrites every caption from state.texts. It reaches controls made by buildSearchControls and
// buildCalculationControls, including the first item of ListBoxTidigareFiler, so all of those must
// exist first.
void TForm1::applyTexts()
{
    Edit1->setPlaceholderText(state.texts.text(u"TForm1.Edit1Placeholder"));
    showBreakfastCaption();
    showLayoutToggleCaption();
    ButtonProcent->setText(
        state.texts.text(barsInPercent ? u"TForm1.ButtonProcentValue" : u"TForm1.ButtonProcentPercent"));
    SpinButton1->setPrefix(state.texts.text(u"TForm1.SpinButton1Prefix"));
    ChartEnergi->chart()->setTitle(state.texts.text(u"TForm1.ChartEnergiTitle"));
    ChartEnergiRek->chart()->setTitle(state.texts.text(u"TForm1.ChartEnergiRekTitle"));
    ListBoxTidigareFiler->item(0)->setText(state.texts.text(u"TForm1.ListBoxTidigareFilerClose"));
    // The boxes may not be filled yet; only the heading at index 0 is rewritten, and the names
    // after it stay as read.
    if (ComboBoxDabas->count() > 0)
        ComboBoxDabas->setItemText(0, state.texts.text(u"TForm1.ComboBoxDabasTitle"));
    if (ComboBoxSLVgrupp->count() > 0)
        ComboBoxSLVgrupp->setItemText(0, state.texts.text(u"program.FoodGroupsHeading"));
    if (ComboBoxSLVgruppH->count() > 0)
        ComboBoxSLVgruppH->setItemText(0, state.texts.text(u"program.FoodGroupsHeading"));
    showEmptyRegisters();
    refreshDaySelector();
    showSearchTextsInLanguage();
}

void TForm1::showEmptyRegisters()
{
    // The manufacturers' and Dabas registers may be delivered without products: the controls
    // that offer them say so instead of leading to an empty list.
    const RegisterSizes sizes = ReadRegisterSizes(state.registers.get());
    // A size is known only when it was read: an unknown size counts as not empty, and only a known
    // zero marks the register empty. FilterByManufacturer and ActivateDabas check these flags.
    manufacturersEmpty = sizes.manufacturers && *sizes.manufacturers == 0;
    dabasEmpty = sizes.dabas && *sizes.dabas == 0;
    if (ComboBoxFabrikant->count() > 0)
        ComboBoxFabrikant->setItemText(0, state.texts.text(manufacturersEmpty ? u"TForm1.ManufacturersEmptyTitle"
                                                                              : u"TForm1.ManufacturersTitle"));
    if (manufacturersEmpty)
        ComboBoxFabrikant->setToolTip(state.texts.text(u"program.ManufacturersEmpty"));
    if (dabasEmpty) {
        CheckBoxDabas->setToolTip(state.texts.text(u"program.DabasEmpty"));
        if (auto *menu = findChild<QAction *>(QStringLiteral("Dabaslivsmedelsfretag1")))
            menu->setText(state.texts.text(u"TForm1.DabasMenuEmpty"));
    }
}

void TForm1::showBreakfastCaption()
{
    // In whole-day mode the first meal button stands for the whole day; otherwise country.txt
    // may give breakfast a name of its own.
    MealButtons[0]->setText(state.settings.WholeDayMode ? WholeDayTitle(state.texts)
                            : state.app.BreakfastShortName.isEmpty()
                                ? state.texts.text(u"TForm1.SpeedButton1")
                                : state.app.BreakfastShortName);
}

// The caption names what a click will do: the extended layout offers the simpler one, and the
// simple layout offers more.
void TForm1::showLayoutToggleCaption()
{
    ButtonEnklare->setText(
        state.texts.text(extendedLayout ? u"TForm1.ButtonEnklareSimpler" : u"TForm1.ButtonEnklareMore"));
}
