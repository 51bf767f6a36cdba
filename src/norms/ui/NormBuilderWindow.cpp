/*
 * Gives the windows that build a derived norm their shared plumbing: a top-level window with a
 * status label, the standard norm rows, and signals back to the main window's shell. Subclasses
 * build their inputs with the grid and radio-group helpers and, at the end of their constructor,
 * call followRestoredInputs. From then on, each recalculation compares the state's restore counter
 * with the last one seen and reloads the inputs only when an opened Computation has brought new
 * ones.
 */
#include "norms/ui/NormBuilderWindow.h"

#include "app/ProgramState.h"
#include "norms/NormCompanions.h"
#include "widgets/Shell.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Qt::Window makes this a separate top-level window even though it has a parent.
NormBuilderWindow::NormBuilderWindow(ProgramState &programState, Shell &mainShell, const QString &objectName,
                                     QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
    , shell(mainShell)
{
    setObjectName(objectName);
    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setWordWrap(true);
}

QList<StandardNormRow> NormBuilderWindow::standardRows()
{
    QString fault;
    // A read fault is shown in red, but the rows that were read are still returned to the caller.
    QList<StandardNormRow> rows = StandardNormRows(state.app.places, &fault);
    if (!fault.isEmpty())
        showOutcome(BuilderOutcome::refused(fault));
    return rows;
}

void NormBuilderWindow::showOutcome(const BuilderOutcome &outcome)
{
    const QString text = outcome.ok ? outcome.note : outcome.message;
    LabelStatus->setStyleSheet(outcome.ok ? QStringLiteral("color: #7a4a00;")
                                          : QStringLiteral("color: red;"));
    LabelStatus->setText(text);
}

void NormBuilderWindow::setMainCaption(const QString &caption)
{
    shell.window().setWindowTitle(caption);
}

void NormBuilderWindow::requestRecalculation()
{
    emit shell.recalculationRequested();
}

void NormBuilderWindow::refreshSettingsWindow()
{
    emit shell.settingsChanged();
}

void NormBuilderWindow::followRestoredInputs()
{
    // The counter is taken before the first restore, so a later recalculation without a new
    // restore leaves the user's edits alone; restoreInputs is pure virtual, so this must not be
    // called from the base constructor.
    restoredSeen = state.normBuilders.restoredCount;
    restoreInputs();
    connect(&shell, &Shell::recalculated, this, [this] {
        if (state.normBuilders.restoredCount == restoredSeen)
            return;
        restoredSeen = state.normBuilders.restoredCount;
        restoreInputs();
    });
}

QLineEdit *NormBuilderWindow::addLabelledEdit(QGridLayout *grid, int row, const char *labelName,
                                              const char *editName)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(labelName));
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setMaximumWidth(90);
    // The buddy lets the label's shortcut move the focus to the edit.
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QButtonGroup *NormBuilderWindow::addRadioGroup(QGroupBox *box, const QList<const char *> &buttonNames)
{
    auto *group = new QButtonGroup(box);
    auto *layout = new QVBoxLayout(box);
    int id = 0;
    for (const char *name : buttonNames) {
        auto *button = new QRadioButton(box);
        button->setObjectName(QString::fromLatin1(name));
        group->addButton(button, id++);
        layout->addWidget(button);
    }
    // With ids counted from 0 in the given order, button 0 is the first name in the list.
    group->button(0)->setChecked(true);
    return group;
}

void NormBuilderWindow::setChecked(QButtonGroup *group, int id)
{
    if (QAbstractButton *button = group->button(id)) {
        // Only the group's signals are blocked, so handlers connected to the group do not run; an
        // unknown id changes nothing.
        const QSignalBlocker blocker(group);
        button->setChecked(true);
    }
}
