#pragma once

#include "norms/ui/NormBuilderWindow.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// "Personlig norm": the energy need from body weight, BMI, age, work and leisure (or a rate per
// kg for sick adults), the BMI on its coloured scale, and "OK" to install the norm.
class TFormPerson : public NormBuilderWindow {
    Q_OBJECT
public:
    TFormPerson(ProgramState &state, Shell &shell, QWidget *parent = nullptr);

    void ComputePersonalEnergy();
    // "Frisk" / "Sjuk": the groups that apply, then the energy.
    void HealthChanged();
    // "OK".
    void InstallPersonalNorm();

    QLineEdit *EditAlder = nullptr;
    QLineEdit *EditVikt = nullptr;
    QLineEdit *EditLangd = nullptr;
    QButtonGroup *RadioGroupKon = nullptr;
    QButtonGroup *RadioGroupHalsa = nullptr;
    QLabel *LabelBMR = nullptr;
    QLineEdit *EditBMR = nullptr;
    QGroupBox *GroupBoxArbete = nullptr;
    QButtonGroup *RadioGroupArbete = nullptr;
    QGroupBox *GroupBoxFritid = nullptr;
    QButtonGroup *RadioGroupFritid = nullptr;
    QGroupBox *GroupBoxSjuk = nullptr;
    // Work and leisure for the healthy, the sick levels for the sick: one place, the size of the
    // larger, so that switching moves nothing else.
    QStackedWidget *HealthPages = nullptr;
    QButtonGroup *RadioGroupSjuk = nullptr;
    QLineEdit *EditSpecial = nullptr;
    QLineEdit *EditEnergi = nullptr;
    QPushButton *ButtonBMI = nullptr; // the marker on the BMI scale
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonAvbryt = nullptr;

protected:
    void restoreInputs() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void takeInputs();
    void workOrLeisureClicked();
    void showHealthGroups();
    QWidget *buildScale();
};
