#pragma once

#include "analyses/DayProfile.h"

#include <QWidget>
#include <functional>

struct ProgramState;
class DayProfileChart;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Näringen under dygnet": how the chosen nutrient of the current day spreads over its
// quarter-hours, with the insulin doses the hourly carbohydrate factors suggest and the day's
// blood-glucose curve. Redrawn by every recalculation, also while hidden.
class TFormDygn : public QWidget {
    Q_OBJECT
public:
    explicit TFormDygn(ProgramState &state, QWidget *parent = nullptr);

    void RedrawDayProfile();
    // The end of every recalculation: the redraw; with the insulin labels off, the insulin bars
    // then stay away until the next redraw.
    void RecalculationDone();
    const DayProfile &Profile() const { return profile; }

    // The day selector's text, which the caption begins with.
    std::function<QString()> DayText;
    // Multiplies the heights of the insulin bars ("Skala +", "Skala -").
    float InsulinScale = 4.0f;

    QListWidget *ListBox1 = nullptr;
    DayProfileChart *Chart1 = nullptr;
    QLabel *Label1 = nullptr;
    QGroupBox *GroupBoxEtikett = nullptr;
    QCheckBox *CheckBoxMat = nullptr;
    QCheckBox *CheckBoxGlukos = nullptr;
    QCheckBox *CheckBoxInsulin = nullptr;
    QCheckBox *CheckBoxAktivitet = nullptr; // hidden
    QCheckBox *CheckBoxKolhberakning = nullptr;
    QPushButton *ButtonOka = nullptr;
    QPushButton *ButtonMinska = nullptr;
    QCheckBox *CheckBoxBlodsocker = nullptr;
    QPushButton *ButtonMotion = nullptr; // hidden
    QPushButton *ButtonVisaInsulin = nullptr;
    QPushButton *ButtonVisaBlodsocker = nullptr; // hidden
    QPushButton *ButtonNv = nullptr;             // hidden
    QLabel *LabelForslag = nullptr;
    QLabel *LabelUtanKlockslag = nullptr; // the carbohydrates that get no suggestion for want of a time

public slots:
    void ListBox1Click(int item);
    void CheckBoxKolhberakningClick(bool checked);
    void CheckBoxBlodsockerClick(bool checked);
    void ButtonOkaClick();
    void ButtonMinskaClick();

public:
    // The nutrient the view shows, kept for the whole run (16, kcal, at start).
    int DayProfileNutrient = 16;

signals:
    // "Förslag insulindos": the factor window is shown exactly while the suggestions are on.
    void insulinSuggestionsChanged(bool on);
    // "Visa blodsocker": the glucose window is shown exactly while the curve is.
    void glucoseCurveChanged(bool on);
    // "Insulin" and "Blodsocker": show or hide those windows.
    void insulinWindowToggled();
    void glucoseWindowToggled();

private:
    void buildControls();
    void setTexts();
    QString nutrientName() const;

    ProgramState &state;
    DayProfile profile;
};
