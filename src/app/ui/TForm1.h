#pragma once

#include "base/Places.h"
#include "base/Result.h"
#include "files/RecoveryCopy.h"
#include "food/FoodPairList.h"

#include <QMainWindow>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>

struct ProgramState;
struct SearchOptions;
class BarChartView;
class MealGridEditor;
class SearchListModel;
class Shell;
class WindowPlacesKeeper;
class StringGrid;
class QAction;
class QButtonGroup;
class QChartView;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;
class QSpinBox;
class QStatusBar;
class QTimer;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

// The main window: the meal grid of the current day and meal, the meal buttons, the day
// selector and the search field with its food list.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(ProgramState &state, QWidget *parent = nullptr);

    // Start-up: finds the places of the program in `programDir` (Places::forProgram; a portable
    // folder becomes the working directory), makes the user's folders, reads the configuration
    // files and the nutrient catalogue, starts an empty Computation. A failure the program
    // cannot run without (the nutrient catalogue) comes back with its message.
    Status FormCreate(const QString &programDir);

    // "Ny beräkning": false when the user cancelled the save question.
    bool NewComputation();
    void SelectDay(int day);
    void SelectMeal(int meal);
    void PaintMealButtons();
    void UpdateCaption();

    // The visible food-group list from the full one, by the food-country boxes.
    void BuildVisibleGroupList();

    ProgramState &State() { return state; }
    // What the subsystems' windows see of this window (their install functions get it).
    Shell *shell = nullptr;

    // --- Controls (named as the program's other windows and its tests refer to them) ---
    QMenu *Arkiv1 = nullptr;
    QAction *Nyberkning1 = nullptr;
    QAction *Avsluta1 = nullptr;
    QMenu *Vljsprk1 = nullptr;
    std::array<QToolButton *, 9> MealButtons{}; // SpeedButton1..4, 12..16
    QButtonGroup *MealButtonGroup = nullptr;
    QComboBox *ComboBox1 = nullptr; // day selector
    // The meal grid and its editing controls (Button3 to Button6, the unit list ListBoxVikter).
    MealGridEditor *MealGrid = nullptr;
    StringGrid *StringGridMaltid = nullptr; // MealGrid's grid
    QLineEdit *Edit1 = nullptr;             // search field
    QListView *ListBoxLivs = nullptr;
    SearchListModel *ListBoxLivsModel = nullptr; // visible lines and their twins (ListBoxLivsH)
    QComboBox *ComboBoxSLVgrupp = nullptr;
    QComboBox *ComboBoxSLVgruppH = nullptr; // hidden full group list
    QCheckBox *CheckBoxSvensk = nullptr;
    QCheckBox *CheckBoxNorsk = nullptr;
    QCheckBox *CheckBoxDansk = nullptr;
    QPlainTextEdit *MemoHelp = nullptr;
    QPushButton *ButtonEnklare = nullptr;

public slots:
    void Nyberkning1Click();
    void ButtonEnklareClick();
    void ComboBox1Change(int index);
    void MealButtonClick(int meal);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Closing: the save question, then the lists written back. False keeps the window open.
    bool FormClose();
    // Asks whether to save a changed Computation; false when the user cancelled.
    bool AskSaveBeforeDiscard();
    void buildLayout();
    // The rows that wrap get higher as the window gets narrower; a main window's layout does not
    // ask for that height, so the window's least height follows its width here.
    void keepWrappedRowsWhole();
    void connectFeatures();
    // Each subsystem puts its commands into the menus and its buttons into the window here.
    void installSubsystems();
    void buildMenus();
    // The texts of the window's controls from the text table, now and at every language.
    void applyTexts();
    void showEmptyRegisters();
    // The id of the word the search field shows as the program starts.
    const char16_t *startWordId() const;
    bool manufacturersEmpty = false;
    bool dabasEmpty = false;
    void showBreakfastCaption();
    void showLayoutToggleCaption();
    void applyCountryControls();
    // The keys (TForm1_keyboard.cpp): the common commands' shortcuts, Escape back to the search
    // field, and the order Tab goes through the window's controls.
    void buildKeyboard();
    void setTabOrder();

    ProgramState &state;
    WindowPlacesKeeper *windowPlaces = nullptr;

    // --- Food search list (TForm1_search.cpp) ---
