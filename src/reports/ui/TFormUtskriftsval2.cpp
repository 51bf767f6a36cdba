/*
 * Builds the print choice window and makes a printout of the open Computation. ButtonSkrivClick
 * reads choices() and decor() and builds the printout once under a busy cursor. It then either
 * shows the printout in a preview, drawn by a ReportPainter onto a reused QPrinter, or asks for a
 * file name and hands the report to a ReportFileTask. While a file is written, progressTimer polls
 * the task and ButtonAvbryt asks it to stop. endWrite, run from the task's finished signal,
 * reports the outcome and frees the task. A new print closes the old preview and replaces the
 * printout and the painter.
 */
#include "reports/ui/TFormUtskriftsval2.h"

#include "app/ProgramState.h"
#include "reports/ReportFileTask.h"
#include "reports/ReportPainter.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/SaveDialog.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The busy cursor while a print is made or written.
struct WaitCursor {
    // Sets the override cursor for the object's lifetime and restores it on destruction, even when
    // an exception leaves the scope. Copying is forbidden so each set is restored exactly once.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

TFormUtskriftsval2::TFormUtskriftsval2(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormUtskriftsval2"));
    auto *grid = new QGridLayout(this);

    // Three scope buttons and four detail buttons, with ids from 0 and the first one checked.
    RadioGroup1 = radioGroup("RadioGroup1", 3, RadioGroup1Items);
    RadioGroup2 = radioGroup("RadioGroup2", 4, RadioGroup2Items);
    grid->addWidget(RadioGroup1, 0, 0);
    grid->addWidget(RadioGroup2, 1, 0);

    auto *extras = new QVBoxLayout;
    CheckBoxDiagram = named(new QCheckBox(this), "CheckBoxDiagram");
    CheckBoxFettsammansattning = named(new QCheckBox(this), "CheckBoxFettsammansattning");
    CheckBoxCirkeldiagram = named(new QCheckBox(this), "CheckBoxCirkeldiagram");
    CheckBoxPersonInfo = named(new QCheckBox(this), "CheckBoxPersonInfo");
    CheckBoxKomprimerad = named(new QCheckBox(this), "CheckBoxKomprimerad");
    CheckBoxRDI = named(new QCheckBox(this), "CheckBoxRDI");
    // Kept in the layout but never shown.
    CheckBoxRDI->setVisible(false);
    CheckBox1 = named(new QCheckBox(this), "CheckBox1");
    CheckBoxDiagram->setChecked(true);
    CheckBoxFettsammansattning->setChecked(true);
    // Pies and the file kind stay off until CheckBox1 is ticked (CheckBox1Click).
    CheckBoxCirkeldiagram->setEnabled(false);
    for (QCheckBox *box : {CheckBoxDiagram, CheckBoxFettsammansattning, CheckBoxCirkeldiagram,
                           CheckBoxPersonInfo, CheckBoxKomprimerad, CheckBoxRDI, CheckBox1})
        extras->addWidget(box);
    RadioGroup3 = radioGroup("RadioGroup3", 4, RadioGroup3Items);
    RadioGroup3->setEnabled(false);
    extras->addWidget(RadioGroup3);
    extras->addStretch();
    grid->addLayout(extras, 0, 1, 2, 1);

    auto *bottom = new QHBoxLayout;
    LabelRubrik = named(new QLabel(this), "LabelRubrik");
    EditRubrik = named(new QLineEdit(this), "EditRubrik");
    LabelRubrik->setBuddy(EditRubrik);
    ButtonSkriv = named(new QPushButton(this), "ButtonSkriv");
    // Enter in the heading field presses Skriv.
    ButtonSkriv->setDefault(true);
    bottom->addWidget(LabelRubrik);
    bottom->addWidget(EditRubrik, 1);
    bottom->addWidget(ButtonSkriv);
    grid->addLayout(bottom, 2, 0, 1, 2);

    auto *writing = new QHBoxLayout;
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ButtonAvbryt = named(new QPushButton(this), "ButtonAvbryt");
    writing->addWidget(ProgressBar1, 1);
    writing->addWidget(ButtonAvbryt);
    grid->addLayout(writing, 3, 0, 1, 2);
    ProgressBar1->hide();
    ButtonAvbryt->hide();
    progressTimer = new QTimer(this);
    progressTimer->setInterval(100);
    connect(progressTimer, &QTimer::timeout, this, &TFormUtskriftsval2::showWriteProgress);

    connect(CheckBox1, &QCheckBox::clicked, this, &TFormUtskriftsval2::CheckBox1Click);
    connect(ButtonSkriv, &QPushButton::clicked, this, &TFormUtskriftsval2::ButtonSkrivClick);
    connect(ButtonAvbryt, &QPushButton::clicked, this, &TFormUtskriftsval2::ButtonAvbrytClick);

    KeepWindowTexts(this, state.texts,
                    [this] { CheckBox1->setToolTip(state.texts.text(u"TFormUtskriftsval2.CheckBox1Hint")); });
}

TFormUtskriftsval2::~TFormUtskriftsval2()
{
    // The preview draws on this window's printer: it goes first.
    delete previewDialog.data();
    // A file still being written is given up; the task waits for its thread.
    fileTask.reset();
}

QGroupBox *TFormUtskriftsval2::radioGroup(const char *name, int items, QButtonGroup *&buttons)
{
    auto *box = named(new QGroupBox(this), name);
    auto *column = new QVBoxLayout(box);
    // buttons is an out parameter that sets the caller's member; the group belongs to box.
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items; ++i) {
        auto *item = new QRadioButton(box);
        item->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item") + QString::number(i));
        buttons->addButton(item, i);
        column->addWidget(item);
    }
    // The first item is checked, so checkedId is not -1 at the start; items must be at least 1.
    buttons->button(0)->setChecked(true);
    return box;
}

