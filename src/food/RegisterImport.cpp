#include "food/RegisterImport.h"

#include "base/CsvReader.h"
#include "base/SqlTable.h"
#include "food/FoodGroups.h"
#include "food/RegisterDatabase.h"
#include "food/RegisterLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <array>
#include <filesystem>

namespace {

// How an edition's data file is laid out.
enum class Layout {
    // The publisher's own columns; column_mapping.csv says which fills which register position.
    Mapped,
    // Already in register order: `Kod`, `Livsmedel`, `Grupp1`, then one column per register
    // position headed "<position> <field>". column_mapping.csv says which positions the table
    // lacks and which were computed from the publisher's columns.
    RegisterOrder,
};

enum class Country { Swedish, Norwegian, Danish };

struct Edition {
    const char *table;
    const char *folder;
    const char *dataFile;
    const char *date; // the edition's version date, kept in `Datum`
    Layout layout;
    Country country;
    bool previous; // the earlier Swedish edition (brasol2005)
    // The Norwegian and Danish foods share brasol100 with the Swedish ones. Their publishers'
    // ids collide with the Swedish numbers, so each code is the id behind a prefix; the name and
    // the group carry the country's marker, which the search's country rule looks for.
    const char *codePrefix;
    const char *marker;
    const char *portionSuffix; // portions/portion_defaults<suffix>.csv, ..._overrides, ..._corrections
    // The publisher's full file, for positions computed from several of its columns: file and
    // the column that holds the publisher's id.
    const char *publisherFile;
    const char *publisherIdColumn;
    // The table's name in foodgroups/, which maps its groups to the food groups.
    const char *groupSource;
};

const Edition kEditions[] = {
    {"brasol100", "livsmedelsverket-2025-10-29", "livsmedelsdb_2025-10-29.csv", "2025-10-29", Layout::Mapped,
     Country::Swedish, false, "", "", "", nullptr, nullptr, "livsmedelsverket"},
    {"brasol100", "matvaretabellen-2024", "matvaretabellen_2024_register72.csv", "2024-11",
     Layout::RegisterOrder, Country::Norwegian, false, "no", " /No", "_no", nullptr, nullptr,
     "matvaretabellen"},
    {"brasol100", "frida-5.4", "frida_5.4_register72.csv", "2025-05", Layout::RegisterOrder, Country::Danish,
     false, "dk", " /Dk", "_dk", "frida_5.4.csv", "FoodID", "frida"},
    {"brasol2005", "livsmedelsverket-2022-05-24", "livsmedelsdb_2022-05-24.csv", "2022-05-24", Layout::Mapped,
     Country::Swedish, true, "", "", "", nullptr, nullptr, "livsmedelsverket"},
};

// A name the search list can hold whole (FoodListEntry keeps 80 characters).
constexpr int NameLength = 80;

// Enhet, Portionsstorlek and up to four further units.
struct Portion {
    QString unit;
    QVariant grams;
    std::array<QString, 4> unitNames;
    std::array<QVariant, 4> unitGrams;
};

template <typename T> Result<T> fail(const QString &message)
{
    return Result<T>::failure(message);
}

// A number as the sources write it (decimal point); empty is unknown.
Result<QVariant> sourceNumber(const QString &text, const QString &where)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Result<QVariant>::success(QVariant());
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return fail<QVariant>(QStringLiteral("%1: \"%2\" är inget tal").arg(where, text));
    return Result<QVariant>::success(QVariant(v));
}

