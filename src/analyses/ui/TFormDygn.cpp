/*
 * Builds and drives a stay-on-top window that charts how one chosen nutrient of the current day
 * spreads over the day. It can add insulin suggestion bars and a recomputed glucose curve. The
 * constructor lays out the widgets, fills the nutrient list from the catalogue and selects the row
 * of DayProfileNutrient. Every control that changes the data then funnels into RedrawDayProfile.
 * That method assembles a DayProfileInput from the shared ProgramState results, runs
 * ComputeDayProfile, keeps the result for Profile() and hands the food, insulin and glucose series
 * to the chart. The suggestion and glucose check boxes also emit signals so that other windows can
 * follow them.
 */
#include "analyses/ui/TFormDygn.h"

#include "analyses/ui/DayProfileChart.h"
#include "app/ProgramState.h"
#include "diabetes/CarbFactors.h"
#include "diabetes/DiabetesReadings.h"
#include "diabetes/ui/DoseNotice.h"
#include "widgets/Dialogs.h"
#include "widgets/WindowTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the Qt object name from a Latin-1 literal and returns the same pointer, so a widget can be
// created, named and stored in one expression.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The box is checked before any connection exists, so this initial check sends no toggled signal
// to the chart; only later user toggles reach setMarksVisible.
QCheckBox *colouredBox(QWidget *parent, const char *name, const char *background, const char *text)
{
    auto *box = named(new QCheckBox(parent), name);
    box->setChecked(true);
    box->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; color: %2; padding: 2px 4px; }")
                           .arg(QLatin1String(background), QLatin1String(text)));
    return box;
}

} // namespace

TFormDygn::TFormDygn(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormDygn"));
    // The lambda reads CurrentDay each time it is called, so the caption follows day changes;
    // CurrentDay is zero-based, so day index 0 is shown as "dag1".
    DayText = [this] { return QStringLiteral("dag%1").arg(state.computation->CurrentDay + 1); };
    buildControls();
    // A list row is not a nutrient number: rows map to nutrients through DayProfileNutrientOfItem,
    // and the reverse mapping picks the starting row. Because buildControls has already connected
    // currentRowChanged, changing the row here runs ListBox1Click, which redraws.
    for (int item = 0; item < DayProfileListSize; ++item)
        ListBox1->addItem(state.catalogue.DisplayName[DayProfileNutrientOfItem(item)]);
    ListBox1->setCurrentRow(DayProfileItemOfNutrient(DayProfileNutrient));
    Label1->setText(nutrientName());
    ButtonNv->setText(nutrientName());
    // setTexts is the callback that applies the window's texts; it ends in a redraw, so the
    // caption built from those texts is renewed with them.
    KeepWindowTexts(this, state.texts, [this] { setTexts(); });
    resize(1040, 640);
}

