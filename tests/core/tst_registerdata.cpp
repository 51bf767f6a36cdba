/*
 * Checks the food registers delivered in a temporary program folder against the source files under
 * the source tree's data/sources folder. initTestCase opens the shared registers object once, and
 * every slot then reads it through SqlTable, plain SQL, FindFood lookup chains, the top list, the
 * search list model and computation file opening. The comparison helpers read each CSV with
 * Csv::readFile, position the table on a food with findKey, and check each cell by register
 * position: an empty cell must be a null column and a nutrient of -1. Data-driven slots pair a
 * _data function with the test function of the same name.
 */
#include "app/ProgramState.h"
#include "base/CsvReader.h"
#include "base/SqlTable.h"
#include "base/TextFile.h"
#include "calc/RowEditing.h"
#include "files/ComputationFiles.h"
#include "food/DeliveredTables.h"
#include "food/FoldedText.h"
#include "food/FoodNameLists.h"
#include "analyses/TopList.h"
#include "food/FoodRegisters.h"
#include "food/SearchList.h"
#include "food/SearchListModel.h"
#include "food/SwedishOrder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <cmath>

// The registers delivered in the program folder, as the import built them from data/sources.
class TestRegisterData : public QObject {
    Q_OBJECT
private:
    // Temporary folder whose path is given to registers.open. It also receives the computation
    // file written by the Nordic-codes test.
    TemporaryProgramFolder folder;
    // Opened once in initTestCase. table() hands out references into it, so slots share its
    // current row and index state.
    FoodRegisters registers;

    static QString source(const QString &file)
    {
        // Joins the compile-time source directory with data/sources. The tests therefore need the
        // source tree, not only the program folder.
        return QDir(QStringLiteral(VELMORA_SOURCE_DIR "/data/sources")).filePath(file);
    }

    // The Frida foods whose four C4:0 to C10:0 values are all published.
    static QSet<QString> fridaFoodsWithEveryC4ToC10Part()
    {
        // Stays empty if the file cannot be read. The caller's isEmpty check then fails instead of
        // every partial sum being silently accepted.
        QSet<QString> whole;
        const auto rows = Csv::readFile(source(QStringLiteral("frida-5.4/frida_5.4.csv")), u',');
        if (!rows)
            return whole;
        const QStringList &header = rows->first();
        // One column index per heading, or -1 for a missing heading. A -1 makes every row count as
        // incomplete.
        QList<qsizetype> parts;
        for (const char *c : {"C4:0 [g/100g]", "C6:0 [g/100g]", "C8:0 [g/100g]", "C10:0 [g/100g]"})
            parts << header.indexOf(QString::fromLatin1(c));
        // Row 0 is the header. Column 0 is the food key that the caller matches against column 0
        // of the register72 file.
        for (int r = 1; r < rows->size(); ++r) {
            bool all = true;
            for (qsizetype c : parts)
                all = all && c >= 0 && !(*rows)[r][c].isEmpty();
            if (all)
                whole.insert((*rows)[r][0]);
        }
        return whole;
    }

    // The visible lines of the national section: everything before the manufacturers' header.
    static QStringList nationalLines(const SearchListModel &model)
    {
        QStringList lines;
        // Lines after the manufacturers' header are dropped. If that header is absent, every
        // visible line is returned.
        for (const QString &line : model.visible()) {
            if (line == SearchTexts().manufacturers.visible)
                break;
            lines << line;
        }
        return lines;
    }

    int count(const QString &table)
    {
        // The table name is spliced into the SQL text with arg rather than bound as a value, so
        // only fixed names are passed.
        return Sql::scalar(registers.database().connection(),
                           QStringLiteral("SELECT count(*) FROM %1").arg(table))
            ->toInt();
    }