void TFormUtskriftsval2::CheckBox1Click()
{
    const bool toFile = CheckBox1->isChecked();
    // The pie tick follows CheckBox1 on every click, so a pie choice made by the user is reset on
    // each toggle.
    RadioGroup3->setEnabled(toFile);
    CheckBoxCirkeldiagram->setEnabled(toFile);
    CheckBoxCirkeldiagram->setChecked(toFile);
}

PrintChoices TFormUtskriftsval2::choices() const
{
    PrintChoices c;
    // max turns an unchecked -1 into scope 0.
    c.scope = PrintScope(std::max(0, RadioGroup1Items->checkedId()));
    // Day and meal are the Computation's current ones, read when Skriv is pressed.
    c.day = state.computation->CurrentDay;
    c.meal = state.computation->CurrentMeal;
    c.detail = std::max(0, RadioGroup2Items->checkedId());
    c.bars = CheckBoxDiagram->isChecked();
    c.energy = CheckBoxFettsammansattning->isChecked();
    c.compressed = CheckBoxKomprimerad->isChecked();
    // Uses the first character of the current locale's decimal point.
    c.decimalPoint = QLocale().decimalPoint().at(0);
    return c;
}

ReportDecor TFormUtskriftsval2::decor() const
{
    ReportDecor d;
    d.heading = EditRubrik->text();
    d.dateText = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The pies go only into files; unticking "Skriv till fil" unticks them too.
    d.pies = CheckBox1->isChecked() && CheckBoxCirkeldiagram->isChecked();
    d.info = CheckBoxPersonInfo->isChecked();
    d.infoText = state.computation->InfoText;
    const QString file = state.files.ComputationFileName;
    // The title is the heading, else the Computation file's name without folder or last suffix
    // ("a.b.diet" gives "a.b"), else the default file name text.
    d.documentTitle = !d.heading.isEmpty() ? d.heading
                      : !file.isEmpty()    ? QFileInfo(file).completeBaseName()
                                           : state.texts.text(u"TFormUtskriftsval2.DefaultFileName");
    const auto &ideal = state.settings.IdealEnergyDistribution;
    // Only the first three shares of the ideal distribution are passed.
    d.idealDistribution = {ideal[0], ideal[1], ideal[2]};
    TakePieTexts(d, state.texts);
    return d;
}

ReportFormat TFormUtskriftsval2::fileFormat() const
{
    // The clamp keeps the id in the format range; an unchecked -1 gives format 0.
    return ReportFormat(std::clamp(RadioGroup3Items->checkedId(), 0, 3));
}

void TFormUtskriftsval2::ButtonSkrivClick()
{
    if (isWriting())
        return;
    // Both the Computation and its results are dereferenced, so both must exist.
    const PrintSource source{*state.computation, *state.results,  state.norm,
                             state.selection,    state.catalogue, state.settings};
    // A new print replaces the previous one; its preview shows the old pages no longer.
    if (previewDialog)
        previewDialog->close();
    painter.reset();
    {
        // A whole Computation in full detail is thousands of pages: a moment's work.
        const WaitCursor wait;
        printout = PrintComputation(source, choices(), decor());
    }
    if (CheckBox1->isChecked())
        writeFile();
    else
        showPreview();
}

