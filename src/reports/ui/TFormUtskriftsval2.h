#pragma once

#include "reports/ComputationReport.h"
#include "reports/ReportWriter.h"

#include <QPointer>
#include <QPrintPreviewDialog>
#include <QWidget>
#include <array>
#include <memory>

struct ProgramState;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTimer;
class ReportFileTask;
class QRadioButton;
class ReportPainter;

// "Välj typ av utskrift": what of the Computation to print and how, then "Skriv" shows the
// printout in a preview (from which it can go to a printer) or writes it to a PDF, RTF, Excel or
// HTML file. Its choices last while the program runs.
class TFormUtskriftsval2 : public QWidget {
    Q_OBJECT
public:
    TFormUtskriftsval2(ProgramState &state, QWidget *parent = nullptr);
    ~TFormUtskriftsval2() override;

    // The choices of the window as the print reads them.
    PrintChoices choices() const;
    ReportDecor decor() const;
    ReportFormat fileFormat() const;
    // The last print: its text store, the pies' shares and the report (tests read it).
    const ComputationPrintout &lastPrintout() const { return printout; }
    // The preview of the last print to the screen (null before one).
    QPrintPreviewDialog *preview() const { return previewDialog.data(); }
    // The file the save dialog offers: "Velmorautskrift" on the user's desktop, or in the
    // user's documents folder when there is no desktop folder.
    QString offeredFileName(ReportFormat format) const;
    // True while a printout is being written to a file.
    bool isWriting() const;

    QGroupBox *RadioGroup1 = nullptr; // scope
    QGroupBox *RadioGroup2 = nullptr; // detail level
    QGroupBox *RadioGroup3 = nullptr; // file kind
    QButtonGroup *RadioGroup1Items = nullptr;
    QButtonGroup *RadioGroup2Items = nullptr;
    QButtonGroup *RadioGroup3Items = nullptr;
    QCheckBox *CheckBoxDiagram = nullptr;
    QCheckBox *CheckBoxFettsammansattning = nullptr;
    QCheckBox *CheckBox1 = nullptr; // "Skriv till fil"
    QCheckBox *CheckBoxCirkeldiagram = nullptr;
    QCheckBox *CheckBoxPersonInfo = nullptr;
    QCheckBox *CheckBoxKomprimerad = nullptr;
    QCheckBox *CheckBoxRDI = nullptr; // kept hidden
    QLabel *LabelRubrik = nullptr;
    QLineEdit *EditRubrik = nullptr;
    QPushButton *ButtonSkriv = nullptr;
    // Shown while a file is written: how far it is, and the button that stops it.
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *ButtonAvbryt = nullptr;

public slots:
    void CheckBox1Click();
    void ButtonSkrivClick();
    void ButtonAvbrytClick();

private:
    QGroupBox *radioGroup(const char *name, int items, QButtonGroup *&buttons);
    void showPreview();
    void writeFile();
    void showWriteProgress();
    void endWrite();
    void setWriting(bool writing);

    ProgramState &state;
    ComputationPrintout printout;
    std::unique_ptr<ReportPainter> painter;
    std::unique_ptr<QPrinter> printer;
    // Gone when the user closes it (it deletes itself).
    QPointer<QPrintPreviewDialog> previewDialog;
    // The file being written, on a thread of its own, and the timer that shows how far it is.
    std::unique_ptr<ReportFileTask> fileTask;
    QTimer *progressTimer = nullptr;
};