    // Every food of an edition's CSV against the register: the columns below carry the
    // values unchanged, and an empty cell is unknown.
    void compareWithSource(const QString &csv, FoodRegister reg, const QString &folateColumn)
    {
        const auto rows = Csv::readFile(source(csv), u',');
        QVERIFY2(rows.ok(), qPrintable(rows.message));
        const QStringList header = rows->first();
        // Pairs a heading of the edition's CSV with the register position that must hold the same
        // value. The folate heading differs between editions, so it comes in as an argument.
        const QList<std::pair<QString, int>> checked = {{QStringLiteral("Energi (kJ)"), 15},
                                                        {QStringLiteral("Energi (kcal)"), 16},
                                                        {QStringLiteral("Protein (g)"), 19},
                                                        {QStringLiteral("Fett, totalt (g)"), 20},
                                                        {QStringLiteral("Kolhydrater, tillgängliga (g)"), 21},
                                                        {QStringLiteral("Vitamin E (mg)"), 26},
                                                        {QStringLiteral("Monosackarider (g)"), 45},
                                                        {QStringLiteral("Fibrer (g)"), 48},
                                                        {QStringLiteral("Alkohol (g)"), 49},
                                                        {QStringLiteral("Fettsyra 4:0-10:0 (g)"), 50},
                                                        {QStringLiteral("DHA (C22:6) (g)"), 63},
                                                        {folateColumn, 64},
                                                        {QStringLiteral("Selen, Se (µg)"), 65}};
        // Headings are looked up by name, so the column order of the file does not matter. A
        // missing heading gives -1 and fails the check below.
        const int codeColumn = int(header.indexOf(QStringLiteral("Livsmedelsnummer")));
        const int nameColumn = int(header.indexOf(QStringLiteral("Livsmedelsnamn")));
        const int wasteColumn = int(header.indexOf(QStringLiteral("Avfall (skal etc.) (%)")));
        QVERIFY(codeColumn >= 0 && nameColumn >= 0 && wasteColumn >= 0);
        // Counts empty cells seen, so a file without gaps cannot pass the unknown-value branch
        // without ever reaching it.
        int unknownSeen = 0;
        SqlTable &t = registers.table(reg);
        for (int r = 1; r < rows->size(); ++r) {
            const QStringList &f = (*rows)[r];
            // findKey makes this food the table's current row. ReadFoodRecord, isNull and value
            // all read that row, so this call must come first.
            const Result<bool> hit = t.findKey(f[codeColumn]);
            QVERIFY(hit.ok() && *hit);
            const FoodRecord food = ReadFoodRecord(t);
            QCOMPARE(food.name, f[nameColumn]);
            // Position 14 holds the waste percentage. It is null exactly when the source cell is
            // empty, even though 14 is not a nutrient position.
            QCOMPARE(t.isNull(14), f[wasteColumn].isEmpty());
            for (const auto &[column, position] : checked) {
                const int c = int(header.indexOf(column));
                QVERIFY2(c >= 0, qPrintable(column));
                // Nutrient::index turns a register position into an index of the record's nutrient
                // array.
                const float got = food.nutrients[Nutrient::index(position)];
                if (f[c].isEmpty()) {
                    QCOMPARE(got, -1.0f);
                    ++unknownSeen;
                } else {
                    QCOMPARE(t.value(position).toDouble(), f[c].toDouble());
                }
            }
            // Not in either edition: unknown, never 0.
            QCOMPARE(food.nutrients[Nutrient::index(Nutrient::Sucrose)], -1.0f);
            // Positions 66 to 86 have no column in either edition and must all read as -1.
            for (int n = 66; n <= 86; ++n)
                QCOMPARE(food.nutrients[Nutrient::index(n)], -1.0f);
        }
        // Proves that at least one empty cell reached the unknown branch.
        QVERIFY(unknownSeen > 0);
    }

private slots:
    void initTestCase()
    {
        // If this fails, QtTest skips every other slot, because all of them need the opened
        // registers.
        const Status s = registers.open(Places::portable(folder.path()));
        QVERIFY2(s.ok, qPrintable(s.message));
    }

    void holdsBothEditionsAndEmptyOtherRegisters()
    {
        // The Swedish, Norwegian and Danish tables.
        QCOMPARE(count(QStringLiteral("brasol100")), 2575 + 2137 + 1370);
        // Only the previous Swedish edition. The three registers after it must be empty after a
        // fresh import.
        QCOMPARE(count(QStringLiteral("brasol2005")), 2333);
        QCOMPARE(count(QStringLiteral("fabrikant")), 0);
        QCOMPARE(count(QStringLiteral("dabas")), 0);
        QCOMPARE(count(QStringLiteral("egna")), 0);
        // Field names are checked by position, so a shifted column layout in either table fails
        // here.
        QCOMPARE(registers.table(FoodRegister::Dabas).fieldNames().at(14), QStringLiteral("kj"));
        QCOMPARE(registers.table(FoodRegister::Brasol100).fieldNames().at(41),
                 QStringLiteral("Enkelomättade fettsyror _"));
    }

    void currentEditionCarriesTheSourceValuesUnchanged()
    {
        compareWithSource(QStringLiteral("livsmedelsverket-2025-10-29/livsmedelsdb_2025-10-29.csv"),
                          FoodRegister::Brasol100, QStringLiteral("Folat, totalt (µg)"));
    }

