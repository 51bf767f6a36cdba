// Start-up and closing of the main window.
#include "app/ui/TForm1.h"

#include "app/ProgramState.h"
#include "app/StartupConfig.h"
#include "app/ui/WindowPlacesKeeper.h"
#include "files/FoodLists.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"
#include "widgets/WindowTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

TForm1::TForm1(ProgramState &programState, QWidget *parent)
    : QMainWindow(parent)
    , state(programState)
{
    shell = new Shell(*this);
    buildLayout();
    connectFeatures();

    buildFileControls();
    buildRecoveryCopy();
    installSubsystems();
    buildKeyboard();
    // Opening any main menu closes the list of earlier Computations, also the subsystems' menus.
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        connect(menu, &QMenu::aboutToShow, this, &TForm1::HideEarlierComputations);
    // Last, so that the subsystems' commands and buttons get their texts too.
    KeepWindowTexts(this, state.texts, [this] { applyTexts(); });
}

Status TForm1::FormCreate(const QString &programDir)
{
    // 1. Where the files lie: a portable program folder keeps everything in itself (and stays
    //    the working folder, which a relative start folder in initdir.txt means); an installed
    //    program reads its delivered data and keeps each user's files in that user's folders.
    const Places places = Places::forProgram(programDir.isEmpty() ? QDir::currentPath() : programDir);
    if (places.isPortable())
        QDir::setCurrent(places.deliveredFolder());

    // 2. Start values.
    ResetAppState(state.app);
    state.app.StartingUp = true;
    state.app.places = places;
    // A first start finds no folders of the user's yet.
    if (Status made = places.makeFolders(); !made)
        return made;
    // The windows open where the user left them, and fit today's screens.
    delete windowPlaces;
    windowPlaces = new WindowPlacesKeeper(*this, places.settingsFolder());

    // 3. country.txt
    ReadStartCountry(places, state.app);
    applyCountryControls();

    // The food registers, opened once for both the name lists and every lookup; nothing can be
    // listed, added or opened without them.
    if (Status registers = OpenFoodRegisters(places); !registers)
        return registers;
    if (!state.registers->startNotice().isEmpty())
        Dialogs::information(this, state.registers->startNotice());

    // 4. The search name lists and the food groups.
    LoadSearchLists();

    // 5. Every requirement 100 until a norm is installed.
    state.norm.values.fill(100.0f);

    // 7. The nutrient catalogue: the program cannot work without it.
    auto catalogue = LoadNutrientCatalogue(places.deliveredFolder());
    if (!catalogue)
        return Status::failure(catalogue.message);
    state.catalogueFromFile = std::move(*catalogue);
    state.catalogue = NamedInLanguage(state.catalogueFromFile, state.texts, state.texts.language());

    // 9. An empty Computation; nothing has changed yet, so no question is asked.
    NewComputation();

    // 10, 11. initdir.txt and losenord.txt
    state.app.DisplayMode = 0;
    ReadInitialDirectoryFile(places.settingsFolder(), state.app);
    ReadPasswordFile(places.settingsFolder(), state.app);

    // 13. The visible food-group list.
    BuildVisibleGroupList();

    // 14. Start in the extended layout.
    ButtonEnklareClick();

    // The subsystems' start-up: the norm window installs the default norm, the nutrient
    // selection is read, the settings window reads velmora.para and runs the first
    // recalculation.
    if (Status s = shell->runStartupSteps(); !s)
        return s;
    UpdateCaption();
    // With the registers open, the texts can say which of them were delivered empty.
    applyTexts();

    // The favourites, the recent foods and the earlier Computations.
    loadFileLists();

    // The first search, so that the list is not empty when the window opens.
    StartSearchList();

    // Last, with the registers, the norm and the settings in place: work a crash left unsaved.
    OfferRecoveryCopy();
    return Status::success();
}

void TForm1::applyCountryControls()
{
    showBreakfastCaption();
    const bool hidden = state.app.CountryControlsHidden;
    Vljsprk1->menuAction()->setVisible(!hidden);
    CheckBoxDansk->setVisible(!hidden);
    CheckBoxNorsk->setVisible(!hidden);
    CheckBoxSvensk->setVisible(!hidden);
}

void TForm1::BuildVisibleGroupList()
{
    ComboBoxSLVgrupp->clear();
    ComboBoxSLVgrupp->addItem(state.texts.text(u"program.FoodGroupsHeading"));
    const SearchOptions countryOptions = searchOptions();
    for (int i = 1; i < ComboBoxSLVgruppH->count(); ++i) {
        const QString group = ComboBoxSLVgruppH->itemText(i);
        if (group.isEmpty())
            continue;
        if (GroupShown(group, countryOptions))
            ComboBoxSLVgrupp->addItem(group);
    }
    ComboBoxSLVgrupp->setCurrentIndex(0);
}

void TForm1::ButtonEnklareClick()
{
    static const char *const extended[] = {
        "ButtonFavoriter", "ButtonSenaste", "CheckBoxDabas",      "ButtonVisaSiffror", "Button8",
        "ButtonNvPerKg",   "ButtonFett",    "ButtonEnergiCirkel", "ButtonNv100g",      "ButtonSalt",
        "Button1",         "Button2",       "ButtonProcent",      "SpeedButton8",      "ButtonGram"};
    static const char *const simpleHidden[] = {"CheckBoxSnabbSok", "ComboBoxFabrikant", "ButtonLivsGrupper",
                                               "ButtonInsulin"};
    auto setShown = [this](const char *name, bool shown) {
        // A control the language does not offer (the DABAS box in Danish) stays hidden.
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(name)))
            w->setVisible(shown && !w->property("hiddenByLanguage").toBool());
    };
    const bool toExtended = !extendedLayout;
    extendedLayout = toExtended;
    showLayoutToggleCaption();
    for (const char *name : extended)
        setShown(name, toExtended);
    MemoHelp->setVisible(!toExtended);
    if (!toExtended) {
        for (const char *name : simpleHidden)
            setShown(name, false);
        ComboBoxSLVgrupp->setVisible(true);
    }
}

bool TForm1::AskSaveBeforeDiscard()
{
    if (!state.files.ComputationChanged)
        return true;
    // Whatever the answer, the work is on disk before the question can discard it.
    writeRecoveryCopy();
    switch (Dialogs::askYesNoCancel(this, state.texts.text(u"program.AskSaveBeforeNew"))) {
    case Dialogs::Answer::Yes:
        // Going on after a failed save would throw the user's work away.
        return SaveComputation();
    case Dialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

bool TForm1::FormClose()
{
    if (!AskSaveBeforeDiscard())
        return false;
    discardRecoveryCopy();
    if (const QStringList faults = FoodLists::StoreLists(state.files, state.app.places.stateFolder());
        !faults.isEmpty())
        Dialogs::information(this, state.texts.text(u"program.ListsNotStored") + u'\n' + faults.join(u'\n'));
    // A place that cannot be stored costs the user only where the windows open next time: no
    // message at closing for it.
    if (windowPlaces)
        (void)windowPlaces->store();
    CloseFoodRegisters();
    return true;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (FormClose())
        event->accept();
    else
        event->ignore();
}
