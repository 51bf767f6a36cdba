#pragma once

#include <QString>
#include <QWidget>
#include <memory>

struct ProgramState;
class QButtonGroup;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeView;
class ResearchExportTask;
class StatisticsRun;

// "Skapa statistikfil": turns a folder of saved Computations into statistik.skv in that folder.
// The run reads the files one by one into a Computation of its own, so the user's open
// Computation stays as it is; a progress bar shows how far it is and "Avbryt" stops it without
// a file.
class TFormStatistik : public QWidget {
    Q_OBJECT
public:
    TFormStatistik(ProgramState &state, QWidget *parent = nullptr);
    ~TFormStatistik() override;

    // The folder chosen in the folder list: its ".diet" files are listed.
    void DirectoryListBox1Click(const QString &folder);
    QString chosenFolder() const { return folder; }
    // The kind of statistics: the nutrient list is shown for the sources kind only.
    void rgrupp2Click(int kind);
    int statisticsKind() const;
    // "Skapa statistikfil": asks its question, then starts the run.
    void Button2Click();
    // Stops a run; nothing is written.
    void cancelRun();
    bool isRunning() const { return run != nullptr || exportTask != nullptr; }
    // "Exportera för statistikprogram (UTF-8)…": asks for a folder, then exports the listed files
    // into it on a thread of its own (TFormStatistik_export.cpp).
    void ButtonExportClick();

    QPlainTextEdit *Memo1 = nullptr;
    QTreeView *DirectoryListBox1 = nullptr;
    QLabel *LabelMapp = nullptr;
    QListWidget *ListBox1 = nullptr;
    QGroupBox *rgrupp2 = nullptr;
    QButtonGroup *rgrupp2Buttons = nullptr;
    QListWidget *ListBoxNv = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *ButtonExport = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *ButtonAvbryt = nullptr;
    QLineEdit *EditKlart = nullptr;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void buildLayout();
    void fillNutrientList();
    void runSomeFiles();
    void endRun(bool completed);
    void setRunning(bool running);
    void showExportProgress();
    void endExport();

    ProgramState &state;
    QFileSystemModel *folders = nullptr;
    QString folder;
    std::unique_ptr<StatisticsRun> run;
    QTimer *runTimer = nullptr;
    std::unique_ptr<ResearchExportTask> exportTask;
    QTimer *exportTimer = nullptr;
};