// Columns: key;Enhet;Portionsstorlek;enhet1;port1;...;enhet4;port4;...
Result<QHash<QString, Portion>> readPortions(const QString &path)
{
    auto rows = Csv::readFile(path, u';');
    if (!rows)
        return fail<QHash<QString, Portion>>(rows.message);
    QHash<QString, Portion> portions;
    for (int r = 1; r < rows->size(); ++r) {
        const QStringList &f = (*rows)[r];
        const QString where = QStringLiteral("%1 rad %2").arg(QFileInfo(path).fileName()).arg(r + 1);
        if (f.size() < 11)
            return fail<QHash<QString, Portion>>(QStringLiteral("%1: för få fält").arg(where));
        Portion p;
        p.unit = f[1].trimmed();
        auto grams = sourceNumber(f[2], where);
        if (!grams)
            return fail<QHash<QString, Portion>>(grams.message);
        p.grams = *grams;
        for (int u = 0; u < 4; ++u) {
            p.unitNames[u] = f[3 + 2 * u].trimmed();
            auto g = sourceNumber(f[4 + 2 * u], where);
            if (!g)
                return fail<QHash<QString, Portion>>(g.message);
            p.unitGrams[u] = *g;
        }
        for (const QString &name : {p.unit, p.unitNames[0], p.unitNames[1], p.unitNames[2], p.unitNames[3]}) {
            if (name.size() > 10)
                return fail<QHash<QString, Portion>>(
                    QStringLiteral("%1: enheten \"%2\" är längre än 10 tecken").arg(where, name));
        }
        const QString key = f[0].trimmed();
        if (portions.contains(key))
            return fail<QHash<QString, Portion>>(QStringLiteral("%1: %2 finns redan").arg(where, key));
        portions.insert(key, p);
    }
    return Result<QHash<QString, Portion>>::success(portions);
}

// A portion for the foods of a group whose name says what kind of food they are (a sauce, a
// dressing, a powder, a capsule): a group such as "Rätter" holds lasagne and mayonnaise alike, and
// its dish portion is no portion of mayonnaise.
struct PortionRule {
    QString group; // the publisher's group, or "*" for any
    QRegularExpression name;
    Portion portion;
    QString where;
    bool used = false;
};

struct PortionSources {
    QHash<QString, Portion> defaults;    // by the table's group; "*" for the rest
    QHash<QString, Portion> overrides;   // by the publisher's food id
    QHash<QString, Portion> corrections; // by the publisher's food id: ours, over the overrides
    QHash<QString, QString> foodGroups;  // the group each food's own row was written for
    QList<PortionRule> rules;            // in file order: the first that matches decides
};

// Columns: Gruppering;Livsmedelsnamn;Enhet;Portionsstorlek;enhet1;port1;...;enhet4;port4;reason.
// The name is a regular expression searched in the publisher's name, ignoring case.
Result<QList<PortionRule>> readPortionRules(const QString &path)
{
    using R = Result<QList<PortionRule>>;
    auto rows = Csv::readFile(path, u';');
    if (!rows)
        return R::failure(rows.message);
    QList<PortionRule> rules;
    for (int r = 1; r < rows->size(); ++r) {
        const QStringList &f = (*rows)[r];
        const QString where = QStringLiteral("%1 rad %2").arg(QFileInfo(path).fileName()).arg(r + 1);
        if (f.size() != 13 || f[0].trimmed().isEmpty() || f[1].isEmpty() || f[12].trimmed().isEmpty())
            return R::failure(QStringLiteral("%1: grupp, namn, tio portionsfält och skäl").arg(where));
        PortionRule rule;
        rule.group = f[0].trimmed();
        rule.name = QRegularExpression(f[1], QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::UseUnicodePropertiesOption);
        if (!rule.name.isValid())
            return R::failure(QStringLiteral("%1: \"%2\": %3").arg(where, f[1], rule.name.errorString()));
        rule.where = where;
        rule.portion.unit = f[2].trimmed();
        auto grams = sourceNumber(f[3], where);
        if (!grams)
            return R::failure(grams.message);
        if (rule.portion.unit.isEmpty() || !(grams->toDouble() > 0))
            return R::failure(QStringLiteral("%1: enhet och portion saknas").arg(where));
        rule.portion.grams = *grams;
        for (int u = 0; u < 4; ++u) {
            rule.portion.unitNames[u] = f[4 + 2 * u].trimmed();
            auto g = sourceNumber(f[5 + 2 * u], where);
            if (!g)
                return R::failure(g.message);
            rule.portion.unitGrams[u] = *g;
        }
        for (const QString &name : {rule.portion.unit, rule.portion.unitNames[0], rule.portion.unitNames[1],
                                    rule.portion.unitNames[2], rule.portion.unitNames[3]}) {
            if (name.size() > 10)
                return R::failure(QStringLiteral("%1: enheten \"%2\" är längre än 10 tecken").arg(where, name));
        }
        rules << rule;
    }
    return R::success(rules);
}

