/*
 * Builds the four small result windows and fills them from the recalculated results. Each
 * constructor lays out its widgets and hands the window to KeepWindowTexts. Each grid-based fill
 * reads the computation, results, catalogue and nutrient selection from ProgramState and writes
 * one line per selected nutrient through forSelected. It then blanks the leftover lines with
 * clearFrom. A row's figures are its per-100 g values scaled by its grams, while meal and day
 * figures come from the results of the current day and meal. FillEnergyPie draws the energy circle
 * of one food from its protein, fat, carbohydrate and alcohol shares.
 */
#include "calc/ui/ResultViews.h"

#include "app/ProgramState.h"
#include "base/NumberText.h"
#include "calc/Recalculate.h"
#include "widgets/PieChart.h"
#include "widgets/StringGrid.h"
#include "widgets/WindowTexts.h"

#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Rows of the selected nutrients in catalogue order.
template <typename Fn> int forSelected(const ProgramState &state, Fn fn)
{
    int line = 1;
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n) {
        // Unselected nutrients leave no gap, so the lines stay contiguous in catalogue order.
        if (!state.selection.Selected[n])
            continue;
        fn(line, n);
        ++line;
    }
    return line;
}

// Blanks every column from `line` to the last row. Without this, a selection that shrank since the
// last fill would leave its old lines below the new ones.
void clearFrom(StringGrid *grid, int line)
{
    for (int r = line; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCells(c, r, QString());
}

// Numbers right-aligned, so that decimals line up.
void setNumber(StringGrid *grid, int column, int row, const QString &text)
{
    grid->SetCells(column, row, text);
    // The cell's item is found through StringGrid::tableRow. When no item comes back, the text is
    // set but left unaligned.
    if (QTableWidgetItem *it = grid->item(StringGrid::tableRow(row), column))
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The meal-grid row selected in the main window, or nothing when it holds no food.
const MealRow *selectedMealRow(const Computation &comp, int row)
{
    // Rows count from 1 to RowsPerMeal. So 0 (the context's "none"), any row out of range, and an
    // empty row all give null.
    const bool valid = row >= 1 && row <= ComputationSize::RowsPerMeal && !comp.currentMeal()[row].isEmpty();
    return valid ? &comp.currentMeal()[row] : nullptr;
}

// The selected row's amount of nutrient index j divided by `divisor`; "-" when unknown.
QString rowAmountText(const MealRow *row, int j, int decimals, double divisor = 1.0)
{
    if (!row)
        return {};
    // Nutrient values are per 100 g and a negative value marks unknown. For example, 12.5 per 100
    // g in an 80 g row gives 10.0, and with a divisor of 10 (kg) it gives 1.0. A null row gives an
    // empty cell.
    return row->nutrients[j] < 0 ? QStringLiteral("-")
                                 : ViewNumber(row->nutrients[j] * row->grams / 100.0 / divisor, decimals);
}

QLabel *label(QWidget *parent, const char *objectName)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(objectName));
    return l;
}