    void previousEditionCarriesTheSourceValuesUnchanged()
    {
        compareWithSource(QStringLiteral("livsmedelsverket-2022-05-24/livsmedelsdb_2022-05-24.csv"),
                          FoodRegister::Brasol2005, QStringLiteral("Folat (µg)"));
    }

    // The OpenComputation chain reaches the previous edition; the per-100 g and adding chains do
    // not.
    void aCodeOnlyInThePreviousEditionOpensButIsNotShown()
    {
        // 106 was dropped from the 2025 edition.
        const auto opened = registers.FindFood(QStringLiteral("106"), LookupChain::OpenComputation);
        QVERIFY(opened);
        // source reports which register answered. It is compared as int because the enum has no
        // output for QCOMPARE.
        QCOMPARE(int(opened->source), int(FoodRegister::Brasol2005));
        QVERIFY(!registers.FindFood(QStringLiteral("106"), LookupChain::ShowPer100g));
        QVERIFY(!registers.FindFood(QStringLiteral("106"), LookupChain::AddFood));
        // A code in both editions comes from the current one.
        const auto banana = registers.FindFood(QStringLiteral("553"), LookupChain::OpenComputation);
        QVERIFY(banana);
        // For a code in both editions, OpenComputation answers from the current register first.
        QCOMPARE(int(banana->source), int(FoodRegister::Brasol100));
    }

    void everyFoodArrivesWithASensiblePortion_data()
    {
        // Each row gives a food code (Norwegian and Danish codes carry their no or dk prefix), the
        // unit text and the grams its AddFood record must carry.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<float>("grams");
        QTest::newRow("milk: a glass") << "123"
                                       << "glas" << 200.0f;
        QTest::newRow("banana: one") << "553"
                                     << "st" << 120.0f;
        QTest::newRow("bread: a slice") << "185"
                                        << "skiva" << 40.0f;
        QTest::newRow("crispbread of its own") << "162"
                                               << "st" << 14.0f;
        QTest::newRow("crispbread: one, not a bread slice") << "165"
                                                            << "st" << 12.0f;
        QTest::newRow("whisky: 4 cl") << "1926"
                                      << "4 cl" << 38.0f;
        QTest::newRow("cinnamon: a teaspoon") << "2306"
                                              << "tsk" << 2.5f;
        QTest::newRow("no group, no own row: the default row") << "2886"
                                                               << "port" << 100.0f;
        QTest::newRow("Norwegian cheese: a slice") << "no01.035"
                                                   << "skiva" << 10.0f;
        QTest::newRow("Norwegian crispbread: one") << "no05.070"
                                                   << "st" << 14.0f;
        QTest::newRow("Norwegian egg: its group's row") << "no02.001"
                                                        << "st" << 55.0f;
        QTest::newRow("Norwegian spirits: 4 cl") << "no13.012"
                                                 << "4 cl" << 38.0f;
        QTest::newRow("Danish apple: its group's row") << "dk2"
                                                       << "st" << 125.0f;
        QTest::newRow("Danish rye bread: its group's slice") << "dk379"
                                                             << "skiva" << 40.0f;
        QTest::newRow("Danish crispbread: one, not a slice") << "dk375"
                                                             << "st" << 13.0f;
        QTest::newRow("Danish lemon juice: a spoon, not a fruit") << "dk268"
                                                                  << "msk" << 15.0f;
        QTest::newRow("Danish concentrate: the amount for a glass") << "dk1878"
                                                                    << "till glas" << 50.0f;
        // A group of dishes also holds sauces, dressings and powders: their kind decides.
        QTest::newRow("mayonnaise: a tablespoon") << "50"
                                                  << "msk" << 13.0f;
        QTest::newRow("dressing: a tablespoon") << "45"
                                                << "msk" << 18.0f;
        QTest::newRow("gravy: a sauce portion") << "1994"
                                                << "port" << 75.0f;
        QTest::newRow("dip powder: a teaspoon") << "2006"
                                                << "tsk" << 3.5f;
        QTest::newRow("meat sauce: beside the pasta") << "1115"
                                                      << "port" << 150.0f;
        QTest::newRow("lasagne: the dish portion") << "6346"
                                                   << "port" << 300.0f;
        QTest::newRow("Norwegian fish-oil capsules: one") << "no08.030"
                                                          << "kapsel" << 1.0f;
    }

    void everyFoodArrivesWithASensiblePortion()
    {
        QFETCH(QString, code);
        QFETCH(QString, unit);
        QFETCH(float, grams);
        // Only the AddFood chain is checked, since that is the record a meal row is filled from.
        const auto food = registers.FindFood(code, LookupChain::AddFood);
        QVERIFY(food);
        QCOMPARE(food->record.unit, unit);
        QCOMPARE(food->record.portionGrams, grams);
    }

