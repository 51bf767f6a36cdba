/*
 * Runs the statistics window and the statistics run. A folder tree picks a folder, and its
 * computation files fill ListBox1; a radio group picks the statistics kind; Button2 hands the
 * listed files to a StatisticsRun. The run is driven from the event loop: runTimer calls
 * runSomeFiles, which asks the run for steps in slices of about 40 ms, so the window repaints and
 * Avbryt can be clicked between slices. The run and the research export share setRunning, the
 * progress bar, EditKlart and ButtonAvbryt, and isRunning refuses a new start while either is set.
 * endRun is where a run is finished or cancelled and then destroyed.
 */
#include "reports/ui/TFormStatistik.h"

#include "app/ProgramState.h"
#include "reports/ResearchExportTask.h"
#include "reports/StatisticsRun.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Rows of the nutrient list in each of its five columns.
constexpr int NutrientRows = 15;
// Files are read between events for this long, so the window keeps answering.
constexpr int SliceMilliseconds = 40;
} // namespace

// buildLayout comes first because the final DirectoryListBox1Click needs LabelMapp, the folder
// model and ListBox1 to exist. That call lists the dialogs' start folder, so the window opens with
// a folder already chosen. KeepWindowTexts is given fillNutrientList, which builds the nutrient
// names from state.texts and the catalogue.
TFormStatistik::TFormStatistik(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormStatistik"));
    buildLayout();
    runTimer = new QTimer(this);
    // With interval 0, runSomeFiles runs again as soon as pending events are handled, so work
    // slices take turns with user input.
    runTimer->setInterval(0);
    connect(runTimer, &QTimer::timeout, this, &TFormStatistik::runSomeFiles);
    exportTimer = new QTimer(this);
    // The export works on a thread of its own; this timer only reads its count every 100 ms for
    // the progress bar.
    exportTimer->setInterval(100);
    connect(exportTimer, &QTimer::timeout, this, &TFormStatistik::showExportProgress);
    KeepWindowTexts(this, state.texts, [this] { fillNutrientList(); });
    DirectoryListBox1Click(DialogStartFolder(state));
}

TFormStatistik::~TFormStatistik() = default;

