// The food search list of the main window: the search field with quick search, the country,
// group, manufacturer and company filters, Dabas activation and the list's right-click menu.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/RowEditing.h"
#include "food/FoodNameLists.h"
#include "food/SearchList.h"
#include "food/SearchListModel.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Hands the search field's key presses to the window before the field handles them.
class SearchFieldKeys : public QObject {
public:
    // buildSearchControls parents the filter to Edit1, so it lives as long as the field it
    // watches.
    SearchFieldKeys(TForm1 *form, QObject *parent)
        : QObject(parent)
        , form(form)
    {
    }

protected:
    // For a key press, Edit1KeyPress decides: true swallows the key, while false lets the field
    // apply it after the window has seen it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            return form->Edit1KeyPress(static_cast<QKeyEvent *>(event));
        // Ctrl+Z is the window's "Ångra" here too, not the field's undo of its typing: the
        // field is where the focus returns after every row, and a search is quickly retyped.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1 *form;
};

// How often the Dabas load updates its count in the status bar.
constexpr int kDabasProgressStep = 500;

} // namespace

// Adds the quick-search and Dabas options, the manufacturer and company filters, the two timers,
// the status bar and the list's menu around the widgets buildLayout already put in the column,
// then wires their signals. Edit1, ListBoxLivs and ComboBoxSLVgrupp must exist beforehand.
void TForm1::buildSearchControls(QVBoxLayout *column)
{
    QWidget *owner = Edit1->parentWidget();
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { color: red; }"));
    Edit1->installEventFilter(new SearchFieldKeys(this, Edit1));

    CheckBoxSnabbSok = new QCheckBox(owner);
    CheckBoxSnabbSok->setObjectName(QStringLiteral("CheckBoxSnabbSok"));
    CheckBoxSnabbSok->setChecked(true);
    CheckBoxDabas = new QCheckBox(owner);
    CheckBoxDabas->setObjectName(QStringLiteral("CheckBoxDabas"));
    auto *options = new QHBoxLayout;
    options->addWidget(CheckBoxSnabbSok);
    options->addWidget(CheckBoxDabas);
    options->addStretch();
    column->insertLayout(column->indexOf(Edit1) + 1, options);

    ComboBoxFabrikant = new QComboBox(owner);
    ComboBoxFabrikant->setObjectName(QStringLiteral("ComboBoxFabrikant"));
    // The visible names and the hidden tags come from two lists in the same order.
    // FilterByManufacturer reads the tag at the chosen name's index, so both lists must keep the
    // same length and order.
    ComboBoxFabrikant->addItems(ManufacturerNames());
    ComboBoxFabrikantH = new QComboBox(owner);
    ComboBoxFabrikantH->setObjectName(QStringLiteral("ComboBoxFabrikantH"));
    ComboBoxFabrikantH->addItems(ManufacturerTags());
    ComboBoxFabrikantH->setVisible(false);
    ComboBoxDabas = new QComboBox(owner);
    ComboBoxDabas->setObjectName(QStringLiteral("ComboBoxDabas"));
    ComboBoxDabas->addItem(state.texts.text(u"TForm1.ComboBoxDabasTitle"));
    ComboBoxDabas->setVisible(false);
    // Long group, manufacturer and company names are cut in the closed box (the open list shows
    // them whole) rather than widening the window.
    for (QComboBox *box : {ComboBoxSLVgrupp, ComboBoxFabrikant, ComboBoxDabas}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(12);
    }
    auto *filters = new QHBoxLayout;
    filters->addWidget(ComboBoxFabrikant, 1);
    filters->addWidget(ComboBoxDabas, 1);
    // Inserted at the list's own index, which pushes the list down, so the filters sit just above
    // it.
    column->insertLayout(column->indexOf(ListBoxLivs), filters);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // The quick-search delay: one search half a second after typing starts.
    Timer1->setInterval(500);
    TimerDabasInlasning = new QTimer(this);
    TimerDabasInlasning->setObjectName(QStringLiteral("TimerDabasInlasning"));
    TimerDabasInlasning->setSingleShot(true);
    // A second's pause before the Dabas load, so the status bar message is painted first.
    TimerDabasInlasning->setInterval(1000);

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setStyleSheet(QStringLiteral("QStatusBar { color: red; }"));
    StatusBar1->setVisible(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Artikelnswww1 = actionNamed(PopupMenu1, QStringLiteral("Artikelnswww1"));
    VisaUtgatt1 = actionNamed(PopupMenu1, QStringLiteral("VisaUtgatt1"));
    // The view emits customContextMenuRequested instead of showing a menu of its own;
    // ListBoxLivsContextPopup records the row and opens PopupMenu1.
    ListBoxLivs->setContextMenuPolicy(Qt::CustomContextMenu);

    // Hidden from the menus; reached only by its shortcut.
    Skpnamn1 = new QAction(this);
    Skpnamn1->setObjectName(QStringLiteral("Skpnamn1"));
    Skpnamn1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Skpnamn1->setShortcutContext(Qt::WindowShortcut);
    addAction(Skpnamn1);

    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(TimerDabasInlasning, &QTimer::timeout, this, &TForm1::LoadDabas);
    connect(CheckBoxSnabbSok, &QCheckBox::clicked, this, &TForm1::CheckBoxSnabbSokClick);
    connect(CheckBoxDabas, &QCheckBox::clicked, this, &TForm1::ActivateDabas);
    for (QCheckBox *box : {CheckBoxSvensk, CheckBoxNorsk, CheckBoxDansk})
        connect(box, &QCheckBox::clicked, this, &TForm1::CountryBoxClick);
    connect(ComboBoxSLVgrupp, &QComboBox::activated, this,
            [this](int index) { FilterByFoodGroup(ComboBoxSLVgrupp->itemText(index)); });
    connect(ComboBoxFabrikant, &QComboBox::activated, this, &TForm1::FilterByManufacturer);
    connect(ComboBoxDabas, &QComboBox::activated, this, &TForm1::ComboBoxDabasChange);
    connect(ListBoxLivs, &QWidget::customContextMenuRequested, this, &TForm1::ListBoxLivsContextPopup);
    connect(VisaUtgatt1, &QAction::triggered, this, &TForm1::VisaUtgatt1Click);
    connect(Skpnamn1, &QAction::triggered, this, &TForm1::Skpnamn1Click);
}

// Reads the food-name lists from the open registers and fills the hidden group box. The lists are
// reset first, so nothing stale stays when there are no registers. GroupCount leaves out the
// heading: three groups give four items in the box and a count of 3.
void TForm1::LoadSearchLists()
{
    SearchListState &search = state.search;
    search.lists = FoodNameLists{};
    // The registers are opened before the lists are read; without them the lists stay empty
    // (start-up has already reported why).
    if (state.registers) {
        NameListsLoad load = LoadStartupNameLists(*state.registers);
        search.lists = std::move(load.lists);
        if (!load.status)
            Dialogs::information(this, load.status.message);
    }
    if (search.lists.groups.isEmpty())
        search.lists.groups = GroupsOf(search.lists.national);

    ComboBoxSLVgruppH->clear();
    ComboBoxSLVgruppH->addItem(state.texts.text(u"program.FoodGroupsHeading"));
    ComboBoxSLVgruppH->addItems(search.lists.groups);
    search.GroupCount = int(search.lists.groups.size());
}

// Lets TickCountryBox set the country boxes for the program's country, starting from their current
// state, then builds the group list for those countries. It puts the start word in the field,
// selected so the first key replaces it, and fills the list.
void TForm1::StartSearchList()
{
    const QString country = state.app.CountryCode;
    SearchOptions boxes = searchOptions();
    TickCountryBox(country, boxes);
    CheckBoxSvensk->setChecked(boxes.swedish);
    CheckBoxNorsk->setChecked(boxes.norwegian);
    CheckBoxDansk->setChecked(boxes.danish);
    BuildVisibleGroupList();
    Edit1->setText(state.texts.text(startWordId()));
    Edit1->selectAll();
    FillSearchList(QStringLiteral("banan"));
}

const char16_t *TForm1::startWordId() const
{
    return state.app.CountryCode == u"E" ? u"TForm1.Edit1Find" : u"TForm1.Edit1Search";
}

// Rewrites what the list and the field show after a language change. The texts of all four
// languages are gathered so RelabelSearchList can recognise lines in any of them. The field
// changes only while it still holds a start word in one of the four, and it stays wholly selected
// if it was.
void TForm1::showSearchTextsInLanguage()
{
    constexpr Language languages[] = {Language::Swedish, Language::English, Language::Danish,
                                      Language::Norwegian};
    QList<SearchTexts> earlier;
    bool showsStartWord = false;
    for (Language language : languages) {
        earlier << SearchTextsIn(state.texts, language);
        showsStartWord = showsStartWord || Edit1->text() == state.texts.textAfterApplying(startWordId(), language);
    }
    RelabelSearchList(*ListBoxLivsModel, earlier, SearchTextsOf(state.texts));
    if (showsStartWord) {
        const bool wholeSelected = Edit1->selectedText() == Edit1->text();
        Edit1->setText(state.texts.text(startWordId()));
        if (wholeSelected)
            Edit1->selectAll();
    }
}

// Every name search puts the group and manufacturer boxes back on their heading and the list into
// name mode, and returns the search's hit count.
int TForm1::FillSearchList(const QString &text)
{
    ComboBoxSLVgrupp->setCurrentIndex(0);
    ComboBoxFabrikant->setCurrentIndex(0);
    state.search.ListMode = QStringLiteral("namn");
    return ::FillSearchList(state.search.lists, text, searchOptions(), *ListBoxLivsModel, SearchTextsOf(state.texts));
}

// The country and Dabas options come from the check boxes, and the discontinued and group-only
// options from the search state.
SearchOptions TForm1::searchOptions() const
{
    SearchOptions options;
    options.swedish = CheckBoxSvensk->isChecked();
    options.norwegian = CheckBoxNorsk->isChecked();
    options.danish = CheckBoxDansk->isChecked();
    options.dabas = CheckBoxDabas->isChecked();
    options.showDiscontinued = state.search.ShowDiscontinued;
    options.onlyFoodGroups = state.search.OnlyFoodGroups;
    return options;
}

void TForm1::selectFirstListItem()
{
    // A search that found nothing but offers nearest names selects the first of them, so that
    // Enter takes it as it would take a hit.
    const int suggestion = FirstSuggestionLine(*ListBoxLivsModel, SearchTextsOf(state.texts));
    if (ListBoxLivsModel->count() > 0)
        ListBoxLivs->setCurrentIndex(ListBoxLivsModel->index(std::max(0, suggestion), 0));
}

// Settles the focus after a typed search and puts the company and manufacturer boxes back on their
// heading.
void TForm1::afterNamedSearch(int hits)
{
    selectFirstListItem();
    ComboBoxDabas->setCurrentIndex(0);
    ComboBoxFabrikant->setCurrentIndex(0);
    // With nearest names on offer the typed text stays, for the user to mend it or to take one.
    if (hits == 0 && FirstSuggestionLine(*ListBoxLivsModel, SearchTextsOf(state.texts)) < 0) {
        Edit1->clear();
        Edit1->setFocus();
    } else {
        ListBoxLivs->setFocus();
    }
}

void TForm1::FilterByFoodGroup(const QString &group)
{
    ComboBoxFabrikant->setCurrentIndex(0);
    Edit1->clear();
    // A negative result leaves the selection and focus as they were; the field has been cleared
    // either way.
    if (::FilterByFoodGroup(state.search.lists, group, *ListBoxLivsModel) < 0)
        return;
    selectFirstListItem();
    ListBoxLivs->setFocus();
}

void TForm1::FilterByManufacturer(int index)
{
    ComboBoxDabas->setCurrentIndex(0);
    ComboBoxSLVgrupp->setCurrentIndex(0);
    // The tag at the same index in the hidden box. An empty tag ends here, after the group and
    // company boxes are reset and before the empty-register message.
    const QString tag = ComboBoxFabrikantH->itemText(index);
    if (tag.isEmpty())
        return;
    if (manufacturersEmpty) {
        ComboBoxFabrikant->setCurrentIndex(0);
        Dialogs::information(this, state.texts.text(u"program.ManufacturersEmpty"));
        return;
    }
    state.search.ListMode = QStringLiteral("fabrikant");
    ::FilterByManufacturer(state.search.lists, tag, *ListBoxLivsModel);
    selectFirstListItem();
    ListBoxLivs->setFocus();
}

void TForm1::ComboBoxDabasChange(int index)
{
    // The company's text, with a leading '/', goes through the ordinary name search, which has
    // already reset the group and manufacturer boxes.
    FillSearchList(u'/' + ComboBoxDabas->itemText(index));
    selectFirstListItem();
    ComboBoxSLVgrupp->setCurrentIndex(0);
    ComboBoxFabrikant->setCurrentIndex(0);
    ListBoxLivs->setFocus();
}

// Returns true when the key is used up here and must not reach the field. With quick search, Enter
// only moves to the list, handing free text to SearchFieldFreeText, and other keys only arm the
// timer. Without quick search, Enter runs the whole search: free text goes to its handler, and
// text under two characters after trimming is refused (' a ' trims to length 1). A code taken by
// SearchFieldCodeEntry ends there; anything else is a name search.
bool TForm1::Edit1KeyPress(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = Edit1->text();
    if (CheckBoxSnabbSok->isChecked()) {
        if (enter) {
            selectFirstListItem();
            ListBoxLivs->setFocus();
            if (RowEditing::IsFreeText(text) && SearchFieldFreeText)
                SearchFieldFreeText(text);
            return true;
        }
        // Only keys that type or delete text start a search (not Escape, Tab or a Ctrl key,
        // whose text is a control character); a running timer is not restarted, so fast
        // typing searches once, half a second after the first key.
        const QString typed = event->text();
        const bool edits = (!typed.isEmpty() && typed.front().isPrint()) || event->key() == Qt::Key_Delete ||
                           event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Paste) ||
                           event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo) ||
                           event->matches(QKeySequence::Redo);
        if (edits && !Timer1->isActive())
            Timer1->start();
        // False lets the field apply the key, so the timer's later search reads the text with that
        // key in it.
        return false;
    }
    if (!enter)
        return false;
    if (RowEditing::IsFreeText(text)) {
        if (SearchFieldFreeText)
            SearchFieldFreeText(text);
        return true;
    }
    if (text.trimmed().size() < 2) {
        Dialogs::information(this, state.texts.text(u"program.SearchTooShort"));
        return true;
    }
    if (SearchFieldCodeEntry && SearchFieldCodeEntry(text))
        return true;
    const int hits = FillSearchList(text);
    state.search.LastSearchText = text;
    afterNamedSearch(hits);
    return true;
}

