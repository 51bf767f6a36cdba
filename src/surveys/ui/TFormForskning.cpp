/*
 * Runs the food-registration window: a grid over one SurveyRegistration, menu actions to start
 * anew, load and save, buttons to remove or insert lines and to show the summary, a right-click
 * unit list and a help text. Edits reach the registration through SurveyGridModel, whose
 * cellEdited signal marks it dirty and collects typed grams. The single-shot Timer1 recomputes the
 * lines whose grams were typed. Each change to lines recomputes the summary window when it is
 * visible. Foods chosen in the main window arrive through takeChosenFood.
 */
#include "surveys/ui/TFormForskning.h"

#include "app/ProgramState.h"
#include "base/TextFile.h"
#include "food/SearchListModel.h"
#include "surveys/SurveyFile.h"
#include "surveys/SurveySummary.h"
#include "surveys/ui/SurveyCellDelegate.h"
#include "surveys/ui/SurveyGridModel.h"
#include "surveys/ui/TFormForsk2.h"
#include "widgets/Dialogs.h"
#include "widgets/SaveDialog.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"
#include "widgets/WindowTexts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

TFormForskning::TFormForskning(ProgramState &programState, Shell &theShell, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , state(programState)
    , shell(theShell)
{
    setObjectName(QStringLiteral("TFormForskning"));
    // The columns are fixed now, from the nutrients selected at this moment.
    const QList<int> selected = state.selection.numbers();
    // The count is kept so that showEvent can warn once when more nutrients are selected than the
    // grid has columns for.
    selectedCount = int(selected.size());
    // The registration must exist before buildLayout, because the grid model is built on it.
    survey = std::make_unique<SurveyRegistration>(selected, state.catalogue);
    buildLayout();
    // applyTitles uses Grid1Model and ListBoxVikter, so it can run only after buildLayout.
    KeepWindowTexts(this, state.texts, [this] { applyTitles(); });
}

TFormForskning::~TFormForskning()
{
    // The grid and its model read the registration, which goes before the widgets do.
    Grid1->removeEventFilter(this);
    Grid1->viewport()->removeEventFilter(this);
    // Grid1 is nulled before the delete, so any event that reaches eventFilter while the view is
    // destroyed takes the early return there.
    QTableView *grid = std::exchange(Grid1, nullptr);
    delete grid;
    delete Grid1Model;
}

void TFormForskning::buildLayout()
{
    auto *top = new QVBoxLayout(this);
    MainMenu1 = named(new QMenuBar(this), "MainMenu1");
    Arkiv1 = named(MainMenu1->addMenu(QString()), "Arkiv1");
    Ny1 = actionNamed(Arkiv1, QStringLiteral("Ny1"));
    Hmta1 = actionNamed(Arkiv1, QStringLiteral("Hmta1"));
    Spara1 = actionNamed(Arkiv1, QStringLiteral("Spara1"));
    Hjlp1 = named(MainMenu1->addAction(QString()), "Hjlp1");
    top->setMenuBar(MainMenu1);
    connect(Ny1, &QAction::triggered, this, [this] {
        // The message appears only when the registration was actually cleared.
        if (StartNew())
            Dialogs::information(this, state.texts.text(u"TFormForskning.NewMessage"));
    });
    connect(Hmta1, &QAction::triggered, this, &TFormForskning::LoadSurvey);
    connect(Spara1, &QAction::triggered, this, [this] { SaveSurvey(); });
    connect(Hjlp1, &QAction::triggered, this, [this] {
        // Over the grid, as large as the window allows.
        Memo3->setGeometry(40, 60, std::max(400, width() - 80), std::max(200, height() - 160));
        ButtonStang->adjustSize();
        // The close button sits 6 pixels below the help text.
        ButtonStang->move(40, Memo3->geometry().bottom() + 6);
        Memo3->show();
        ButtonStang->show();
        // Raised after show so both cover the grid, which lies in the layout beneath them.
        Memo3->raise();
        ButtonStang->raise();
    });

    LabelTop = named(new QLabel(this), "LabelTop");
    top->addWidget(LabelTop);

    Grid1 = named(new QTableView(this), "Grid1");
    Grid1Model = new SurveyGridModel(*survey, this);
    Grid1->setModel(Grid1Model);
    auto *delegate = new SurveyCellDelegate(Grid1);
    Grid1->setItemDelegate(delegate);
    // Keys the editor does not use move the focus to the main window's search field.
    connect(delegate, &SurveyCellDelegate::leaveKey, this, &TFormForskning::focusSearchField);
    // Any key press starts editing, so typing a number into the grams cell replaces it at once.
    Grid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 6);
    // Columns may be moved on the screen; the registration and its file keep their order.
    Grid1->horizontalHeader()->setSectionsMovable(true);
    // The widths are set after setModel, when the header has its sections.
    Grid1->setColumnWidth(SurveyColumn::LineNumber, 48);
    Grid1->setColumnWidth(SurveyColumn::Food, 220);
    // Key presses are watched on the view, mouse presses on its viewport, so both are filtered.
    Grid1->installEventFilter(this);
    Grid1->viewport()->installEventFilter(this);
    // Each edit marks the registration dirty and starts the recompute timer.
    connect(Grid1Model, &SurveyGridModel::cellEdited, this, &TFormForskning::cellTyped);
    top->addWidget(Grid1, 1);

    auto *buttons = new QHBoxLayout;
    ButtonTaBortRad = named(new QPushButton(this), "ButtonTaBortRad");
    ButtonSkjutIn = named(new QPushButton(this), "ButtonSkjutIn");
    ButtonVisaResultat = named(new QPushButton(this), "ButtonVisaResultat");
    connect(ButtonTaBortRad, &QPushButton::clicked, this, &TFormForskning::RemoveLine);
    connect(ButtonSkjutIn, &QPushButton::clicked, this, &TFormForskning::InsertLine);
    connect(ButtonVisaResultat, &QPushButton::clicked, this, [this] {
        ComputeSummary();
        // ComputeSummary has just made the summary window if there was none, so it is found here.
        if (TFormForsk2 *summary = summaryWindow()) {
            summary->show();
            summary->raise();
        }
    });
    buttons->addWidget(ButtonTaBortRad);
    buttons->addWidget(ButtonSkjutIn);
    buttons->addWidget(ButtonVisaResultat);
    buttons->addStretch();
    top->addLayout(buttons);

    LabelObs = named(new QLabel(this), "LabelObs");
    LabelObs->setStyleSheet(QStringLiteral("color: blue;"));
    top->addWidget(LabelObs);

    // Over the grid, outside the layout.
    ListBoxVikter = named(new QListWidget(this), "ListBoxVikter");
    ListBoxVikter->setStyleSheet(QStringLiteral("QListWidget { background: #87ceeb; }"));
    ListBoxVikter->setFont(QFont(QStringLiteral("Courier New")));
    ListBoxVikter->hide();
    Memo3 = named(new QPlainTextEdit(this), "Memo3");
    Memo3->setReadOnly(true);
    Memo3->hide();
    ButtonStang = named(new QPushButton(this), "ButtonStang");
    ButtonStang->hide();
    connect(ButtonStang, &QPushButton::clicked, this, [this] {
        Memo3->hide();
        ButtonStang->hide();
    });

    Timer1 = named(new QTimer(this), "Timer1");
    // Single-shot at 500 ms. Because cellTyped does not restart it, lines are recomputed half a
    // second after the first key of a burst.
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFormForskning::Timer1Timer);
    resize(1100, 700);
}

