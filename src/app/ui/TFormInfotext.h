#pragma once

#include "app/AdviceTexts.h"

#include <QWidget>
#include <array>

struct ProgramState;
class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

// The advice-text editor: the 32 advice texts of info.txt, one memo each, chosen by a radio
// group of their labels ("Energi mkt låg" to "Kalc högt"); "Spara infotexter" writes them back.
class TFormInfotext : public QWidget {
    Q_OBJECT
public:
    TFormInfotext(ProgramState &state, QWidget *parent = nullptr);

    // Reads the delivered texts with the user's over them into the memos; a delivered file that
    // cannot be read leaves them empty and says so.
    void LoadAdviceTexts();
    // Shows the memo of text `number` (1 to 32) and hides the others.
    void ChooseText(int number);
    // "Spara infotexter": false when the file could not be written ("Kan ej spara tips-texterna").
    bool ButtonSparaClick();
    // "Återställ levererade värden": the shown text as delivered, saved at once.
    bool RevertShownText();

    QGroupBox *RadioGroup1 = nullptr;
    QButtonGroup *RadioButtons = nullptr;
    std::array<QPlainTextEdit *, AdviceTextCount> Memos{};
    QPushButton *ButtonSpara = nullptr;
    QPushButton *ButtonAterstall = nullptr;

private:
    ProgramState &state;
};
