#pragma once

#include "base/Result.h"
#include "reports/Report.h"
#include "reports/ReportProgress.h"
#include "reports/ReportWriter.h"

#include <QObject>
#include <QString>

class QThread;

// A printout written to a file on a thread of its own, so that the window stays responsive and
// can show how far it is and offer "Avbryt". The thread works on its own copy of the report and
// never touches the program's state; the window reads the progress and the outcome here.
class ReportFileTask : public QObject {
    Q_OBJECT
public:
    ReportFileTask(Report report, ReportFormat format, QString path, QObject *parent = nullptr);
    // Cancels a write that is going on and waits for its thread; the file stays as it was.
    ~ReportFileTask() override;

    void start();
    // Asks the thread to stop at the next group; the target file is left as it was.
    void cancel() { counted.cancel(); }
    bool isRunning() const;
    const ReportProgress &progress() const { return counted; }
    // After finished(): the write's outcome; a cancelled write fails with no message.
    const Status &outcome() const { return result; }
    bool cancelled() const { return counted.cancelled(); }

signals:
    void finished();

private:
    const Report report;
    const ReportFormat format;
    const QString path;
    ReportProgress counted;
    QThread *thread = nullptr;
    Status result; // written by the thread before it ends, read after finished()
};
