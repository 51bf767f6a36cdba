// The main window's Computation-file commands, the meal and day clipboards, the favourites and
// the recent foods.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "files/ComputationFile.h"
#include "files/ComputationFiles.h"
#include "files/FoodLists.h"
#include "food/SearchListModel.h"
#include "widgets/Dialogs.h"
#include "widgets/SaveDialog.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"

#include <QDate>
#include <QDir>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The oldest layout may name thousands of missing foods; a few messages say enough.
constexpr int MaxMissingMessages = 10;

// Returns true at the first day and meal that has food. OpenComputation uses it to flag a partly
// read file as changed.
bool anyFoodRow(const Computation &c)
{
    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m)
            if (c.mealHasFood(d, m))
                return true;
    return false;
}

} // namespace

void TForm1::buildFileControls()
{
    // Arkiv: save, open, earlier and delete before "Avsluta".
    QAction *beforeExit = beforeFirstOf(Arkiv1, {u"Avsluta1"});
    // The four commands are inserted before "Avsluta1" in the Arkiv menu, in this order.
    SparaBerkning1 = actionNamed(Arkiv1, QStringLiteral("SparaBerkning1"), {}, beforeExit);
    Hmtaberkning1 = actionNamed(Arkiv1, QStringLiteral("Hmtaberkning1"), {}, beforeExit);
    senaste1 = actionNamed(Arkiv1, QStringLiteral("senaste1"), {}, beforeExit);
    Radera = actionNamed(Arkiv1, QStringLiteral("Radera"), {}, beforeExit);
    connect(SparaBerkning1, &QAction::triggered, this, [this] { SaveComputation(); });
    connect(Hmtaberkning1, &QAction::triggered, this, &TForm1::OpenComputation);
    connect(senaste1, &QAction::triggered, this, &TForm1::ShowEarlierComputations);
    connect(Radera, &QAction::triggered, this, &TForm1::DeleteComputations);

    Redigera1 = menuNamed(menuBar(), QStringLiteral("Redigera1"));
    Kopieradennamltid1 = actionNamed(Redigera1, QStringLiteral("Kopieradennamltid1"));
    Klistrainmltid1 = actionNamed(Redigera1, QStringLiteral("Klistrainmltid1"));
    Kopieradag1 = actionNamed(Redigera1, QStringLiteral("Kopieradag1"));
    Klistraindag1 = actionNamed(Redigera1, QStringLiteral("Klistraindag1"));
    connect(Kopieradennamltid1, &QAction::triggered, this, &TForm1::CopyMeal);
    connect(Klistrainmltid1, &QAction::triggered, this, &TForm1::PasteMeal);
    connect(Kopieradag1, &QAction::triggered, this, &TForm1::CopyDay);
    connect(Klistraindag1, &QAction::triggered, this, &TForm1::PasteDay);

    // The requirement subsystem puts its commands here.
    Normer1 = menuNamed(menuBar(), QStringLiteral("Normer1"));

    // The list of earlier Computations lies over the meal grid while shown.
    ListBoxTidigareFiler = new QListWidget(StringGridMaltid->parentWidget());
    ListBoxTidigareFiler->setObjectName(QStringLiteral("ListBoxTidigareFiler"));
    // The fixed first item; a click on it only closes the list.
    ListBoxTidigareFiler->addItem(QString());
    // Item 0 is the fixed first item; refillEarlierComputations keeps it and replaces everything
    // after it.
    ListBoxTidigareFiler->setVisible(false);
    // The clicked item's row is passed on, and ListBoxTidigareFilerClick treats row 0 as a close.
    connect(ListBoxTidigareFiler, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ListBoxTidigareFilerClick(ListBoxTidigareFiler->row(item)); });
    // The close button shares the grid's parent, so it can be placed over the list.
    ButtonClose = new QPushButton(StringGridMaltid->parentWidget());
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setVisible(false);
    connect(ButtonClose, &QPushButton::clicked, this, &TForm1::HideEarlierComputations);

    // "Favoriter" and "Senaste" under the search list.
    auto *row = new QWidget(ListBoxLivs->parentWidget());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    ButtonFavoriter = named(new QPushButton(row), "ButtonFavoriter");
    ButtonSenaste = named(new QPushButton(row), "ButtonSenaste");
    layout->addWidget(ButtonFavoriter);
    layout->addWidget(ButtonSenaste);
    layout->addStretch();
    // The row goes into the first item of the search list parent's layout, but only when that item
    // is a box layout.
    if (auto *box = qobject_cast<QBoxLayout *>(ListBoxLivs->parentWidget()->layout()->itemAt(0)->layout()))
        box->addWidget(row);
    connect(ButtonFavoriter, &QPushButton::clicked, this, &TForm1::ShowFavourites);
    connect(ButtonSenaste, &QPushButton::clicked, this, &TForm1::ShowRecentFoods);
}

