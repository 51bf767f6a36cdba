#pragma once

#include "norms/ui/NormBuilderWindow.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The energy need from a resting-rate equation (Harris-Benedict, Mifflin-St Jeor or Henry) times
// an activity factor, with the BMI; "OK" installs the norm for that energy.
class TFormHarris : public NormBuilderWindow {
    Q_OBJECT
public:
    TFormHarris(ProgramState &state, Shell &shell, QWidget *parent = nullptr);

    // Every key in the input fields and a click in a radio group or the equation choice.
    void ComputeHarrisBenedict();
    // "OK".
    void InstallHarrisNorm();

    QLineEdit *EditAlder = nullptr;
    QLineEdit *EditVikt = nullptr;
    QLineEdit *EditLangd = nullptr;
    QLineEdit *EditFaktor = nullptr;
    QButtonGroup *RadioGroupKon = nullptr;
    QButtonGroup *RadioGroupEnhet = nullptr; // kJ 0, kcal 1
    QComboBox *ComboBoxEkvation = nullptr;
    QLineEdit *EditEnergi = nullptr;
    QLineEdit *EditBMI = nullptr;
    QPlainTextEdit *MemoHelp = nullptr;
    QPushButton *ButtonAvbryt = nullptr;
    QPushButton *ButtonOK = nullptr;

protected:
    void restoreInputs() override;

private:
    void takeInputs();
    void showHelp();
};