// Three columns: the nutrient list on the left, the chart and its captions in the stretching
// middle, and the legend, options and buttons on the right. Hidden widgets are still created and
// laid out, so every public pointer is valid after construction.
void TFormDygn::buildControls()
{
    auto *layout = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    ListBox1 = named(new QListWidget(this), "ListBox1");
    ListBox1->setMaximumWidth(170);
    left->addWidget(ListBox1, 1);
    auto *choose = named(new QLabel(this), "LabelValj");
    choose->setWordWrap(true);
    choose->setMaximumWidth(170);
    left->addWidget(choose);
    layout->addLayout(left);

    auto *middle = new QVBoxLayout;
    auto *info = named(new QLabel(this), "LabelInfo");
    info->setStyleSheet(QStringLiteral("color: blue"));
    info->setWordWrap(true);
    middle->addWidget(info);
    Chart1 = named(new DayProfileChart(this), "Chart1");
    Chart1->setMinimumSize(600, 380);
    middle->addWidget(Chart1, 1);
    Label1 = named(new QLabel(this), "Label1");
    Label1->setAlignment(Qt::AlignHCenter);
    middle->addWidget(Label1);
    auto *print = named(new QLabel(this), "LabelUtskrift");
    print->setWordWrap(true);
    middle->addWidget(print);
    layout->addLayout(middle, 1);

    auto *right = new QVBoxLayout;
    GroupBoxEtikett = named(new QGroupBox(this), "GroupBoxEtikett");
    auto *labels = new QVBoxLayout(GroupBoxEtikett);
    CheckBoxMat = colouredBox(GroupBoxEtikett, "CheckBoxMat", "#0000FF", "white");
    CheckBoxGlukos = colouredBox(GroupBoxEtikett, "CheckBoxGlukos", "#FF0000", "white");
    CheckBoxInsulin = colouredBox(GroupBoxEtikett, "CheckBoxInsulin", "#00FF00", "black");
    CheckBoxAktivitet = colouredBox(GroupBoxEtikett, "CheckBoxAktivitet", "#FFFF00", "black");
    // Nothing is connected to this box's toggled signal, unlike the other three legend boxes.
    CheckBoxAktivitet->setVisible(false);
    for (QCheckBox *box : {CheckBoxMat, CheckBoxGlukos, CheckBoxInsulin, CheckBoxAktivitet})
        labels->addWidget(box);
    right->addWidget(GroupBoxEtikett);
    right->addSpacing(10);

    CheckBoxKolhberakning = named(new QCheckBox(this), "CheckBoxKolhberakning");
    right->addWidget(CheckBoxKolhberakning);
    auto *scale = new QHBoxLayout;
    ButtonOka = named(new QPushButton(this), "ButtonOka");
    ButtonMinska = named(new QPushButton(this), "ButtonMinska");
    // The scale buttons start hidden; CheckBoxKolhberakningClick shows them only while the
    // suggestions are on, since InsulinScale only affects the suggested insulin bars.
    ButtonOka->setVisible(false);
    ButtonMinska->setVisible(false);
    scale->addWidget(ButtonOka);
    scale->addWidget(ButtonMinska);
    right->addLayout(scale);
    CheckBoxBlodsocker = named(new QCheckBox(this), "CheckBoxBlodsocker");
    right->addWidget(CheckBoxBlodsocker);
    right->addSpacing(10);

    ButtonMotion = named(new QPushButton(this), "ButtonMotion");
    ButtonMotion->setVisible(false); // there is no exercise series to show
    ButtonVisaInsulin = named(new QPushButton(this), "ButtonVisaInsulin");
    ButtonVisaBlodsocker = named(new QPushButton(this), "ButtonVisaBlodsocker");
    ButtonVisaBlodsocker->setVisible(false); // "Visa blodsocker" does it
    ButtonNv = named(new QPushButton(this), "ButtonNv");
    ButtonNv->setVisible(false);
    for (QPushButton *b : {ButtonMotion, ButtonVisaInsulin, ButtonVisaBlodsocker, ButtonNv})
        right->addWidget(b);
    LabelForslag = DoseNotice(this);
    LabelForslag->setMaximumWidth(200);
    right->addWidget(LabelForslag);
    LabelUtanKlockslag = named(new QLabel(this), "LabelUtanKlockslag");
    LabelUtanKlockslag->setWordWrap(true);
    LabelUtanKlockslag->setMaximumWidth(200);
    LabelUtanKlockslag->setStyleSheet(QStringLiteral("color: #a00000"));
    LabelUtanKlockslag->setVisible(false);
    right->addWidget(LabelUtanKlockslag);
    right->addStretch();
    layout->addLayout(right);

    // The row number passed by currentRowChanged is mapped back to a nutrient in ListBox1Click.
    // The three legend boxes only switch mark visibility on the chart and trigger no
    // recomputation.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFormDygn::ListBox1Click);
    connect(CheckBoxMat, &QCheckBox::toggled, this,
            [this](bool on) { Chart1->setMarksVisible(DayProfileChart::Food, on); });
    connect(CheckBoxGlukos, &QCheckBox::toggled, this,
            [this](bool on) { Chart1->setMarksVisible(DayProfileChart::Glucose, on); });
    connect(CheckBoxInsulin, &QCheckBox::toggled, this,
            [this](bool on) { Chart1->setMarksVisible(DayProfileChart::Insulin, on); });
    connect(CheckBoxKolhberakning, &QCheckBox::toggled, this, &TFormDygn::CheckBoxKolhberakningClick);
    connect(CheckBoxBlodsocker, &QCheckBox::toggled, this, &TFormDygn::CheckBoxBlodsockerClick);
    connect(ButtonOka, &QPushButton::clicked, this, &TFormDygn::ButtonOkaClick);
    connect(ButtonMinska, &QPushButton::clicked, this, &TFormDygn::ButtonMinskaClick);
    // These two buttons only emit signals; whatever is connected to them shows or hides the other
    // windows.
    connect(ButtonVisaInsulin, &QPushButton::clicked, this, &TFormDygn::insulinWindowToggled);
    connect(ButtonVisaBlodsocker, &QPushButton::clicked, this, &TFormDygn::glucoseWindowToggled);
    connect(ButtonNv, &QPushButton::clicked, this,
            [this] { Dialogs::information(this, state.texts.text(u"TFormDygn.NvMessage")); });
}