StringGrid *makeGrid(QWidget *parent, int columns)
{
    // One row more than there are nutrients, so the heading row plus every nutrient fits even when
    // all are selected. The cells cannot be edited.
    auto *grid = new StringGrid(columns, Nutrient::Count + 1, parent);
    grid->setObjectName(QStringLiteral("StringGrid1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setColumnWidth(0, 130);
    return grid;
}

} // namespace

QString ViewNumber(double value, int decimals, int width)
{
    // A default QLocale follows the application's default locale, so the decimal sign follows it
    // too. Group separators are dropped: 1234.56 with 1 decimal becomes 1234.6, padded on the left
    // to `width`.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("%1").arg(locale.toString(value, 'f', decimals), width);
}

TFormsiffror::TFormsiffror(const TextTable &texts, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TFormsiffror"));
    auto *layout = new QVBoxLayout(this);
    StringGrid1 = makeGrid(this, 6);
    layout->addWidget(StringGrid1);
    // The advice for the period's intake, in a window of the program's own.
    ButtonGodaRad = new QPushButton(this);
    ButtonGodaRad->setObjectName(QStringLiteral("ButtonGodaRad"));
    layout->addWidget(ButtonGodaRad, 0, Qt::AlignLeft);
    resize(720, 520);
    KeepWindowTexts(this, texts);
}

// Columns are: 1 the selected row's amount, 2 the current meal's sum, 3 the day's sum, 4 the norm,
// 5 the day's sum as a percentage of the norm. Row 0 carries the headings.
void TFormsiffror::fill(const ProgramState &state, const ResultViewContext &context)
{
    const Computation &comp = *state.computation;
    const CalculationResults &res = *state.results;
    const MealRow *row = selectedMealRow(comp, context.selectedRow);
    // With no food row selected, the column-1 heading is blanked and rowAmountText leaves the
    // column's numbers empty.
    StringGrid1->SetCells(
        1, 0,
        row ? state.texts.text(u"TFormsiffror.RowHeading").arg(row->name.toString(), context.gramsText)
            : QString());
    // The heading names the food and its grams: the column widens to show it whole.
    StringGrid1->resizeColumnToContents(1);
    StringGrid1->SetCells(2, 0, state.app.CurrentMealTitle);
    StringGrid1->SetCells(3, 0, context.dayText);
    StringGrid1->SetCells(4, 0, state.texts.text(u"program.NormLabel"));
    StringGrid1->SetCells(5, 0, state.texts.text(u"program.NormPercentLabel"));
    // The current day and meal index the result sums for columns 2 and 3.
    const int d = comp.CurrentDay, m = comp.CurrentMeal;
    const int end = forSelected(state, [&](int line, int n) {
        const int j = Nutrient::index(n);
        const int dec = state.catalogue.Decimals[n];
        StringGrid1->SetCells(0, line, state.catalogue.DisplayName[n]);
        setNumber(StringGrid1, 1, line, rowAmountText(row, j, dec));
        setNumber(StringGrid1, 2, line, ViewNumber(res.MealSums[d][m][j], dec, 6));
        setNumber(StringGrid1, 3, line, ViewNumber(res.DaySums[d][j], dec, 6));
        const float norm = state.norm.values[j];
        // A norm below 0.000001 counts as none and shows "-". This also keeps the percentage from
        // dividing by zero. For example, a day sum of 45 against a norm of 60 gives "75%".
        setNumber(StringGrid1, 4, line, norm < 0.000001f ? QStringLiteral("-") : ViewNumber(norm, dec));
        StringGrid1->SetCells(
            5, line,
            (norm < 0.000001f ? QStringLiteral("-") : ViewNumber(res.DaySums[d][j] * 100.0 / norm, 0)) +
                QStringLiteral("%"));
    });
    clearFrom(StringGrid1, end);
}

// Kept over the main window while the user goes on entering foods.
TFormNvPerKg::TFormNvPerKg(const TextTable &texts, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormNvPerKg"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // The body weight starts at 10 kg.
    Editkg = new QLineEdit(QStringLiteral("10"), this);
    Editkg->setObjectName(QStringLiteral("Editkg"));
    form->addRow(label(this, "Label1"), Editkg);
    layout->addLayout(form);
    StringGrid1 = makeGrid(this, 5);
    layout->addWidget(StringGrid1);
    resize(640, 520);
    KeepWindowTexts(this, texts);
}

void TFormNvPerKg::fill(const ProgramState &state, const ResultViewContext &context)
{
    // At 0.1 kg or less, fill returns before touching the grid. The previous figures stay, and no
    // division by a near-zero weight happens.
    const float kg = TextToNumber(Editkg->text());
    if (kg <= 0.1f)
        return;
    const Computation &comp = *state.computation;
    const CalculationResults &res = *state.results;
    const MealRow *row = selectedMealRow(comp, context.selectedRow);
    StringGrid1->SetCells(1, 0, row ? row->name.toString() : QString());
    StringGrid1->SetCells(2, 0, state.app.CurrentMealTitle);
    StringGrid1->SetCells(3, 0, context.dayText);
    StringGrid1->SetCells(4, 0, state.texts.text(u"TFormNvPerKg.AllDays"));
    const int d = comp.CurrentDay, m = comp.CurrentMeal;
    const int end = forSelected(state, [&](int line, int n) {
        const int j = Nutrient::index(n);
        const int dec = state.catalogue.Decimals[n];
        StringGrid1->SetCells(0, line, state.catalogue.DisplayName[n]);
        // Every column is divided by kg. For example, a day sum of 2000 with 25 kg shows 80.
        setNumber(StringGrid1, 1, line, rowAmountText(row, j, dec, kg));
        setNumber(StringGrid1, 2, line, ViewNumber(res.MealSums[d][m][j] / kg, dec));
        setNumber(StringGrid1, 3, line, ViewNumber(res.DaySums[d][j] / kg, dec));
        // The fourth column is the average per day over the period, also per kg.
        setNumber(StringGrid1, 4, line, ViewNumber(res.PeriodAverage[j] / kg, dec, 6));
    });
    clearFrom(StringGrid1, end);
}

// Kept over the main window while the user goes on entering foods.
TFormNvPer100g::TFormNvPer100g(const TextTable &texts, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormNvPer100g"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    EditGram = new QLineEdit(this);
    EditGram->setObjectName(QStringLiteral("EditGram"));
    // Read-only: fill writes the meal's total grams here.
    EditGram->setReadOnly(true);
    EditKorrigeradVikt = new QLineEdit(this);
    EditKorrigeradVikt->setObjectName(QStringLiteral("EditKorrigeradVikt"));
    form->addRow(label(this, "Label1"), EditGram);
    form->addRow(label(this, "Label2"), EditKorrigeradVikt);
    layout->addLayout(form);
    StringGrid1 = makeGrid(this, 2);
    layout->addWidget(StringGrid1);
    // What the window is for, and that cooking changes the weight the values are divided by.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Room for four lines of text plus a 12-pixel margin.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 4 + 12);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(Memo1);
    resize(420, 600);
    KeepWindowTexts(this, texts, [this, &texts] {
        StringGrid1->SetCells(0, 0, texts.text(u"TFormNvPer100g.Column1"));
        StringGrid1->SetCells(1, 0, texts.text(u"TFormNvPer100g.Column2"));
    });
}

void TFormNvPer100g::fill(const ProgramState &state)
{
    const Computation &comp = *state.computation;
    const CalculationResults &res = *state.results;
    // Sums the grams of the current meal's non-empty rows.
    float total = 0;
    for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r)
        if (!comp.currentMeal()[r].isEmpty())
            total += comp.currentMeal()[r].grams;
    EditGram->setText(QString::number(double(total), 'f', 0));
    // A typed corrected weight wins over the total. The total is read back from its rounded text,
    // so 249.6 g counts as 250.
    const float weight = EditKorrigeradVikt->text().isEmpty() ? TextToNumber(EditGram->text())
                                                              : TextToNumber(EditKorrigeradVikt->text());
    const int d = comp.CurrentDay, m = comp.CurrentMeal;
    const int end = forSelected(state, [&](int line, int n) {
        StringGrid1->SetCells(0, line, state.catalogue.DisplayName[n]);
        // Each value is the meal's sum scaled to 100 g of the meal. For example, 30 g of protein
        // in a 250 g meal gives 12.0. A weight of 0.1 or less leaves the cells empty.
        setNumber(StringGrid1, 1, line,
                  weight <= 0.1f ? QString()
                                 : ViewNumber(res.MealSums[d][m][Nutrient::index(n)] * 100.0 / weight,
                                              state.catalogue.Decimals[n], 6));
    });
    clearFrom(StringGrid1, end);
}

