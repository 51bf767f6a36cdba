/*
 * Builds a personal norm from age, weight, height, sex, health and activity, and shows the energy
 * and a BMI marker as the user types. Each edit and radio click leads to ComputePersonalEnergy,
 * which copies the widgets into the shared state.normBuilders.person (takeInputs), runs the free
 * ::ComputePersonalEnergy on it and shows the result. restoreInputs goes the other way: shared
 * inputs into widgets, then one recomputation. InstallPersonalNorm turns the same inputs and the
 * standard rows into state.norm, then sets the main caption, marks the computation changed, asks
 * for recalculation and hides the window.
 */
#include "norms/ui/TFormPerson.h"

#include "app/ProgramState.h"
#include "norms/NormBands.h"
#include "norms/PersonalNorm.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// x of a BMI on the scale: 18.5 at the start, 18 pixels per unit.
int scaleX(float bmi)
{
    // int() truncates toward zero, so fractional pixels are dropped; for example 25 gives
    // BmiScaleLeft + int(6.5 * 18) = BmiScaleLeft + 117, and 35 gives BmiScaleLeft + 297.
    return BmiScaleLeft + int((bmi - 18.5f) * 18.0f);
}

} // namespace

TFormPerson::TFormPerson(ProgramState &programState, Shell &mainShell, QWidget *parent)
    : NormBuilderWindow(programState, mainShell, QStringLiteral("TFormPerson"), parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *inputs = new QGridLayout;
    EditAlder = addLabelledEdit(inputs, 0, "LabelAlder", "EditAlder");
    EditVikt = addLabelledEdit(inputs, 1, "LabelVikt", "EditVikt");
    EditLangd = addLabelledEdit(inputs, 2, "LabelLangd", "EditLangd");
    left->addLayout(inputs);
    auto *sex = new QGroupBox(this);
    sex->setObjectName(QStringLiteral("GroupBoxKon"));
    RadioGroupKon = addRadioGroup(sex, {"RadioKvinna", "RadioMan"});
    left->addWidget(sex);
    auto *health = new QGroupBox(this);
    health->setObjectName(QStringLiteral("GroupBoxHalsa"));
    RadioGroupHalsa = addRadioGroup(health, {"RadioFrisk", "RadioSjuk"});
    left->addWidget(health);
    auto *rate = new QGridLayout;
    EditBMR = addLabelledEdit(rate, 0, "LabelBMR", "EditBMR");
    // The label is looked up by the object name passed to addLabelledEdit just above, so the two
    // names must stay the same.
    LabelBMR = findChild<QLabel *>(QStringLiteral("LabelBMR"));
    // Hidden for the sick, the rate keeps its place: the fields above must not move sideways.
    for (QWidget *w : {static_cast<QWidget *>(LabelBMR), static_cast<QWidget *>(EditBMR)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    left->addLayout(rate);
    left->addStretch();
    top->addLayout(left);

    auto *groups = new QVBoxLayout;
    GroupBoxArbete = new QGroupBox(this);
    GroupBoxArbete->setObjectName(QStringLiteral("GroupBoxArbete"));
    RadioGroupArbete =
        addRadioGroup(GroupBoxArbete, {"RadioArbete0", "RadioArbete1", "RadioArbete2", "RadioArbete3"});
    GroupBoxFritid = new QGroupBox(this);
    GroupBoxFritid->setObjectName(QStringLiteral("GroupBoxFritid"));
    RadioGroupFritid =
        addRadioGroup(GroupBoxFritid, {"RadioFritid0", "RadioFritid1", "RadioFritid2", "RadioFritid3"});
    GroupBoxSjuk = new QGroupBox(this);
    GroupBoxSjuk->setObjectName(QStringLiteral("GroupBoxSjuk"));
    RadioGroupSjuk = addRadioGroup(GroupBoxSjuk, {"RadioSjuk0", "RadioSjuk1", "RadioSjuk2", "RadioSjuk3"});
    // Until restoreInputs runs, the sick group starts at its second level.
    setChecked(RadioGroupSjuk, 1);
    EditSpecial = new QLineEdit(GroupBoxSjuk);
    EditSpecial->setObjectName(QStringLiteral("EditSpecial"));
    EditSpecial->setMaximumWidth(70);
    GroupBoxSjuk->layout()->addWidget(EditSpecial);
    auto *healthy = new QWidget(this);
    auto *healthyLayout = new QVBoxLayout(healthy);
    healthyLayout->setContentsMargins(0, 0, 0, 0);
    healthyLayout->addWidget(GroupBoxArbete);
    healthyLayout->addWidget(GroupBoxFritid);
    // Page 0 is the healthy page with work and leisure, page 1 the sick levels; showHealthGroups
    // picks the page by that order.
    HealthPages = new QStackedWidget(this);
    HealthPages->addWidget(healthy);
    HealthPages->addWidget(GroupBoxSjuk);
    groups->addWidget(HealthPages);
    auto *energy = new QGroupBox(this);
    energy->setObjectName(QStringLiteral("GroupBoxEnergi"));
    auto *energyLayout = new QVBoxLayout(energy);
    EditEnergi = new QLineEdit(energy);
    EditEnergi->setObjectName(QStringLiteral("EditEnergi"));
    EditEnergi->setReadOnly(true);
    energyLayout->addWidget(EditEnergi);
    groups->addWidget(energy);
    groups->addStretch();
    top->addLayout(groups, 1);
    layout->addLayout(top);
    layout->addWidget(buildScale());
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

    // textEdited fires only on the user's typing, not on setText, so restoreInputs can fill the
    // edits without recomputing once per field.
    for (QLineEdit *edit : {EditAlder, EditVikt, EditLangd, EditBMR})
        connect(edit, &QLineEdit::textEdited, this, &TFormPerson::ComputePersonalEnergy);
    connect(EditSpecial, &QLineEdit::textEdited, this, [this] {
        // Id 3 is the fourth button, RadioSjuk3, the level that goes with the typed rate.
        setChecked(RadioGroupSjuk, 3); // typing a rate chooses it
        ComputePersonalEnergy();
    });
    connect(RadioGroupKon, &QButtonGroup::idClicked, this, &TFormPerson::ComputePersonalEnergy);
    connect(RadioGroupSjuk, &QButtonGroup::idClicked, this, &TFormPerson::ComputePersonalEnergy);
    connect(RadioGroupHalsa, &QButtonGroup::idClicked, this, &TFormPerson::HealthChanged);
    connect(RadioGroupArbete, &QButtonGroup::idClicked, this, &TFormPerson::workOrLeisureClicked);
    connect(RadioGroupFritid, &QButtonGroup::idClicked, this, &TFormPerson::workOrLeisureClicked);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormPerson::InstallPersonalNorm);
    connect(ButtonAvbryt, &QPushButton::clicked, this, &QWidget::hide);

    KeepWindowTexts(this, state.texts);
    followRestoredInputs();
}

QWidget *TFormPerson::buildScale()
{
    // The marker's left edge is placed on the scale in pixels, so the scale has a fixed width.
    auto *scale = new QWidget(this);
    scale->setObjectName(QStringLiteral("PanelBMI"));
    // The width leaves room to the right of BmiScaleRight for the marker button. The fields sit at
    // y 30 to 52, the numbers at 54 and the button at 2 to 28, all inside the height of 74.
    scale->setFixedSize(BmiScaleRight + 110, 74);
    struct Field {
        const char *name;
        float from;
        float to;
        const char *colour;
    };
    const Field fields[] = {{"LabelNormalvikt", 18.5f, 25, "#4caf50"},
                            {"LabelOvervikt", 25, 30, "#ffeb3b"},
                            {"LabelFetma", 30, 35, "#f44336"}};
    for (const Field &f : fields) {
        auto *field = new QLabel(scale);
        field->setObjectName(QString::fromLatin1(f.name));
        field->setAlignment(Qt::AlignCenter);
        field->setStyleSheet(
            QStringLiteral("background: %1; border: 1px solid #555;").arg(QLatin1String(f.colour)));
        // The width is the difference of the two ends; the normal field from 18.5 to 25 is 117
        // pixels wide.
        field->setGeometry(scaleX(f.from), 30, scaleX(f.to) - scaleX(f.from), 22);
    }
    for (float mark : {18.5f, 25.0f, 30.0f, 35.0f}) {
        auto *label = new QLabel(QString::number(double(mark)), scale); // a number, not a text
        label->adjustSize();
        // Each number is centred on its mark by moving it left by half its own width.
        label->move(scaleX(mark) - label->width() / 2, 54);
    }
    ButtonBMI = new QPushButton(scale);
    ButtonBMI->setObjectName(QStringLiteral("ButtonBMI"));
    ButtonBMI->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // The button starts at the scale's left edge; ComputePersonalEnergy then moves it sideways to
    // r.marker.left and keeps this y.
    ButtonBMI->setGeometry(BmiScaleLeft, 2, 100, 26);
    // With no focus policy, a click on the marker leaves keyboard focus in the field being typed.
    ButtonBMI->setFocusPolicy(Qt::NoFocus);
    return scale;
}

void TFormPerson::takeInputs()
{
    PersonInputs &in = state.normBuilders.person;
    in.age = EditAlder->text();
    in.weight = EditVikt->text();
    in.height = EditLangd->text();
    in.bmrPerKg = EditBMR->text();
    in.specialBmr = EditSpecial->text();
    // The group ids read here are the same ones restoreInputs writes back with setChecked, so the
    // two methods must stay in step; health id 1 means sick.
    in.sex = Sex(RadioGroupKon->checkedId());
    in.sick = RadioGroupHalsa->checkedId() == 1;
    in.work = RadioGroupArbete->checkedId();
    in.leisure = RadioGroupFritid->checkedId();
    in.sickLevel = RadioGroupSjuk->checkedId();
}

void TFormPerson::ComputePersonalEnergy()
{
    takeInputs();
    const PersonalResult r = ::ComputePersonalEnergy(state.normBuilders.person);
    // Both activity groups follow the same flag from the computation.
    GroupBoxArbete->setEnabled(r.workEnabled);
    GroupBoxFritid->setEnabled(r.workEnabled);
    EditEnergi->setText(r.energyText);
    ButtonBMI->setText(r.marker.caption);
    ButtonBMI->move(r.marker.left, ButtonBMI->y());
    // Nothing typed yet is no age outside the bands.
    BuilderOutcome notes;
    if (!state.normBuilders.person.age.trimmed().isEmpty())
        notes.addNote(r.note);
    showOutcome(notes);
}

void TFormPerson::workOrLeisureClicked()
{
    // When the check fails, only the message is shown and no recomputation runs.
    if (!WorkAndLeisureAllowed(state.normBuilders.person)) {
        Dialogs::information(this, state.texts.text(u"TFormPerson.ChildrenUnder12"));
        return;
    }
    ComputePersonalEnergy();
}

void TFormPerson::showHealthGroups()
{
    const bool sick = RadioGroupHalsa->checkedId() == 1;
    HealthPages->setCurrentIndex(sick ? 1 : 0);
    // The retained size policy set in the constructor keeps the space of the rate field while it
    // is hidden.
    EditBMR->setVisible(!sick);
    LabelBMR->setVisible(!sick);
}

void TFormPerson::HealthChanged()
{
    showHealthGroups();
    ComputePersonalEnergy();
}

void TFormPerson::InstallPersonalNorm()
{
    takeInputs();
    ComputePersonalEnergy();
    // The norm is built from the shared inputs just taken, the standard norm rows and the
    // settings, and is written into state.norm.
    const BuilderOutcome outcome =
        ::InstallPersonalNorm(state.normBuilders.person, standardRows(), state.settings, state.norm);
    // The outcome is shown before the check, so the status line also reflects a failed install.
    showOutcome(outcome);
    if (!outcome.ok) {
        Dialogs::information(this, outcome.message);
        return;
    }
    setMainCaption(NormTitle(state.norm.NormCaption));
    // The flag is set before the recalculation is requested.
    state.files.ComputationChanged = true;
    requestRecalculation();
    hide();
}

void TFormPerson::restoreInputs()
{
    // The widgets are filled first, then the health page is matched to the restored choice, and
    // only then is the energy computed once from the complete inputs.
    const PersonInputs &in = state.normBuilders.person;
    EditAlder->setText(in.age);
    EditVikt->setText(in.weight);
    EditLangd->setText(in.height);
    EditBMR->setText(in.bmrPerKg);
    EditSpecial->setText(in.specialBmr);
    setChecked(RadioGroupKon, int(in.sex));
    setChecked(RadioGroupHalsa, in.sick ? 1 : 0);
    setChecked(RadioGroupArbete, in.work);
    setChecked(RadioGroupFritid, in.leisure);
    setChecked(RadioGroupSjuk, in.sickLevel);
    showHealthGroups();
    ComputePersonalEnergy();
}

void TFormPerson::closeEvent(QCloseEvent *event)
{
    // Closing brings the main window back to its normal state before the base class handles the
    // event.
    shell.window().showNormal();
    NormBuilderWindow::closeEvent(event);
}