void TFormForskning::applyTitles()
{
    // Columns 1 to Code get the texts TFormForskning.Title1, Title2 and so on.
    for (int c = 1; c <= SurveyColumn::Code; ++c)
        survey->setTitle(c, state.texts.text(QStringLiteral("TFormForskning.Title%1").arg(c)));
    survey->setTitle(SurveyColumn::Unit, state.texts.text(u"TFormForskning.TitleUnit"));
    survey->setTitle(SurveyColumn::Unit + 1, state.texts.text(u"TFormForskning.TitleUnitGrams"));
    // Four extra unit pairs: the unit sits at FirstExtraUnit + 2u and its grams one column later.
    // u = 2 gives columns FirstExtraUnit + 4 and + 5, titled with the suffix 3.
    for (int u = 0; u < 4; ++u) {
        survey->setTitle(SurveyColumn::FirstExtraUnit + 2 * u,
                         state.texts.text(u"TFormForskning.TitleUnit") + QString::number(u + 1));
        survey->setTitle(SurveyColumn::FirstExtraUnit + 2 * u + 1,
                         state.texts.text(u"TFormForskning.TitleUnitGrams") + QString::number(u + 1));
    }
    // Views are told once, after all titles are set.
    Grid1Model->titlesChanged();
    ListBoxVikter->setToolTip(state.texts.text(u"TFormForskning.UnitListHint"));
}

