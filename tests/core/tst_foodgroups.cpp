// Food groups: the mapping of the publishers' groups that the import writes into each national
// food, the grams per group of a Computation, and the search limited to the food groups.
#include "analyses/FoodGroupTotals.h"
#include "app/ProgramState.h"
#include "calc/RowEditing.h"
#include "food/FoodGroups.h"
#include "food/FoodRegisters.h"
#include "food/SearchList.h"
#include "food/SearchListModel.h"
#include "support/FakeFoodLookup.h"
#include "support/RegisterFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the parent folders first, because the mapping files live in a "foodgroups" subfolder; a
// failing QVERIFY returns only from this helper.
void writeFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// foodGroup defaults to 0, which the tests treat as "no group"; the lookup, not this record,
// decides a row's group in ComputeFoodGroupTotals.
FoodRecord record(const QString &code, int foodGroup = 0)
{
    FoodRecord r = makeFood(code, QStringLiteral("Livsmedel ") + code, 10, 5, 20);
    r.foodGroup = foodGroup;
    return r;
}

void put(ProgramState &s, int day, int meal, int row, const FoodRecord &f, float grams)
{
    // The row is filled from the food first and its grams set afterwards, so the grams given here
    // are what counts.
    MealRow &r = s.computation->row(day, meal, row);
    RowEditing::FillRowFromFood(r, f);
    r.grams = grams;
}

} // namespace

class TestFoodGroups : public QObject {
    Q_OBJECT
private:
    // A program folder shared by the slots that open the delivered registers through
    // Places::portable.
    TemporaryProgramFolder folder;

