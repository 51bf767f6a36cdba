/*
 * Dispatches the command-line tool's commands by name and builds its usage texts. Every text comes
 * from a TextTable made anew in the tool's language on each call to ToolTexts. commandNames drives
 * both the usage listing and the "--help"/"--version" check, so a command needs an entry there and
 * a branch in RunCommand.
 */
#include "cli/Commands.h"

#include "base/TextTable.h"

#include <QCoreApplication>
#include <QLocale>

Places ToolPlaces()
{
    return Places::forProgram(QCoreApplication::applicationDirPath());
}

namespace {

const QStringList &commandNames()
{
    // This order is the order of the usage listing. Each name's texts are looked up as
    // "cli.Args.<name>", which is optional, and "cli.About.<name>".
    static const QStringList names = {"catalogue",  "import-registers", "search",      "import-norms",
                                      "import-perkg-norms", "import-activities", "norm", "sums",
                                      "report",     "statistics",       "export",      "foodgroups",  "toplist"};
    return names;
}

} // namespace

Language ToolLanguage()
{
    return QLocale::system().language() == QLocale::Swedish ? Language::Swedish : Language::English;
}

std::unique_ptr<TextTable> ToolTexts()
{
    auto texts = std::make_unique<TextTable>();
    texts->apply(ToolLanguage());
    return texts;
}

QString ToolText(QStringView id)
{
    // Builds a whole table for one text, so callers wanting several texts use ToolTexts once.
    return ToolTexts()->text(id);
}

QString VersionText()
{
    // VELMORA_VERSION must expand to a string literal for this concatenation to compile.
    return QStringLiteral("velmora-cli " VELMORA_VERSION "\n");
}

QString UsageText()
{
    const auto tool = ToolTexts();
    const TextTable &texts = *tool;
    QString text = texts.text(u"cli.UsagePrefix") + QStringLiteral(" velmora-cli [--help] [--version] ") +
                   texts.text(u"cli.CommandSyntax") + u'\n' + texts.text(u"cli.Description") + u'\n' +
                   texts.text(u"cli.CommandsHeading") + u'\n';
    for (const QString &name : commandNames()) {
        const QString args = QStringLiteral("cli.Args.") + name;
        text += QStringLiteral("  ") + name;
        // A command without an arguments text is listed by its name alone.
        if (texts.contains(args))
            text += u' ' + texts.text(args);
        text += QStringLiteral("\n      ") + texts.text(QString(QStringLiteral("cli.About.") + name)) + u'\n';
    }
    return text;
}

QString CommandUsage(const QString &command)
{
    const auto tool = ToolTexts();
    const TextTable &texts = *tool;
    const QString args = QStringLiteral("cli.Args.") + command;
    QString text = texts.text(u"cli.UsagePrefix") + QStringLiteral(" velmora-cli ") + command;
    if (texts.contains(args))
        text += u' ' + texts.text(args);
    return text + QStringLiteral("\n  ") + texts.text(QString(QStringLiteral("cli.About.") + command)) + u'\n';
}

int RunCommand(const QString &command, const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Only listed commands honour these flags, anywhere among their arguments. "--help" is checked
    // first, so "--help --version" shows the usage.
    if (commandNames().contains(command)) {
        if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
            out << CommandUsage(command);
            return 0;
        }
        if (args.contains(QStringLiteral("--version"))) {
            out << VersionText();
            return 0;
        }
    }
    if (command == u"catalogue")
        return CatalogueCommand(args, out, err);
    if (command == u"import-norms")
        return ImportNormsCommand(args, out, err);
    if (command == u"import-perkg-norms")
        return ImportPerKgNormsCommand(args, out, err);
    if (command == u"import-activities")
        return ImportActivitiesCommand(args, out, err);
    if (command == u"norm")
        return NormCommand(args, out, err);
    if (command == u"import-registers")
        return ImportRegistersCommand(args, out, err);
    if (command == u"search")
        return SearchCommand(args, out, err);

    if (command == u"report")
        return ReportCommand(args, out, err);
    if (command == u"sums")
        return SumsCommand(args, out, err);
    if (command == u"statistics")
        return StatisticsCommand(args, out, err);
    if (command == u"export")
        return ExportCommand(args, out, err);
    if (command == u"foodgroups")
        return FoodGroupsCommand(args, out, err);
    if (command == u"toplist")
        return TopListCommand(args, out, err);
    // An unknown command prints the whole usage and counts as a wrong call.
    err << ToolText(u"cli.UnknownCommand").arg(command) << "\n" << UsageText();
    return 2;
}
