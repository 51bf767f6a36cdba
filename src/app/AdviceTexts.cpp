/*
 * Reads, writes and merges the advice texts in their tagged-line file form. AdviceTextsFromLines
 * and AdviceTextLines convert between file lines and the 32 texts, and the read and write
 * functions wrap them with file errors. The user's view is the delivered file with the own file
 * laid over it. Saving compares the shown texts with the delivered ones, so that only the texts
 * that differ are written.
 */
#include "app/AdviceTexts.h"

#include "base/CoreText.h"
#include "base/TextFile.h"

#include <QFile>
#include <QFileInfo>

QString AdviceTag(int number)
{
    return QStringLiteral("M%1 ").arg(number);
}

AdviceTexts AdviceTextsFromLines(const QStringList &lines)
{
    AdviceTexts texts;
    // Each tag scans all the lines: a line such as "M3 Eat more" adds "Eat more" to text 3 at
    // index 2, and a text that no line names stays empty.
    for (int n = 1; n <= AdviceTextCount; ++n) {
        const QString tag = AdviceTag(n);
        for (const QString &line : lines)
            if (line.startsWith(tag))
                texts[n - 1].append(line.mid(tag.size()));
    }
    return texts;
}

QStringList AdviceTextLines(const AdviceTexts &texts)
{
    QStringList lines;
    for (int n = 1; n <= AdviceTextCount; ++n) {
        for (const QString &line : texts[n - 1]) {
            // A line "M3 " with nothing after it reads back as an empty line, so it also ends text
            // 3 here.
            if (line.isEmpty())
                break;
            lines.append(AdviceTag(n) + line);
        }
    }
    return lines;
}

Result<AdviceTexts> ReadAdviceTexts(const QString &path)
{
    auto lines = TextFile::readLines(path);
    if (!lines)
        return Result<AdviceTexts>::failure(lines.message);
    return Result<AdviceTexts>::success(AdviceTextsFromLines(*lines));
}

Status WriteAdviceTexts(const QString &path, const AdviceTexts &texts)
{
    // The file's own error message is dropped in favour of one fixed message.
    if (!TextFile::writeLines(path, AdviceTextLines(texts)))
        return Status::failure(CoreText(u"program.AdviceTextsNotSaved"));
    return Status::success();
}

AdviceTexts OverlaidAdviceTexts(const AdviceTexts &delivered, const AdviceTexts &own)
{
    AdviceTexts texts = delivered;
    for (int i = 0; i < AdviceTextCount; ++i)
        if (!own[i].isEmpty())
            texts[i] = own[i];
    return texts;
}

AdviceTexts ChangedAdviceTexts(const AdviceTexts &delivered, const AdviceTexts &shown)
{
    // Compared as the file keeps them: a text ends at its first empty line.
    const AdviceTexts kept = AdviceTextsFromLines(AdviceTextLines(shown));
    // For example, a shown text ["a", "", "b"] becomes ["a"] and counts as unchanged when the
    // delivered text is ["a"].
    const AdviceTexts original = AdviceTextsFromLines(AdviceTextLines(delivered));
    AdviceTexts changed;
    for (int i = 0; i < AdviceTextCount; ++i)
        if (kept[i] != original[i])
            changed[i] = kept[i];
    return changed;
}

Result<AdviceTexts> ReadDeliveredAdviceTexts(const Places &places)
{
    return ReadAdviceTexts(places.delivered(DeliveredAdviceFileName()));
}

Result<AdviceTexts> ReadUserAdviceTexts(const Places &places)
{
    auto delivered = ReadDeliveredAdviceTexts(places);
    if (!delivered)
        return delivered;
    const QString own = places.userData(OwnAdviceFileName());
    if (!QFileInfo::exists(own))
        return delivered;
    // An own file that exists but cannot be read fails the whole read; the delivered texts are not
    // used in its place.
    auto mine = ReadAdviceTexts(own);
    if (!mine)
        return mine;
    return Result<AdviceTexts>::success(OverlaidAdviceTexts(*delivered, *mine));
}

Status WriteUserAdviceTexts(const Places &places, const AdviceTexts &shown)
{
    auto delivered = ReadDeliveredAdviceTexts(places);
    if (!delivered)
        return Status::failure(delivered.message);
    const AdviceTexts changed = ChangedAdviceTexts(*delivered, shown);
    const QString own = places.userData(OwnAdviceFileName());
    // When nothing changed the own file is removed, and a file that is already missing counts as
    // success.
    if (AdviceTextLines(changed).isEmpty()) {
        if (QFileInfo::exists(own) && !QFile::remove(own))
            return Status::failure(CoreText(u"program.AdviceTextsNotSaved"));
        return Status::success();
    }
    // Folders are made only when there is something to write.
    if (Status s = places.makeFolders(); !s)
        return s;
    return WriteAdviceTexts(own, changed);
}
