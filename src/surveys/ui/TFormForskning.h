#pragma once

#include "surveys/SurveyRegistration.h"

#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>

struct FoodRecord;
struct ProgramState;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;
class Shell;
class SurveyGridModel;
class TFormForsk2;

// "Kostregistrering": the food lines of one or many subjects in one long grid. While the window is
// shown, every food chosen in the main window lands on its first free line with 100 g; typing the
// grams computes the line's nutrients half a second later. The registration is saved to and read
// from ".skv" files; "Visa resultat" shows the sums per meal and day and the daily averages.
class TFormForskning : public QWidget {
    Q_OBJECT
public:
    TFormForskning(ProgramState &state, Shell &shell, QWidget *parent = nullptr);
    ~TFormForskning() override;

    // A food chosen in the main window (its search-list twin line): true when it was taken here.
    bool takeChosenFood(const QString &twinLine);
    // The food on the first free line; the subject, day and meal of the line above come with it.
    void AddFoodToSurvey(const FoodRecord &food, const QString &code);
    void RemoveLine(); // "Ta bort rad"
    void InsertLine(); // "Skjut in tom rad"
    // "Ny": false when the user kept the registration (Cancel, or a save that did not happen).
    bool StartNew();
    bool SaveSurvey(); // "Spara"
    void LoadSurvey(); // "Hämta"
    // "Visa resultat" and after every change while the summary is shown.
    void ComputeSummary();
    void Timer1Timer();

    SurveyRegistration &registration() { return *survey; }
    // A cell as the grid shows it; line 0 gives the column titles.
    QString Cells(int column, int line) const;
    // The summary window, made by the first "Visa resultat".
    TFormForsk2 *summaryWindow() const;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *Arkiv1 = nullptr;
    QAction *Ny1 = nullptr;
    QAction *Hmta1 = nullptr;
    QAction *Spara1 = nullptr;
    QAction *Hjlp1 = nullptr;
    QLabel *LabelTop = nullptr;
    QLabel *LabelObs = nullptr;
    QTableView *Grid1 = nullptr;
    SurveyGridModel *Grid1Model = nullptr;
    QPushButton *ButtonTaBortRad = nullptr;
    QPushButton *ButtonSkjutIn = nullptr;
    QPushButton *ButtonVisaResultat = nullptr;
    QListWidget *ListBoxVikter = nullptr;
    QPlainTextEdit *Memo3 = nullptr;
    QPushButton *ButtonStang = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void applyTitles();
    void focusSearchField();
    void showUnitList(int line, const QPoint &viewportPos);
    void cellTyped(int column, int line);
    int currentLine() const;
    void setCurrentCell(int column, int line);
    void recomputeSummaryIfShown();
    // Asks whether to save unsaved lines: false when the registration must be kept.
    bool offerToSave();

    ProgramState &state;
    Shell &shell;
    std::unique_ptr<SurveyRegistration> survey;
    // The lines whose grams were typed since the timer last ran.
    QSet<int> typedGrams;
    int selectedCount = 0;
    bool tooManyShown = false;
};
