#pragma once

#include "norms/ActiveNorm.h"
#include "norms/BuilderOutcome.h"

#include <QList>
#include <QWidget>

struct ProgramState;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class Shell;

// What the windows that build a derived norm share: the program state and the main window's
// shell, the standard norms of the program folder, a status line for what a computation has to
// say (a refused input, an age outside the norms' bands), and the way back to the main window.
class NormBuilderWindow : public QWidget {
    Q_OBJECT
public:
    NormBuilderWindow(ProgramState &state, Shell &shell, const QString &objectName, QWidget *parent);

    // Under the window's controls: what the last step refused or remarked on.
    QLabel *LabelStatus = nullptr;

protected:
    // The standard norm rows, read anew each time (the norm window may have changed them).
    QList<StandardNormRow> standardRows();
    // Shows a refusal (red) or the step's notes; an empty outcome clears the line.
    void showOutcome(const BuilderOutcome &outcome);
    // "Norm: …" in the main window's title until the recalculation writes its own.
    void setMainCaption(const QString &caption);
    void requestRecalculation();
    // The settings window shows the meal shares and the ideal distribution a norm changed.
    void refreshSettingsWindow();
    // An opened Computation brought inputs of its own: show them.
    virtual void restoreInputs() = 0;
    // Call at the end of the constructor: shows the state's inputs and follows later restorings.
    void followRestoredInputs();

    // A label and its edit field in a row of a two-column input grid (texts from the text table).
    QLineEdit *addLabelledEdit(QGridLayout *grid, int row, const char *labelName, const char *editName);
    // A group box of radio buttons numbered 0, 1, … in the given order; the first is checked.
    QButtonGroup *addRadioGroup(QGroupBox *box, const QList<const char *> &buttonNames);
    // Checks the button of that number without running its handlers.
    static void setChecked(QButtonGroup *group, int id);

    ProgramState &state;
    Shell &shell;

private:
    int restoredSeen = -1;
};
