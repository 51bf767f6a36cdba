/*
 * Builds an own energy norm from a kcal total, age, the protein/fat/carbohydrate figures and sex.
 * Each edit copies the inputs into state.normBuilders.own and has ::RefreshOwnNormPreview fill its
 * cells, which the NormValueGrid shows. Cells the user edits in the grid are written straight back
 * into those cells. OK checks the inputs, installs the norm and asks for a recalculation. "Spara"
 * stores the cells as a new row of the user's norm table.
 */
#include "norms/ui/TFormEgenNorm.h"

#include "app/ProgramState.h"
#include "norms/NormTable.h"
#include "norms/OwnEnergyNorm.h"
#include "norms/ui/NormValueGrid.h"
#include "norms/ui/TFormNorm.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormEgenNorm::TFormEgenNorm(ProgramState &programState, Shell &mainShell, QWidget *parent)
    : NormBuilderWindow(programState, mainShell, QStringLiteral("TFormEgenNorm"), parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *inputs = new QGridLayout;
    EditKcal = addLabelledEdit(inputs, 0, "LabelKcal", "EditKcal");
    EditAlder = addLabelledEdit(inputs, 1, "LabelAlder", "EditAlder");
    EditProtein = addLabelledEdit(inputs, 2, "LabelProtein", "EditProtein");
    EditFett = addLabelledEdit(inputs, 3, "LabelFett", "EditFett");
    EditKolhydrat = addLabelledEdit(inputs, 4, "LabelKolhydrat", "EditKolhydrat");
    EditSumma = addLabelledEdit(inputs, 5, "LabelSumma", "EditSumma");
    // Shows the sum computed by OwnEnergySumText and is never typed into.
    EditSumma->setReadOnly(true);
    top->addLayout(inputs);
    auto *sex = new QGroupBox(this);
    sex->setObjectName(QStringLiteral("GroupBoxKon"));
    RadioGroupKon = addRadioGroup(sex, {"RadioKvinna", "RadioMan"});
    top->addWidget(sex, 0, Qt::AlignTop);
    MemoHelp = new QPlainTextEdit(this);
    MemoHelp->setObjectName(QStringLiteral("MemoHelp"));
    MemoHelp->setReadOnly(true);
    MemoHelp->setStyleSheet(QStringLiteral("color: blue;"));
    MemoHelp->setMaximumHeight(120);
    top->addWidget(MemoHelp, 1);
    layout->addLayout(top);

    StringGridNorm = new NormValueGrid(this);
    StringGridNorm->setObjectName(QStringLiteral("StringGridNorm"));
    layout->addWidget(StringGridNorm);
    layout->addWidget(LabelStatus);

    auto *buttons = new QHBoxLayout;
    ButtonAvbryt = new QPushButton(this);
    ButtonAvbryt->setObjectName(QStringLiteral("ButtonAvbryt"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonSpara = new QPushButton(this);
    ButtonSpara->setObjectName(QStringLiteral("ButtonSpara"));
    buttons->addStretch();
    buttons->addWidget(ButtonSpara);
    buttons->addWidget(ButtonAvbryt);
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    resize(820, 340);

    for (QLineEdit *edit : {EditKcal, EditAlder, EditProtein, EditFett, EditKolhydrat})
        connect(edit, &QLineEdit::textEdited, this, &TFormEgenNorm::RefreshOwnNormPreview);
    connect(RadioGroupKon, &QButtonGroup::idClicked, this, &TFormEgenNorm::RefreshOwnNormPreview);
    connect(StringGridNorm, &NormValueGrid::cellEdited, this,
            [this](int index, const QString &text) { state.normBuilders.own.cells[index] = text; });
    // Cancel only hides the window: inputs typed so far are already in state.normBuilders.own,
    // since each edit ran takeInputs.
    connect(ButtonAvbryt, &QPushButton::clicked, this, &QWidget::hide);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormEgenNorm::InstallOwnEnergyNorm);
    connect(ButtonSpara, &QPushButton::clicked, this, &TFormEgenNorm::SaveOwnNormAsStandard);

    KeepWindowTexts(this, state.texts,
                    [this] { ButtonSpara->setToolTip(state.texts.text(u"TFormEgenNorm.ButtonSparaHint")); });
    StringGridNorm->WriteNames(state.catalogue);
    followRestoredInputs();
    // The preview the window shows from the start, unless a Computation brought one.
    if (state.normBuilders.own.cells[0].isEmpty())
        RefreshOwnNormPreview();
}

void TFormEgenNorm::OpenOwnEnergy()
{
    // The names are rewritten at each opening so they follow the catalogue's current display
    // names.
    StringGridNorm->WriteNames(state.catalogue);
    show();
    raise();
    activateWindow();
}

void TFormEgenNorm::takeInputs()
{
    OwnEnergyInputs &in = state.normBuilders.own;
    in.kcal = EditKcal->text();
    in.age = EditAlder->text();
    in.protein = EditProtein->text();
    in.fat = EditFett->text();
    in.carbohydrate = EditKolhydrat->text();
    in.sex = Sex(RadioGroupKon->checkedId());
}

void TFormEgenNorm::RefreshOwnNormPreview()
{
    takeInputs();
    OwnEnergyInputs &in = state.normBuilders.own;
    EditSumma->setText(OwnEnergySumText(in));
    const BuilderOutcome outcome =
        ::RefreshOwnNormPreview(in, state.normBuilders, standardRows(), state.catalogue);
    showOutcome(outcome);
    // On a refusal the grid keeps the last good preview, and the status shows why.
    if (outcome.ok)
        StringGridNorm->ShowCells(in.cells);
}

void TFormEgenNorm::InstallOwnEnergyNorm()
{
    takeInputs();
    // Inputs are checked before anything is installed, so a refusal leaves state.norm unchanged.
    if (const QString refusal = OwnEnergyInputsRefusal(state.normBuilders.own); !refusal.isEmpty()) {
        showOutcome(BuilderOutcome::refused(refusal));
        return;
    }
    ::InstallOwnEnergyNorm(state.normBuilders.own, state.normBuilders, state.settings, state.norm);
    setMainCaption(state.norm.NormCaption);
    refreshSettingsWindow();
    requestRecalculation();
    hide();
}

void TFormEgenNorm::SaveOwnNormAsStandard()
{
    QString name;
    if (!Dialogs::inputText(this, state.texts.text(u"TFormEgenNorm.NameTitle"),
                            state.texts.text(u"TFormEgenNorm.NamePrompt"), name))
        return;
    const QList<StandardNormRow> rows = standardRows();
    // The row is made from the cells as they stand, including values edited by hand in the grid,
    // and not from the typed inputs.
    const StandardNormRow row = NewStandardRow(rows, name, state.normBuilders.own.cells);
    if (Status s = NormTable::storeForUser(state.app.places, row, std::nullopt, &state.texts); !s) {
        Dialogs::information(this, s.message);
        return;
    }
    Dialogs::information(this, u'"' + name + u'"' + state.texts.text(u"TFormEgenNorm.Saved"));
    // The norm window shows the table as it is now, the new row last.
    if (auto *norms = shell.child<TFormNorm>(QStringLiteral("TFormNorm")))
        norms->ReloadTable();
}

void TFormEgenNorm::restoreInputs()
{
    const OwnEnergyInputs &in = state.normBuilders.own;
    EditKcal->setText(in.kcal);
    EditAlder->setText(in.age);
    EditProtein->setText(in.protein);
    EditFett->setText(in.fat);
    EditKolhydrat->setText(in.carbohydrate);
    EditSumma->setText(OwnEnergySumText(in));
    setChecked(RadioGroupKon, int(in.sex));
    // setText does not fire textEdited, so restoring does not recompute the preview; the grid
    // shows the stored cells.
    StringGridNorm->ShowCells(in.cells);
}