    // What "AddFood" puts into a meal: the food found for adding, filled into a row.
    void addingMayonnaiseToAMealPutsATablespoon()
    {
        const auto mayonnaise = registers.FindFood(QStringLiteral("50"), LookupChain::AddFood);
        QVERIFY(mayonnaise);
        MealRow row;
        // FillRowFromFood copies the record's portion grams and unit text into the row. The row
        // then shows 13 g and "msk" instead of a per-100 g amount.
        RowEditing::FillRowFromFood(row, mayonnaise->record);
        QCOMPARE(row.grams, 13.0f);
        QCOMPARE(row.unitText.toString(), QStringLiteral("msk"));
    }

    void dryLegumesAndUncookedRiceWeighAsDryFoods()
    {
        // Their groups' defaults are for chopped raw vegetables and cooked rice; a recipe's "5 dl dried
        // peas" or "2 dl grötris" must weigh what the dry food weighs.
        QSqlQuery q(registers.database().connection());
        // GLOB '[0-9]*' keeps codes starting with a digit, leaving out no and dk codes. The two
        // bound group names fill the ? marks in order: legumes whose name ends in "torkade", and
        // rice whose name contains "okokt".
        const Status s = Sql::exec(
            q,
            QStringLiteral("SELECT Kod, Livsmedel, Portionsstorlek, enhet1, port1, enhet2, port2, enhet3, port3, "
                           "enhet4, port4 FROM brasol100 WHERE Kod GLOB '[0-9]*' AND ((Grupp1 = ? AND Livsmedel "
                           "LIKE '%torkade') OR (Grupp1 = ? AND Livsmedel LIKE 'Ris %okokt%'))"),
            {QStringLiteral("Grönsaker, baljväxter, svamp"), QStringLiteral("Pasta, ris, gryn")});
        QVERIFY2(s.ok, qPrintable(s.message));
        int seen = 0;
        while (q.next()) {
            ++seen;
            const QString name = q.value(1).toString();
            // The default portion must stay at or below 90 g.
            QVERIFY2(q.value(2).toDouble() <= 90, qPrintable(name));
            double dl = 0;
            // The four unit/amount pairs sit at result columns 3 and 4, 5 and 6, 7 and 8, 9 and
            // 10. The last pair whose unit is "dl" wins, and dl stays 0 if there is none, which
            // fails the check.
            for (int k = 0; k < 4; ++k)
                if (q.value(3 + 2 * k).toString() == u"dl")
                    dl = q.value(4 + 2 * k).toDouble();
            // Names containing "snabb" need only 45 g per dl; every other row needs at least 75 g.
            const double least = name.contains(u"snabb") ? 45 : 75;
            QVERIFY2(dl >= least, qPrintable(QStringLiteral("%1: dl %2 g").arg(name).arg(dl)));
        }
        // Fewer than 15 rows would mean the name or group filters no longer match the data.
        QVERIFY(seen >= 15);
    }

    void noFoodWithoutAPortion()
    {
        QSqlDatabase db = registers.database().connection();
        for (const char *table : {"brasol100", "brasol2005"}) {
            // A portion must be positive and both size and unit present. NULL comparisons are
            // false in SQL, so the IS NULL tests are needed as well.
            const auto n =
                Sql::scalar(db, QStringLiteral("SELECT count(*) FROM %1 WHERE Portionsstorlek IS NULL "
                                               "OR Portionsstorlek <= 0 OR Enhet IS NULL")
                                    .arg(QString::fromLatin1(table)));
            QVERIFY(n.ok());
            QCOMPARE(n->toInt(), 0);
        }
    }

    // What a food is, by the words of its name in the three tables, and the most a default
    // portion of it can weigh. A group's dish or drink portion is no portion of these.
    void noFoodKeepsAGroupPortionItsKindRefutes_data()
    {
        // kind is matched against each trimmed food name; most is the largest default portion in
        // grams allowed for a match.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("most");
        QTest::newRow("mayonnaise, aioli, remoulade")
            << R"(^(majonnäs|aioli|remouladsås|majones|remulade|mayonnaise|remoulade)\b)" << 20.0;
        QTest::newRow("dressings") << R"(^(dressing|vinägrett))" << 30.0;
        QTest::newRow("capsules and tablets") << R"(kapsl|kapsel|tablett)" << 5.0;
        QTest::newRow("dip and spice powders") << R"(^(dippmix|tacokrydd|krydderblanding)|krydd\S* pulver)" << 10.0;
        // The negative lookahead skips names whose first word ends in færssås or färssås, so meat
        // sauces keep their larger portion while other sauces are held to 100 g.
        QTest::newRow("sauces") << R"(^(?!\S*færssås|\S*färssås)(\S*sås|ljus sås|brun saus|hvit saus|\S*saus,|\S*sovs)\b)"
                                << 100.0;
    }

