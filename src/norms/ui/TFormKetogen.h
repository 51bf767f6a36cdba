#pragma once

#include "norms/ui/NormBuilderWindow.h"

struct KetoResult;
class NormValueGrid;
class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class StringGrid;

// "Kalkylering Ketogen kost": energy and grams of fat, protein and carbohydrate for a child on a
// ketogenic diet, the day norm built on them, and "Verkställ", which installs it and divides the
// day evenly over the meals.
class TFormKetogen : public NormBuilderWindow {
    Q_OBJECT
public:
    TFormKetogen(ProgramState &state, Shell &shell, QWidget *parent = nullptr);

    // "Normer" / "Ketogen kost" writes the nutrient names first; "Arkiv" / "Ketogen kost" only shows.
    void OpenKetogenic(bool writeNames);
    // Every key in the input fields.
    void ComputeKetogenic();
    // "Verkställ".
    void InstallKetogenicNorm();

    QLineEdit *EditAlder = nullptr;
    QLineEdit *EditVikt = nullptr;
    QLineEdit *EditKalorier = nullptr;
    QLineEdit *EditProtein = nullptr;
    QLineEdit *EditRatio = nullptr;
    QLineEdit *EditMaltider = nullptr;
    QButtonGroup *RadioGroupKon = nullptr;
    StringGrid *StringGridResultat = nullptr;
    NormValueGrid *StringGridNorm = nullptr;
    QPlainTextEdit *MemoInfo = nullptr;
    QPushButton *ButtonVerkstall = nullptr;

protected:
    void restoreInputs() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void takeInputs();
    void showResult(const KetoResult &result);
    void setResultLabels();
};
