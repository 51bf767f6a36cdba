#pragma once

#include "base/Result.h"
#include "base/TextTable.h"
#include "food/NutrientCatalogue.h"
#include "norms/ActiveNorm.h"
#include "norms/MealSettings.h"
#include "reports/ResearchExport.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>

class QThread;

// The research export on a thread of its own, so that a window stays responsive and can offer
// "Avbryt". The thread works on copies only: the catalogue, the settings, the norm, a snapshot of
// the texts, and registers of its own opened on the same files as the program's. It never
// touches the program's state; the window reads how far it is and its outcome through this
// object.
class ResearchExportTask : public QObject {
    Q_OBJECT
public:
    struct Input {
        QString folder;
        QStringList files;
        QString target;
        QList<int> nutrients;
        NutrientCatalogue catalogue;
        QList<QStringList> texts; // TextsSnapshot()
        MealSettings settings;
        ActiveNorm norm;
        int alcoholFactor = 2900;
        RegisterFiles registers;
    };
    struct Outcome {
        Status status;
        bool cancelled = false;
        int exported = 0;
        QStringList skipped; // the files left out
        QStringList reasons; // why, one per file left out
    };

    explicit ResearchExportTask(Input input, QObject *parent = nullptr);
    // Cancels a run that is going on and waits for its thread.
    ~ResearchExportTask() override;

    void start();
    // Asks the thread to stop after the file it is reading; the target folder stays as it was.
    void cancel();
    bool isRunning() const;

    int done() const { return doneCount.load(); }
    int total() const { return int(input.files.size()); }
    const QString &target() const { return input.target; }
    // After finished().
    Outcome outcome() const;

    // The program-wide texts as they read now (the user's language), for a table of the thread's own.
    static QList<QStringList> TextsSnapshot(const TextTable &texts);

signals:
    void finished();

private:
    void work();

    const Input input;
    QThread *thread = nullptr;
    std::atomic<int> doneCount{0};
    std::atomic<bool> stop{false};
    mutable QMutex lock;
    Outcome result;
};