// Searches for whatever the field holds when the half second ends, so keys typed in the meantime
// are included.
void TForm1::Timer1Timer()
{
    Timer1->stop();
    // The list now shows this text's hits: ticking DABAS refills it with the same text.
    const QString text = Edit1->text();
    FillSearchList(text);
    state.search.LastSearchText = text;
}

void TForm1::CheckBoxSnabbSokClick()
{
    Edit1->setFocus();
}

// Repeats the current text's search with the new country ticks, then rebuilds the group list for
// those countries; VisaUtgatt1Click reuses it to apply its flag.
void TForm1::CountryBoxClick()
{
    const QString text = Edit1->text();
    const int hits = FillSearchList(text);
    state.search.LastSearchText = text;
    afterNamedSearch(hits);
    BuildVisibleGroupList();
}

void TForm1::VisaUtgatt1Click()
{
    // Cancel keeps the flag as it was, but the list is refilled either way.
    switch (Dialogs::askYesNoCancel(this, state.texts.text(u"program.AskShowDiscontinued"))) {
    case Dialogs::Answer::Yes:
        state.search.ShowDiscontinued = true;
        break;
    case Dialogs::Answer::No:
        state.search.ShowDiscontinued = false;
        break;
    default:
        break;
    }
    CountryBoxClick();
}

