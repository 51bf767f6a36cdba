/*
 * Sends a recipe printout to the screen or to a file. InstallRecipePrinting sets the recipes'
 * PrintRecipeReport callback, which builds a Report from the printout and then either hands it to
 * writeFile for PDF or RTF, or opens a RecipePreview. writeFile asks for a file name and lets the
 * chosen format's writer write it under a wait cursor. RecipePreview holds the report, its painter
 * and the printer the preview dialog draws on. It is found again by its object name, so that a new
 * screen printout deletes the old one first.
 */
#include "reports/ui/RecipePrinting.h"

#include "app/ProgramState.h"
#include "reports/RecipeReport.h"
#include "reports/ReportPainter.h"
#include "reports/ReportWriter.h"
#include "widgets/Dialogs.h"
#include "widgets/SaveDialog.h"
#include "widgets/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <memory>

namespace {

// The preview of the last recipe printout, with the report and the printer it draws on; a child
// of the main window, so that it lives as long as the preview may.
class RecipePreview : public QObject {
public:
    // report is declared before painter, so painter is built from the moved-in member and not from
    // the emptied argument r.
    RecipePreview(Report r, QWidget *window, const QString &caption)
        : QObject(window)
        , report(std::move(r))
        , painter(report)
        , printer(QPrinter::HighResolution)
    {
        setObjectName(QStringLiteral("RecipePreview"));
        // The printer's page is the whole A4 sheet with no margins of its own.
        printer.setFullPage(true);
        printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        printer.setDocName(report.documentTitle);
        dialog = new QPrintPreviewDialog(&printer, window);
        dialog->setObjectName(QStringLiteral("RecipeReportPreview"));
        // The dialog deletes itself when closed, and the destroyed connection below then deletes
        // this object too.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(caption);
        // The dialog asks for the pages again each time it redraws or prints; the wait cursor
        // covers the paint.
        connect(dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *device) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            painter.paint(*device);
            QGuiApplication::restoreOverrideCursor();
        });
        // The preview goes first: it draws on this object's printer.
        connect(dialog, &QObject::destroyed, this, &QObject::deleteLater);
        // The page widget is reached through findChild so that the pages open at 100 %; if it is
        // not found, the dialog's own zoom stays.
        if (auto *pages = dialog->findChild<QPrintPreviewWidget *>()) {
            pages->setZoomMode(QPrintPreviewWidget::CustomZoom);
            pages->setZoomFactor(1.0);
        }
        dialog->setWindowState(Qt::WindowMaximized);
        // open() shows the dialog window-modal and returns at once, so the constructor ends while
        // the preview is still shown.
        dialog->open();
    }
    // QPointer is null once the dialog is gone, so this deletes it only if it is still alive, and
    // the preview never outlives the printer it draws on.
    ~RecipePreview() override { delete dialog.data(); }

    void close()
    {
        if (dialog)
            dialog->close();
    }

private:
    Report report;
    ReportPainter painter;
    QPrinter printer;
    QPointer<QPrintPreviewDialog> dialog;
};

// The name offered is the translated printout name plus the writer's extension, on the desktop if
// that folder exists and otherwise in the documents folder.
QString offeredFile(const ProgramState &state, const QString &extension)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = state.app.places.documentsFolder();
    return QDir(folder).filePath(state.texts.text(u"TFormRecept.PrintFileName") + extension);
}

// Returns false when the save dialog is cancelled or the write fails, with the failure shown as a
// message. The filter is the RTF text only for Rtf and the PDF text for any other format. The
// callback makes the chosen name end with the writer's extension.
bool writeFile(Shell &shell, ProgramState &state, const Report &report, ReportFormat format)
{
    const auto writer = MakeReportWriter(format);
    const QString filter = state.texts.text(format == ReportFormat::Rtf ? u"TFormRecept.PrintFilterRtf"
                                                                        : u"TFormRecept.PrintFilterPdf");
    const QString extension = writer->extension();
    const QString file = Dialogs::saveFileName(
        &shell.window(), state.texts.text(u"TFormRecept.PrintSaveTitle"), offeredFile(state, extension), filter,
        [&](const QString &name) { return Dialogs::withExtension(name, extension); },
        state.texts.text(u"program.ReplaceFile"));
    if (file.isEmpty())
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Status written = writer->write(report, file);
    QGuiApplication::restoreOverrideCursor();
    if (!written) {
        Dialogs::information(&shell.window(), written.message);
        return false;
    }
    return true;
}

} // namespace

void InstallRecipePrinting(Shell &shell, ProgramState &state)
{
    // shell and state are captured by reference, so both must outlive the callback. The screen
    // path always returns true.
    state.recipes.PrintRecipeReport = [&shell, &state](const RecipePrintout &printout,
                                                       RecipePrintDevice device) {
        Report report = MakeRecipeReport(printout);
        switch (device) {
        case RecipePrintDevice::PdfFile:
            return writeFile(shell, state, report, ReportFormat::Pdf);
        case RecipePrintDevice::RtfFile:
            return writeFile(shell, state, report, ReportFormat::Rtf);
        case RecipePrintDevice::Screen:
            break;
        }
        // A new printout replaces the one shown.
        if (auto *previous = shell.window().findChild<QObject *>(QStringLiteral("RecipePreview"),
                                                                 Qt::FindDirectChildrenOnly))
            delete previous;
        // The main window owns the preview, and the dialog's destruction deletes it.
        new RecipePreview(std::move(report), &shell.window(),
                          state.texts.text(u"TFormRecept.PreviewCaption"));
        return true;
    };
}