public:
    // The name search into ListBoxLivs; returns the number of foods listed.
    int FillSearchList(const QString &text);
    void FilterByFoodGroup(const QString &group);
    void FilterByManufacturer(int index);
    // The company search: the names that hold "/" + the chosen company.
    void ComboBoxDabasChange(int index);
    void ActivateDabas();
    void LoadDabas();
    // Right-click on the list: the item under `pos` (viewport coordinates) and the popup menu.
    void ListBoxLivsContextPopup(const QPoint &pos);
    // A key in the search field; true when the key was handled here.
    bool Edit1KeyPress(QKeyEvent *event);
    void Timer1Timer();
    void CheckBoxSnabbSokClick();
    void CountryBoxClick();
    void VisaUtgatt1Click();
    void Skpnamn1Click();
    // Fills the list once as start-up ends: the country box of the country letter is ticked.
    void StartSearchList();
    // The search list's headers and notices, and the search field's start word while it shows
    // it, in the language now applied.
    void showSearchTextsInLanguage();

    // What the search field hands to the meal grid: a text holding ":" (a free-text row), and
    // a typed food code (true when it was taken and the search need not run). Set to the meal
    // grid's AddTextRow and AddFoodByCode; tests put their own in to see what is handed on.
    std::function<void(const QString &)> SearchFieldFreeText;
    std::function<bool(const QString &)> SearchFieldCodeEntry;

    QCheckBox *CheckBoxSnabbSok = nullptr;
    QCheckBox *CheckBoxDabas = nullptr;
    QComboBox *ComboBoxFabrikant = nullptr;
    QComboBox *ComboBoxFabrikantH = nullptr; // hidden manufacturer tags
    QComboBox *ComboBoxDabas = nullptr;
    QTimer *Timer1 = nullptr;              // quick search
    QTimer *TimerDabasInlasning = nullptr; // Dabas loading
    QStatusBar *StatusBar1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Artikelnswww1 = nullptr;
    QAction *LggfavoritListan1 = nullptr;
    QAction *TabortfavoritListan1 = nullptr;
    QAction *VisaUtgatt1 = nullptr;
    QAction *Skpnamn1 = nullptr; // "Sök på namn", Ctrl+S

private:
    void buildSearchControls(QVBoxLayout *column);
    // Reads the start-up name lists and the food groups from the opened registers.
    void LoadSearchLists();
    // Item 0 of the list, of the company list and of the manufacturer list; then the focus to
    // the list, or with no hits an empty search field.
    void afterNamedSearch(int hits);
    void selectFirstListItem();
    // The food-country boxes, the DABAS box and the discontinued choice as the search takes them.
    SearchOptions searchOptions() const;

    // --- Computation files, clipboards, favourites (TForm1_files.cpp) ---
public:
    // "Spara Beräkning": false when cancelled or the ".diet" file could not be written.
    bool SaveComputation();
    // "Hämta beräkning".
    void OpenComputation();
    // "Radera beräkningar".
    void DeleteComputations();
    // "Tidigare beräkningar": the list over the meal grid.
    void ShowEarlierComputations();
    void HideEarlierComputations();
    void ListBoxTidigareFilerClick(int index);
    void CopyMeal();
    void PasteMeal();
    void CopyDay();
    void PasteDay();
    // The food lists shown in the search list.
    void ShowFavourites();
    void ShowRecentFoods();
    void ShowMealTypeFoods(int meal);
    void AddFavourite(int searchListIndex);
    void RemoveFavourite(int searchListIndex);

    QAction *SparaBerkning1 = nullptr;
    QAction *Hmtaberkning1 = nullptr;
    QAction *senaste1 = nullptr;
    QAction *Radera = nullptr;
    QAction *Kopieradennamltid1 = nullptr;
    QAction *Klistrainmltid1 = nullptr;
    QAction *Kopieradag1 = nullptr;
    QAction *Klistraindag1 = nullptr;
    QMenu *Normer1 = nullptr;
    QMenu *Redigera1 = nullptr;
    QListWidget *ListBoxTidigareFiler = nullptr;
    QPushButton *ButtonClose = nullptr;
    QPushButton *ButtonFavoriter = nullptr;
    QPushButton *ButtonSenaste = nullptr;

private:
    void buildFileControls();
    // Start-up: the favourites, the recent foods and the list of earlier Computations.
    void loadFileLists();
    // The list of earlier Computations from the file state, after its fixed first item.
    void refillEarlierComputations();
    // After a file or clipboard command: the settings window follows an opened Computation's
    // whole-day mode, then the central recalculation.
    void refreshAfterFileCommand();
    void fillSearchList(const FoodPairList &list);
    // --- Food registers and product pages (TForm1_foodinfo.cpp) ---
