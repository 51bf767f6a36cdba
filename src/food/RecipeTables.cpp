/*
 * Builds SQL text for the recipe tables. createStatements gives the CREATE statements for recept
 * and recept2, each with three indexes in SWEDISH collation, and for receptutskrift, all in the
 * given schema. deliveredRecipeStatements reads the delivered recipe CSV from a Qt resource,
 * checks it with parseDeliveredRecipes, and turns it into a single INSERT into recept2, so the
 * tables must exist before that statement runs. Values are written into the text rather than
 * bound, so quoted and literal do all the escaping.
 */
#include "food/RecipeTables.h"

#include "base/CsvReader.h"

#include <QFile>

namespace RecipeTables {

namespace {

QString quoted(const QString &name)
{
    // An identifier in double quotes with inner quotes doubled: a"b becomes "a""b".
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A text as an SQL literal: migration steps are plain statements without bound values.
QString literal(const QString &text)
{
    // O'Neil becomes 'O''Neil'.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString recipeTable(const QString &schema, const QString &table)
{
    // After %1 and %2, each single arg fills the lowest number left: %3 the title length, %4 both
    // group columns, then %5 and %6.
    return QStringLiteral("CREATE TABLE %1.%2 ("
                          "Rubrik VARCHAR(%3) NOT NULL PRIMARY KEY, "
                          "Grupp1 VARCHAR(%4), Grupp2 VARCHAR(%4), "
                          "kodgram TEXT, Beskrivning TEXT, GrundPort INTEGER, "
                          "Reserv1 VARCHAR(%5), Reserv2 VARCHAR(%6), Reserv3 VARCHAR(20), Pris VARCHAR(10))")
        .arg(quoted(schema), quoted(table))
        .arg(TitleLength)
        .arg(GroupLength)
        .arg(Extra1Length)
        .arg(Extra2Length);
}

// Index names are per database file, so each carries its table's name in front.
QString index(const QString &schema, const QString &table, const QString &name, const QString &column)
{
    // SQLite puts an index in the schema named before its name and takes the ON table from that
    // same schema, so only the index name is qualified; "recept" gives "recept_Rubrikindex".
    return QStringLiteral("CREATE INDEX %1.%2 ON %3 (%4 COLLATE SWEDISH)")
        .arg(quoted(schema), quoted(table + u'_' + name), quoted(table), quoted(column));
}

} // namespace

QStringList createStatements(const QString &schema)
{
    QStringList statements;
    for (const QString &table : {QStringLiteral("recept"), QStringLiteral("recept2")}) {
        statements << recipeTable(schema, table);
        statements << index(schema, table, QStringLiteral("Rubrikindex"), QStringLiteral("Rubrik"));
        statements << index(schema, table, QStringLiteral("Grupp1index"), QStringLiteral("Grupp1"));
        statements << index(schema, table, QStringLiteral("Grupp2index"), QStringLiteral("Grupp2"));
    }
    statements << QStringLiteral("CREATE TABLE %1.receptutskrift (Livsmedel VARCHAR(%2), gram1 VARCHAR(%3), "
                                 "gram2 VARCHAR(%3))")
                      .arg(quoted(schema))
                      .arg(PrintTextLength)
                      .arg(PrintAmountLength);
    return statements;
}

Result<QList<DeliveredRecipe>> parseDeliveredRecipes(const QByteArray &utf8, const QString &name)
{
    using R = Result<QList<DeliveredRecipe>>;
    const auto rows = Csv::parseUtf8(utf8, u';', name);
    if (!rows)
        return R::failure(rows.message);
    const QStringList heading = {QStringLiteral("Rubrik"),  QStringLiteral("Grupp1"),
                                 QStringLiteral("Grupp2"),  QStringLiteral("GrundPort"),
                                 QStringLiteral("kodgram"), QStringLiteral("Beskrivning")};
    // The heading must match exactly, in this order and case; an empty file fails here.
    if (rows->isEmpty() || rows->first() != heading)
        return R::failure(QStringLiteral("%1: rubrikraden ska vara %2").arg(name, heading.join(u';')));
    QList<DeliveredRecipe> recipes;
    for (qsizetype i = 1; i < rows->size(); ++i) {
        const QStringList &row = rows->at(i);
        // A blank line parses as one empty field.
        if (row.size() == 1 && row[0].isEmpty())
            continue; // a blank line
        // With the heading as row 1, i + 1 is the 1-based row.
        const QString where = QStringLiteral("%1 rad %2").arg(name).arg(i + 1);
        if (row.size() != heading.size())
            return R::failure(
                QStringLiteral("%1: %2 fält, ska vara %3").arg(where).arg(row.size()).arg(heading.size()));
        DeliveredRecipe r;
        r.title = row[0];
        r.group1 = row[1];
        r.group2 = row[2];
        bool whole = false;
        // Empty or fractional text such as "3.5" leaves whole false and fails below.
        r.portions = row[3].toInt(&whole);
        r.ingredients = row[4];
        r.method = row[5];
        if (r.title.isEmpty() || r.title.size() > TitleLength)
            return R::failure(QStringLiteral("%1: rubriken saknas eller är för lång").arg(where));
        if (r.group1.size() > GroupLength || r.group2.size() > GroupLength)
            return R::failure(QStringLiteral("%1: en grupp är för lång").arg(where));
        if (!whole || r.portions < 1)
            return R::failure(QStringLiteral("%1: antal portioner ska vara ett heltal över 0").arg(where));
        if (!r.ingredients.endsWith(QStringLiteral("0!0/0@port;")))
            return R::failure(QStringLiteral("%1: ingredienslistan ska sluta med 0!0/0@port;").arg(where));
        // Rubrik is the primary key of recept2, so a repeated title would make the whole insert
        // fail; it is caught here with its row instead.
        for (const DeliveredRecipe &earlier : recipes)
            if (earlier.title == r.title)
                return R::failure(QStringLiteral("%1: rubriken finns redan").arg(where));
        recipes.append(r);
    }
    return R::success(recipes);
}

Result<QList<DeliveredRecipe>> deliveredRecipes()
{
    const QString name = QStringLiteral(":/recipes/allmanna_recept.csv");
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QList<DeliveredRecipe>>::failure(QStringLiteral("Kan ej läsa %1").arg(name));
    // Messages name the bare file, not the resource path.
    return parseDeliveredRecipes(file.readAll(), QStringLiteral("allmanna_recept.csv"));
}

Result<QStringList> deliveredRecipeStatements(const QString &schema)
{
    const auto recipes = deliveredRecipes();
    if (!recipes)
        return Result<QStringList>::failure(recipes.message);
    // One statement: SQLite reads the whole VALUES list before it writes, so the test for rows
    // is the table as it was, and the delivered set goes in whole or not at all.
    QStringList values;
    // The five texts fill %1 to %5; the portion count fills %6 unquoted, as an integer for
    // GrundPort. The order matches the INSERT column list.
    for (const DeliveredRecipe &r : *recipes)
        values << QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                      .arg(literal(r.title), literal(r.group1), literal(r.group2), literal(r.ingredients),
                           literal(r.method))
                      .arg(r.portions);
    const QString table = quoted(schema) + QStringLiteral(".recept2");
    QStringList statements;
    // With no recipes no statement is made, since an empty VALUES list is not valid SQL; the
    // result is still a success.
    if (!values.isEmpty())
        statements << QStringLiteral(
                          "INSERT INTO %1 (Rubrik, Grupp1, Grupp2, kodgram, Beskrivning, GrundPort) "
                          "SELECT * FROM (VALUES %2) WHERE NOT EXISTS (SELECT 1 FROM %1)")
                          .arg(table, values.join(QStringLiteral(", ")));
    return Result<QStringList>::success(statements);
}

} // namespace RecipeTables
