#include "app/StartupConfig.h"

#include "base/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

void ApplyCountryCode(const QString &letter, AppState &state)
{
    state.CountryCode = letter.toUpper();
    if (state.CountryCode == u"S") {
        state.BreakfastShortName = QStringLiteral("Frukost");
        state.CurrentMealTitle = QStringLiteral("Frukost");
    } else if (state.CountryCode == u"D") {
        state.BreakfastShortName = QStringLiteral("M-mad");
        state.CurrentMealTitle = QStringLiteral("Morgenmad");
    } else if (state.CountryCode == u"E") {
        state.BreakfastShortName = QStringLiteral("B-fast");
        state.CurrentMealTitle = QStringLiteral("BreakFast");
    } else if (state.CountryCode == u"X") {
        state.BreakfastShortName = QStringLiteral("Frukost");
        state.CurrentMealTitle = QStringLiteral("Frukost");
        state.CountryControlsHidden = true;
    }
}

namespace {

// A line as an editor may have saved it: without a byte-order mark (read as Windows-1252 it
// shows as "ï»¿") and without blanks around it.
QString plainLine(QString line)
{
    if (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    else if (line.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        line.remove(0, 3);
    return line.trimmed();
}

} // namespace

void ReadCountryFile(const QString &programDir, AppState &state)
{
    const auto line = TextFile::readFirstLine(QDir(programDir).filePath(QStringLiteral("country.txt")));
    if (line)
        ApplyCountryCode(plainLine(*line), state);
}

void ReadInitialDirectoryFile(const QString &programDir, AppState &state)
{
    state.InitialDirectory = QStringLiteral(".");
    state.InitialDirectoryChosen = false;
    const auto line = TextFile::readFirstLine(QDir(programDir).filePath(QStringLiteral("initdir.txt")));
    if (line) {
        state.InitialDirectory = *line;
        state.InitialDirectoryChosen = true;
    }
}

void ReadPasswordFile(const QString &programDir, AppState &state)
{
    state.EditLockPassword = QStringLiteral("TOVALKE");
    const auto lines = TextFile::readLines(QDir(programDir).filePath(QStringLiteral("losenord.txt")));
    if (!lines)
        return;
    for (const QString &read : *lines) {
        const QString line = plainLine(read);
        // A blank line is no password: it would unlock every guarded table with an empty input.
        if (line.startsWith(u'*') || line.isEmpty())
            continue;
        // The typed answer is compared upper-cased; a line kept as written ("hemlig", a blank
        // at its end) could never be typed and would lock the tables for good.
        state.EditLockPassword = line.toUpper();
    }
}

QString CountryOfLanguage(const QString &localeName)
{
    const QString language = localeName.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    if (language == u"sv")
        return QStringLiteral("S");
    if (language == u"da")
        return QStringLiteral("D");
    if (language == u"nb" || language == u"nn" || language == u"no")
        return QStringLiteral("N");
    return QStringLiteral("E");
}

void ReadStartCountry(const Places &places, AppState &state, const QString &localeName)
{
    const QString name = QStringLiteral("country.txt");
    for (const QString &folder : {places.settingsFolder(), places.deliveredFolder()}) {
        if (QFileInfo::exists(QDir(folder).filePath(name))) {
            ReadCountryFile(folder, state);
            return;
        }
    }
    ApplyCountryCode(CountryOfLanguage(localeName.isEmpty() ? QLocale::system().name() : localeName), state);
}
