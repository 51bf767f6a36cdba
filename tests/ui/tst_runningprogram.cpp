// A second start on the same user's data: told that the program runs, and able to show it
// instead; a program of other data, or one that is gone, is no reason to ask.
#include "app/ProgramState.h"
#include "app/ui/RunningProgram.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <optional>

namespace {

const char *const kFirstMode = "--first";

// The first program: holds the data's lock and says "shown" each time another start asks it to
// show itself.
int runFirst(const QString &folder)
{
    ProgramState state;
    RunningProgram running(folder);
    if (running.begin(state.texts) != RunningProgram::Start::Alone)
        return 2;
    QObject::connect(&running, &RunningProgram::showRequested, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
    });
    std::fputs("running\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

// The first program in its own process, started and ready.
struct First {
    QProcess process;
    explicit First(const QString &folder)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFirstMode), folder});
        process.waitForStarted();
    }
    QByteArray nextLine(int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!process.canReadLine() && process.state() == QProcess::Running && !deadline.hasExpired())
            process.waitForReadyRead(100);
        return process.readLine().trimmed();
    }
    ~First()
    {
        process.kill();
        process.waitForFinished();
    }
};

} // namespace

class TestRunningProgram : public QObject {
    Q_OBJECT
private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void aSecondStartCanShowTheRunningProgram()
    {
        QTemporaryDir data;
        First first(data.path());
        QCOMPARE(first.nextLine(60 * 1000), QByteArray("running"));

        ProgramState state;
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        RunningProgram second(data.path());
        QCOMPARE(second.begin(state.texts), RunningProgram::Start::HandedOver);
        QCOMPARE(Dialogs::shownMessages(), QStringList{state.texts.text(u"program.AlreadyRunning")});
        QVERIFY(state.texts.text(u"program.AlreadyRunning").startsWith(QStringLiteral("Velmora är redan igång")));
        QCOMPARE(first.nextLine(10 * 1000), QByteArray("shown"));
    }

    void aSecondStartCanGoOn()
    {
        QTemporaryDir data;
        First first(data.path());
        QCOMPARE(first.nextLine(60 * 1000), QByteArray("running"));

        ProgramState state;
        Dialogs::queueAnswer(Dialogs::Answer::No);
        RunningProgram second(data.path());
        QCOMPARE(second.begin(state.texts), RunningProgram::Start::AlongsideAnother);
        QCOMPARE(Dialogs::shownMessages().size(), 1);
        // The running program was not disturbed.
        QCOMPARE(first.nextLine(500), QByteArray());
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    void noQuestionWhenNoProgramOfThatDataRuns_data()
    {
        QTest::addColumn<bool>("otherData");
        QTest::newRow("another user's data") << true;
        QTest::newRow("the program was killed") << false;
    }
    void noQuestionWhenNoProgramOfThatDataRuns()
    {
        QFETCH(bool, otherData);
        QTemporaryDir data, other;
        First first(otherData ? other.path() : data.path());
        QCOMPARE(first.nextLine(60 * 1000), QByteArray("running"));
        if (!otherData) {
            first.process.kill(); // its lock and socket stay behind
            QVERIFY(first.process.waitForFinished());
        }
        ProgramState state;
        RunningProgram second(data.path());
        QCOMPARE(second.begin(state.texts), RunningProgram::Start::Alone);
        QCOMPARE(Dialogs::shownMessages(), QStringList{});

        // And this one is now the one a third start finds.
        bool shown = false;
        connect(&second, &RunningProgram::showRequested, this, [&shown] { shown = true; });
        QProcess third;
        third.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The third start is asked (its script answers "No") and does not end up alone.
        third.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFirstMode), data.path()});
        QVERIFY(third.waitForFinished(60 * 1000));
        QCOMPARE(third.exitCode(), 2);
        QVERIFY(!shown);
    }

private:
    std::optional<WindowTestScope> scope;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kFirstMode) == 0) {
        // Unanswered questions are answered "No" (go on) in the child.
        Dialogs::setScripted(true);
        return runFirst(QString::fromLocal8Bit(argv[2]));
    }
    TestRunningProgram test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runningprogram.moc"