    void noFoodKeepsAGroupPortionItsKindRefutes()
    {
        QFETCH(QString, kind);
        QFETCH(double, most);
        // With Unicode properties, \b and \S treat letters such as å, ä and ø as word characters,
        // so Nordic words are not split.
        const QRegularExpression pattern(kind, QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY(pattern.isValid());
        QSqlDatabase db = registers.database().connection();
        QStringList wrong;
        int seen = 0;
        for (const char *table : {"brasol100", "brasol2005"}) {
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral("SELECT Livsmedel, Portionsstorlek, Enhet FROM %1")
                                  .arg(QString::fromLatin1(table))));
            QVERIFY(q.exec());
            while (q.next()) {
                const QString name = q.value(0).toString().trimmed();
                if (!pattern.match(name).hasMatch())
                    continue;
                ++seen;
                // Offenders are collected rather than failing at the first one, so a single run
                // lists every wrong portion.
                if (q.value(1).toDouble() > most)
                    wrong << QStringLiteral("%1 (%2 g %3)").arg(name, q.value(1).toString(), q.value(2).toString());
            }
        }
        // Guards against a pattern that matches nothing and so passes vacuously.
        QVERIFY(seen > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // "What does a portion give": the first line of the per-portion list is a food eaten in that
    // amount, not 300 g of mayonnaise or of fish-oil capsules.
    void thePerPortionTopListLeadsWithRealPortions_data()
    {
        QTest::addColumn<int>("nutrient");
        QTest::addColumn<bool>("norwegian");
        QTest::newRow("fat") << 20 << false;
        QTest::newRow("sodium") << 38 << false;
        QTest::newRow("vitamin D, Norwegian foods too") << 25 << true;
    }

    void thePerPortionTopListLeadsWithRealPortions()
    {
        QFETCH(int, nutrient);
        QFETCH(bool, norwegian);
        // Reads the current register's foods for one nutrient. Lines then formats them as
        // per-portion lines, with the Norwegian setting taken from the row's data.
        const auto foods = TopList::ReadFoods(registers.database().connection(), QStringLiteral("brasol100"),
                                              nutrient);
        QVERIFY2(foods.ok(), qPrintable(foods.message));
        const QStringList lines =
            TopList::Lines(*foods, true, true, QStringLiteral("g"), {true, norwegian, false});
        // Makes sure at least five lines exist before the first five are indexed.
        QVERIFY(lines.size() > 10);
        const QRegularExpression nonsense(QStringLiteral(R"(majonn|majones|aioli|remoulad|dippmix|kapsl)"),
                                          QRegularExpression::CaseInsensitiveOption);
        // Only the top five lines are checked against the pattern of names that must not lead the
        // list.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(!nonsense.match(lines[i]).hasMatch(), qPrintable(lines[i]));
    }

    void nameIndexWalksInSwedishOrder()
    {
        SqlTable &t = registers.table(FoodRegister::Brasol100);
        // Walks the table by the name index. The empty index set at the end removes it again,
        // since later slots share this table.
        QVERIFY(t.setIndex(QStringLiteral("livsmedel")).ok);
        QString previous;
        int n = 0;
        Status s = t.first();
        // Stops on a failed status as well as at the end. The status is checked after the loop, so
        // a failing next() is reported rather than passing as a short walk.
        while (s && !t.eof()) {
            const QString name = t.text(2);
            // A positive SwedishCompare means the earlier name sorts after the later one.
            if (n > 0 && SwedishCompare(previous, name) > 0)
                QFAIL(qPrintable(QStringLiteral("%1 före %2").arg(previous, name)));
            previous = name;
            ++n;
            s = t.next();
        }
        QVERIFY2(s.ok, qPrintable(s.message));
        // The walk must visit every row, so the index covers the whole table.
        QCOMPARE(n, count(QStringLiteral("brasol100")));
        // Ø sorts as Ö, at the very end.
        QVERIFY2(SwedishSortKey(previous.left(1)) == SwedishSortKey(QStringLiteral("Ö")),
                 qPrintable(previous));
        QVERIFY(t.setIndex(QString()).ok);
    }

    // Each table is named with the very text its publisher's notes give.
    void theAttributionsAreTheSourceNotesOwn()
    {
        const QStringList notes{QStringLiteral("livsmedelsverket-2025-10-29/SOURCE.md"),
                                QStringLiteral("matvaretabellen-2024/SOURCE.md"),
                                QStringLiteral("frida-5.4/SOURCE.md")};
        // Tables and notes are paired by index, so DeliveredNationalTables must list them in the
        // same order as notes.
        const QList<DeliveredTable> tables = DeliveredNationalTables();
        QCOMPARE(tables.size(), notes.size());
        for (int i = 0; i < tables.size(); ++i) {
            QFile f(source(notes[i]));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // simplified collapses line breaks and runs of spaces, so an attribution wrapped
            // across lines in the notes still matches the single-line text.
            const QString text = QString::fromUtf8(f.readAll()).simplified();
            QVERIFY2(text.contains(u'"' + tables[i].attribution + u'"'), qPrintable(tables[i].attribution));
        }
    }

    void nordicTableCarriesTheSourceValuesUnchanged_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("marker");
        // prefix is put before each file code, and marker is appended to every name and group of
        // that country.
        QTest::newRow("Matvaretabellen 2024") << "matvaretabellen-2024/matvaretabellen_2024_register72.csv"
                                              << "no"
                                              << " /No";
        QTest::newRow("Frida 5.4") << "frida-5.4/frida_5.4_register72.csv"
                                   << "dk"
                                   << " /Dk";
    }