void TFormForskning::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The warning comes on the first show only; tooManyShown keeps later shows quiet.
    if (selectedCount > SurveyColumn::MaxNutrients && !tooManyShown) {
        tooManyShown = true;
        Dialogs::information(this, state.texts.text(u"TFormForskning.TooManyNutrients").arg(selectedCount));
    }
}

QString TFormForskning::Cells(int column, int line) const
{
    return line == 0 ? survey->title(column) : survey->cell(column, line);
}

TFormForsk2 *TFormForskning::summaryWindow() const
{
    // The summary window is a direct child of this window's parent when there is one, otherwise a
    // child of this window, matching where ComputeSummary creates it.
    return parentWidget() ? parentWidget()->findChild<TFormForsk2 *>(QStringLiteral("TFormForsk2"),
                                                                     Qt::FindDirectChildrenOnly)
                          : findChild<TFormForsk2 *>(QStringLiteral("TFormForsk2"));
}

int TFormForskning::currentLine() const
{
    const QModelIndex current = Grid1->currentIndex();
    // 0 means no current cell; RemoveLine and InsertLine treat any line below 1 as nothing to do.
    return current.isValid() ? SurveyGridModel::lineOf(current) : 0;
}

void TFormForskning::setCurrentCell(int column, int line)
{
    // rowOf turns the 1-based line into the model row.
    const QModelIndex index = Grid1Model->index(SurveyGridModel::rowOf(line), column);
    Grid1->setCurrentIndex(index);
    Grid1->scrollTo(index);
}

void TFormForskning::focusSearchField()
{
    // When no child named Edit1 exists, nothing happens and the focus stays where it is.
    if (auto *search = shell.window().findChild<QLineEdit *>(QStringLiteral("Edit1"))) {
        shell.window().activateWindow();
        search->setFocus();
    }
}

bool TFormForskning::takeChosenFood(const QString &twinLine)
{
    const QString code = CodeFromTwinLine(twinLine);
    // Header lines of the list are no food; recipes go into the meal as always.
    if (code.isEmpty() || code.contains(QStringLiteral("recept")) || !state.foods)
        return false;
    // false from here or from the checks above means this window did not take the food.
    const std::optional<FoundFood> found = state.foods->FindFood(code, LookupChain::AddFood);
    if (!found)
        return false; // the add-food command reports the unknown code
    AddFoodToSurvey(found->record, code);
    return true;
}

void TFormForskning::AddFoodToSurvey(const FoodRecord &food, const QString &code)
{
    // addFood returns the number of the line it filled, which is then redrawn and made current.
    const int line = survey->addFood(food, code);
    Grid1Model->linesChanged(line, line);
    if (line == 1)
        Dialogs::information(this, state.texts.text(u"TFormForskning.FirstFoodHint"));
    // The grams cell of the new line becomes current, ready for the weight.
    setCurrentCell(SurveyColumn::Grams, line);
    // The food was chosen in the main window, which stays active; the grams are typed next, so
    // the keys must come here.
    raise();
    activateWindow();
    Grid1->setFocus();
    recomputeSummaryIfShown();
}