void TFormStatistik::buildLayout()
{
    auto *top = new QVBoxLayout(this);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setStyleSheet(QStringLiteral("color: blue;"));
    // The height fits twelve text lines plus a small margin.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 12 + 12);
    top->addWidget(Memo1);

    LabelMapp = named(new QLabel(this), "LabelMapp");
    top->addWidget(LabelMapp);
    auto *lists = new QHBoxLayout;
    folders = new QFileSystemModel(this);
    // Only folders and drives are listed, without the . and .. entries; files are shown in
    // ListBox1 instead.
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path gives the model the whole file system, drives included.
    folders->setRootPath(QString());
    DirectoryListBox1 = named(new QTreeView(this), "DirectoryListBox1");
    DirectoryListBox1->setModel(folders);
    // Only the name column is kept; the model's other columns are hidden.
    for (int c = 1; c < folders->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    connect(DirectoryListBox1, &QTreeView::clicked, this,
            [this](const QModelIndex &index) { DirectoryListBox1Click(folders->filePath(index)); });
    lists->addWidget(DirectoryListBox1, 3);
    auto *files = new QVBoxLayout;
    files->addWidget(named(new QLabel(this), "LabelFiler"));
    ListBox1 = named(new QListWidget(this), "ListBox1");
    files->addWidget(ListBox1);
    lists->addLayout(files, 2);
    top->addLayout(lists, 1);

    auto *choice = new QHBoxLayout;
    rgrupp2 = named(new QGroupBox(this), "rgrupp2");
    auto *kinds = new QVBoxLayout(rgrupp2);
    rgrupp2Buttons = new QButtonGroup(this);
    // Four buttons with ids 0 to 3. Button2Click casts these ids to Statistics::Kind, so their
    // order must match that enum.
    for (int k = 0; k < 4; ++k) {
        auto *button = new QRadioButton(rgrupp2);
        button->setObjectName(QStringLiteral("rgrupp2Item%1").arg(k));
        rgrupp2Buttons->addButton(button, k);
        kinds->addWidget(button);
    }
    rgrupp2Buttons->button(1)->setChecked(true);
    connect(rgrupp2Buttons, &QButtonGroup::idClicked, this, &TFormStatistik::rgrupp2Click);
    choice->addWidget(rgrupp2);

    ListBoxNv = named(new QListWidget(this), "ListBoxNv");
    ListBoxNv->setFlow(QListView::TopToBottom);
    ListBoxNv->setWrapping(true);
    ListBoxNv->setResizeMode(QListView::Adjust);
    ListBoxNv->setUniformItemSizes(true);
    ListBoxNv->setStyleSheet(QStringLiteral("QListWidget { color: red; }"));
    // The height is sized for NutrientRows rows plus the horizontal scroll bar, because the list
    // wraps top to bottom into columns and scrolls sideways. For example, with 16 px text each row
    // is 20 px, giving 300 px plus the bar plus 8.
    const int rowHeight = ListBoxNv->fontMetrics().height() + 4;
    ListBoxNv->setFixedHeight(rowHeight * NutrientRows +
                              ListBoxNv->horizontalScrollBar()->sizeHint().height() + 8);
    // Hidden until the sources kind is chosen in rgrupp2Click.
    ListBoxNv->hide();
    choice->addWidget(ListBoxNv, 1);
    top->addLayout(choice);

    auto *buttons = new QHBoxLayout;
    Button2 = named(new QPushButton(this), "Button2");
    connect(Button2, &QPushButton::clicked, this, &TFormStatistik::Button2Click);
    buttons->addWidget(Button2);
    ButtonExport = named(new QPushButton(this), "ButtonExport");
    connect(ButtonExport, &QPushButton::clicked, this, &TFormStatistik::ButtonExportClick);
    buttons->addWidget(ButtonExport);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->hide();
    buttons->addWidget(ProgressBar1, 1);
    ButtonAvbryt = named(new QPushButton(this), "ButtonAvbryt");
    ButtonAvbryt->hide();
    connect(ButtonAvbryt, &QPushButton::clicked, this, &TFormStatistik::cancelRun);
    buttons->addWidget(ButtonAvbryt);
    buttons->addStretch();
    top->addLayout(buttons);

    EditKlart = named(new QLineEdit(this), "EditKlart");
    EditKlart->setReadOnly(true);
    EditKlart->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    EditKlart->hide();
    top->addWidget(EditKlart);
    resize(820, 760);
}

void TFormStatistik::fillNutrientList()
{
    // Keeps the user's pick across a refill. When no row has been chosen yet, currentRow is -1 and
    // row 3 is chosen instead.
    const int chosen = ListBoxNv->currentRow() < 0 ? 3 : ListBoxNv->currentRow();
    ListBoxNv->clear();
    // Row 0 is the TFormStatistik.Vikt text. Row n is the display name of SourceNutrientOfItem(n),
    // so row numbers are the items Button2Click passes back to SourceNutrientOfItem.
    ListBoxNv->addItem(state.texts.text(u"TFormStatistik.Vikt"));
    for (int item = 1; item < Statistics::SourceNutrientItemCount; ++item)
        ListBoxNv->addItem(state.catalogue.DisplayName[Statistics::SourceNutrientOfItem(item)]);
    ListBoxNv->setCurrentRow(chosen);
    // Five whole columns: each as wide as the longest name.
    int widest = 0;
    // Every cell is as wide as the widest name plus 14 px. With a widest name of 120 px, a cell is
    // 134 px and five columns need 670 px plus both frames plus 8.
    for (int i = 0; i < ListBoxNv->count(); ++i)
        widest = std::max(widest, ListBoxNv->fontMetrics().horizontalAdvance(ListBoxNv->item(i)->text()));
    const int rowHeight = ListBoxNv->fontMetrics().height() + 4;
    ListBoxNv->setGridSize(QSize(widest + 14, rowHeight));
    ListBoxNv->setMinimumWidth(5 * (widest + 14) + 2 * ListBoxNv->frameWidth() + 8);
}

void TFormStatistik::DirectoryListBox1Click(const QString &chosen)
{
    // Makes the path absolute and cleaned, so the label, the model lookup and the run all see the
    // same string.
    folder = QDir::cleanPath(QDir(chosen).absolutePath());
    LabelMapp->setText(state.texts.text(u"TFormStatistik.LabelMapp") + u' ' +
                       QDir::toNativeSeparators(folder));
    const QModelIndex index = folders->index(folder);
    // The tree is moved only when the model knows the folder and it is not already current. Clicks
    // set it themselves, so this matters for calls from code such as the constructor.
    if (index.isValid() && DirectoryListBox1->currentIndex() != index) {
        DirectoryListBox1->setCurrentIndex(index);
        DirectoryListBox1->scrollTo(index);
    }
    ListBox1->clear();
    // The file list is replaced, not added to; the names come from Statistics::ComputationFilesIn.
    ListBox1->addItems(Statistics::ComputationFilesIn(folder));
}

int TFormStatistik::statisticsKind() const
{
    // Gives the checked id, 0 to 3; one button is checked from construction on.
    return rgrupp2Buttons->checkedId();
}

void TFormStatistik::rgrupp2Click(int kind)
{
    // Lets code call this like a click: the button is checked first if it differs, then the
    // nutrient list is shown or hidden.
    if (rgrupp2Buttons->checkedId() != kind)
        rgrupp2Buttons->button(kind)->setChecked(true);
    if (kind == int(Statistics::Kind::Sources)) {
        ListBoxNv->show();
        Dialogs::information(this, state.texts.text(u"TFormStatistik.ChooseNutrient"));
    } else {
        ListBoxNv->hide();
    }
}

void TFormStatistik::Button2Click()
{
    // A click while a run or an export is going on is ignored.
    if (isRunning())
        return;
    Statistics::Options options;
    options.kind = Statistics::Kind(statisticsKind());
    if (options.kind == Statistics::Kind::Detail)
        options.onlyMealSums = Dialogs::askYesNo(this, state.texts.text(u"TFormStatistik.AskOnlyMealSums")) ==
                               Dialogs::Answer::Yes;
    // The question asks for a summary only, so answering No gives one part per file.
    if (options.kind == Statistics::Kind::Sources)
        options.perFile = Dialogs::askYesNo(this, state.texts.text(u"TFormStatistik.AskSummaryOnly")) ==
                          Dialogs::Answer::No;
    // With no row chosen, item 0 is used. The nutrient is set for every kind, though only the
    // sources kind shows the list.
    options.sourceNutrient = Statistics::SourceNutrientOfItem(std::max(0, ListBoxNv->currentRow()));
    options.nutrients = state.selection.numbers();
    // Without the foods register nothing can be computed; no run starts.
    if (!state.foods) {
        Dialogs::information(this, state.texts.text(u"TFormStatistik.NoRegisters"));
        return;
    }
    Dialogs::information(this, state.texts.text(u"TFormStatistik.WhenDone"));

    // Uses the files listed now, without reading the folder again.
    QStringList files;
    for (int i = 0; i < ListBox1->count(); ++i)
        files.append(ListBox1->item(i)->text());
    // The setup is built from the program state and today's date text. The user's open Computation
    // is not among its inputs.
    run = std::make_unique<StatisticsRun>(
        StatisticsRun::Setup{folder, files, options, state.catalogue, state.texts, state.settings, state.norm,
                             state.app.AlcoholFactor, *state.foods, Statistics::TodayText()});
    // If the start fails, the run is dropped at once and the window stays idle.
    if (Status s = run->start(); !s) {
        run.reset();
        Dialogs::information(this, s.message);
        return;
    }
    EditKlart->hide();
    ProgressBar1->setRange(0, run->total());
    ProgressBar1->setValue(0);
    setRunning(true);
    // Starting the timer returns control to the event loop; the files are read in runSomeFiles.
    runTimer->start();
}

void TFormStatistik::runSomeFiles()
{
    // A timeout already queued can arrive after endRun has dropped the run.
    if (!run)
        return;
    QElapsedTimer slice;
    slice.start();
    // Elapsed time is checked only between steps, so one slow file can make a slice longer than 40
    // ms.
    while (slice.elapsed() < SliceMilliseconds) {
        const StatisticsRun::Step step = run->next();
        if (step == StatisticsRun::Step::Finished) {
            endRun(true);
            return;
        }
        if (step == StatisticsRun::Step::Unreadable) {
            // The timer stops before the modal question, so no slice runs while it is open. Its
            // event loop can still deliver Avbryt or a close, which reset run.
            runTimer->stop();
            const Dialogs::Answer answer = Dialogs::askYesNo(
                this, state.texts.text(u"TFormStatistik.AskContinue").arg(run->currentFile()));
            if (!run)
                return; // stopped while the question was open
            if (answer != Dialogs::Answer::Yes) {
                endRun(false);
                return;
            }
            // On Yes the file is taken anyway and the timer restarts. The break ends this slice so
            // the bar shows the new count.
            run->includeAnyway();
            runTimer->start();
            break;
        }
    }
    ProgressBar1->setValue(run->done());
    ProgressBar1->setFormat(state.texts.text(u"TFormStatistik.Progress")
                                .arg(run->currentFile())
                                .arg(run->done())
                                .arg(run->total()));
}

void TFormStatistik::endRun(bool completed)
{
    // The timer stops first, so no later slice runs, even when the run is already gone.
    runTimer->stop();
    if (!run)
        return;
    // The total is read before the reset, for the done text.
    const int files = run->total();
    if (completed) {
        const Status s = run->finish();
        // The run is destroyed and the controls released before any message box appears.
        run.reset();
        setRunning(false);
        if (!s) {
            Dialogs::information(this, s.message);
            return;
        }
        QApplication::beep();
        EditKlart->setText(state.texts.text(u"TFormStatistik.Done").arg(files));
        EditKlart->show();
        return;
    }
    // A cancelled run shows no done text.
    run->cancel();
    run.reset();
    setRunning(false);
}

void TFormStatistik::cancelRun()
{
    // Both are ended, since isRunning counts either one. endRun only stops the timer when there is
    // no run.
    endRun(false);
    // The export's thread stops after the file it is reading; endExport follows.
    if (exportTask)
        exportTask->cancel();
}

void TFormStatistik::setRunning(bool running)
{
    // Shared by the run and the export: folder, kind, nutrient and both start buttons stay locked
    // while either one works.
    ProgressBar1->setVisible(running);
    ButtonAvbryt->setVisible(running);
    Button2->setEnabled(!running);
    ButtonExport->setEnabled(!running);
    rgrupp2->setEnabled(!running);
    ListBoxNv->setEnabled(!running);
    DirectoryListBox1->setEnabled(!running);
}

void TFormStatistik::hideEvent(QHideEvent *event)
{
    // Spontaneous hides come from the window system, such as minimising. A close or hide() is not
    // spontaneous.
    if (event->spontaneous()) { // minimised: the run goes on
        QWidget::hideEvent(event);
        return;
    }
    // Closing the window gives up a run that is going on.
    cancelRun();
    // Clears the done text so it is not shown when the window opens again.
    EditKlart->hide();
    // A sibling window named Tformnvval, found among the parent's children, is hidden along with
    // this one; without a parent nothing more happens.
    if (auto *selection =
            parentWidget() ? parentWidget()->findChild<QWidget *>(QStringLiteral("Tformnvval")) : nullptr)
        selection->hide();
    QWidget::hideEvent(event);
}
