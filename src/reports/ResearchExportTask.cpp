#include "reports/ResearchExportTask.h"

#include "food/FoodRegisters.h"

#include <QMutexLocker>
#include <QThread>

ResearchExportTask::ResearchExportTask(Input in, QObject *parent)
    : QObject(parent)
    , input(std::move(in))
{
}

ResearchExportTask::~ResearchExportTask()
{
    if (thread) {
        stop = true;
        thread->wait();
    }
}

QList<QStringList> ResearchExportTask::TextsSnapshot(const TextTable &texts)
{
    // The table reads its rows with "\n" and "\\" escaped.
    QList<QStringList> rows;
    for (const QString &id : texts.idsStartingWith(u"program.")) {
        QString text = texts.text(id);
        text.replace(u'\\', QStringLiteral("\\\\"));
        text.replace(u'\n', QStringLiteral("\\n"));
        rows.append({id, text});
    }
    return rows;
}

void ResearchExportTask::start()
{
    if (thread)
        return;
    thread = QThread::create([this] { work(); });
    thread->setParent(this);
    connect(thread, &QThread::finished, this, &ResearchExportTask::finished);
    thread->start();
}

void ResearchExportTask::cancel()
{
    stop = true;
}

bool ResearchExportTask::isRunning() const
{
    return thread && thread->isRunning();
}

ResearchExportTask::Outcome ResearchExportTask::outcome() const
{
    QMutexLocker locked(&lock);
    return result;
}

void ResearchExportTask::work()
{
    Outcome out;
    const auto done = [&](Outcome o) {
        QMutexLocker locked(&lock);
        result = std::move(o);
    };
    FoodRegisters registers;
    if (Status s = registers.openFiles(input.registers.registerFile, input.registers.ownFile); !s) {
        out.status = s;
        return done(out);
    }
    const TextTable texts(input.texts);
    ResearchExportRun run({input.folder, input.files, input.target, input.nutrients, input.catalogue, texts,
                           input.settings, input.norm, input.alcoholFactor, registers});
    if (Status s = run.start(); !s) {
        out.status = s;
        return done(out);
    }
    for (;;) {
        if (stop) {
            run.cancel();
            out.cancelled = true;
            out.status = Status::failure(QString());
            return done(out);
        }
        const ResearchExportRun::Step step = run.next();
        doneCount = run.done();
        if (step == ResearchExportRun::Step::Finished)
            break;
        if (step == ResearchExportRun::Step::Skipped) {
            out.skipped << run.currentFile();
            out.reasons << run.failure();
        }
    }
    out.status = run.finish();
    out.exported = run.exported();
    done(out);
}