    // Every food of the table against its file in register order: every position the file has
    // carries its cell unchanged, an empty cell is unknown, the name and the group carry the
    // country's marker.
    void nordicTableCarriesTheSourceValuesUnchanged()
    {
        QFETCH(QString, csv);
        QFETCH(QString, prefix);
        QFETCH(QString, marker);
        const auto rows = Csv::readFile(source(csv), u',');
        QVERIFY2(rows.ok(), qPrintable(rows.message));
        const QStringList header = rows->first();
        // Code-to-short-name map from a semicolon file. If the file cannot be read it stays empty,
        // and every name must then be the file's own name.
        const QHash<QString, QString> shortNames = [] {
            QHash<QString, QString> names;
            const auto lines = Csv::readFile(source(QStringLiteral("nordic/short_names.csv")), u';');
            for (int r = 1; lines && r < lines->size(); ++r)
                names.insert((*lines)[r][0], (*lines)[r][1]);
            return names;
        }();
        // Needed only for the Danish row, but loaded for both rows. An empty set fails here.
        const QSet<QString> wholeC4ToC10 = fridaFoodsWithEveryC4ToC10Part();
        QVERIFY(!wholeC4ToC10.isEmpty());

        SqlTable &t = registers.table(FoodRegister::Brasol100);
        int unknownSeen = 0;
        int partialSums = 0;
        for (int r = 1; r < rows->size(); ++r) {
            const QStringList &f = (*rows)[r];
            // Example: prefix "no" and file code "01.035" give the register key "no01.035".
            const QString code = prefix + f[0];
            const Result<bool> hit = t.findKey(code);
            QVERIFY2(hit.ok() && *hit, qPrintable(code));
            const FoodRecord food = ReadFoodRecord(t);
            // A food without a short name keeps its name from the file, plus the country marker.
            QCOMPARE(food.name, shortNames.value(code, f[1]) + marker);
            QVERIFY(food.name.size() <= 80);
            QCOMPARE(t.text(QStringLiteral("Grupp1")), f[2] + marker);
            for (int c = 3; c < header.size(); ++c) {
                // Each heading from column 3 on begins with its register position followed by a
                // space. Position 14 is waste; 15 and up are nutrients with a slot in the record.
                const int position = header[c].section(u' ', 0, 0).toInt();
                QVERIFY(position >= 14 && position <= 83);
                const bool nutrient = position >= 15;
                // Danish position 50 with a value, for a food lacking any of the four parts, must
                // be stored as null even though the file has a number.
                if (prefix == u"dk" && position == 50 && !f[c].isEmpty() && !wholeC4ToC10.contains(f[0])) {
                    // A sum with a part missing is unknown, not a lower bound that reads as a value.
                    QVERIFY(t.isNull(position));
                    QCOMPARE(food.nutrients[Nutrient::index(50)], -1.0f);
                    ++partialSums;
                } else if (f[c].isEmpty()) {
                    QVERIFY2(t.isNull(position), qPrintable(code + u' ' + header[c]));
                    if (nutrient)
                        QCOMPARE(food.nutrients[Nutrient::index(position)], -1.0f);
                    ++unknownSeen;
                } else {
                    QCOMPARE(t.value(position).toDouble(), f[c].toDouble());
                }
            }
            for (int n = 84; n <= 86; ++n)
                QCOMPARE(food.nutrients[Nutrient::index(n)], -1.0f);
        }
        QVERIFY(unknownSeen > 0);
        // The number of such Danish partial sums is fixed by the source data. The Norwegian row
        // never takes that branch.
        QCOMPARE(partialSums, prefix == u"dk" ? 168 : 0);
        // The count of register codes with the prefix must equal the file's food rows, so the
        // import added or dropped none.
        const auto inRegister =
            Sql::scalar(registers.database().connection(),
                        QStringLiteral("SELECT count(*) FROM brasol100 WHERE Kod LIKE '%1%'").arg(prefix));
        QCOMPARE(inRegister->toInt(), int(rows->size()) - 1);
    }