// Each fault returned while loading is shown as its own message.
void TForm1::loadFileLists()
{
    // A list that cannot be taken (unreadable, far too large) starts empty, and is said.
    for (const QString &fault : FoodLists::LoadLists(state.files, state.recent, state.app.places.stateFolder()))
        Dialogs::information(this, fault);
    // The list starts with the recent foods that were just read.
    state.search.ListMode = QStringLiteral("senaste");
    // The list of earlier Computations is filled from what was just loaded.
    refillEarlierComputations();
}

void TForm1::refillEarlierComputations()
{
    // takeItem hands the item back unowned, so it is deleted. Index 0 is never taken.
    while (ListBoxTidigareFiler->count() > 1)
        delete ListBoxTidigareFiler->takeItem(1);
    ListBoxTidigareFiler->addItems(state.files.EarlierComputations);
}

void TForm1::refreshAfterFileCommand()
{
    // An opened Computation brings its whole-day mode, which the settings window shows.
    emit shell->settingsChanged();
    Recalculate();
}

// A preset file name is saved to without a dialog. Otherwise the dialog offers the companion
// ".diet" path and confirms a replacement. An empty choice means Cancel and returns false.
bool TForm1::SaveComputation()
{
    QString chosen = state.files.PresetFileName;
    if (chosen.isEmpty()) {
        chosen = Dialogs::saveFileName(
            this, state.texts.text(u"TForm1.SaveTitle"), ComputationFiles::SaveDialogStart(state.files, DialogStartFolder(state)),
            state.texts.text(u"TForm1.DietFilter"),
            [](const QString &name) { return ComputationFile::CompanionPath(name, QStringLiteral(".diet")); },
            state.texts.text(u"program.ReplaceFile"));
        if (chosen.isEmpty())
            return false;
    }
    // The save date is today in the system locale's short format.
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const auto outcome = ComputationFiles::Save(DocumentOf(state), chosen, date);
    // The earlier list is refilled whatever the outcome. The title and the recovery copy change
    // only on success. All messages are shown, and the return value says whether the file was
    // written.
    refillEarlierComputations();
    if (outcome.saved) {
        discardRecoveryCopy();
        setWindowTitle(outcome.fileName + QStringLiteral("   ") + state.norm.NormCaption);
    }
    for (const QString &message : outcome.messages)
        Dialogs::information(this, message);
    return outcome.saved;
}

void TForm1::OpenComputation()
{
    HideEarlierComputations();
    // The preset is read and cleared before NewComputation. If a save runs there, SaveComputation
    // would otherwise take this file as its target.
    const QString preset = state.files.PresetFileName;
    state.files.PresetFileName.clear();
    // A Cancel at the save question keeps the Computation: reading another file into it
    // would mix two Computations.
    if (!NewComputation())
        return;
    QString fileName = preset;
    if (fileName.isEmpty()) {
        fileName = Dialogs::openFileName(this, state.texts.text(u"TForm1.OpenTitle"),
                                         DialogStartFolder(state), state.texts.text(u"TForm1.DietFilter"));
        if (fileName.isEmpty())
            return;
    }
    const auto outcome = ComputationFiles::Open(DocumentOf(state), fileName);
    refillEarlierComputations();

    // At most 10 missing foods are named one by one, then one message gives the rest. For example,
    // 25 missing gives 10 messages and then 15.
    for (int i = 0; i < outcome.missingFoods.size() && i < MaxMissingMessages; ++i)
        Dialogs::information(this, outcome.missingFoods[i]);
    if (outcome.missingFoods.size() > MaxMissingMessages)
        Dialogs::information(this, state.texts.text(u"program.MoreFoodsMissing")
                                       .arg(outcome.missingFoods.size() - MaxMissingMessages));
    for (const QString &message : outcome.messages)
        Dialogs::information(this, message);

    // Only a file read to its end names the Computation. What a damaged file gave stays, but it
    // is not that file: a save must not overwrite it unasked, and closing must ask first.
    if (outcome.opened)
        state.files.ComputationFileName =
            outcome.oldLayout ? fileName : fileName + QStringLiteral("   ") + outcome.dateText;
    refreshAfterFileCommand();
    ComputationFiles::RebuildMealTypeLists(*state.computation, state.recent);
    // A file that failed part way but left food rows is marked changed, so closing asks first.
    state.files.ComputationChanged = !outcome.opened && anyFoodRow(*state.computation);
}