// Pushes the axis and series titles and the tooltips, then redraws, because the window caption is
// also assembled from the text table.
void TFormDygn::setTexts()
{
    const TextTable &t = state.texts;
    Chart1->setTitles(t.text(u"TFormDygn.AxisClock"), t.text(u"TFormDygn.SeriesFood"),
                      t.text(u"TFormDygn.SeriesInsulin"), t.text(u"TFormDygn.SeriesGlucose"));
    ButtonVisaBlodsocker->setToolTip(t.text(u"TFormDygn.HintBlodsocker"));
    ButtonNv->setToolTip(t.text(u"TFormDygn.HintNv"));
    RedrawDayProfile(); // the caption and the labels are texts as well
}

// For an invalid nutrient number this returns an empty string instead of indexing the catalogue's
// names, so captions simply end without a name.
QString TFormDygn::nutrientName() const
{
    const int n = DayProfileNutrient;
    return Nutrient::isValid(n) ? state.catalogue.DisplayName[n] : QString();
}

// The optional inputs are pointers to locals that stay null unless their box is checked. Those
// locals are declared at function scope so that they outlive the ComputeDayProfile call that reads
// them.
void TFormDygn::RedrawDayProfile()
{
    const int day = state.computation->CurrentDay;
    const CalculationResults &results = *state.results;
    DayProfileInput input{results.TimeSlotSums, results.DaySums[day], DayProfileNutrient, state.catalogue,
                          state.texts};
    // The ratios are reloaded from the current carbohydrate factors on every redraw, so nothing
    // cached from an earlier redraw is reused.
    SlotCarbRatio ratios{};
    if (CheckBoxKolhberakning->isChecked()) {
        // Always from the factors as they stand, also after a file brought others.
        ratios = LoadSlotCarbRatio(state.diabetes.carbohydrateFactor);
        input.slotCarbRatio = &ratios;
    }
    // The scale is passed on every redraw, suggestions on or off; it starts at 4.0 and only the
    // scale buttons change it.
    input.insulinScale = InsulinScale;
    QList<DiabetesReading> glucose;
    if (CheckBoxBlodsocker->isChecked()) {
        glucose = RecomputeGlucose(state.diabetes, day);
        input.glucose = &glucose;
    }
    // The result is kept as a member, so Profile() returns the most recent redraw until the next
    // one.
    profile = ComputeDayProfile(input);
    Chart1->setFood(profile.food);
    Chart1->setInsulin(profile.insulin);
    Chart1->setGlucose(profile.glucose);
    LabelUtanKlockslag->setText(profile.untimedCarbs);
    // The warning about carbohydrates without a time shows only when there is text to show.
    LabelUtanKlockslag->setVisible(!profile.untimedCarbs.isEmpty());
    setWindowTitle(DayText() + state.texts.text(u"TFormDygn.DistributionOf") + nutrientName());
    ButtonNv->setText(nutrientName());
}

// The order matters: RedrawDayProfile always sets the insulin series, so clearing it for an
// unchecked Insulin box must come after the redraw.
void TFormDygn::RecalculationDone()
{
    RedrawDayProfile();
    if (!CheckBoxInsulin->isChecked())
        Chart1->setInsulin({});
}

void TFormDygn::ListBox1Click(int item)
{
    // A negative result is ignored, so the previous nutrient, label and chart stay as they were.
    const int nutrient = DayProfileNutrientOfItem(item);
    if (nutrient < 0)
        return;
    DayProfileNutrient = nutrient;
    Label1->setText(nutrientName());
    RedrawDayProfile();
}

void TFormDygn::CheckBoxKolhberakningClick(bool checked)
{
    // The scale buttons follow the check box, the signal goes out, and then the redraw adds or
    // drops the suggestion ratios according to the box's new state.
    ButtonOka->setVisible(checked);
    ButtonMinska->setVisible(checked);
    emit insulinSuggestionsChanged(checked);
    RedrawDayProfile();
}

void TFormDygn::CheckBoxBlodsockerClick(bool checked)
{
    emit glucoseCurveChanged(checked);
    RedrawDayProfile();
}

void TFormDygn::ButtonOkaClick()
{
    // Each click multiplies the scale by 1.1, so from 4.0 one click gives 4.4 and two give 4.84;
    // ButtonMinskaClick divides by the same factor, so one click of each returns to the start up
    // to float rounding.
    InsulinScale *= 1.1f;
    RedrawDayProfile();
}

void TFormDygn::ButtonMinskaClick()
{
    InsulinScale /= 1.1f;
    RedrawDayProfile();
}
