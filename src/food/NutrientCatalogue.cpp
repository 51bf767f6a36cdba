/*
 * Reads nvnamn.txt into a NutrientCatalogue. LoadNutrientCatalogue checks that the file exists and
 * reads it within size limits. ReadNutrientCatalogue parses the lines and then demands every
 * number from 15 to 86. ParseNutrientCatalogue splits each non-comment line into a short name, a
 * unit, a display name and decimals. Every failure text starts with "Fel i namnfilen nvnamn.txt"
 * and names the file. NamedInLanguage later swaps names still equal to the delivered Swedish text
 * for those of the user's language.
 */
#include "food/NutrientCatalogue.h"

#include "base/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace {

// No replacement produces a character that another pair replaces, so the pairs give the same
// result in any order.
constexpr std::pair<char16_t, char16_t> kReplacements[9] = {
    {u'{', u'ä'}, {u'|', u'ö'}, {u'}', u'å'}, {u'[', u'Ä'},  {u'\\', u'Ö'},
    {u']', u'Å'}, {u'`', u'é'}, {u'~', u'ü'}, {u'\t', u' '},
};

QString lineError(const QString &fileName, int lineNumber, const QString &why)
{
    return QStringLiteral("Fel i namnfilen nvnamn.txt\n%1, rad %2: %3")
        .arg(fileName)
        .arg(lineNumber)
        .arg(why);
}

} // namespace

QString ReplaceNameFileCharacters(QString line)
{
    for (const auto &[from, to] : kReplacements)
        line.replace(QChar(from), QChar(to));
    return line;
}

Result<NutrientCatalogue> ParseNutrientCatalogue(const QStringList &lines, const QString &fileName)
{
    NutrientCatalogue catalogue;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        // Tested on the raw line; skipped lines still count, so line numbers in messages match the
        // file.
        if (lines[i].startsWith(u'*'))
            continue;
        const QString line = ReplaceNameFileCharacters(lines[i]);
        bool ok = false;
        const int number = line.left(2).toInt(&ok);
        // The digit tests reject what toInt alone would take, such as a leading sign; a line
        // shorter than two characters fails here too.
        if (!ok || line.size() < 2 || !line.at(0).isDigit() || !line.at(1).isDigit())
            return Result<NutrientCatalogue>::failure(lineError(
                fileName, lineNumber, QStringLiteral("raden börjar inte med ett näringsämnesnummer")));
        if (!Nutrient::isValid(number))
            return Result<NutrientCatalogue>::failure(lineError(
                fileName, lineNumber, QStringLiteral("nummer %1 ligger utanför 15 till 86").arg(number)));
        // Skips the two digits and whatever single character follows them.
        const QString rest = line.mid(3);
        const qsizetype blank = rest.indexOf(u' ');
        const qsizetype comma = rest.indexOf(u',');
        if (blank < 0 || comma < 0 || comma < blank)
            return Result<NutrientCatalogue>::failure(
                lineError(fileName, lineNumber, QStringLiteral("formen ska vara \"namn enhet,decimaler\"")));
        // Only an ASCII digit is taken, so Decimals is 0 to 9; anything after that digit is
        // ignored.
        if (comma + 1 >= rest.size() || !rest.at(comma + 1).isDigit() || rest.at(comma + 1).unicode() > 127)
            return Result<NutrientCatalogue>::failure(
                lineError(fileName, lineNumber, QStringLiteral("decimaler saknas efter kommat")));
        // The split is at the first blank and the first comma: "15 Energi kJ,0" gives rest "Energi
        // kJ,0", blank 6, comma 9, so ShortName "Energi", UnitName "kJ", DisplayName "Energi kJ",
        // Decimals 0. A later line with the same number overwrites an earlier one.
        catalogue.ShortName[number] = rest.left(blank).left(12);
        catalogue.UnitName[number] = rest.mid(blank + 1, comma - blank - 1).left(2);
        catalogue.DisplayName[number] = rest.left(comma).left(12);
        catalogue.Decimals[number] = rest.at(comma + 1).digitValue();
    }
    return Result<NutrientCatalogue>::success(std::move(catalogue));
}

QList<int> MissingNutrientNumbers(const NutrientCatalogue &catalogue)
{
    // A parsed line always gives a display name: the text before its comma holds at least the
    // blank between name and unit.
    QList<int> missing;
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        if (catalogue.DisplayName[n].isEmpty())
            missing.append(n);
    return missing;
}

Result<NutrientCatalogue> ReadNutrientCatalogue(const QStringList &lines, const QString &fileName)
{
    auto catalogue = ParseNutrientCatalogue(lines, fileName);
    if (!catalogue)
        return catalogue;
    const QList<int> missing = MissingNutrientNumbers(*catalogue);
    if (missing.isEmpty())
        return catalogue;
    // Runs of numbers as "40-45", so that a file naming nothing gives one short line.
    QStringList runs;
    // Example: missing 40, 41, 42 and 45 give the runs "40-42" and "45".
    for (qsizetype i = 0; i < missing.size();) {
        qsizetype j = i;
        while (j + 1 < missing.size() && missing[j + 1] == missing[j] + 1)
            ++j;
        runs.append(j == i ? QString::number(missing[i])
                           : QStringLiteral("%1-%2").arg(missing[i]).arg(missing[j]));
        i = j + 1;
    }
    return Result<NutrientCatalogue>::failure(
        QStringLiteral("Fel i namnfilen nvnamn.txt\n%1: näringsämnesnummer %2 saknas.")
            .arg(fileName, runs.join(QStringLiteral(", "))));
}

Result<NutrientCatalogue> LoadNutrientCatalogue(const QString &programDir)
{
    const QString path = QDir(programDir).filePath(QStringLiteral("nvnamn.txt"));
    // A missing path fails before any reading; a failure of readLines keeps its own message under
    // the heading line.
    if (!QFileInfo(path).isFile())
        return Result<NutrientCatalogue>::failure(
            QStringLiteral("Fel i namnfilen nvnamn.txt\nFilen %1 saknas eller kan inte läsas.").arg(path));
    const auto lines = TextFile::readLines(path, {NutrientCatalogueMaxBytes, NutrientCatalogueMaxLines, 0});
    if (!lines)
        return Result<NutrientCatalogue>::failure(QStringLiteral("Fel i namnfilen nvnamn.txt\n") +
                                                  lines.message);
    return ReadNutrientCatalogue(*lines, path);
}

NutrientCatalogue NamedInLanguage(const NutrientCatalogue &fromFile, const TextTable &texts, Language language)
{
    NutrientCatalogue named = fromFile;
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n) {
        const QString id = QStringLiteral("program.Nutrient%1").arg(n);
        const QString &fileName = fromFile.ShortName[n];
        // Only a name equal to the delivered Swedish text is translated, so a name the user typed
        // into the file stays in every language.
        if (!texts.contains(id) || fileName != texts.textAfterApplying(id, Language::Swedish))
            continue;
        const QString name = texts.textAfterApplying(id, language).left(12);
        named.ShortName[n] = name;
        // The file's unit after the name, as "Energi kJ" has it.
        named.DisplayName[n] = (name + fromFile.DisplayName[n].mid(fileName.size())).left(12);
    }
    return named;
}
