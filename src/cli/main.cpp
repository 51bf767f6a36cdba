// velmora-cli: the program's logic without windows, for scripts.
#include "cli/Commands.h"

#include "base/CoreText.h"

#include <QCommandLineParser>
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
    // File arguments are meant from where the tool was started; the data files it finds through
    // ToolPlaces, so it never changes its working folder.
    app->setProperty("velmoraStartDirectory", QDir::currentPath());
    QTextStream out(stdout);
    QTextStream err(stderr);
    SetCoreLanguage(ToolLanguage());

    // The tool's own options come before the command; everything after the command is the
    // command's, which reads its arguments itself.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, ToolText(u"cli.HelpOption"));
    const QCommandLineOption version(QStringLiteral("version"), ToolText(u"cli.VersionOption"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("command"), ToolText(u"cli.CommandArgument"),
                                 ToolText(u"cli.CommandSyntax"));
    if (!parser.parse(QCoreApplication::arguments())) {
        err << parser.errorText() << '\n' << UsageText();
        return 2;
    }
    if (parser.isSet(help)) {
        out << UsageText();
        return 0;
    }
    if (parser.isSet(version)) {
        out << VersionText();
        return 0;
    }
    QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        err << ToolText(u"cli.NoCommand") << '\n' << UsageText();
        return 2;
    }
    const QString command = args.takeFirst();
    return RunCommand(command, args, out, err);
}