// One row of column_mapping.csv that names a source.
struct MappedColumn {
    int position;
    QStringList sources; // one column, or the columns a computed position sums
};

// The rows of an edition's column_mapping.csv: the positions with a source, and those the
// table lacks (no source column), which stay unknown.
struct ColumnMapping {
    QList<MappedColumn> mapped;
    QList<int> lacking;
};

Result<ColumnMapping> readColumnMapping(const QString &mappingPath)
{
    auto rows = Csv::readFile(mappingPath, u',');
    if (!rows)
        return fail<ColumnMapping>(rows.message);
    ColumnMapping mapping;
    for (int r = 1; r < rows->size(); ++r) {
        const QStringList &f = (*rows)[r];
        const QString where = QStringLiteral("%1 rad %2").arg(mappingPath).arg(r + 1);
        if (f.size() < 5)
            return fail<ColumnMapping>(QStringLiteral("%1: för få fält").arg(where));
        bool numeric = false;
        const int position = f[0].toInt(&numeric);
        if (!numeric || position < 1 || position > RegisterLayout::FieldCount)
            return fail<ColumnMapping>(QStringLiteral("%1: fältnummer %2").arg(where, f[0]));
        const QString source = f[3];
        if (source.isEmpty()) {
            mapping.lacking.append(position); // not in this table: stays unknown
            continue;
        }
        const QString factor = f[4].trimmed();
        if (!factor.isEmpty() && factor != u"1")
            return fail<ColumnMapping>(
                QStringLiteral("%1: omräkningsfaktor %2 stöds inte; värdena tas oförändrade")
                    .arg(where, factor));
        mapping.mapped.append({position, source.split(QStringLiteral(" + "))});
    }
    return Result<ColumnMapping>::success(mapping);
}

// register position -> column of a publisher's data file
Result<QHash<int, int>> mappedColumns(const ColumnMapping &mapping, const QString &mappingPath,
                                      const QStringList &header)
{
    QHash<int, int> columns;
    for (const MappedColumn &m : mapping.mapped) {
        if (m.sources.size() != 1)
            return fail<QHash<int, int>>(
                QStringLiteral("%1: fält %2 är en summa, som bara en fil i registerordning kan ha")
                    .arg(mappingPath)
                    .arg(m.position));
        const int column = int(header.indexOf(m.sources.first()));
        if (column < 0)
            return fail<QHash<int, int>>(QStringLiteral("%1: kolumnen \"%2\" finns inte i datafilen")
                                             .arg(mappingPath, m.sources.first()));
        columns.insert(m.position, column);
    }
    for (int required : {1, 2}) {
        if (!columns.contains(required))
            return fail<QHash<int, int>>(QStringLiteral("%1: fält %2 saknas").arg(mappingPath).arg(required));
    }
    return Result<QHash<int, int>>::success(columns);
}

