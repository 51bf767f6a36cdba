#include "base/TextTable.h"

#include "base/CsvReader.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

// Texts hold "\n" for a line break, so that a table row stays one line.
QString unescaped(const QString &field)
{
    if (!field.contains(u'\\'))
        return field;
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == u'\\' && i + 1 < field.size()) {
            const QChar next = field[i + 1];
            if (next == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
            if (next == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

int columnOf(Language language)
{
    switch (language) {
    case Language::Swedish:
        return 0;
    case Language::English:
        return 1;
    case Language::Danish:
        return 2;
    case Language::Norwegian:
        return 3;
    }
    return 0;
}

} // namespace

TextTable::TextTable()
{
    const auto rows = deliveredRows();
    // The table is built into the program and checked by its tests; a fault here is a build
    // fault, and the texts that could be read are still better than none.
    if (rows)
        load(*rows);
    else
        qWarning("%s", qPrintable(rows.message));
}

TextTable::TextTable(const QList<QStringList> &rows)
{
    load(rows);
}

void TextTable::load(const QList<QStringList> &rows)
{
    entries.reserve(rows.size());
    for (const QStringList &row : rows) {
        if (row.isEmpty() || row[0].isEmpty())
            continue;
        Entry e;
        for (int c = 0; c < 4; ++c)
            e.byLanguage[c] = unescaped(row.value(c + 1));
        e.current = e.byLanguage[0];
        if (!entries.contains(row[0]))
            order.append(row[0]);
        entries.insert(row[0], std::move(e));
    }
}

std::unique_ptr<TextTable> TextTable::copyOf(const TextTable &other)
{
    auto copy = std::make_unique<TextTable>(QList<QStringList>{});
    copy->entries = other.entries; // shared until one of them changes
    copy->order = other.order;
    copy->current = other.current;
    return copy;
}

QString TextTable::text(QStringView id) const
{
    const auto it = entries.constFind(id.toString());
    if (it == entries.cend())
        return u'[' + id.toString() + u']';
    return it->current;
}

bool TextTable::contains(QStringView id) const
{
    return entries.contains(id.toString());
}

QStringList TextTable::idsStartingWith(QStringView prefix) const
{
    QStringList out;
    for (const QString &id : order)
        if (id.startsWith(prefix))
            out.append(id);
    return out;
}

void TextTable::apply(Language language, const QHash<QString, QString> &overrides)
{
    const int column = columnOf(language);
    for (Entry &e : entries)
        if (!e.byLanguage[column].isEmpty())
            e.current = e.byLanguage[column];
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
        const auto entry = entries.find(it.key());
        if (entry != entries.end())
            entry->current = it.value();
    }
    current = language;
    emit changed();
}

QString TextTable::textAfterApplying(QStringView id, Language language) const
{
    const auto it = entries.constFind(id.toString());
    if (it == entries.cend())
        return text(id);
    const QString &inLanguage = it->byLanguage[columnOf(language)];
    return inLanguage.isEmpty() ? it->current : inLanguage;
}

Result<QList<QStringList>> TextTable::parseRows(const QByteArray &utf8, const QString &name)
{
    auto parsed = Csv::parseUtf8(utf8, u';', name);
    if (!parsed)
        return parsed;
    QList<QStringList> rows = std::move(*parsed);
    if (!rows.isEmpty())
        rows.removeFirst(); // the heading
    QList<QStringList> out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        if (row.size() == 1 && row[0].isEmpty())
            continue; // a blank line
        const QString where = QStringLiteral("%1, rad %2").arg(name).arg(i + 2);
        if (row.value(0).trimmed().isEmpty() || row.value(0) != row.value(0).trimmed())
            return Result<QList<QStringList>>::failure(
                QStringLiteral("Texttabellen: rad utan id (%1)").arg(where));
        if (row.value(1).isEmpty())
            return Result<QList<QStringList>>::failure(
                QStringLiteral("Texttabellen: %1 saknar svensk text (%2)").arg(row[0], where));
        if (row.size() > 5)
            return Result<QList<QStringList>>::failure(
                QStringLiteral("Texttabellen: %1 har mer än fyra språk (%2)").arg(row[0], where));
        out.append(row);
    }
    return Result<QList<QStringList>>::success(out);
}

Result<QList<QStringList>> TextTable::deliveredRows()
{
    const QDir dir(QStringLiteral(":/texts"));
    QList<QStringList> all;
    QSet<QString> seen;
    for (const QString &file : dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            return Result<QList<QStringList>>::failure(
                QStringLiteral("Texttabellen: kan ej läsa %1").arg(file));
        auto rows = parseRows(f.readAll(), file);
        if (!rows)
            return rows;
        for (const QStringList &row : *rows) {
            if (seen.contains(row[0]))
                return Result<QList<QStringList>>::failure(
                    QStringLiteral("Texttabellen: %1 finns två gånger (%2)").arg(row[0], file));
            seen.insert(row[0]);
            all.append(row);
        }
    }
    return Result<QList<QStringList>>::success(all);
}