void TFormForskning::cellTyped(int column, int line)
{
    // Any typed cell marks the registration unsaved, not only the grams.
    survey->dirty = true;
    if (column == SurveyColumn::Grams)
        typedGrams.insert(line);
    // Started by the first key; further keys do not put it off.
    if (!Timer1->isActive())
        Timer1->start();
}

void TFormForskning::Timer1Timer()
{
    Timer1->stop();
    ListBoxVikter->hide();
    // The line being typed in, and every line whose grams were typed meanwhile (a quick arrow key
    // may have left the cell before the timer ran).
    const QModelIndex current = Grid1->currentIndex();
    if (current.isValid() && current.column() == SurveyColumn::Grams)
        typedGrams.insert(SurveyGridModel::lineOf(current));
    // std::as_const keeps the range-for from detaching the shared QSet.
    for (int line : std::as_const(typedGrams)) {
        survey->recomputeLine(line);
        Grid1Model->linesChanged(line, line);
    }
    // Cleared after the recompute, so the next burst starts empty.
    typedGrams.clear();
    recomputeSummaryIfShown();
}

void TFormForskning::RemoveLine()
{
    const int line = currentLine();
    if (line < 1)
        return;
    survey->removeLine(line);
    survey->dirty = true;
    // Pending line numbers are dropped because, after the removal, they may no longer name the
    // same lines.
    typedGrams.clear();
    Grid1Model->linesChanged(line);
    recomputeSummaryIfShown();
}

void TFormForskning::InsertLine()
{
    const int line = currentLine();
    if (line < 1)
        return;
    survey->insertLine(line);
    typedGrams.clear();
    Grid1Model->linesChanged(line);
    recomputeSummaryIfShown();
}

bool TFormForskning::offerToSave()
{
    // With nothing unsaved the caller goes on without a question.
    if (!survey->dirty)
        return true;
    switch (Dialogs::askYesNoCancel(this, state.texts.text(u"TFormForskning.AskSave"))) {
    case Dialogs::Answer::Yes:
        return SaveSurvey(); // a save that did not happen keeps the lines
    case Dialogs::Answer::No:
        return true;
    // Cancel, or a box closed without a choice, keeps the registration.
    default:
        return false;
    }
}

bool TFormForskning::StartNew()
{
    if (!offerToSave())
        return false;
    survey->clear();
    typedGrams.clear();
    Grid1Model->reset();
    recomputeSummaryIfShown();
    return true;
}

bool TFormForskning::SaveSurvey()
{
    const QString chosen =
        Dialogs::saveFileName(this, state.texts.text(u"TFormForskning.SaveTitle"), DialogStartFolder(state),
                              state.texts.text(u"TFormForskning.FileFilter"), SurveyFile::WithSkvExtension,
                              state.texts.text(u"program.ReplaceFile"));
    if (chosen.isEmpty())
        return false;
    int written = 0;
    // Write reports through written how many lines it wrote; the message shows one fewer.
    if (!SurveyFile::Write(chosen, *survey, written)) {
        Dialogs::information(this, state.texts.text(u"TFormForskning.SaveFailed"));
        return false;
    }
    // The registration counts as saved only after a successful write.
    survey->dirty = false;
    Dialogs::information(this, state.texts.text(u"TFormForskning.LinesSaved").arg(written - 1));
    return true;
}