// register position -> column of a file in register order, from its header
Result<QHash<int, int>> registerOrderColumns(const QStringList &header, const QString &dataPath)
{
    QHash<int, int> columns;
    for (int c = 0; c < header.size(); ++c) {
        const QString &h = header[c];
        int position = 0;
        if (h == u"Kod") {
            position = RegisterLayout::CodePosition;
        } else if (h == u"Livsmedel") {
            position = 2;
        } else if (h == u"Grupp1") {
            position = 5;
        } else {
            // "<position> <field>": the field must be the one the register has there.
            const qsizetype blank = h.indexOf(u' ');
            bool numeric = false;
            position = blank > 0 ? h.left(blank).toInt(&numeric) : 0;
            if (!numeric || position < 1 || position > RegisterLayout::FieldCount ||
                h.mid(blank + 1) != RegisterLayout::field(RegisterLayout::Kind::National, position).name)
                return fail<QHash<int, int>>(
                    QStringLiteral("%1: rubriken \"%2\" är inget fält i registret").arg(dataPath, h));
        }
        if (columns.contains(position))
            return fail<QHash<int, int>>(
                QStringLiteral("%1: fält %2 finns två gånger").arg(dataPath).arg(position));
        columns.insert(position, c);
    }
    for (int required : {1, 2}) {
        if (!columns.contains(required))
            return fail<QHash<int, int>>(QStringLiteral("%1: fält %2 saknas").arg(dataPath).arg(required));
    }
    return Result<QHash<int, int>>::success(columns);
}

// A position computed as the sum of several publisher columns: for each food, whether every
// part is known and whether any is.
struct SummedPosition {
    int position = 0;
    QHash<QString, std::pair<bool, bool>> partsKnown; // by publisher id: (all known, any known)
};

Result<QList<SummedPosition>> readSummedPositions(const ColumnMapping &mapping, const QDir &folder,
                                                  const Edition &edition)
{
    QList<SummedPosition> summed;
    QList<MappedColumn> sums;
    for (const MappedColumn &m : mapping.mapped)
        if (m.sources.size() > 1)
            sums.append(m);
    if (sums.isEmpty())
        return Result<QList<SummedPosition>>::success(summed);
    if (!edition.publisherFile)
        return fail<QList<SummedPosition>>(
            QStringLiteral("%1: fält %2 är en summa men utgåvan har ingen källfil för delarna")
                .arg(QString::fromLatin1(edition.folder))
                .arg(sums.first().position));
    const QString path = folder.filePath(QString::fromLatin1(edition.publisherFile));
    auto rows = Csv::readFile(path, u',');
    if (!rows)
        return fail<QList<SummedPosition>>(rows.message);
    if (rows->isEmpty())
        return fail<QList<SummedPosition>>(QStringLiteral("%1 är tom").arg(path));
    const QStringList &header = rows->first();
    const int idColumn = int(header.indexOf(QString::fromLatin1(edition.publisherIdColumn)));
    if (idColumn < 0)
        return fail<QList<SummedPosition>>(QStringLiteral("%1: kolumnen %2 saknas")
                                               .arg(path, QString::fromLatin1(edition.publisherIdColumn)));
    for (const MappedColumn &m : sums) {
        QList<int> parts;
        for (const QString &source : m.sources) {
            const int c = int(header.indexOf(source));
            if (c < 0)
                return fail<QList<SummedPosition>>(
                    QStringLiteral("%1: kolumnen \"%2\" saknas").arg(path, source));
            parts.append(c);
        }
        SummedPosition s;
        s.position = m.position;
        for (int r = 1; r < rows->size(); ++r) {
            const QStringList &f = (*rows)[r];
            if (f.size() != header.size())
                return fail<QList<SummedPosition>>(QStringLiteral("%1 rad %2: %3 fält, rubrikraden har %4")
                                                       .arg(path)
                                                       .arg(r + 1)
                                                       .arg(f.size())
                                                       .arg(header.size()));
            int known = 0;
            for (int c : parts)
                known += f[c].trimmed().isEmpty() ? 0 : 1;
            s.partsKnown.insert(f[idColumn].trimmed(), {known == parts.size(), known > 0});
        }
        summed.append(s);
    }
    return Result<QList<SummedPosition>>::success(summed);
}

// Our shorter forms of names that would not leave room for the country marker:
// nordic/short_names.csv, "code;short name;name as published".
struct ShortNames {
    QHash<QString, std::pair<QString, QString>> byCode; // code -> (short, published)
    QSet<QString> used;
};