// The hidden Ctrl+S search asks for a word in a dialog and searches for it without changing the
// field, under the same two-character rule as the field.
void TForm1::Skpnamn1Click()
{
    QString answer;
    if (!Dialogs::inputText(this, state.texts.text(u"TForm1.SearchNameTitle"),
                            state.texts.text(u"program.SearchWordEnter"), answer))
        return;
    if (answer.trimmed().size() < 2) {
        Dialogs::information(this, state.texts.text(u"program.SearchTooShort"));
        return;
    }
    FillSearchList(answer);
    state.search.LastSearchText = answer;
    selectFirstListItem();
    ComboBoxDabas->setCurrentIndex(0);
    ComboBoxFabrikant->setCurrentIndex(0);
    ListBoxLivs->setFocus();
}

// An empty Dabas register unticks the box and stops. Otherwise, after the warning, a loaded
// register only shows or hides the company box, while the first tick starts the load through the
// timer. Either way the list is refilled with the last search, so the Dabas option takes effect.
void TForm1::ActivateDabas()
{
    if (dabasEmpty) {
        CheckBoxDabas->setChecked(false);
        Dialogs::information(this, state.texts.text(u"program.DabasEmpty"));
        return;
    }
    Dialogs::information(this, state.texts.text(u"program.DabasWarning"));
    if (state.app.DabasLoaded) {
        ComboBoxDabas->setVisible(!ComboBoxDabas->isVisible());
    } else {
        StatusBar1->showMessage(state.texts.text(u"TForm1.DabasReading"));
        StatusBar1->setVisible(true);
        // The load runs from the event loop, so the window can show the status bar first.
        if (!TimerDabasInlasning->isActive())
            TimerDabasInlasning->start();
    }
    FillSearchList(state.search.LastSearchText);
}