TFormEnergiCirkel::TFormEnergiCirkel(const TextTable &texts, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TFormEnergiCirkel"));
    auto *layout = new QVBoxLayout(this);
    Chart1 = new QChartView(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    PieSeries1 = new QPieSeries;
    Chart1->setChart(NewPieChart(PieSeries1));
    layout->addWidget(Chart1);
    resize(360, 340);
    KeepWindowTexts(this, texts);
}

void TFormEnergiCirkel::fill(const ProgramState &state, int row)
{
    // The title and pie follow the selected meal-grid row. Without a food there, the title is
    // empty.
    const MealRow *selected = selectedMealRow(*state.computation, row);
    Chart1->chart()->setTitle(selected ? selected->name.toString() : QString());
    // The shares start at zero, so with no row their sum is 0 and FillEnergyPie draws nothing.
    EnergyShares shares{};
    if (selected) {
        // Works on a copy of the per-100 g values. Unknown (negative) values count as 0 so they do
        // not lower the energy shares.
        NutrientVector per100g = selected->nutrients;
        for (float &v : per100g)
            v = v < 0 ? 0 : v;
        shares = ComputeEnergyShares(per100g, state.app.AlcoholFactor, false);
    }
    FillEnergyPie(PieSeries1, state.texts, shares[EnergyShare::Protein], shares[EnergyShare::Fat],
                  shares[EnergyShare::Carbohydrate], shares[EnergyShare::Alcohol]);
}

void FillEnergyPie(QPieSeries *pie, const TextTable &texts, float protein, float fat, float carbohydrate,
                   float alcohol)
{
    // The pie is cleared first, so every early return leaves it empty.
    pie->clear();
    // Shares that are no numbers (sums beyond the range of a float) draw no pie.
    const float sum = protein + fat + carbohydrate + alcohol;
    // A sum of 10 or less gives no pie: 4 + 3 + 2 + 0 = 9 draws nothing.
    if (!std::isfinite(sum) || !(sum > 10))
        return;
    auto add = [pie](const QString &label, float value, QColor colour) {
        // append gives null for a value the series will not take; that slice is skipped.
        QPieSlice *slice = pie->append(label, value);
        if (!slice) // a value the series refuses
            return;
        slice->setBrush(colour);
        // The label ends in the rounded share, e.g. 23.6 shows as 24%.
        slice->setLabel(QStringLiteral("%1 %2%").arg(label).arg(qRound(value)));
    };
    add(texts.text(u"program.PieProtein"), protein, QColor(0x00, 0x80, 0x00));
    add(texts.text(u"program.PieFat"), fat, Qt::red);
    add(texts.text(u"program.PieCarbohydrate"), carbohydrate, Qt::blue);
    // Protein, fat and carbohydrate always get a slice, even at 0, but alcohol gets one only above
    // 1.
    if (alcohol > 1)
        add(texts.text(u"program.PieAlcohol"), alcohol, Qt::yellow);
    ShowPieLegend(pie);
}
