#pragma once

#include "norms/ActivityTable.h"
#include "norms/ui/NormBuilderWindow.h"

struct ActivityResult;
class QAction;
class QBarSet;
class QButtonGroup;
class QChart;
class QChartView;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class StringGrid;

// "Dina aktiviteter": a person's basal rate and the activities of a day, the energy need they
// give as the ActiveNorm, and a chart of the day's intake against that need.
class TFormAktiv : public NormBuilderWindow {
    Q_OBJECT
public:
    TFormAktiv(ProgramState &state, Shell &shell, QWidget *parent = nullptr);

    // Double-click on a chooser entry, or "OK".
    void AddActivity();
    // "+5min" … "-30min" on the current row.
    void AdjustMinutes(int delta);
    // "Tabort rad".
    void DeleteActivityRow();
    // Choosing in the group box.
    void FilterByGroup();
    // Every change of age, weight, sex or unit, and Enter in the minutes column.
    void ComputeActivityNorm();
    // "Arkiv" / "Spara aktivitetslista" and "Hämta aktivitetslista".
    void SaveActivityList();
    void LoadActivityList();
    // The chart of the current day's intake and the day's consumption.
    void DrawChart();

    QLineEdit *EditAlder = nullptr;
    QLineEdit *EditVikt = nullptr;
    QButtonGroup *RadioGroupKon = nullptr;
    QButtonGroup *RadioGroupEnhet = nullptr; // kcal 0, kJ 1
    QComboBox *ComboBoxGrupp = nullptr;
    QListWidget *ListBoxAktiviteter = nullptr;
    QPushButton *ButtonOK = nullptr;
    StringGrid *StringGridAkt = nullptr; // activity, rate, minutes, extra energy, factor (hidden)
    QPushButton *ButtonTabort = nullptr;
    QLineEdit *EditBMR = nullptr;
    QLineEdit *EditAktivitet = nullptr;
    QLineEdit *EditMinuter = nullptr;
    QChartView *ChartEnergi = nullptr;
    QPlainTextEdit *MemoHelp = nullptr;
    QAction *Sparaaktivitetslista1 = nullptr;
    QAction *Hmtaaktivitetslista1 = nullptr;
    QAction *Aktivitetstabell1 = nullptr;

signals:
    // "Aktivitetstabell": the activity-table window.
    void activityTableRequested();

protected:
    void restoreInputs() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void buildChart();
    void takeInputs();
    void showActivities(const ActivityResult &result);
    void showHeadings();
    void fillGroups();
    int currentListRow() const;

    QList<Activity> activities;
    QList<ActivityChoice> shownChoices;
    QChart *chart = nullptr;
    QBarSet *intakeSet = nullptr;
    QBarSet *restingSet = nullptr;
    QBarSet *activitySet = nullptr;
};