// Reads the Dabas name list once; the flag set at the end makes later calls return at once.
// Progress shows when the count is a multiple of 500: 500, 1000 and 1500 appear, but 1501 does
// not.
void TForm1::LoadDabas()
{
    TimerDabasInlasning->stop();
    if (state.app.DabasLoaded)
        return;
    FoodNameList dabas;
    QString problem;
    if (!state.registers) {
        problem = state.texts.text(u"program.RegistersNotOpen");
    } else {
        NameListLoad load = LoadDabasNameList(*state.registers, [this](int n) {
            if (n % kDabasProgressStep == 0) {
                StatusBar1->showMessage(state.texts.text(u"TForm1.DabasProducts").arg(n));
                StatusBar1->repaint(); // the load holds the event loop
            }
        });
        dabas = std::move(load.list);
        if (!load.status)
            problem = load.status.message;
    }
    StatusBar1->showMessage(state.texts.text(u"TForm1.DabasProducts").arg(dabas.count()));
    // The companies are taken before dabas is moved away into the search state.
    const QStringList companies = DistinctGroups(dabas);
    state.search.lists.dabas = std::move(dabas);

    ComboBoxDabas->clear();
    ComboBoxDabas->addItem(state.texts.text(u"TForm1.ComboBoxDabasTitle"));
    ComboBoxDabas->addItems(companies);
    // What was read stays usable even when the walk stopped early; the user is told why.
    state.app.DabasLoaded = true;
    ComboBoxDabas->setVisible(true);
    StatusBar1->setVisible(false);
    if (!problem.isEmpty())
        Dialogs::information(this, problem);
}

void TForm1::ListBoxLivsContextPopup(const QPoint &pos)
{
    const QModelIndex index = ListBoxLivs->indexAt(pos);
    // The row under the pointer, or -1 on empty space; the code is read only for a real row.
    state.search.SelectedListIndex = index.isValid() ? index.row() : -1;
    if (index.isValid())
        state.search.SelectedListCode = CodeFromTwinLine(ListBoxLivsModel->twinAt(index.row()));
    // The position arrives in the viewport's coordinates, hence the viewport's mapping to the
    // screen; popup does not wait for a choice.
    PopupMenu1->popup(ListBoxLivs->viewport()->mapToGlobal(pos));
}
