#pragma once

#include "norms/ui/NormBuilderWindow.h"

class NormValueGrid;
class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Ange önskat energiintag per dag.": the energy per day, the age and the energy percentages the
// user wants, the day norm they give (editable), installed with "OK" or kept as a new standard
// norm with "Spara denna norm".
class TFormEgenNorm : public NormBuilderWindow {
    Q_OBJECT
public:
    TFormEgenNorm(ProgramState &state, Shell &shell, QWidget *parent = nullptr);

    // The menu entry: the nutrient names into the grid, then the window.
    void OpenOwnEnergy();
    // Every key in the input fields and a click in the sex group.
    void RefreshOwnNormPreview();
    // "OK".
    void InstallOwnEnergyNorm();
    // "Spara denna norm".
    void SaveOwnNormAsStandard();

    QLineEdit *EditKcal = nullptr;
    QLineEdit *EditAlder = nullptr;
    QLineEdit *EditProtein = nullptr;
    QLineEdit *EditFett = nullptr;
    QLineEdit *EditKolhydrat = nullptr;
    QLineEdit *EditSumma = nullptr;
    QButtonGroup *RadioGroupKon = nullptr;
    NormValueGrid *StringGridNorm = nullptr;
    QPlainTextEdit *MemoHelp = nullptr;
    QPushButton *ButtonAvbryt = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonSpara = nullptr;

protected:
    void restoreInputs() override;

private:
    void takeInputs();
};
