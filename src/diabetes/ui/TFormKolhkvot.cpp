/*
 * Builds the hourly carbohydrate factor window: a grid of clock hours and factors, a fill-down
 * check box, and the 500-rule fields. A typed factor goes through factorTyped. It stores the
 * factor in state.diabetes, may fill lower rows, and shows the whole column again with
 * out-of-range cells marked. It emits factorsEdited only when the stored factors changed. Editing
 * either 500-rule field recomputes the read-only result at once. Headings and the warning note are
 * refreshed through KeepWindowTexts, which calls ShowFactors.
 */
#include "diabetes/ui/TFormKolhkvot.h"

#include "app/ProgramState.h"
#include "diabetes/CarbFactors.h"
#include "diabetes/ui/DiabetesGrid.h"
#include "diabetes/ui/DoseNotice.h"
#include "widgets/WindowTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Grid column of the factors; column 0 holds the clock hour and is read-only.
constexpr int FactorColumn = 1;

QLabel *namedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit *namedEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(90);
    return edit;
}

} // namespace

TFormKolhkvot::TFormKolhkvot(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormKolhkvot"));
    auto *layout = new QHBoxLayout(this);

    // One header row plus FactorRows rows. Grid row r holds clock hour r - 1, so row 1 is hour 0.
    StringGrid1 = new DiabetesGrid(2, DiabetesEntries::FactorRows + 1, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnWidth(0, 70);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    for (int r = 1; r <= DiabetesEntries::FactorRows; ++r) {
        StringGrid1->fillCell(0, r, QString::number(r - 1)); // the clock hour
        // The hour cells still hold items, so they can be filled but never typed into.
        StringGrid1->setEditable(0, r, false);
    }
    StringGrid1->setMinimumWidth(170);
    layout->addWidget(StringGrid1);

    auto *right = new QVBoxLayout;
    right->addWidget(namedLabel(this, "Label1"));
    CheckBoxFyllNedat = new QCheckBox(this);
    CheckBoxFyllNedat->setObjectName(QStringLiteral("CheckBoxFyllNedat"));
    CheckBoxFyllNedat->setChecked(true);
    right->addWidget(CheckBoxFyllNedat);
    right->addSpacing(12);
    right->addWidget(namedLabel(this, "Label2"));
    auto *rule = new QGridLayout;
    Edit500 = namedEdit(this, "Edit500");
    EditDygnsdos = namedEdit(this, "EditDygnsdos");
    Editkolhkvot = namedEdit(this, "Editkolhkvot");
    // Only Compute500Rule writes this field.
    Editkolhkvot->setReadOnly(true);
    rule->addWidget(namedLabel(this, "LabelTaljare"), 0, 0);
    rule->addWidget(Edit500, 0, 1);
    rule->addWidget(namedLabel(this, "LabelDygnsdos"), 1, 0);
    rule->addWidget(EditDygnsdos, 1, 1);
    rule->addWidget(namedLabel(this, "LabelKolhkvot"), 2, 0);
    rule->addWidget(Editkolhkvot, 2, 1);
    right->addLayout(rule);
    LabelForslag = DoseNotice(this);
    right->addWidget(LabelForslag);
    // Uses the same style as LabelForslag under its own name, and stays hidden until ShowFactors
    // finds a factor out of range.
    LabelFaktorVarning = DoseNotice(this);
    LabelFaktorVarning->setObjectName(QStringLiteral("LabelFaktorVarning"));
    LabelFaktorVarning->setVisible(false);
    right->addWidget(LabelFaktorVarning);
    right->addStretch();
    layout->addLayout(right);

    // The starting values are texts of the window, set once: a language change keeps what the
    // user typed.
    Edit500->setText(state.texts.text(u"TFormKolhkvot.InitialNumerator"));
    EditDygnsdos->setText(state.texts.text(u"TFormKolhkvot.InitialDailyDose"));
    Editkolhkvot->setText(state.texts.text(u"TFormKolhkvot.NoFactorYet"));
    // Every keystroke in either field recomputes the result.
    connect(Edit500, &QLineEdit::textChanged, this, &TFormKolhkvot::Compute500Rule);
    connect(EditDygnsdos, &QLineEdit::textChanged, this, &TFormKolhkvot::Compute500Rule);
    // Typed cells of both columns arrive here; factorTyped ignores all but the factor column.
    connect(StringGrid1, &DiabetesGrid::cellTyped, this, &TFormKolhkvot::factorTyped);

    KeepWindowTexts(this, state.texts, [this] {
        StringGrid1->SetCells(0, 0, state.texts.text(u"TFormKolhkvot.HeadingClock"));
        StringGrid1->SetCells(1, 0, state.texts.text(u"TFormKolhkvot.HeadingFactor"));
        ShowFactors(); // the note is a text as well
    });
    resize(480, 640);
}

void TFormKolhkvot::ShowFactors()
{
    // Set once any row warns; it decides whether the note is shown.
    bool outside = false;
    for (int r = 1; r <= DiabetesEntries::FactorRows; ++r) {
        // carbohydrateFactor is indexed by grid row, 1 to FactorRows.
        const QString &factor = state.diabetes.carbohydrateFactor[r];
        StringGrid1->fillCell(FactorColumn, r, factor);
        // Only an OutOfRange result marks the cell; any other check result leaves it plain.
        const bool warn = CheckFactor(factor) == FactorCheck::OutOfRange;
        StringGrid1->markCell(FactorColumn, r, warn);
        outside = outside || warn;
    }
    // The text is set even while the label is hidden, so after a language change it is already
    // right when it appears. The limits are formatted in the current locale, for example with a
    // decimal comma.
    LabelFaktorVarning->setText(state.texts.text(u"program.FactorOutOfRange")
                                    .arg(QLocale().toString(double(DoseLimits::MinFactor)),
                                         QLocale().toString(double(DoseLimits::MaxFactor))));
    LabelFaktorVarning->setVisible(outside);
}

void TFormKolhkvot::CommitOpenEditor()
{
    StringGrid1->commitOpenEditor();
}

void TFormKolhkvot::Compute500Rule()
{
    // A factor that does not belong to the two fields beside it must not stand there to be copied.
    const auto factor = CarbFactorBy500Rule(Edit500->text(), EditDygnsdos->text());
    // An empty optional means the two fields give no factor, so the placeholder text is shown
    // instead.
    Editkolhkvot->setText(factor ? *factor : state.texts.text(u"TFormKolhkvot.NoFactorYet"));
}

void TFormKolhkvot::factorTyped(int column, int row, const QString &text)
{
    // Header row, hour column and rows past FactorRows are ignored.
    if (column != FactorColumn || row < 1 || row > DiabetesEntries::FactorRows)
        return;
    HourlyFactors &factors = state.diabetes.carbohydrateFactor;
    // A copy from before the edit, compared at the end, because fill-down can change other rows
    // too.
    const HourlyFactors before = factors;
    // What is stored is DiabetesFieldText of the typed text, not the raw text.
    factors[row] = DiabetesFieldText(text);
    if (CheckBoxFyllNedat->isChecked())
        FillFactorsDown(factors, row);
    ShowFactors();
    // Retyping the value already stored emits nothing, so it does not mark the Computation
    // changed.
    if (factors != before)
        emit factorsEdited();
}
