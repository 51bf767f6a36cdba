#include "base/CoreMessages.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

struct Pattern {
    QString id;
    QRegularExpression match;
    qsizetype literal = 0; // characters besides the placeholders: the more, the more telling
};

QList<Pattern> patternsOf(const TextTable &texts)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QList<Pattern> patterns;
    for (const QString &id : texts.idsStartingWith(QStringLiteral("program.Core"))) {
        const QString swedish = texts.textAfterApplying(id, Language::Swedish);
        QString expression;
        qsizetype from = 0;
        qsizetype literal = 0;
        for (const auto &m : placeholder.globalMatch(swedish)) {
            expression += QRegularExpression::escape(swedish.mid(from, m.capturedStart() - from));
            literal += m.capturedStart() - from;
            // The last placeholder takes the rest (a reason may hold ": "), the others as little
            // as they can (a file name up to the sentence's next words).
            expression += m.capturedEnd() == swedish.size() ? QStringLiteral("(.*)") : QStringLiteral("(.*?)");
            from = m.capturedEnd();
        }
        expression += QRegularExpression::escape(swedish.mid(from));
        literal += swedish.size() - from;
        patterns.append({id,
                         QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                            QRegularExpression::DotMatchesEverythingOption),
                         literal});
    }
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const Pattern &a, const Pattern &b) { return a.literal > b.literal; });
    return patterns;
}

QString translated(const TextTable &texts, const QList<Pattern> &patterns, const QString &message, int depth)
{
    if (depth > 3)
        return message;
    // A message of several lines is told line by line.
    if (message.contains(u'\n')) {
        QStringList lines = message.split(u'\n');
        for (QString &line : lines)
            line = translated(texts, patterns, line, depth + 1);
        const QString joined = lines.join(u'\n');
        if (joined != message)
            return joined;
    }
    for (const Pattern &p : patterns) {
        const auto m = p.match.match(message);
        if (!m.hasMatch())
            continue;
        QString out = texts.text(p.id);
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            out = out.arg(translated(texts, patterns, m.captured(i), depth + 1));
        return out;
    }
    return message;
}

} // namespace

QString InUserLanguage(const TextTable &texts, const QString &message)
{
    if (texts.language() == Language::Swedish || message.isEmpty())
        return message;
    return translated(texts, patternsOf(texts), message, 0);
}