void TForm1::DeleteComputations()
{
    // Deletion repeats file after file until the dialog is cancelled. A name returned by
    // ComputationFiles::Delete is reported.
    for (;;) {
        const QString chosen =
            Dialogs::openFileName(this, state.texts.text(u"TForm1.DeleteTitle"), DialogStartFolder(state),
                                  state.texts.text(u"TForm1.DietFilter"));
        if (chosen.isEmpty())
            return;
        if (auto removed = ComputationFiles::Delete(chosen))
            Dialogs::information(this, *removed);
    }
}

void TForm1::ShowEarlierComputations()
{
    // The list covers the grid exactly, and the close button sits 20 pixels in from the grid's
    // right edge and 4 below its top, raised above the list.
    ListBoxTidigareFiler->setGeometry(StringGridMaltid->geometry());
    ListBoxTidigareFiler->setVisible(true);
    ListBoxTidigareFiler->raise();
    ButtonClose->adjustSize();
    const QRect grid = StringGridMaltid->geometry();
    ButtonClose->move(grid.right() - ButtonClose->width() - 20, grid.top() + 4);
    ButtonClose->setVisible(true);
    ButtonClose->raise();
}

void TForm1::HideEarlierComputations()
{
    // Both pointers are tested, so hiding is harmless before buildFileControls has created them.
    if (ListBoxTidigareFiler)
        ListBoxTidigareFiler->setVisible(false);
    if (ButtonClose)
        ButtonClose->setVisible(false);
}

void TForm1::ListBoxTidigareFilerClick(int index)
{
    HideEarlierComputations();
    // Index 0 is the fixed item and only closes the list; an index out of range does the same.
    if (index < 1 || index >= ListBoxTidigareFiler->count())
        return;
    // The chosen path becomes the preset, which OpenComputation reads and clears.
    state.files.PresetFileName = ListBoxTidigareFiler->item(index)->text();
    OpenComputation();
}

void TForm1::CopyMeal()
{
    FoodLists::CopyMeal(*state.computation, state.files);
    Dialogs::information(this, state.texts.text(u"program.MealCopied"));
}

void TForm1::PasteMeal()
{
    // A false result means the meal clipboard was empty. The screen refreshes only after a paste.
    if (!FoodLists::PasteMeal(*state.computation, state.files)) {
        Dialogs::information(this, state.texts.text(u"program.NoMealToPaste"));
        return;
    }
    refreshAfterFileCommand();
}

void TForm1::CopyDay()
{
    FoodLists::CopyDay(*state.computation, state.files);
    Dialogs::information(this, state.texts.text(u"program.DayCopied"));
}

void TForm1::PasteDay()
{
    if (!state.files.DayClipboardFull) {
        Dialogs::information(this, state.texts.text(u"program.NoDayToPaste"));
        return;
    }
    // Only an explicit No stops the paste; any other answer replaces the current day.
    const auto answer = Dialogs::askYesNo(
        this, state.texts.text(u"program.AskReplaceDay").arg(state.computation->CurrentDay + 1));
    if (answer == Dialogs::Answer::No)
        return;
    FoodLists::PasteDay(*state.computation, state.files);
    refreshAfterFileCommand();
}

void TForm1::fillSearchList(const FoodPairList &list)
{
    ListBoxLivsModel->setLines(list.shown, list.twins);
    // The first row is selected only when the list has lines, and focus moves to the list either
    // way.
    if (list.count() > 0)
        ListBoxLivs->setCurrentIndex(ListBoxLivsModel->index(0));
    ListBoxLivs->setFocus();
}

void TForm1::ShowFavourites()
{
    fillSearchList(state.files.favourites);
    // The "favorit" mode is what lets RemoveFavourite act.
    state.search.ListMode = QStringLiteral("favorit");
}

void TForm1::ShowRecentFoods()
{
    fillSearchList(state.recent.all);
}

void TForm1::ShowMealTypeFoods(int meal)
{
    fillSearchList(state.recent.forMeal(meal));
}

void TForm1::AddFavourite(int searchListIndex)
{
    // The index must be a row of the current search list.
    if (searchListIndex < 0 || searchListIndex >= ListBoxLivsModel->count())
        return;
    FoodLists::AddFavourite(state.files, ListBoxLivsModel->visibleAt(searchListIndex),
                            ListBoxLivsModel->twinAt(searchListIndex));
}

void TForm1::RemoveFavourite(int searchListIndex)
{
    // Removal acts only while the favourites are shown, since the index is a row of that list. The
    // list is refilled afterwards.
    if (searchListIndex < 0 || state.search.ListMode != u"favorit")
        return;
    FoodLists::RemoveFavourite(state.files, searchListIndex);
    ShowFavourites();
}