Result<ShortNames> readShortNames(const QString &sourceDir)
{
    const QString path = QDir(sourceDir).filePath(QStringLiteral("nordic/short_names.csv"));
    auto rows = Csv::readFile(path, u';');
    if (!rows)
        return fail<ShortNames>(rows.message);
    ShortNames names;
    for (int r = 1; r < rows->size(); ++r) {
        const QStringList &f = (*rows)[r];
        if (f.size() != 3 || f[0].isEmpty() || f[1].trimmed().isEmpty())
            return fail<ShortNames>(QStringLiteral("%1 rad %2: kod, kort namn och namnet som det ges ut")
                                        .arg(QFileInfo(path).fileName())
                                        .arg(r + 1));
        names.byCode.insert(f[0], {f[1].trimmed(), f[2]});
    }
    return Result<ShortNames>::success(names);
}

// A code the lookups take for a register food: the other kinds of codes are a free-text row
// (":"), a recipe ("recept"), a Dabas product ("dab") and an own food ("egna").
bool isFoodCode(const QString &code, int maxLength)
{
    return !code.isEmpty() && code.size() <= maxLength && code != u"0" && !code.contains(u':') &&
           !code.contains(QStringLiteral("recept"), Qt::CaseInsensitive) &&
           !code.startsWith(QStringLiteral("dab"), Qt::CaseInsensitive) &&
           !code.startsWith(QStringLiteral("egna"), Qt::CaseInsensitive);
}

RegisterImportSummary::Table &countOf(RegisterImportSummary &summary, const Edition &edition)
{
    if (edition.previous)
        return summary.previous;
    switch (edition.country) {
    case Country::Norwegian:
        return summary.norwegian;
    case Country::Danish:
        return summary.danish;
    case Country::Swedish:
        break;
    }
    return summary.swedish;
}

PortionRule *ruleFor(QList<PortionRule> &rules, const QString &group, const QString &name)
{
    for (PortionRule &rule : rules) {
        if ((rule.group == u"*" || rule.group == group) && rule.name.match(name).hasMatch())
            return &rule;
    }
    return nullptr;
}

