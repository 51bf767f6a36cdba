/*
 * Builds a day norm for a ketogenic diet from age, weight, kcal and protein per kg, ratio, meal
 * count and sex, all kept in state.normBuilders.keto. Each key or sex click runs the free
 * ComputeKetogenic, which fills a KetoResult for the per-day and per-meal table and writes the
 * norm cells that the NormValueGrid then shows. Edits in that grid go straight back into
 * keto.cells, so "Verkställ" installs the norm as corrected by hand. Installing first checks the
 * inputs and that the energy cell is positive, then updates the caption, asks for a recalculation
 * and refreshes the settings window; closing the window shows a reminder.
 */
#include "norms/ui/TFormKetogen.h"

#include "app/ProgramState.h"
#include "norms/KetogenicNorm.h"
#include "norms/NormBands.h"
#include "norms/ui/NormValueGrid.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The label carries only an object name; nothing in this file sets its text.
QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

TFormKetogen::TFormKetogen(ProgramState &programState, Shell &mainShell, QWidget *parent)
    : NormBuilderWindow(programState, mainShell, QStringLiteral("TFormKetogen"), parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(namedLabel("LabelGrund", this));
    auto *inputs = new QGridLayout;
    EditAlder = addLabelledEdit(inputs, 0, "LabelAlder", "EditAlder");
    EditVikt = addLabelledEdit(inputs, 1, "LabelVikt", "EditVikt");
    EditKalorier = addLabelledEdit(inputs, 2, "LabelKalorier", "EditKalorier");
    EditProtein = addLabelledEdit(inputs, 3, "LabelProtein", "EditProtein");
    EditRatio = addLabelledEdit(inputs, 4, "LabelRatio", "EditRatio");
    EditMaltider = addLabelledEdit(inputs, 5, "LabelMaltider", "EditMaltider");
    left->addLayout(inputs);
    auto *sex = new QGroupBox(this);
    sex->setObjectName(QStringLiteral("GroupBoxKon"));
    RadioGroupKon = addRadioGroup(sex, {"RadioKvinna", "RadioMan"});
    left->addWidget(sex);
    top->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(namedLabel("LabelSka", this));
    // Three columns by five rows: grid row 0 holds the per-day and per-meal headings, and column 0
    // the kcal, fat, protein and carbohydrate labels that setResultLabels writes.
    StringGridResultat = new StringGrid(3, 5, this);
    StringGridResultat->setObjectName(QStringLiteral("StringGridResultat"));
    StringGridResultat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridResultat->setColumnWidth(0, 90);
    // The height is the header plus four row heights plus 6, so grid row 0 is the header and the
    // four value rows fit without scrolling.
    StringGridResultat->setFixedSize(3 * 100, StringGridResultat->horizontalHeader()->sizeHint().height() +
                                                  4 * StringGridResultat->rowHeight(0) + 6);
    right->addWidget(StringGridResultat);
    MemoInfo = new QPlainTextEdit(this);
    MemoInfo->setObjectName(QStringLiteral("MemoInfo"));
    MemoInfo->setReadOnly(true);
    right->addWidget(MemoInfo);
    top->addLayout(right, 1);
    layout->addLayout(top);

    layout->addWidget(namedLabel("LabelAktuell", this));
    StringGridNorm = new NormValueGrid(this);
    StringGridNorm->setObjectName(QStringLiteral("StringGridNorm"));
    layout->addWidget(StringGridNorm);
    layout->addWidget(LabelStatus);
    auto *buttons = new QHBoxLayout;
    ButtonVerkstall = new QPushButton(this);
    ButtonVerkstall->setObjectName(QStringLiteral("ButtonVerkstall"));
    buttons->addStretch();
    buttons->addWidget(ButtonVerkstall);
    layout->addLayout(buttons);
    resize(820, 470);

    for (QLineEdit *edit : {EditAlder, EditVikt, EditKalorier, EditProtein, EditRatio, EditMaltider})
        connect(edit, &QLineEdit::textEdited, this, &TFormKetogen::ComputeKetogenic);
    // The preview follows the sex at once, so that "Verkställ" never installs the other sex's norm.
    connect(RadioGroupKon, &QButtonGroup::idClicked, this, &TFormKetogen::ComputeKetogenic);
    // A hand edit lands in keto.cells at once; the next ComputeKetogenic shows keto.cells afresh
    // after the free function has run.
    connect(StringGridNorm, &NormValueGrid::cellEdited, this,
            [this](int index, const QString &text) { state.normBuilders.keto.cells[index] = text; });
    connect(ButtonVerkstall, &QPushButton::clicked, this, &TFormKetogen::InstallKetogenicNorm);

    KeepWindowTexts(this, state.texts, [this] { setResultLabels(); });
    // Names are written once here; later only OpenKetogenic(true) writes them again.
    StringGridNorm->WriteNames(state.catalogue);
    followRestoredInputs();
}