    // The food group the delivered register gives a food, by table and code.
    static int deliveredGroup(FoodRegisters &registers, FoodRegister reg, const QString &code)
    {
        const FoodRecord *f = registers.find(reg, code);
        // -1 marks a code that is absent from the register, which keeps it apart from 0, a food
        // that has no group.
        return f ? f->foodGroup : -1;
    }

private slots:
    // Only the texts "1" to "10", surrounding blanks allowed, are groups; "11", a leading zero, an
    // empty field and a word all give 0.
    void fieldText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("group");
        QTest::newRow("1") << QStringLiteral("1") << 1;
        QTest::newRow("9") << QStringLiteral("9") << 9;
        QTest::newRow("blanks") << QStringLiteral(" 4 ") << 4;
        QTest::newRow("0") << QStringLiteral("0") << 0;
        QTest::newRow("10: dishes") << QStringLiteral("10") << 10;
        QTest::newRow("11 is no register group") << QStringLiteral("11") << 0;
        QTest::newRow("a leading zero") << QStringLiteral("01") << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("a word") << QStringLiteral("Mejeri") << 0;
    }
    void fieldText()
    {
        QFETCH(QString, text);
        QFETCH(int, group);
        QCOMPARE(FoodGroup::FromField(text), group);
        // The round trip is checked only for real groups; ToField writes the trimmed text, so " 4
        // " comes back as "4".
        if (group)
            QCOMPARE(FoodGroup::ToField(group), text.trimmed());
    }

    void mappingByGroupAndByFood()
    {
        QTemporaryDir dir;
        // food_groups.csv maps a source and a published group to a food group, or to "*" for a
        // mixed group whose foods need rows of their own.
        writeFile(dir.filePath(QStringLiteral("foodgroups/food_groups.csv")),
                  QStringLiteral("source;published group;food group;why\n"
                                 "livsmedelsverket;Mejeri;1;\n"
                                 "livsmedelsverket;Ägg, rom, kaviar;5;roe is fish\n"
                                 "livsmedelsverket;Pålägg;*;mixed\n"
                                 "frida;Smør;2;\n"));
        // food_group_foods.csv gives single foods, keyed by source and id, a group of their own
        // that overrides their published group's row.
        writeFile(dir.filePath(QStringLiteral("foodgroups/food_group_foods.csv")),
                  QStringLiteral("source;id;published group;food group;name;why\n"
                                 "livsmedelsverket;1382;Ägg, rom, kaviar;4;Löjrom;fish\n"
                                 "livsmedelsverket;77;Pålägg;1;Ost;cheese\n"));
        auto mapping = FoodGroupMapping::read(dir.path());
        QVERIFY2(mapping.ok(), qPrintable(mapping.message));
        const QString lv = QStringLiteral("livsmedelsverket");
        // groupOf takes the source, the food's id, its published group and its name, and returns a
        // result whose value is read with *.
        QCOMPARE(
            *mapping->groupOf(lv, QStringLiteral("1"), QStringLiteral("Mejeri"), QStringLiteral("Mjölk")), 1);
        // Food 2205 has no row of its own and takes its group's 5, while 1382 takes its own row's
        // 4.
        QCOMPARE(*mapping->groupOf(lv, QStringLiteral("2205"), QStringLiteral("Ägg, rom, kaviar"),
                                   QStringLiteral("Ägg")),
                 5);
        QCOMPARE(*mapping->groupOf(lv, QStringLiteral("1382"), QStringLiteral("Ägg, rom, kaviar"),
                                   QStringLiteral("Löjrom")),
                 4);
        QCOMPARE(*mapping->groupOf(QStringLiteral("frida"), QStringLiteral("2"), QStringLiteral("Smør"),
                                   QStringLiteral("Smør")),
                 2);
        // unusedFoodRows lists the food rows that no groupOf call has matched yet, so it changes
        // as calls are made and the order of these checks matters.
        QVERIFY(!mapping->unusedFoodRows().isEmpty()); // 77 not met yet
        QCOMPARE(*mapping->groupOf(lv, QStringLiteral("77"), QStringLiteral("Pålägg"), QStringLiteral("Ost")),
                 1);
        QVERIFY(mapping->unusedFoodRows().isEmpty());

        // A food's own row applies only while the food is still in that group.
        QCOMPARE(
            *mapping->groupOf(lv, QStringLiteral("1382"), QStringLiteral("Mejeri"), QStringLiteral("Annat")),
            1);
        // A group the mapping does not know, and a mixed group's food without its own row, are
        // refused with the food named.
        auto unknown =
            mapping->groupOf(lv, QStringLiteral("5"), QStringLiteral("Nytt"), QStringLiteral("Nyhet"));
        // "Nytt" has no row in food_groups.csv, so the call fails and its message must name both
        // the group and the food.
        QVERIFY(!unknown.ok());
        QVERIFY2(unknown.message.contains(QStringLiteral("Nytt")) &&
                     unknown.message.contains(QStringLiteral("Nyhet")),
                 qPrintable(unknown.message));
        auto mixed =
            mapping->groupOf(lv, QStringLiteral("66"), QStringLiteral("Pålägg"), QStringLiteral("Mesost"));
        // "Pålägg" is mixed ("*") and food 66 has no row of its own, so no group can be given.
        QVERIFY(!mixed.ok());
        QVERIFY2(mixed.message.contains(QStringLiteral("Mesost")), qPrintable(mixed.message));
        // The same group of another table is another group.
        QVERIFY(!mapping
                     ->groupOf(QStringLiteral("frida"), QStringLiteral("3"), QStringLiteral("Mejeri"),
                               QStringLiteral("Ost"))
                     .ok());
    }

    // A mixed group's foods by their names: after a food's own row, before the group's row; the
    // first matching rule decides, and a rule no food meets is reported.
    void mappingByName()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("foodgroups/food_groups.csv")),
                  QStringLiteral("source;published group;food group;why\n"
                                 "livsmedelsverket;Rätter;10;dishes\n"));
        writeFile(dir.filePath(QStringLiteral("foodgroups/food_group_foods.csv")),
                  QStringLiteral("source;id;published group;food group;name;why\n"
                                 "livsmedelsverket;7;Rätter;9;Majonnäskaka;own row\n"));
        // food_group_rules.csv matches a mixed group's food names by regular expression, per
        // source and published group.
        writeFile(dir.filePath(QStringLiteral("foodgroups/food_group_rules.csv")),
                  QStringLiteral("source;published group;name;food group;why\n"
                                 "livsmedelsverket;Rätter;^majonnäs\\b;2;fat\n"
                                 "livsmedelsverket;Rätter;majonnäs|pudding;9;sweet\n"
                                 "livsmedelsverket;Rätter;^aladåb;3;never met\n"));
        auto mapping = FoodGroupMapping::read(dir.path());
        QVERIFY2(mapping.ok(), qPrintable(mapping.message));
        const QString lv = QStringLiteral("livsmedelsverket");
        const QString dishes = QStringLiteral("Rätter");
        // Both of the first two rules match this name; the first one, giving 2, decides, and its
        // match ignores the case of the leading "M".
        QCOMPARE(*mapping->groupOf(lv, QStringLiteral("50"), dishes, QStringLiteral("Majonnäs fett 80%")), 2);
        // Only the second rule matches "Vaniljpudding", so it gets 9.
        QCOMPARE(*mapping->groupOf(lv, QStringLiteral("51"), dishes, QStringLiteral("Vaniljpudding")), 9);
        // Food 7 gets 9 from its own row, which comes before any rule.
        QCOMPARE(*mapping->groupOf(lv, QStringLiteral("7"), dishes, QStringLiteral("Majonnäskaka")), 9);
        // No rule matches "Lasagne", so the group row's 10 applies.
        QCOMPARE(*mapping->groupOf(lv, QStringLiteral("52"), dishes, QStringLiteral("Lasagne")), 10);
        // Another table's group of the same name is not the rule's.
        QCOMPARE(mapping->groupOf(QStringLiteral("frida"), QStringLiteral("1"), dishes, QStringLiteral("Majonnäs"))
                     .ok(),
                 false);
        // The "^aladåb" rule matched no food; it is reported by its row in the file, counting the
        // header as row 1.
        QCOMPARE(mapping->unusedFoodRows(), QStringList{QStringLiteral("food_group_rules.csv rad 4")});
    }

    void faultyMappingFiles_data()
    {
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("foods");
        QTest::addColumn<QString>("message");
        const QString groupHeader = QStringLiteral("source;published group;food group;why\n");
        const QString foodHeader = QStringLiteral("source;id;published group;food group;name;why\n");
        // Cases: a group outside 1 to 10, a duplicated group row, a food row whose group has no
        // row in food_groups.csv, "*" in a food row, and a group row with only three fields,
        // reported as row 2 after the header.
        QTest::newRow("group 11") << groupHeader + QStringLiteral("frida;Smør;11;\n") << foodHeader
                                  << QStringLiteral("inte 1 till 10");
        QTest::newRow("twice") << groupHeader + QStringLiteral("frida;Smør;2;\nfrida;Smør;2;\n") << foodHeader
                               << QStringLiteral("finns redan");
        QTest::newRow("food of an unknown group") << groupHeader + QStringLiteral("frida;Smør;2;\n")
                                                  << foodHeader + QStringLiteral("frida;5;Ost;1;Ost;\n")
                                                  << QStringLiteral("finns inte i food_groups.csv");
        QTest::newRow("a food row as a group")
            << groupHeader + QStringLiteral("frida;Smør;*;\n")
            << foodHeader + QStringLiteral("frida;5;Smør;*;Smør;\n") << QStringLiteral("inte 1 till 10");
        QTest::newRow("fields missing")
            << groupHeader + QStringLiteral("frida;Smør;2\n") << foodHeader << QStringLiteral("rad 2");
    }
    void faultyMappingFiles()
    {
        QFETCH(QString, groups);
        QFETCH(QString, foods);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("foodgroups/food_groups.csv")), groups);
        writeFile(dir.filePath(QStringLiteral("foodgroups/food_group_foods.csv")), foods);
        const auto mapping = FoodGroupMapping::read(dir.path());
        // Each faulty file must make the whole read fail, with a message holding the expected
        // words.
        QVERIFY(!mapping.ok());
        QVERIFY2(mapping.message.contains(message), qPrintable(mapping.message));
    }

    // The delivered tables: every national food of both editions carries a food group, and a
    // dietitian finds the foods where she expects them.
    void deliveredNationalFoodsHaveTheirGroups()
    {
        FoodRegisters registers;
        // The delivered registers are opened from the shared program folder.
        QVERIFY(registers.open(Places::portable(folder.path())).ok);
        for (const char *table : {"brasol100", "brasol2005"}) {
            QSqlQuery q(registers.database().connection());
            // Every row of both national tables must have Grupp2 as one of the texts "1" to "10";
            // NULL is counted separately because NOT IN does not catch it.
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE Grupp2 IS NULL OR Grupp2 NOT IN "
                                          "('1','2','3','4','5','6','7','8','9','10')")
                               .arg(QLatin1StringView(table))));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        // All of the codes below, Norwegian and Danish ones included, are looked up in the
        // Brasol100 table.
        const auto se = FoodRegister::Brasol100;
        struct Expected {
            const char *code;
            int group;
        };
        // Swedish: tallow, milk, hard cheese (a "Pålägg" of the agency's table), smoked turkey,
        // roe, egg, fish paste, peanut butter, vegetable paste, jam, pancakes, potatoes;
        // Norwegian and Danish foods.
        const Expected expected[] = {{"1", 2},    {"123", 1},  {"96", 1},   {"1191", 3}, {"1382", 4},
                                     {"2205", 5}, {"1347", 4}, {"1559", 8}, {"544", 7},  {"7236", 9},
                                     {"2769", 9}, {"230", 7},  {"dk1", 8},  {"dk2", 8},  {"no01.063", 1},
                                     // mayonnaise with the fats; lasagne, a meat sauce and gravy with the
                                     // dishes; a vanilla pudding with the sweets
                                     {"50", 2},   {"no08.009", 2}, {"dk1009", 2}, {"6346", 10}, {"1115", 10},
                                     {"1994", 10}, {"1777", 9}};
        for (const Expected &e : expected) {
            const QString code = QString::fromLatin1(e.code);
            const FoodRecord *f = registers.find(se, code);
            QVERIFY2(f, e.code);
            // On a mismatch the message gives the code, the name, the group found and the group
            // expected.
            QVERIFY2(f->foodGroup == e.group, qPrintable(QStringLiteral("%1 %2: %3, expected %4")
                                                             .arg(code, f->name)
                                                             .arg(f->foodGroup)
                                                             .arg(e.group)));
        }
        // Norwegian bread stays bread; its cakes go with the Swedish sweet bakery.
        QSqlQuery q(registers.database().connection());
        // These foods are found by name; a name that is missing gives 0 from QHash::value and
        // fails its comparison.
        QVERIFY(q.exec(QStringLiteral("SELECT Livsmedel, Grupp2 FROM brasol100 WHERE Livsmedel IN "
                                      "('Banankake /No', 'Knekkebrød, havre /No', 'Vafler, med egg /No')")));
        QHash<QString, int> groups;
        while (q.next())
            groups.insert(q.value(0).toString(), q.value(1).toInt());
        QCOMPARE(groups.value(QStringLiteral("Banankake /No")), 9);
        QCOMPARE(groups.value(QStringLiteral("Knekkebrød, havre /No")), 6);
        QCOMPARE(groups.value(QStringLiteral("Vafler, med egg /No")), 9);
        QCOMPARE(deliveredGroup(registers, FoodRegister::Brasol2005, QStringLiteral("1")), 2);
        // A code that is missing from Brasol2005 would give -1 here instead of the group.
        QCOMPARE(deliveredGroup(registers, FoodRegister::Brasol2005, QStringLiteral("106")), 1); // 2022 only
    }

    // A dietitian reads the chart by what the foods are, whichever table they come from: the same
    // kind of food (by the first words of its name in the three tables) is in one group.
    void theSameKindOfFoodIsInOneGroupInEveryTable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("group");
        // An empty string stands for the Swedish names, which carry no country suffix.
        QTest::addColumn<QStringList>("countries"); // the tables that must hold the kind
        const QStringList all{QString(), QStringLiteral(" /No"), QStringLiteral(" /Dk")};
        QTest::newRow("mayonnaise") << R"(^(majonnäs|majones|mayonnaise|aioli|remouladsås|remulade|remoulade)\b)"
                                    << 2 << all;
        QTest::newRow("dressings") << R"(^dressing\b)" << 2 << all;
        // The lookahead leaves out names beginning with "kolja", which would otherwise match
        // "\S*olja".
        QTest::newRow("oils") << R"(^(?!kolja)\S*(olja|olje|olie)\b)" << 2 << all;
        QTest::newRow("cod-liver oil") << R"(^(tran\b|levertran|torsk, levertran))" << 2
                                       << QStringList{QStringLiteral(" /No"), QStringLiteral(" /Dk")};
        // Pizza names followed by any of the listed words are left out of the kind.
        QTest::newRow("pizza") << R"(^pizza[ ,](?! ?(topping|deig|bunn|ost|fyll)))" << 10 << all;
        QTest::newRow("lasagne") << R"(^(\S*lasagne|lasagne)\b)" << 10
                                 << QStringList{QString(), QStringLiteral(" /No")};
    }

    void theSameKindOfFoodIsInOneGroupInEveryTable()
    {
        QFETCH(QString, kind);
        QFETCH(int, group);
        QFETCH(QStringList, countries);
        // Unicode properties let \b and \S treat å, ä, ö and ø as letters.
        const QRegularExpression pattern(kind, QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY(pattern.isValid());
        FoodRegisters registers;
        QVERIFY(registers.open(Places::portable(folder.path())).ok);
        QSqlQuery q(registers.database().connection());
        // Both editions are searched together in one query.
        QVERIFY(q.exec(QStringLiteral("SELECT Livsmedel, Grupp2 FROM brasol100 UNION ALL "
                                      "SELECT Livsmedel, Grupp2 FROM brasol2005")));
        QStringList elsewhere;
        QSet<QString> seenIn;
        while (q.next()) {
            const QString name = q.value(0).toString().trimmed();
            if (!pattern.match(name).hasMatch())
                continue;
            // The suffix seen is recorded, so that a pattern matching nothing in a required table
            // fails instead of passing with no rows.
            seenIn.insert(name.endsWith(QStringLiteral(" /No"))   ? QStringLiteral(" /No")
                          : name.endsWith(QStringLiteral(" /Dk")) ? QStringLiteral(" /Dk")
                                                                  : QString());
            // Foods found in another group are collected rather than failing at once, so one
            // failure lists them all.
            if (FoodGroup::FromField(q.value(1).toString()) != group)
                elsewhere << name + u' ' + q.value(1).toString();
        }
        for (const QString &country : countries)
            QVERIFY2(seenIn.contains(country), qPrintable(country));
        QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere.join(QStringLiteral("; "))));
    }

    void rowsCountInTheGroupOfTheirRegister()
    {
        FakeFoodLookup foods;
        // The lookup, not the rows, carries the groups: each row is put from a record with group
        // 0.
        foods.add(FoodRegister::Brasol100, record(QStringLiteral("1"), 1));        // milk
        foods.add(FoodRegister::Brasol100, record(QStringLiteral("no02.001"), 5)); // a Norwegian egg
        foods.add(FoodRegister::Brasol100, record(QStringLiteral("7"), 0));        // national, no group
        foods.add(FoodRegister::Brasol2005, record(QStringLiteral("6001"), 6)); // the previous edition only
        foods.add(FoodRegister::Dabas, record(QStringLiteral("dab07310865001234"), 0));
        foods.add(FoodRegister::Egna, record(QStringLiteral("egna3"), 0));
        foods.add(FoodRegister::Fabrikant, record(QStringLiteral("Nest12"), 0));
        // A manufacturer's product that the national table also holds is the national food.
        foods.add(FoodRegister::Fabrikant, record(QStringLiteral("1"), 0));

        ProgramState s;
        put(s, 0, 0, 1, record(QStringLiteral("1")), 200);
        put(s, 0, 0, 2, record(QStringLiteral("dab07310865001234")), 50);
        put(s, 0, 1, 1, record(QStringLiteral("egna3")), 30);
        put(s, 0, 1, 2, record(QStringLiteral("no02.001")), 60);
        put(s, 0, 2, 1, record(QStringLiteral("7")), 11);
        put(s, 0, 2, 2, record(QStringLiteral("6001")), 40);
        put(s, 0, 2, 3, record(QStringLiteral("Nest12")), 20);
        // "receptegna3" is not in the lookup at all, so its 150 g go to the unknown group.
        put(s, 0, 2, 4, record(QStringLiteral("receptegna3")), 150);
        put(s, 0, 3, 1, record(QStringLiteral("1")), 100); // milk again
        // A text row with 0 grams adds nothing, which the total below confirms.
        MealRow &text = s.computation->row(0, 3, 2);
        text.code.assign(u"Kl 15: fika");
        text.name.assign(u"Kl 15: fika");
        text.grams = 0;
        Recalculate(s);

        FoodGroupTotals totals;
        ComputeFoodGroupTotals(*s.computation, &foods, totals);
        const FoodGroupGrams &day = totals[0];
        // Group g is index g - 1: 200 g plus 100 g of milk in group 1.
        QCOMPARE(day[0], 300.0f); // 1: milk
        QCOMPARE(day[4], 60.0f);  // 5: egg
        QCOMPARE(day[5], 40.0f);  // 6: from the previous edition
        // The unknown group's index holds every row that no national food with a group accounts
        // for.
        QCOMPARE(day[FoodGroup::Unknown - 1],
                 50.0f + 30.0f + 11.0f + 20.0f + 150.0f); // Dabas, own, no group, manufacturer, recipe
        float all = 0;
        for (float g : day)
            all += g;
        // The groups together hold every gram exactly once.
        QCOMPARE(all, 200.0f + 50 + 30 + 60 + 11 + 40 + 20 + 150 + 100);
        // Only day 1 has rows, so every other day stays zero in each group.
        for (int d = 1; d < ComputationSize::Days; ++d)
            for (float g : totals[d])
                QCOMPARE(g, 0.0f);

        // Without registers every row is unknown.
        ComputeFoodGroupTotals(*s.computation, nullptr, totals);
        // With no lookup every row falls in the unknown group, still summing to the same total.
        QCOMPARE(totals[0][FoodGroup::Unknown - 1], all);
    }

    // The registers answer from their in-memory copies as the chain of an opened Computation would.
    void registersGiveTheGroupOfTheirNationalFoods()
    {
        RegisterFixture fixture;
        QVERIFY2(fixture.ok(), qPrintable(fixture.error()));
        FoodRegisters registers;
        QVERIFY(registers.openFiles(fixture.registerFile(), fixture.ownFile()).ok);
        // Field 6 is Grupp2, as the names used below show.
        const int grupp2 = 6;
        QVERIFY(putFood(registers, FoodRegister::Brasol100, QStringLiteral("123"), QStringLiteral("Mjölk"),
                        {{grupp2, QStringLiteral("1")}})
                    .ok);
        QVERIFY(putFood(registers, FoodRegister::Brasol2005, QStringLiteral("9"), QStringLiteral("Förr"),
                        {{grupp2, QStringLiteral("6")}})
                    .ok);
        QVERIFY(putFood(registers, FoodRegister::Fabrikant, QStringLiteral("Find1"), QStringLiteral("Pytt"),
                        {{grupp2, QStringLiteral("3")}})
                    .ok);
        QVERIFY(
            putFood(registers, FoodRegister::Egna, QStringLiteral("egna1"), QStringLiteral("Eget"), {}).ok);
        QCOMPARE(registers.FoodGroupOf(QStringLiteral("123")), 1);
        QCOMPARE(registers.FoodGroupOf(QStringLiteral("9")), 6);
        // The manufacturer's Grupp2 "3" is not taken as a food group.
        QCOMPARE(registers.FoodGroupOf(QStringLiteral("Find1")),
                 0); // a manufacturer's group is no food group
        QCOMPARE(registers.FoodGroupOf(QStringLiteral("egna1")), 0);
        QCOMPARE(registers.FoodGroupOf(QStringLiteral("saknas")), 0);
        // The same answers as the lookup chain gives every other lookup.
        for (const char *code : {"123", "9", "Find1", "egna1", "saknas"})
            QCOMPARE(registers.FoodLookup::FoodGroupOf(QString::fromLatin1(code)),
                     registers.FoodGroupOf(QString::fromLatin1(code)));
    }

    void averagePerDayOverTheIncludedEatenDays()
    {
        FakeFoodLookup foods;
        foods.add(FoodRegister::Brasol100, record(QStringLiteral("1"), 1));
        foods.add(FoodRegister::Brasol100, record(QStringLiteral("2"), 8));
        ProgramState s;
        put(s, 0, 0, 1, record(QStringLiteral("1")), 300);
        put(s, 1, 0, 1, record(QStringLiteral("1")), 100);
        put(s, 1, 0, 2, record(QStringLiteral("2")), 200);
        put(s, 2, 0, 1, record(QStringLiteral("1")), 900); // left out of the period
        s.computation->DayIncluded[2] = false;
        Recalculate(s);
        QCOMPARE(s.results->IncludedEatenDays, 2);
        FoodGroupTotals totals;
        ComputeFoodGroupTotals(*s.computation, &foods, totals);

        // With average false, day index 1 gives that day's own grams.
        const FoodGroupGrams day2 = FoodGroupValues(totals, *s.computation, *s.results, false, 1);
        QCOMPARE(day2[0], 100.0f);
        QCOMPARE(day2[7], 200.0f);
        // With average true, the period's grams are divided by IncludedEatenDays: group 1 is (300
        // + 100) / 2 = 200 and group 8 is 200 / 2 = 100, with day 3 left out.
        const FoodGroupGrams average = FoodGroupValues(totals, *s.computation, *s.results, true, 1);
        QCOMPARE(average[0], 200.0f);
        QCOMPARE(average[7], 100.0f);

        // Counting the third day in changes the average at once.
        s.computation->DayIncluded[2] = true;
        Recalculate(s);
        // Totals are not computed again: the average reads the days included from the recalculated
        // results, so it becomes (300 + 100 + 900) / 3.
        QCOMPARE(FoodGroupValues(totals, *s.computation, *s.results, true, 1)[0], 1300.0f / 3);

        // An empty Computation: ten zero groups, divided by one.
        ProgramState empty;
        Recalculate(empty);
        ComputeFoodGroupTotals(*empty.computation, &foods, totals);
        // With no eaten days the average divides by one instead of zero, so every group is 0.
        for (float g : FoodGroupValues(totals, *empty.computation, *empty.results, true, 0))
            QCOMPARE(g, 0.0f);
    }

    void searchLimitedToTheFoodGroups()
    {
        FoodNameLists lists;
        FoodListEntry milk = MakeFoodListEntry(QStringLiteral("1"), QStringLiteral("Mjölk"), {}, {});
        milk.foodGroup = 1;
        FoodListEntry noGroup = MakeFoodListEntry(QStringLiteral("7"), QStringLiteral("Mjölkpulver"), {}, {});
        lists.national.entries = {milk, noGroup};
        lists.own.entries = {
            MakeFoodListEntry(QStringLiteral("egna1"), QStringLiteral("Mjölk hemma"), {}, {})};
        SearchListModel model;
        SearchOptions options;
        // Without the option all three entries match "mjölk", the group-less and own ones
        // included.
        QCOMPARE(FillSearchList(lists, QStringLiteral("mjölk"), options, model), 3);
        options.onlyFoodGroups = true;
        // onlyFoodGroups keeps only entries with a nonzero foodGroup, which leaves milk alone.
        QCOMPARE(FillSearchList(lists, QStringLiteral("mjölk"), options, model), 1);
        QCOMPARE(model.visibleAt(0), QStringLiteral("Mjölk"));
        // The other sections keep their headers.
        QVERIFY(model.visible().contains(SearchTexts().own.visible));
    }
};

QTEST_GUILESS_MAIN(TestFoodGroups)
#include "tst_foodgroups.moc"