Status importEdition(const QSqlDatabase &db, const QString &sourceDir, const Edition &edition,
                     PortionSources &portions, ShortNames &shortNames, FoodGroupMapping &foodGroups,
                     RegisterImportSummary &summary)
{
    const QDir folder(QDir(sourceDir).filePath(QString::fromLatin1(edition.folder)));
    const QString dataPath = folder.filePath(QString::fromLatin1(edition.dataFile));
    const QString mappingPath = folder.filePath(QStringLiteral("column_mapping.csv"));
    auto data = Csv::readFile(dataPath, u',');
    if (!data)
        return Status::failure(data.message);
    if (data->isEmpty())
        return Status::failure(QStringLiteral("%1 är tom").arg(dataPath));
    const QStringList header = data->first();
    auto mapping = readColumnMapping(mappingPath);
    if (!mapping)
        return Status::failure(mapping.message);
    auto columns = edition.layout == Layout::Mapped ? mappedColumns(*mapping, mappingPath, header)
                                                    : registerOrderColumns(header, dataPath);
    if (!columns)
        return Status::failure(columns.message);
    QList<SummedPosition> summed;
    if (edition.layout == Layout::RegisterOrder) {
        auto s = readSummedPositions(*mapping, folder, edition);
        if (!s)
            return Status::failure(s.message);
        summed = *s;
    }

    const QString table = QString::fromLatin1(edition.table);
    const RegisterLayout::Kind kind = RegisterLayout::kindOf(table);
    QStringList names;
    QStringList marks;
    for (int p = 1; p <= RegisterLayout::FieldCount; ++p) {
        names.append(Sql::quoted(RegisterLayout::field(kind, p).name));
        marks.append(QStringLiteral("?"));
    }
    QSqlQuery insert(db);
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(Sql::quoted(table), names.join(u','), marks.join(u','));
    if (!insert.prepare(sql))
        return Status::failure(QStringLiteral("%1: %2").arg(table, insert.lastError().databaseText()));

    const QString prefix = QString::fromLatin1(edition.codePrefix);
    const QString marker = QString::fromUtf8(edition.marker);
    const bool nordic = edition.country != Country::Swedish;
    RegisterImportSummary::Table &count = countOf(summary, edition);
    const int groupPosition = 5;
    const int foodGroupPosition = 6; // Grupp2
    for (int r = 1; r < data->size(); ++r) {
        const QStringList &f = (*data)[r];
        const QString where = QStringLiteral("%1 rad %2").arg(QFileInfo(dataPath).fileName()).arg(r + 1);
        if (f.size() != header.size())
            return Status::failure(QStringLiteral("%1: %2 fält, rubrikraden har %3")
                                       .arg(where)
                                       .arg(f.size())
                                       .arg(header.size()));
        std::array<QVariant, RegisterLayout::FieldCount + 1> v; // by position; all NULL
        for (auto it = columns->cbegin(); it != columns->cend(); ++it) {
            const int p = it.key();
            const QString &cell = f[it.value()];
            if (RegisterLayout::field(kind, p).type == RegisterLayout::FieldType::Text) {
                // Names are kept as published, trailing blanks included.
                if (!cell.isEmpty())
                    v[p] = cell;
            } else {
                auto number = sourceNumber(cell, where);
                if (!number)
                    return Status::failure(number.message);
                v[p] = *number;
            }
        }
        const QString sourceId = v[RegisterLayout::CodePosition].toString();
        for (int p : mapping->lacking) {
            // A position the table lacks is unknown for every food, never 0.
            if (!v[p].isNull())
                return Status::failure(
                    QStringLiteral("%1: fält %2 har ett värde men tabellen saknar det").arg(where).arg(p));
        }
        for (const SummedPosition &s : summed) {
            // A sum with a part missing would read as the whole amount: it stays unknown.
            const auto known = s.partsKnown.find(sourceId);
            if (known == s.partsKnown.end())
                return Status::failure(QStringLiteral("%1: %2 saknas i %3")
                                           .arg(where, sourceId, QString::fromLatin1(edition.publisherFile)));
            const auto [allKnown, anyKnown] = *known;
            if ((allKnown && v[s.position].isNull()) || (!anyKnown && !v[s.position].isNull()))
                return Status::failure(QStringLiteral("%1: fält %2 stämmer inte med delarna i %3")
                                           .arg(where)
                                           .arg(s.position)
                                           .arg(QString::fromLatin1(edition.publisherFile)));
            if (!allKnown)
                v[s.position] = QVariant();
        }

        const QString code = prefix + sourceId;
        if (!isFoodCode(code, RegisterLayout::field(kind, 1).length))
            return Status::failure(QStringLiteral("%1: ogiltig kod \"%2\"").arg(where, code));
        v[RegisterLayout::CodePosition] = code;
        if (nordic) {
            const QString published = v[2].toString().trimmed();
            QString name = published;
            const auto shortName = shortNames.byCode.constFind(code);
            if (published.size() + marker.size() > NameLength) {
                if (shortName == shortNames.byCode.cend())
                    return Status::failure(
                        QStringLiteral("%1: \"%2\" rymmer inte landsmärket inom %3 tecken; ge %4 ett kortare "
                                       "namn i nordic/short_names.csv")
                            .arg(where, published)
                            .arg(NameLength)
                            .arg(code));
                if (shortName->second != published)
                    return Status::failure(
                        QStringLiteral("nordic/short_names.csv: %1 heter nu \"%2\"").arg(code, published));
                name = shortName->first;
                if (name.size() + marker.size() > NameLength)
                    return Status::failure(
                        QStringLiteral("nordic/short_names.csv: namnet för %1 är för långt").arg(code));
                shortNames.used.insert(code);
            } else if (shortName != shortNames.byCode.cend()) {
                return Status::failure(
                    QStringLiteral("nordic/short_names.csv: %1 behöver inget kortare namn").arg(code));
            }
            v[2] = name + marker;
        }
        v[8] = QString::fromLatin1(edition.date); // Datum

        const QString group = v[groupPosition].toString();
        QString publishedName = v[2].toString().trimmed();
        if (nordic && publishedName.endsWith(marker.trimmed()))
            publishedName.chop(marker.trimmed().size());
        // The food-group view cannot read a group from the national codes: each food carries its
        // food group, mapped from the publisher's group (before the country marker is added).
        auto foodGroup =
            foodGroups.groupOf(QString::fromLatin1(edition.groupSource), sourceId, group, publishedName);
        if (!foodGroup)
            return Status::failure(QStringLiteral("%1: %2").arg(where, foodGroup.message));
        v[foodGroupPosition] = FoodGroup::ToField(*foodGroup);
        if (nordic && !group.isEmpty())
            v[groupPosition] = group + marker;
        const Portion *portion = nullptr;
        // The previous edition gets a food's own portion only where the code still names a
        // food of the same group.
        const bool sameFood = !edition.previous || portions.foodGroups.value(sourceId) == group;
        if (auto it = portions.corrections.find(sourceId); it != portions.corrections.end() && sameFood) {
            portion = &it.value();
            ++count.portionsFromCorrections;
        } else if (auto it = portions.overrides.find(sourceId); it != portions.overrides.end() && sameFood) {
            portion = &it.value();
            ++count.portionsFromOverrides;
        } else if (PortionRule *rule = ruleFor(portions.rules, group, publishedName)) {
            portion = &rule->portion;
            rule->used = true;
            ++count.portionsFromRules;
        } else {
            auto d = portions.defaults.find(group);
            if (d == portions.defaults.end())
                d = portions.defaults.find(QStringLiteral("*"));
            if (d != portions.defaults.end())
                portion = &d.value();
            ++count.portionsFromGroups;
        }
        if (portion) {
            v[3] = portion->grams;
            if (!portion->unit.isEmpty())
                v[4] = portion->unit;
            for (int u = 0; u < 4; ++u) {
                if (!portion->unitNames[u].isEmpty()) {
                    v[RegisterLayout::FirstUnitPosition + 2 * u] = portion->unitGrams[u];
                    v[RegisterLayout::FirstUnitPosition + 2 * u + 1] = portion->unitNames[u];
                }
            }
        }

        for (int p = 1; p <= RegisterLayout::FieldCount; ++p)
            insert.bindValue(p - 1, v[p]);
        if (!insert.exec())
            return Status::failure(QStringLiteral("%1: %2").arg(where, insert.lastError().databaseText()));
        ++count.foods;
    }
    return Status::success();
}

