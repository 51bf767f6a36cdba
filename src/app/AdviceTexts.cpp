#include "app/AdviceTexts.h"

#include "base/TextFile.h"

QString AdviceTag(int number)
{
    return QStringLiteral("M%1 ").arg(number);
}

AdviceTexts AdviceTextsFromLines(const QStringList &lines)
{
    AdviceTexts texts;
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
    if (!TextFile::writeLines(path, AdviceTextLines(texts)))
        return Status::failure(QStringLiteral("Kan ej spara tips-texterna"));
    return Status::success();
}