    void everyCodeIsAFoodCodeOfItsOwn()
    {
        // The lookups take a code with ":" for a free-text row, "recept" for a recipe, "dab" for
        // a Dabas product and "egna" for an own food.
        QSqlQuery q(registers.database().connection());
        QVERIFY(q.exec(QStringLiteral("SELECT Kod FROM brasol100")));
        QSet<QString> codes;
        int n = 0;
        while (q.next()) {
            const QString code = q.value(0).toString();
            ++n;
            codes.insert(code);
            // Codes must not look like the forms the lookups treat specially, and are at most 12
            // characters long.
            QVERIFY2(!code.contains(u':') && !code.contains(QStringLiteral("recept"), Qt::CaseInsensitive) &&
                         !code.startsWith(QStringLiteral("dab"), Qt::CaseInsensitive) &&
                         !code.startsWith(QStringLiteral("egna"), Qt::CaseInsensitive) && code.size() <= 12,
                     qPrintable(code));
        }
        // Equal set and row counts mean no code appears twice in brasol100.
        QCOMPARE(codes.size(), n);
        // No Norwegian or Danish code is the code of an older Swedish food either.
        const auto shared = Sql::scalar(
            registers.database().connection(),
            QStringLiteral("SELECT count(*) FROM brasol2005 WHERE Kod IN (SELECT Kod FROM brasol100 "
                           "WHERE Kod LIKE 'no%' OR Kod LIKE 'dk%')"));
        // Zero means no older Swedish code can be mistaken for a no or dk food.
        QCOMPARE(shared->toInt(), 0);
    }

