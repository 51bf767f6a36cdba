/*
 * Stay-on-top window showing which foods contribute the weight or a chosen nutrient, for the
 * current day or all days, as pages of horizontal bars. RefreshNutrientOrigin collects entries
 * through originSeen, turns them into parallel line, label and value lists, fixes one value range
 * for all pages and returns to the first page. FitOriginPages then derives how many bars fit the
 * chart's height and shows the page buttons only when there are more lines than that. showPage
 * slices the lists for one page. Resizes rerun the fit, so the page size follows the window.
 */
#include "analyses/ui/TFormGramTotal.h"

#include "analyses/NutrientOrigin.h"
#include "analyses/ui/BarChart.h"
#include "app/ProgramState.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// Kept over the main window while the user goes on entering foods.
TFormGramTotal::TFormGramTotal(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormGramTotal"));
    auto *layout = new QGridLayout(this);

    auto *left = new QVBoxLayout;
    ListBoxNv = named(new QListWidget(this), "ListBoxNv");
    left->addWidget(ListBoxNv, 1);
    auto *days = named(new QGroupBox(this), "RadioGroup1");
    auto *daysLayout = new QVBoxLayout(days);
    RadioGroup1 = new QButtonGroup(this);
    // Button id 1 is passed to collect as true, and button 0 starts checked.
    for (int i = 0; i < 2; ++i) {
        auto *b = new QRadioButton(days);
        b->setObjectName(QStringLiteral("RadioGroup1%1").arg(i));
        RadioGroup1->addButton(b, i);
        daysLayout->addWidget(b);
    }
    RadioGroup1->button(0)->setChecked(true);
    left->addWidget(days);
    layout->addLayout(left, 0, 0, 2, 1);

    Chart1 = named(new BarChart(Qt::Horizontal, this), "Chart1");
    Chart1->setColour(QColor(0x40, 0x60, 0xC0));
    layout->addWidget(Chart1, 0, 1);

    SpinButton1 = named(new QWidget(this), "SpinButton1");
    auto *pages = new QVBoxLayout(SpinButton1);
    pages->setContentsMargins(0, 0, 0, 0);
    PageUp = named(new QToolButton(SpinButton1), "PageUp");
    PageUp->setArrowType(Qt::UpArrow);
    PageDown = named(new QToolButton(SpinButton1), "PageDown");
    PageDown->setArrowType(Qt::DownArrow);
    pages->addStretch();
    pages->addWidget(PageUp);
    pages->addWidget(PageDown);
    pages->addStretch();
    // The page buttons stay hidden until FitOriginPages finds more lines than fit on one page.
    SpinButton1->setVisible(false);
    layout->addWidget(SpinButton1, 0, 2);

    auto *bottom = new QVBoxLayout;
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 3 + 12);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1 = named(new QLabel(this), "Label1");
    Label1->setWordWrap(true);
    bottom->addWidget(Memo1);
    bottom->addWidget(Label1);
    layout->addLayout(bottom, 1, 1, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(0, 1);

    connect(ListBoxNv, &QListWidget::currentRowChanged, this, [this] { RefreshNutrientOrigin(); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RefreshNutrientOrigin(); });
    // The buttons pass the neighbouring page number without checks, because showPage clamps it to
    // the valid pages.
    connect(PageUp, &QToolButton::clicked, this, [this] { showPage(currentPage - 1); });
    connect(PageDown, &QToolButton::clicked, this, [this] { showPage(currentPage + 1); });

    KeepWindowTexts(this, state.texts, [this] {
        // The blocker keeps clear and refill from firing currentRowChanged and refreshing on a
        // half-filled list. The previous row, at least 0, is restored; row 0 is always the weight
        // item, ahead of the nutrients.
        const QSignalBlocker block(ListBoxNv);
        const int row = std::max(ListBoxNv->currentRow(), 0);
        ListBoxNv->clear();
        ListBoxNv->addItem(state.texts.text(u"TFormGramTotal.Weight"));
        for (int n : NutrientOrigin::Nutrients())
            ListBoxNv->addItem(state.catalogue.DisplayName[n]);
        ListBoxNv->setCurrentRow(row);
        PageUp->setToolTip(state.texts.text(u"TFormGramTotal.PreviousPage"));
        PageDown->setToolTip(state.texts.text(u"TFormGramTotal.NextPage"));
    });
    resize(860, 560);
}

void TFormGramTotal::RefreshNutrientOrigin()
{
    // With no current row, row 0 is used; quantity 0 selects the weight caption instead of a
    // nutrient name.
    const int quantity = NutrientOrigin::QuantityOfItem(std::max(ListBoxNv->currentRow(), 0));
    setWindowTitle(quantity == 0 ? state.texts.text(u"TFormGramTotal.WeightCaption")
                                 : state.catalogue.DisplayName[quantity]);
    const Computation &comp = *state.computation;
    const auto entries =
        originSeen->collect(comp, *state.results, quantity, RadioGroup1->checkedId() == 1, comp.CurrentDay);
    const QList<NutrientOrigin::Bar> bars = originSeen->bars(entries, quantity, state.catalogue);
    originLines.clear();
    barLabels.clear();
    barValues.clear();
    for (const NutrientOrigin::Bar &b : bars) {
        originLines << b.line;
        barLabels << b.label;
        barValues << qreal(b.value);
    }
    // One scale for every page, so that the bars of two pages compare.
    const qreal top = barValues.isEmpty() ? 1 : *std::max_element(barValues.cbegin(), barValues.cend());
    Chart1->setValueRange(0, top * 1.05);
    // The lists have been replaced, so an old page number could point past their end; the view
    // restarts at the first page.
    currentPage = 0;
    FitOriginPages();
}

void TFormGramTotal::FitOriginPages()
{
    const int lineCount = int(originLines.size());
    // The number of bars per page is derived from the chart's current pixel height, which is why
    // resizes must call this again.
    barsPerPage = NutrientOrigin::PageSize(Chart1->height(), lineCount);
    SpinButton1->setVisible(barsPerPage < lineCount);
    showPage(currentPage);
}

void TFormGramTotal::showPage(int page)
{
    const int lineCount = int(originLines.size());
    // Rounding up: 23 lines at 10 per page give 3 pages, and no lines still give 1. On the last
    // page first is 20 and count is min(10, 3), which is 3.
    const int pages = std::max(1, (lineCount + barsPerPage - 1) / barsPerPage);
    currentPage = std::clamp(page, 0, pages - 1);
    const int first = currentPage * barsPerPage;
    const int count = std::min(barsPerPage, lineCount - first);
    Chart1->setBars(barLabels.mid(first, count), barValues.mid(first, count));
    PageUp->setEnabled(currentPage > 0);
    PageDown->setEnabled(currentPage < pages - 1);
}

void TFormGramTotal::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first so the widget has its new size; FitOriginPages then measures it.
    QWidget::resizeEvent(event);
    FitOriginPages();
}