// portions/portion_defaults<suffix>.csv, and where they exist ..._overrides and ..._corrections.
Result<PortionSources> readPortionSources(const QString &sourceDir, const QString &suffix)
{
    const QDir dir(QDir(sourceDir).filePath(QStringLiteral("portions")));
    auto file = [&](const char *kind) {
        return dir.filePath(QStringLiteral("portion_%1%2.csv").arg(QLatin1StringView(kind), suffix));
    };
    PortionSources s;
    auto defaults = readPortions(file("defaults"));
    if (!defaults)
        return fail<PortionSources>(defaults.message);
    s.defaults = *defaults;
    if (const QString rulesPath = file("rules"); QFile::exists(rulesPath)) {
        auto rules = readPortionRules(rulesPath);
        if (!rules)
            return fail<PortionSources>(rules.message);
        s.rules = *rules;
    }
    for (const char *kind : {"overrides", "corrections"}) {
        const QString path = file(kind);
        if (!QFile::exists(path))
            continue;
        auto rows = readPortions(path);
        if (!rows)
            return fail<PortionSources>(rows.message);
        (qstrcmp(kind, "overrides") == 0 ? s.overrides : s.corrections) = *rows;
        // The group each food's own row was written for (the last column, for review).
        auto lines = Csv::readFile(path, u';');
        if (!lines)
            return fail<PortionSources>(lines.message);
        for (int r = 1; r < lines->size(); ++r) {
            const QStringList &f = (*lines)[r];
            s.foodGroups.insert(f[0].trimmed(), f.size() > 13 ? f[13] : QString());
        }
    }
    return Result<PortionSources>::success(s);
}

} // namespace