void TFormUtskriftsval2::showPreview()
{
    // A new painter for each preview, reading the current printout's report.
    painter = std::make_unique<ReportPainter>(printout.report);
    // The printer is made once and kept for later previews. Its page layout is set again to A4
    // portrait without margins on each preview.
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setFullPage(true);
    }
    printer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer->setDocName(printout.report.documentTitle);
    // Parented to this window; the destructor deletes it before the printer.
    previewDialog = new QPrintPreviewDialog(printer.get(), this);
    previewDialog->setObjectName(QStringLiteral("ReportPreview"));
    previewDialog->setAttribute(Qt::WA_DeleteOnClose);
    previewDialog->setWindowTitle(state.texts.text(u"TFormUtskriftsval2.PreviewCaption"));
    // The preview asks for pages whenever it needs them; a missing painter draws nothing.
    connect(previewDialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *device) {
        const WaitCursor wait;
        if (painter)
            painter->paint(*device);
    });
    // At full size, as the pages will be printed.
    if (auto *pages = previewDialog->findChild<QPrintPreviewWidget *>()) {
        pages->setZoomMode(QPrintPreviewWidget::CustomZoom);
        pages->setZoomFactor(1.0);
    }
    previewDialog->setWindowState(Qt::WindowMaximized);
    // open() is window modal and returns at once; this method ends while the preview stays up.
    previewDialog->open();
}

QString TFormUtskriftsval2::offeredFileName(ReportFormat format) const
{
    // The desktop is used unless it is missing or not a folder; then the documents folder from app
    // places is used.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = state.app.places.documentsFolder();
    return QDir(folder).filePath(state.texts.text(u"TFormUtskriftsval2.DefaultFileName") +
                                 MakeReportWriter(format)->extension());
}

void TFormUtskriftsval2::writeFile()
{
    const ReportFormat format = fileFormat();
    const auto writer = MakeReportWriter(format);
    const TextTable &texts = state.texts;
    // Any format other than RTF, Excel and HTML, PDF included, gets the PDF filter.
    const QString filter = format == ReportFormat::Rtf    ? texts.text(u"TFormUtskriftsval2.FilterRtf")
                           : format == ReportFormat::Xlsx ? texts.text(u"TFormUtskriftsval2.FilterXlsx")
                           : format == ReportFormat::Html ? texts.text(u"TFormUtskriftsval2.FilterHtml")
                                                          : texts.text(u"TFormUtskriftsval2.FilterPdf");
    const QString extension = writer->extension();
    const QString file = Dialogs::saveFileName(
        this, state.texts.text(u"TFormUtskriftsval2.SaveTitle"), offeredFileName(format), filter,
        [&](const QString &name) { return Dialogs::withExtension(name, extension); },
        state.texts.text(u"program.ReplaceFile"));
    // A cancelled dialog writes nothing; the printout stays for another try.
    if (file.isEmpty())
        return;
    // A long printout takes seconds: it is written off the window's thread from a copy, and the
    // window shows how far it is and offers "Avbryt".
    fileTask = std::make_unique<ReportFileTask>(printout.report, format, file);
    connect(fileTask.get(), &ReportFileTask::finished, this, &TFormUtskriftsval2::endWrite);
    // The range counts report groups, at least 1: a 0..0 range would make QProgressBar show a busy
    // indicator instead of progress.
    ProgressBar1->setRange(0, std::max(1, int(printout.report.groups.size())));
    ProgressBar1->setValue(0);
    ProgressBar1->setFormat(state.texts.text(u"TFormUtskriftsval2.Progress"));
    setWriting(true);
    progressTimer->start();
    fileTask->start();
}

bool TFormUtskriftsval2::isWriting() const
{
    // Writing lasts from writeFile until endWrite clears the task.
    return fileTask != nullptr;
}

void TFormUtskriftsval2::ButtonAvbrytClick()
{
    // cancel only asks the task to stop; endWrite still follows from its finished signal.
    if (fileTask)
        fileTask->cancel();
}

void TFormUtskriftsval2::showWriteProgress()
{
    if (fileTask)
        ProgressBar1->setValue(fileTask->progress().done());
}

void TFormUtskriftsval2::endWrite()
{
    // Nothing to do when no task is set.
    if (!fileTask)
        return;
    progressTimer->stop();
    // Shows the final count before the outcome is read.
    ProgressBar1->setValue(fileTask->progress().done());
    const Status written = fileTask->outcome();
    const bool cancelled = fileTask->cancelled();
    // Deleted after the signal that called here has returned.
    fileTask.release()->deleteLater();
    setWriting(false);
    // A message appears only for a failure that was not caused by Avbryt.
    if (!written && !cancelled)
        Dialogs::information(this, written.message);
}

void TFormUtskriftsval2::setWriting(bool writing)
{
    // Only Skriv is locked; the choices stay editable because the task writes from its own copy of
    // the report.
    ProgressBar1->setVisible(writing);
    ButtonAvbryt->setVisible(writing);
    ButtonSkriv->setEnabled(!writing);
}
