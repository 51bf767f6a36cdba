#pragma once

#include <QStringList>
#include <QWidget>

struct ProgramState;
class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

// "Topplistan": the foods of one register ordered by their content of one nutrient, per 100 g or
// per portion, with a printout to Naringstoppen.txt on the user's desktop.
class TFormToppen : public QWidget {
    Q_OBJECT
public:
    TFormToppen(ProgramState &state, QWidget *parent);

    // A nutrient chosen: builds the list for the chosen register.
    void ListBox1Click();
    // A register chosen: builds the list again when a nutrient is chosen.
    void RadioGroup1Click();
    // "Utskrift".
    void Button1Click();

    QListWidget *ListBox1;     // the nutrients
    QButtonGroup *RadioGroup1; // the registers
    QLabel *Label2;
    QListWidget *ListBoxSynlig; // the foods, highest first
    QPushButton *Button1;
    // Where the printout goes: the user's desktop (tests choose a folder of their own).
    QString DesktopFolder;

private:
    // The selected row of the nutrient list, or -1 while none is chosen.
    int chosenRow() const;

    ProgramState &state;
    int chosenNutrient = 0;
    QStringList lines;
};
