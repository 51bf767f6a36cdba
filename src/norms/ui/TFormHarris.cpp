/*
 * Collects age, weight, height, activity factor, sex, energy unit and equation into the shared
 * HarrisInputs in state.normBuilders.harris, and shows the energy and BMI that the free function
 * ComputeHarrisBenedict derives from them. Every user edit, radio click or equation choice runs
 * takeInputs and then the computation, so the stored inputs always follow the widgets.
 * restoreInputs goes the other way, filling the widgets from the stored inputs. "OK" passes the
 * shown energy text to the free InstallHarrisNorm and hides the window only when that succeeds.
 */
#include "norms/ui/TFormHarris.h"

#include "app/ProgramState.h"
#include "norms/HarrisNorm.h"
#include "norms/NormBands.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormHarris::TFormHarris(ProgramState &programState, Shell &mainShell, QWidget *parent)
    : NormBuilderWindow(programState, mainShell, QStringLiteral("TFormHarris"), parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *inputs = new QGridLayout;
    EditAlder = addLabelledEdit(inputs, 0, "LabelAlder", "EditAlder");
    EditVikt = addLabelledEdit(inputs, 1, "LabelVikt", "EditVikt");
    EditLangd = addLabelledEdit(inputs, 2, "LabelLangd", "EditLangd");
    EditFaktor = addLabelledEdit(inputs, 3, "LabelFaktor", "EditFaktor");
    auto *equationLabel = new QLabel(this);
    equationLabel->setObjectName(QStringLiteral("LabelEkvation"));
    ComboBoxEkvation = new QComboBox(this);
    ComboBoxEkvation->setObjectName(QStringLiteral("ComboBoxEkvation"));
    // The item order must follow the EnergyEquation values: showHelp and takeInputs cast
    // currentIndex straight to EnergyEquation, and restoreInputs casts it back with
    // setCurrentIndex.
    ComboBoxEkvation->addItems({EquationName(EnergyEquation::HarrisBenedict),
                                EquationName(EnergyEquation::MifflinStJeor),
                                EquationName(EnergyEquation::Henry)});
    inputs->addWidget(equationLabel, 4, 0);
    inputs->addWidget(ComboBoxEkvation, 4, 1);
    top->addLayout(inputs);

    auto *choices = new QVBoxLayout;
    auto *sex = new QGroupBox(this);
    sex->setObjectName(QStringLiteral("GroupBoxKon"));
    RadioGroupKon = addRadioGroup(sex, {"RadioKvinna", "RadioMan"});
    auto *unit = new QGroupBox(this);
    unit->setObjectName(QStringLiteral("GroupBoxEnhet"));
    RadioGroupEnhet = addRadioGroup(unit, {"RadioKJ", "RadioKcal"});
    // Id 1 is kcal, because takeInputs treats only id 0 as kilojoules.
    setChecked(RadioGroupEnhet, 1);
    choices->addWidget(sex);
    choices->addWidget(unit);
    top->addLayout(choices);

    auto *results = new QGridLayout;
    EditEnergi = addLabelledEdit(results, 0, "LabelEnergi", "EditEnergi");
    EditBMI = addLabelledEdit(results, 1, "LabelBMI", "EditBMI");
    // The results are read-only and are only ever written by the computation, never taken back as
    // inputs.
    for (QLineEdit *e : {EditEnergi, EditBMI}) {
        e->setReadOnly(true);
        e->setMaximumWidth(110);
    }
    results->setRowStretch(2, 1);
    top->addLayout(results);
    layout->addLayout(top);

    MemoHelp = new QPlainTextEdit(this);
    MemoHelp->setObjectName(QStringLiteral("MemoHelp"));
    MemoHelp->setReadOnly(true);
    layout->addWidget(MemoHelp);
    layout->addWidget(LabelStatus);
    auto *buttons = new QHBoxLayout;
    ButtonAvbryt = new QPushButton(this);
    ButtonAvbryt->setObjectName(QStringLiteral("ButtonAvbryt"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    buttons->addStretch();
    buttons->addWidget(ButtonAvbryt);
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    resize(640, 420);

    // textEdited fires only on typing, not on setText, so restoreInputs can fill the fields
    // without starting a computation per field.
    for (QLineEdit *edit : {EditAlder, EditVikt, EditLangd, EditFaktor})
        connect(edit, &QLineEdit::textEdited, this, &TFormHarris::ComputeHarrisBenedict);
    connect(RadioGroupKon, &QButtonGroup::idClicked, this, &TFormHarris::ComputeHarrisBenedict);
    connect(RadioGroupEnhet, &QButtonGroup::idClicked, this, &TFormHarris::ComputeHarrisBenedict);
    // activated fires only on a user choice, not on setCurrentIndex, which is why restoreInputs
    // calls showHelp itself.
    connect(ComboBoxEkvation, &QComboBox::activated, this, [this] {
        ComputeHarrisBenedict();
        showHelp();
    });
    // Cancelling only hides the window; inputs already copied into the program state stay there.
    connect(ButtonAvbryt, &QPushButton::clicked, this, &QWidget::hide);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormHarris::InstallHarrisNorm);

    // showHelp is the callback because the memo's text is picked by the chosen equation, not by an
    // object name.
    KeepWindowTexts(this, state.texts, [this] { showHelp(); });
    followRestoredInputs();
}

void TFormHarris::showHelp()
{
    switch (EnergyEquation(ComboBoxEkvation->currentIndex())) {
    case EnergyEquation::MifflinStJeor:
        MemoHelp->setPlainText(state.texts.text(u"TFormHarris.HelpMifflin"));
        break;
    case EnergyEquation::Henry:
        MemoHelp->setPlainText(state.texts.text(u"TFormHarris.HelpHenry"));
        break;
    case EnergyEquation::HarrisBenedict:
        MemoHelp->setPlainText(state.texts.text(u"TFormHarris.HelpHarris"));
        break;
    }
}

void TFormHarris::takeInputs()
{
    HarrisInputs &in = state.normBuilders.harris;
    in.age = EditAlder->text();
    in.weight = EditVikt->text();
    in.height = EditLangd->text();
    in.factor = EditFaktor->text();
    // The checked button's id is cast straight to Sex, and restoreInputs casts it back, so the
    // button order given to addRadioGroup must follow the Sex values.
    in.sex = Sex(RadioGroupKon->checkedId());
    in.kiloJoules = RadioGroupEnhet->checkedId() == 0;
    in.equation = EnergyEquation(ComboBoxEkvation->currentIndex());
}

void TFormHarris::ComputeHarrisBenedict()
{
    takeInputs();
    const HarrisInputs &in = state.normBuilders.harris;
    // The leading :: calls the free function of the same name; without it this member would call
    // itself.
    const HarrisResult r = ::ComputeHarrisBenedict(in);
    EditEnergi->setText(r.energyText);
    EditBMI->setText(r.bmiText);
    // The norm row the age takes is said while the user can still change the age: "OK" closes
    // the window at once.
    BuilderOutcome notes;
    int age = 0;
    // The note comes only from a valid result whose age text reads as a whole number, so an age
    // that does not parse gets no note; showOutcome is still called, even with no note.
    if (r.valid && IsWholeNumber(in.age, &age))
        notes.addNote(ChooseNormNumber(BandTable::Harris, in.sex, age).note);
    showOutcome(notes);
}

void TFormHarris::InstallHarrisNorm()
{
    // Inputs are taken again so the install sees the widgets as they are, even if no edit signal
    // has fired since.
    takeInputs();
    // The energy is taken from the text shown in EditEnergi, not computed again here.
    const BuilderOutcome outcome = ::InstallHarrisNorm(state.normBuilders.harris, EditEnergi->text(),
                                                       standardRows(), state.settings, state.norm);
    showOutcome(outcome);
    // On refusal the window stays open, and the message appears both in the status line and in a
    // dialog.
    if (!outcome.ok) {
        Dialogs::information(this, outcome.message);
        return;
    }
    requestRecalculation();
    // This norm's title stays until the next recalculation.
    setMainCaption(state.norm.NormCaption);
    hide();
}

void TFormHarris::restoreInputs()
{
    const HarrisInputs &in = state.normBuilders.harris;
    EditAlder->setText(in.age);
    EditVikt->setText(in.weight);
    EditLangd->setText(in.height);
    EditFaktor->setText(in.factor);
    setChecked(RadioGroupKon, int(in.sex));
    setChecked(RadioGroupEnhet, in.kiloJoules ? 0 : 1);
    ComboBoxEkvation->setCurrentIndex(int(in.equation));
    showHelp();
    // The result is computed from the stored inputs directly, since the widgets were just filled
    // from them; the age note and the status line are not refreshed here.
    const HarrisResult r = ::ComputeHarrisBenedict(in);
    EditEnergi->setText(r.energyText);
    EditBMI->setText(r.bmiText);
}