    void everyNordicGroupHasItsOwnPortionRow_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("defaults");
        QTest::newRow("Matvaretabellen") << "matvaretabellen-2024/matvaretabellen_2024_register72.csv"
                                         << "portions/portion_defaults_no.csv";
        QTest::newRow("Frida") << "frida-5.4/frida_5.4_register72.csv"
                               << "portions/portion_defaults_dk.csv";
    }

    // Every group named in column 2 of the register72 file must appear in column 0 of the
    // country's portion defaults.
    void everyNordicGroupHasItsOwnPortionRow()
    {
        QFETCH(QString, csv);
        QFETCH(QString, defaults);
        const auto foods = Csv::readFile(source(csv), u',');
        const auto rows = Csv::readFile(source(defaults), u';');
        QVERIFY(foods.ok() && rows.ok());
        QSet<QString> groups;
        for (int r = 1; r < rows->size(); ++r)
            groups.insert((*rows)[r][0]);
        for (int r = 1; r < foods->size(); ++r)
            QVERIFY2(groups.contains((*foods)[r][2]), qPrintable((*foods)[r][2]));
    }

    // A saved Computation that names Norwegian, Danish and Swedish foods opens with those foods.
    void aComputationWithNordicCodesOpensWithTheirFoods()
    {
        // Two Danish codes, one Norwegian and one Swedish, opened from a single file.
        const QStringList codes{QStringLiteral("no01.063"), QStringLiteral("dk1"), QStringLiteral("553"),
                                QStringLiteral("dk1878")};
        // The file is plain lines: three header lines and nine reserve lines. After them come 21 ×
        // 9 marker lines "*d/m", with the four food lines placed before the first marker, each
        // followed by "50.0/50@port".
        QStringList lines{"199", "2026-12-11", "flera maltider"};
        for (int i = 0; i < 9; ++i)
            lines << "reserv";
        for (int d = 0; d < 21; ++d)
            for (int m = 0; m < 9; ++m) {
                if (d == 0 && m == 0)
                    for (const QString &code : codes)
                        lines << code << "50.0/50@port";
                lines << QStringLiteral("*%1/%2").arg(d).arg(m);
            }
        const QString file = folder.filePath(QStringLiteral("nordisk.diet"));
        QVERIFY(TextFile::writeLines(file, lines).ok);

        ProgramState state;
        state.foods = &registers;
        // Open reads the file into state.computation and looks foods up through state.foods, which
        // is why registers is set first.
        const auto opened = ComputationFiles::Open(DocumentOf(state), file);
        QVERIFY2(opened.opened, qPrintable(opened.messages.join(u'\n')));
        for (int i = 0; i < codes.size(); ++i) {
            // The foods are read back at row positions 1 to 4 of day 0, meal 0, in file order.
            const MealRow &row = state.computation->row(0, 0, i + 1);
            const auto food = registers.FindFood(codes[i], LookupChain::AddFood);
            QVERIFY(food);
            QCOMPARE(row.code.toString(), codes[i]);
            // The row name is the record name cut to 80 characters, and the nutrients must match
            // the AddFood record exactly.
            QCOMPARE(row.name.toString(), food->record.name.left(80));
            QCOMPARE(row.grams, 50.0f);
            QVERIFY(row.nutrients == food->record.nutrients);
        }
        QVERIFY(state.computation->row(0, 0, 1).name.toString().endsWith(QStringLiteral(" /No")));
        QVERIFY(state.computation->row(0, 0, 2).name.toString().endsWith(QStringLiteral(" /Dk")));
    }

    // The country boxes on the delivered table: "ost" with only "Norsk mat" ticked lists Norwegian
    // cheeses and no Swedish food; with all three ticked, all three countries' foods, the names
    // that begin with the text first, each part in name order.
    void countryBoxesOnTheDeliveredTable()
    {
        QSqlDatabase db = registers.database().connection();
        // LoadStartupNameLists builds the name lists from the register. FillSearchList refills the
        // model for a text and options, and returns the hit count.
        const FoodNameLists lists = LoadStartupNameLists(db).lists;
        SearchListModel model;
        SearchOptions norwegian;
        // Swedish off, Norwegian on. Danish keeps its default, and the marker check below must
        // hold for every hit.
        norwegian.swedish = false;
        norwegian.norwegian = true;
        const int norwegianHits = FillSearchList(lists, QStringLiteral("ost"), norwegian, model);
        const QStringList onlyNorwegian = nationalLines(model);
        QCOMPARE(onlyNorwegian.size(), norwegianHits);
        QVERIFY(onlyNorwegian.contains(QStringLiteral("Jarlsberg, gulost /No")));
        QVERIFY(onlyNorwegian.contains(QStringLiteral("Brunost, uspesifisert /No")));
        for (const QString &name : onlyNorwegian)
            QVERIFY2(name.toUpper().contains(QStringLiteral("/NO")), qPrintable(name));

        SearchOptions all;
        // Swedish keeps its default. The last check expects Swedish names, so with all three boxes
        // ticked that default includes them.
        all.norwegian = true;
        all.danish = true;
        const int allHits = FillSearchList(lists, QStringLiteral("ost"), all, model);
        const QStringList national = nationalLines(model);
        QCOMPARE(national.size(), allHits);
        int expected = 0;
        for (const FoodListEntry &e : lists.national.entries)
            expected += e.foldedName.contains(QStringLiteral("OST")) ? 1 : 0; // "Østers" too
        QCOMPARE(allHits, expected);
        int prefixHits = 0;
        // The names that begin with the text come first. prefixHits marks where they end.
        while (prefixHits < national.size() &&
               FoldForSearch(national[prefixHits]).startsWith(QStringLiteral("OST")))
            ++prefixHits;
        QVERIFY(prefixHits > 0);
        for (int i = prefixHits; i < national.size(); ++i)
            QVERIFY2(!FoldForSearch(national[i]).startsWith(QStringLiteral("OST")), qPrintable(national[i]));
        for (int i = 1; i < national.size(); ++i) {
            // Name order is checked within each part only. At the boundary the order starts over.
            if (i != prefixHits)
                QVERIFY2(SwedishCompare(national[i - 1], national[i]) <= 0, qPrintable(national[i]));
        }
        int no = 0, dk = 0;
        for (const QString &name : national) {
            no += name.endsWith(QStringLiteral(" /No")) ? 1 : 0;
            dk += name.endsWith(QStringLiteral(" /Dk")) ? 1 : 0;
        }
        // Ticking more boxes must add no Norwegian hits and lose none.
        QCOMPARE(no, int(onlyNorwegian.size()));
        QVERIFY(dk > 0);
        QVERIFY(national.size() - no - dk > 0); // and Swedish ones
    }
};

// Runs the tests without a GUI. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestRegisterData)
#include "tst_registerdata.moc"
