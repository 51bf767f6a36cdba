/*
 * Shows a registration's computed summary in a grid and exports it as text lines. setSummary
 * stores the lines and nutrient titles, rebuilds the column titles and resets the model with the
 * new nutrient count. The model reads lines and titles by reference from this window, so every
 * change reaches the grid only through a model reset. ExportSummary asks for a file name and
 * writes the lines made by SurveySummaryExportLines.
 */
#include "surveys/ui/TFormForsk2.h"

#include "app/ProgramState.h"
#include "base/TextFile.h"
#include "surveys/SurveyFile.h"
#include "surveys/ui/SurveySummaryModel.h"
#include "widgets/Dialogs.h"
#include "widgets/SaveDialog.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormForsk2::TFormForsk2(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormForsk2"));
    auto *top = new QVBoxLayout(this);
    Grid1 = named(new QTableView(this), "Grid1");
    // The model keeps references to the lines and titles members; it reads them again at each
    // reset.
    Grid1Model = new SurveySummaryModel(lines, titles, this);
    Grid1->setModel(Grid1Model);
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 6);
    Grid1->setColumnWidth(0, 48);
    top->addWidget(Grid1);
    auto *buttons = new QHBoxLayout;
    ButtonTillExcel = named(new QPushButton(this), "ButtonTillExcel");
    connect(ButtonTillExcel, &QPushButton::clicked, this, [this] { ExportSummary(); });
    buttons->addWidget(ButtonTillExcel);
    buttons->addStretch();
    top->addLayout(buttons);
    resize(1000, 600);
    KeepWindowTexts(this, state.texts, [this] { applyTitles(); });
}

TFormForsk2::~TFormForsk2()
{
    // The grid and its model read the lines and titles, which go before the widgets do.
    delete Grid1;
    delete Grid1Model;
}

void TFormForsk2::applyTitles()
{
    // The list is rebuilt at full column width, so column 0 and any column without a text stay
    // empty.
    titles = QStringList(SurveySummaryColumn::Count, QString());
    for (int c = 1; c <= SurveyColumn::Code; ++c)
        titles[c] = state.texts.text(QStringLiteral("TFormForsk2.Title%1").arg(c));
    // The loop stops at the end of the given titles or at the last column, whichever comes first.
    // With 3 nutrient titles, columns FirstAmount to FirstAmount + 2 get them, and any extra
    // titles are dropped.
    for (int j = 0; j < nutrientTitles.size() && SurveyColumn::FirstAmount + j < SurveySummaryColumn::Count;
         ++j)
        titles[SurveyColumn::FirstAmount + j] = nutrientTitles[j];
    // Only the titles changed here, so the current nutrient count is kept.
    Grid1Model->reset(Grid1Model->nutrientColumns());
}

void TFormForsk2::setSummary(std::vector<SurveySummaryLine> summary, const QStringList &nutrients)
{
    lines = std::move(summary);
    nutrientTitles = nutrients;
    // Titles are built first; the reset that follows carries the new nutrient count, after
    // applyTitles' reset with the old one.
    applyTitles();
    Grid1Model->reset(int(nutrients.size()));
}

QString TFormForsk2::Cells(int column, int line) const
{
    if (line == 0)
        return titles.value(column);
    return SurveySummaryCell(lines, column, line, Grid1Model->nutrientColumns());
}

bool TFormForsk2::ExportSummary()
{
    // This notice is shown before the file dialog on every export.
    Dialogs::information(this, state.texts.text(u"TFormForsk2.NotSameName"));
    const QString chosen =
        Dialogs::saveFileName(this, state.texts.text(u"TFormForsk2.ExportTitle"), DialogStartFolder(state),
                              state.texts.text(u"TFormForsk2.ExportFilter"), SurveyFile::WithSkvExtension,
                              state.texts.text(u"program.ReplaceFile"));
    if (chosen.isEmpty())
        return false;
    // The export uses the same nutrient count the grid shows.
    const QStringList out = SurveySummaryExportLines(lines, Grid1Model->nutrientColumns());
    if (!TextFile::writeLines(chosen, out)) {
        Dialogs::information(this, state.texts.text(u"TFormForsk2.ExportFailed"));
        return false;
    }
    // The count reported is the number of lines handed to writeLines.
    Dialogs::information(this, state.texts.text(u"TFormForsk2.LinesSaved").arg(out.size()));
    return true;
}
