#include "reports/ReportFileTask.h"

#include <QThread>

ReportFileTask::ReportFileTask(Report printed, ReportFormat kind, QString target, QObject *parent)
    : QObject(parent)
    , report(std::move(printed))
    , format(kind)
    , path(std::move(target))
{
}

ReportFileTask::~ReportFileTask()
{
    if (thread) {
        counted.cancel();
        thread->wait();
    }
}

void ReportFileTask::start()
{
    if (thread)
        return;
    thread = QThread::create([this] { result = MakeReportWriter(format)->write(report, path, &counted); });
    thread->setParent(this);
    connect(thread, &QThread::finished, this, &ReportFileTask::finished);
    thread->start();
}

bool ReportFileTask::isRunning() const
{
    return thread && thread->isRunning();
}