Result<RegisterImportSummary> ImportRegisters(const QString &sourceDir, const QString &outputFile)
{
    using R = Result<RegisterImportSummary>;
    QHash<QString, PortionSources> portions; // by file suffix
    for (const Edition &e : kEditions) {
        const QString suffix = QString::fromLatin1(e.portionSuffix);
        if (portions.contains(suffix))
            continue;
        auto p = readPortionSources(sourceDir, suffix);
        if (!p)
            return R::failure(p.message);
        portions.insert(suffix, *p);
    }
    auto shortNames = readShortNames(sourceDir);
    if (!shortNames)
        return R::failure(shortNames.message);
    auto foodGroups = FoodGroupMapping::read(sourceDir);
    if (!foodGroups)
        return R::failure(foodGroups.message);

    const QString temporary = outputFile + QStringLiteral(".tmp");
    QFile::remove(temporary);
    QDir().mkpath(QFileInfo(outputFile).absolutePath());
    RegisterImportSummary summary;
    const QString connectionName = QStringLiteral("velmora-import-%1").arg(quintptr(&summary), 0, 16);
    Status status;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(temporary);
        if (!db.open()) {
            status =
                Status::failure(QStringLiteral("Kan ej skapa %1: %2").arg(temporary, db.lastError().text()));
        } else {
            status = RegisterDatabase::registerSwedishCollation(db);
            if (status)
                status = Sql::exec(db, QStringLiteral("PRAGMA journal_mode = OFF"));
            if (status && !db.transaction())
                status = Status::failure(db.lastError().text());
            if (status)
                status = RegisterDatabase::createRegisterTables(db);
            for (const Edition &e : kEditions) {
                if (!status)
                    break;
                status = importEdition(db, sourceDir, e, portions[QString::fromLatin1(e.portionSuffix)],
                                       *shortNames, *foodGroups, summary);
            }
            // A portion rule that no food matched is left over from an older edition or mistyped.
            for (auto it = portions.cbegin(); status && it != portions.cend(); ++it) {
                for (const PortionRule &rule : it->rules) {
                    if (!rule.used)
                        status = Status::failure(
                            QStringLiteral("%1: inget livsmedel har det namnet i gruppen").arg(rule.where));
                }
            }
            // A food's own row that no edition used is left over from an older edition.
            if (status && !foodGroups->unusedFoodRows().isEmpty())
                status = Status::failure(
                    QStringLiteral("foodgroups: %1 används av inget livsmedel i registret med sin grupp")
                        .arg(foodGroups->unusedFoodRows().join(QStringLiteral(", "))));
            // A short name for a food no edition holds any more is left over from an older one.
            for (auto it = shortNames->byCode.cbegin(); status && it != shortNames->byCode.cend(); ++it) {
                if (!shortNames->used.contains(it.key()))
                    status = Status::failure(
                        QStringLiteral("nordic/short_names.csv: %1 finns inte i registret").arg(it.key()));
            }
            if (status && !db.commit())
                status = Status::failure(db.lastError().text());
            if (!status)
                db.rollback();
            if (status)
                status = Sql::exec(db, QStringLiteral("VACUUM"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    if (!status) {
        QFile::remove(temporary);
        return R::failure(status.message);
    }
    std::error_code ec;
    std::filesystem::rename(temporary.toStdString(), outputFile.toStdString(), ec);
    if (ec) {
        QFile::remove(temporary);
        return R::failure(
            QStringLiteral("Kan ej byta ut %1: %2").arg(outputFile, QString::fromStdString(ec.message())));
    }
    return R::success(summary);
}
