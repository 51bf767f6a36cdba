#include "app/Manual.h"

#include <QFile>
#include <QSaveFile>
#include <QTextDocument>

QString ManualSections(const QString &markdown, const QStringList &headings)
{
    if (headings.isEmpty())
        return markdown;
    QStringList kept;
    bool keeping = true; // the introduction
    for (const QString &line : markdown.split(u'\n')) {
        if (line.startsWith(QStringLiteral("## ")))
            keeping = headings.contains(line.mid(3).trimmed());
        if (keeping)
            kept.append(line);
    }
    return kept.join(u'\n');
}

QString ManualHtml(const QString &markdown, const QString &title)
{
    QTextDocument document;
    document.setMarkdown(markdown);
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    return document.toHtml();
}

Status WriteManualPage(const QString &readme, const QString &htmlPath, const QString &title,
                       const QStringList &headings)
{
    QFile in(readme);
    if (!in.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("Kan ej läsa %1").arg(readme));
    const QString html = ManualHtml(ManualSections(QString::fromUtf8(in.readAll()), headings), title);
    QSaveFile out(htmlPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(html.toUtf8()) < 0 || !out.commit())
        return Status::failure(QStringLiteral("Kan ej skriva %1").arg(htmlPath));
    return Status::success();
}