void TFormKetogen::setResultLabels()
{
    StringGridResultat->SetCells(1, 0, state.texts.text(u"TFormKetogen.PerDag"));
    StringGridResultat->SetCells(2, 0, state.texts.text(u"TFormKetogen.PerMaltid"));
    StringGridResultat->SetCells(0, 1, state.texts.text(u"TFormKetogen.Kalorier"));
    StringGridResultat->SetCells(0, 2, state.texts.text(u"TFormKetogen.Fett"));
    StringGridResultat->SetCells(0, 3, state.texts.text(u"TFormKetogen.Protein"));
    StringGridResultat->SetCells(0, 4, state.texts.text(u"TFormKetogen.Kolhydrat"));
}

void TFormKetogen::OpenKetogenic(bool writeNames)
{
    if (writeNames)
        StringGridNorm->WriteNames(state.catalogue);
    show();
    raise();
    activateWindow();
}

void TFormKetogen::takeInputs()
{
    KetoInputs &in = state.normBuilders.keto;
    in.age = EditAlder->text();
    in.weight = EditVikt->text();
    in.kcalPerKg = EditKalorier->text();
    in.proteinPerKg = EditProtein->text();
    in.ratio = EditRatio->text();
    in.meals = EditMaltider->text();
    in.sex = Sex(RadioGroupKon->checkedId());
}

void TFormKetogen::showResult(const KetoResult &result)
{
    // Index row of perDay and perMeal (0 kcal, 1 fat, 2 protein, 3 carbohydrate) goes to grid row
    // row + 1, below the heading row.
    for (int row = 0; row < 4; ++row) {
        StringGridResultat->SetCells(1, row + 1, KetoCellText(result.perDay[row]));
        StringGridResultat->SetCells(2, row + 1, KetoCellText(result.perMeal[row]));
        // Green, except carbohydrate while it is negative: the ratio asks for more than the energy gives.
        const bool warn = row == 3 && result.carbohydrateNegative;
        for (int column = 1; column <= 2; ++column)
            if (QTableWidgetItem *it = StringGridResultat->item(row, column)) {
                it->setForeground(warn ? QColor(Qt::red) : QColor(0, 128, 0));
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
    }
}

void TFormKetogen::ComputeKetogenic()
{
    takeInputs();
    KetoResult result;
    // On refusal the earlier result table and norm grid are left as they were; only the status
    // line changes.
    const BuilderOutcome outcome = ::ComputeKetogenic(state.normBuilders.keto, state.normBuilders,
                                                      standardRows(), state.catalogue, &result);
    showOutcome(outcome);
    if (!outcome.ok)
        return;
    showResult(result);
    StringGridNorm->ShowCells(state.normBuilders.keto.cells);
}

void TFormKetogen::InstallKetogenicNorm()
{
    takeInputs();
    // The same refusal rules as the computation apply before anything is installed.
    if (const QString refusal = KetoInputsRefusal(state.normBuilders.keto); !refusal.isEmpty()) {
        showOutcome(BuilderOutcome::refused(refusal));
        return;
    }
    // A window not filled in gives a norm of zeros: it would take every percentage away.
    if (!(NormCellValues(state.normBuilders.keto.cells)[Nutrient::index(Nutrient::EnergyKcal)] > 0)) {
        Dialogs::information(this, state.texts.text(u"program.NormNotFilledIn"));
        return;
    }
    ::InstallKetogenicNorm(state.normBuilders.keto, state.normBuilders, state.settings, state.norm);
    setMainCaption(state.norm.NormCaption);
    requestRecalculation();
    refreshSettingsWindow();
}

void TFormKetogen::restoreInputs()
{
    const KetoInputs &in = state.normBuilders.keto;
    EditAlder->setText(in.age);
    EditVikt->setText(in.weight);
    EditKalorier->setText(in.kcalPerKg);
    EditProtein->setText(in.proteinPerKg);
    EditRatio->setText(in.ratio);
    EditMaltider->setText(in.meals);
    setChecked(RadioGroupKon, int(in.sex));
    // An empty kcal-per-kg field leaves the result table with its labels only; otherwise the
    // result is worked out from the stored inputs and state.normBuilders.MealCount.
    if (!in.kcalPerKg.isEmpty())
        showResult(KetogenicResult(in, state.normBuilders.MealCount));
    StringGridNorm->ShowCells(in.cells);
}

void TFormKetogen::closeEvent(QCloseEvent *event)
{
    // The reminder is shown on every close, before the base class handles the event.
    Dialogs::information(this, state.texts.text(u"TFormKetogen.CloseReminder"));
    NormBuilderWindow::closeEvent(event);
}
