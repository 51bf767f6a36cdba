// velmora-cli: the program's logic without windows, for scripts.
#include "cli/Commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

namespace {

// Drawing offscreen, Qt notes that the desktop session's runtime folder is not set; a script that
// prints a folder of Computations needs no such note, only the tool's own messages.
void withoutSessionNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("QStandardPaths:")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    // A printout measures and draws text, which needs Qt's graphical part; the tool shows no
    // window, so it draws offscreen whether or not there is a display.
    const bool draws = argc > 1 && qstrcmp(argv[1], "report") == 0;
    if (draws) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(withoutSessionNotes);
    }
    const std::unique_ptr<QCoreApplication> app = draws ? std::make_unique<QGuiApplication>(argc, argv)
                                                        : std::make_unique<QCoreApplication>(argc, argv);
    // File arguments are meant from where the tool was started; it then works in its program folder.
    app->setProperty("velmoraStartDirectory", QDir::currentPath());
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << UsageText();
        return 2;
    }
    const QString command = args.takeFirst();
    return RunCommand(command, args, out, err);
}