public:
    // "Produktinfo via www": opens the food's product page; gives the address (empty: none).
    QUrl OpenProductInfo(const QString &code);
    // Hands an address to the desktop's web browser; tests replace it.
    std::function<bool(const QUrl &)> OpenUrl;

private:
    // Start-up step 8: the register database; a failure names the file.
    Status OpenFoodRegisters(const Places &places);
    void CloseFoodRegisters();

    // --- Recovery copy of the unsaved Computation (TForm1_recovery.cpp) ---
public:
    // Writes the recovery copy this long after a change (30 s; tests shorten it).
    void setRecoveryInterval(int milliseconds);
    QTimer *recoveryTimer = nullptr;
    // Where this program keeps its copy; null before start-up or when the state folder takes
    // no lock.
    const RecoveryCopy::Slot *recoverySlot() const { return recoveryClaim ? &recoveryClaim->slot() : nullptr; }

private:
    void buildRecoveryCopy();
    // End of start-up: offers a copy left by a run that ended without saving, then keeps copies.
    void OfferRecoveryCopy();
    // After a change: starts the timer of the next copy (not restarted by further changes).
    void scheduleRecoveryCopy();
    // Writes the copy now when the Computation has unsaved changes (timer, or before a question).
    void writeRecoveryCopy();
    // The Computation was saved or deliberately discarded: its copy goes.
    void discardRecoveryCopy();
    // No copy is written or removed before start-up has offered the one a crash left.
    bool recoveryArmed = false;
    bool recoveryFailureShown = false;
    // This program's copy, locked while the program runs.
    std::unique_ptr<RecoveryCopy::Claim> recoveryClaim;

    // --- Registration and calculation (TForm1_editing.cpp, TForm1_charts.cpp) ---
public:
    // Recomputes every result and repaints the main window; the open views follow.
    void Recalculate();
    void SetChartTitle();
    void FillCharts();
    // Points per page of the bar chart for its height and the selected nutrient count.
    static int BarPageSize(int chartHeight, int selectedCount);
    void UpdateBarPageSize();

    QPushButton *ButtonBytAlla = nullptr;
    QPushButton *ButtonAngra = nullptr;
    BarChartView *ChartStapel = nullptr;
    QChartView *ChartEnergi = nullptr;
    QChartView *ChartEnergiRek = nullptr;
    QSpinBox *SpinButton1 = nullptr; // page of the bar chart
    QPushButton *Button1 = nullptr;  // Zoom -
    QPushButton *Button2 = nullptr;  // Zoom +
    QPushButton *ButtonProcent = nullptr;
    QToolButton *SpeedButton5 = nullptr;  // Staplar
    QToolButton *SpeedButton6 = nullptr;  // Energicirklar
    QToolButton *SpeedButton8 = nullptr;  // Saknade värden
    QToolButton *SpeedButton9 = nullptr;  // Måltid
    QToolButton *SpeedButton10 = nullptr; // Dag
    QToolButton *SpeedButton11 = nullptr; // Dagar
    QCheckBox *CheckboxAlkohol = nullptr;
    QPlainTextEdit *MemoStapel = nullptr;
    int BarPageSizeShown = 8;
    double BarAxisMaximum = 200;

public slots:
    void ButtonBytAllaClick();
    void ButtonAngraClick();
    void Button1Click();
    void Button2Click();
    void ButtonProcentClick();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SetDisplayMode(int mode);
    void CheckboxAlkoholClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildCalculationControls(QWidget *central, QVBoxLayout *middle, QVBoxLayout *right);
    void connectEditing();
    void refreshDaySelector();
    void fillBarChart();
    void fillEnergyPies();
    // The energy pies in place of the bar chart (true), or the bar chart.
    void showChartKind(bool pies);
    QVBoxLayout *resultColumn = nullptr;
    QHBoxLayout *pieRow = nullptr;
    // A letter typed in the meal grid starts a search instead.
    void typeIntoSearchField(const QString &text);
    // The bar labels show percentages (the "%" button reads "Värde") instead of amounts.
    bool barsInPercent = false;
    // The extended layout is shown ("Visa enklare version." on ButtonEnklare).
    bool extendedLayout = false;
};
