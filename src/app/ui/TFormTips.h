#pragma once

#include <QWidget>

struct ProgramState;
class Shell;
class QLabel;
class QTextBrowser;

// "Goda råd": the advice texts for the period's average intake of energy, protein, fat,
// carbohydrate, fibre, vitamin C, iron and calcium, each very low, low, good or high against the
// active norm. Opened from the numbers view; refreshed after each recalculation while shown.
class TFormTips : public QWidget {
    Q_OBJECT
public:
    TFormTips(ProgramState &state, QWidget *parent = nullptr);
    void fill();

    QLabel *LabelNorm = nullptr;
    QTextBrowser *MemoRad = nullptr;

private:
    ProgramState &state;
};

// Puts the button "Goda råd" of the numbers view to work (the numbers view is made on first use,
// so the button is found once the view's own command has made it; install after the result views).
void InstallAdviceView(Shell &shell, ProgramState &state);