void TFormForskning::LoadSurvey()
{
    // Cancel keeps the registration; what is loaded replaces it whole, so that no line of an
    // earlier registration stays among the loaded ones.
    if (!offerToSave())
        return;
    const QString chosen =
        Dialogs::openFileName(this, state.texts.text(u"TFormForskning.OpenTitle"), DialogStartFolder(state),
                              state.texts.text(u"TFormForskning.FileFilter"));
    if (chosen.isEmpty())
        return;
    const QString path = SurveyFile::WithSkvExtension(chosen);
    QStringList lines;
    const Status read = TextFile::readLines(path, SurveyFile::FileLimits(), lines);
    // Only a read that failed with no lines at all leaves the registration untouched. A partial
    // read is loaded below and marked unsaved.
    if (!read && lines.isEmpty()) {
        Dialogs::information(this, state.texts.text(u"TFormForskning.LoadFailed"));
        return;
    }
    survey->clear();
    typedGrams.clear();
    SurveyFile::TakeLines(lines, *survey);
    // Both the rows and the header are refreshed after TakeLines has filled the registration.
    Grid1Model->reset();
    Grid1Model->titlesChanged();
    // The window title shows the loaded file's full path in the platform's separators.
    setWindowTitle(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    recomputeSummaryIfShown();
    if (!read) {
        survey->dirty = true; // part of the file only: saving over it must be a choice
        Dialogs::information(this, state.texts.text(u"TFormForskning.LoadFailed"));
        return;
    }
    Dialogs::information(this, state.texts.text(u"TFormForskning.CheckNutrients"));
}

void TFormForskning::ComputeSummary()
{
    TFormForsk2 *summary = summaryWindow();
    if (!summary)
        summary = new TFormForsk2(state, parentWidget() ? parentWidget() : this);
    QStringList nutrientTitles;
    // Only the titled amount columns become nutrient titles, and their number sets the summary's
    // nutrient columns.
    const int columns = survey->titledAmountColumns();
    for (int j = 0; j < columns; ++j)
        nutrientTitles.append(survey->title(SurveyColumn::FirstAmount + j));
    summary->setSummary(ComputeSurveySummary(*survey), nutrientTitles);
}

void TFormForskning::recomputeSummaryIfShown()
{
    // A missing or hidden summary window is not computed.
    if (TFormForsk2 *summary = summaryWindow(); summary && summary->isVisible())
        ComputeSummary();
}

void TFormForskning::showUnitList(int line, const QPoint &viewportPos)
{
    ListBoxVikter->clear();
    // The clicked line's grams cell becomes current before the list is filled.
    setCurrentCell(SurveyColumn::Grams, line);
    ListBoxVikter->addItems(SurveyUnitLines(*survey, line));
    int widest = 0;
    // The width of the widest item text, so no unit line is cut.
    for (int i = 0; i < ListBoxVikter->count(); ++i)
        widest =
            std::max(widest, ListBoxVikter->fontMetrics().horizontalAdvance(ListBoxVikter->item(i)->text()));
    // Width is at least 160; height is rows times row height plus the frames and 4 pixels. For 5
    // rows of 18 with a 1-pixel frame: 5 × 18 + 2 + 4 = 96.
    ListBoxVikter->resize(std::max(160, widest + 24),
                          ListBoxVikter->count() * ListBoxVikter->sizeHintForRow(0) +
                              2 * ListBoxVikter->frameWidth() + 4);
    // The click is in viewport coordinates; the list is a child of this window, so the point is
    // mapped.
    const QPoint at = Grid1->viewport()->mapTo(this, viewportPos);
    // x is clamped so the list stays inside the right edge: window 1100, list 200, click at 1000
    // gives min(1000, 900) = 900. It opens 4 pixels below the click.
    ListBoxVikter->move(std::min(at.x(), std::max(0, width() - ListBoxVikter->width())), at.y() + 4);
    ListBoxVikter->show();
    ListBoxVikter->raise();
    // The focus goes back to the grid so grams can be typed right away.
    Grid1->setFocus();
}

bool TFormForskning::eventFilter(QObject *watched, QEvent *event)
{
    // Grid1 is null only while the destructor runs.
    if (!Grid1)
        return QWidget::eventFilter(watched, event);
    if (watched == Grid1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // These keys, pressed on the view itself rather than in an editor, go to the main window's
        // search field and are consumed.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
            focusSearchField();
            return true;
        }
    }
    if (watched == Grid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        if (mouse->button() == Qt::RightButton) {
            const QModelIndex index = Grid1->indexAt(pos);
            if (index.isValid())
                showUnitList(SurveyGridModel::lineOf(index), pos);
            // The right press is consumed even outside a cell, so it never changes the current
            // cell.
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            ListBoxVikter->hide();
            // The left press is not consumed: after the unit list is hidden and the signal sent,
            // the view still handles the click.
            emit shell.recalculationRequested();
        }
    }
    return QWidget::eventFilter(watched, event);
}
