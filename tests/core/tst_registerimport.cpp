/*
 * Tests the CSV reader and the register import by building small source folders in a temporary
 * directory, running ImportRegisters into program/register.sqlite and reading the result back
 * through FoodRegisters. writeSources writes the whole set of Swedish, Norwegian and Danish
 * tables, mappings, portion files and food-group files before each import, so every test starts
 * from the same sources. Some tests then break one piece: they add a bad row, drop a column or
 * replace text in one file, and expect the import to fail. Unknown values read back as -1, which
 * lets the tests tell an empty cell from a published zero. The data-driven slots take their cases
 * from a matching _data slot through QFETCH.
 */
#include "base/CsvReader.h"
#include "base/SqlTable.h"
#include "food/FoodRegisters.h"
#include "food/RegisterImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates any missing parent folders, then writes the text as UTF-8. WriteOnly truncates, so a
// later call replaces the earlier contents completely. If the open fails, QVERIFY records the
// failure and returns from this helper only, and the calling test goes on.
void writeFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// Maps register positions to Swedish source columns. Position 47 has no source column and is
// marked MISSING, so every food reads -1 there. Position 48's source column contains a comma, so
// it is quoted here just as it is in the data header.
const char *const kMapping = "register_pos,register_field,unit,source_column,factor,note\n"
                             "1,Kod,,Livsmedelsnummer,,\n"
                             "2,Livsmedel,,Livsmedelsnamn,,\n"
                             "5,Grupp1,,Gruppering,,\n"
                             "14,Avfall _%_,%,Avfall (%),1,\n"
                             "19,Protein _g_,g,Protein (g),1,\n"
                             "47,Sackaros _g_,g,,,MISSING\n"
                             "48,Fibrer _g_,g,\"Fibrer, totalt (g)\",1,\n";

// Both Nordic tables in register order: code, name, group, waste, kJ, ash (which Matvaretabellen
// lacks) and C4-C10 (which Frida sums from its own columns).
const char *const kRegisterOrderHeader =
    "Kod,Livsmedel,Grupp1,14 Avfall _%_,15 Energi _kJ_ _kJ_,18 Aska _g_,50 Fettsyra C4-C10 _g_\n";

// Waste comes from the edible-part column with no factor and a COMPUTED note. Ash and C4-C10 are
// MISSING, so a value in those fields of the Norwegian data is refused (see the "fält 18" case).
const char *const kNorwegianMapping = "register_pos,register_field,unit,source_column,factor,note\n"
                                      "1,Kod,,Matvare ID,,\n"
                                      "2,Livsmedel,,Matvare,,\n"
                                      "5,Grupp1,,Matvaregruppe,,\n"
                                      "14,Avfall _%_,%,Spiselig del (%),,COMPUTED\n"
                                      "15,Energi _kJ_ _kJ_,kJ,Kilojoule (kJ),1,\n"
                                      "18,Aska _g_,g,,,MISSING\n"
                                      "50,Fettsyra C4-C10 _g_,g,,,MISSING\n";

// Field 50 is the sum of two columns of frida_5.4.csv and is marked COMPUTED. The register72 file
// must hold that sum exactly when every part is known, and leave it empty otherwise.
const char *const kDanishMapping = "register_pos,register_field,unit,source_column,factor,note\n"
                                   "1,Kod,,FoodID,,\n"
                                   "2,Livsmedel,,FødevareNavn,,\n"
                                   "5,Grupp1,,FødevareGruppe,,\n"
                                   "14,Avfall _%_,%,Svind [%],1,\n"
                                   "15,Energi _kJ_ _kJ_,kJ,Energi (kJ) [kJ/100g],1,\n"
                                   "18,Aska _g_,g,Aske [g/100g],1,\n"
                                   "50,Fettsyra C4-C10 _g_,g,C4:0 [g/100g] + C6:0 [g/100g],1,COMPUTED\n";

// 77 characters: with " /No" one too many for the 80 a name can hold.
const QString kLongName =
    QStringLiteral("Brødmiks, eltefritt brød, glutenfri, økologisk, pulver, Det Glutenfrie Verkst");

// Three foods. The second carries kLongName and so needs a short name from short_names.csv. The
// third uses id 1, which exists in all three tables and becomes no1; food_group_foods.csv gives it
// group 9. The trailing empty cells are ash and C4-C10, which this table lacks.
QString norwegianData()
{
    return QString::fromUtf8(kRegisterOrderHeader) +
           QStringLiteral("01.063,\"Baconost, smørbar\",Meieriprodukter,0,886,,\n"
                          "05.535,\"%1\",Korn- og bakevarer,,1500,,\n"
                          "1,Lefse,Korn- og bakevarer,0,1200,,\n")
               .arg(kLongName);
}

// The first row's kJ and ash keep many decimals to show the value is stored unchanged. Its C4-C10
// is empty because it has no parts. Row 2's 8.5 is 2.5 + 6 from frida_5.4.csv. Row 3 is empty
// because only one of its two parts is known.
QString danishData()
{
    return QString::fromUtf8(kRegisterOrderHeader) +
           QStringLiteral("1,\"Jordbær, rå\",Bærfrugt,3.91,161.95358974359,0.406153846153846,\n"
                          "2,Smør,Smør,0,3000,0.1,8.5\n"
                          "3,Ost,Fast løbeost,0,1400,3,1.5\n");
}

// Semicolon-separated. The third column holds the name as published, which must still match the
// Norwegian data ("heter nu" case). The second column holds the name stored instead.
QString shortNames()
{
    return QStringLiteral("Kod;Livsmedel;published name\nno05.535;Brødmiks, glutenfri, pulver;%1\n")
        .arg(kLongName);
}

} // namespace

// The import tool on small source folders shaped like data/sources.
class TestRegisterImport : public QObject {
    Q_OBJECT
private:
    // One directory serves every test in this object, so sources and the output database carry
    // over between slots. Each test rewrites the sources first, and a test that adds a file must
    // remove it again.
    QTemporaryDir dir;

    QString sources() const { return dir.filePath(QStringLiteral("sources")); }
    QString output() const { return dir.filePath(QStringLiteral("program/register.sqlite")); }

    // Writes every file the import reads. Only the current Swedish table varies, so a test can add
    // a broken row or drop a column there while all other files stay fixed.
    void writeSources(const QString &currentData)
    {
        const QString s = sources();
        writeFile(s + "/livsmedelsverket-2025-10-29/column_mapping.csv", QString::fromUtf8(kMapping));
        writeFile(s + "/livsmedelsverket-2025-10-29/livsmedelsdb_2025-10-29.csv", currentData);
        // Same mapping as the current edition. Here code 2 is a different food in group Kött, and
        // code 9 exists only in this edition.
        writeFile(s + "/livsmedelsverket-2022-05-24/column_mapping.csv", QString::fromUtf8(kMapping));
        writeFile(
            s + "/livsmedelsverket-2022-05-24/livsmedelsdb_2022-05-24.csv",
            QStringLiteral(
                "Livsmedelsnamn,Livsmedelsnummer,Gruppering,Protein (g),\"Fibrer, totalt (g)\",Avfall (%)\n"
                "Gammal mjölk,1,Mejeri,3.4,0,0\n"
                "Annat nu,2,Kött,20,0,0\n"
                "Bara förr,9,Bröd,9,6,0\n"));
        // Rows keyed on the group. Mejeri gives a 200 g glass with dl at 100 g as the first extra
        // unit. The "*" row applies to foods whose group has no row, for example food 4, whose
        // group is empty.
        writeFile(s + "/portions/portion_defaults.csv",
                  QStringLiteral("Gruppering;Enhet;Portionsstorlek;enhet1;port1;enhet2;port2;enhet3;port3;"
                                 "enhet4;port4;source\n"
                                 "Mejeri;glas;200;dl;100;;;;;;;x\n"
                                 "Bröd;skiva;40;;;;;;;;;x\n"
                                 "*;port;100;;;;;;;;;x\n"));
        // Rows keyed on the food code, also naming the food and group they were written for. Row 2
        // applies to the current edition, where 2 is the meatballs in Rätter. Row 3 loses to the
        // correction below.
        writeFile(s + "/portions/portion_overrides.csv",
                  QStringLiteral("Livsmedelsnummer;Enhet;Portionsstorlek;enhet1;port1;enhet2;port2;enhet3;"
                                 "port3;enhet4;port4;source;Livsmedelsnamn;Gruppering\n"
                                 "2;st;15;port;150;;;;;;;x;Köttbulle;Rätter\n"
                                 "3;st;12;;;;;;;;;x;Knäcke;Bröd\n"));
        // Norwegian mapping and data sit in their own folder, beside the Swedish editions.
        writeFile(s + "/matvaretabellen-2024/column_mapping.csv", QString::fromUtf8(kNorwegianMapping));
        writeFile(s + "/matvaretabellen-2024/matvaretabellen_2024_register72.csv", norwegianData());
        writeFile(s + "/frida-5.4/column_mapping.csv", QString::fromUtf8(kDanishMapping));
        writeFile(s + "/frida-5.4/frida_5.4_register72.csv", danishData());
        // 1 has no C4-C10 part, 2 both, 3 only one: only 2's sum is a value.
        writeFile(s + "/frida-5.4/frida_5.4.csv",
                  QStringLiteral("FoodID,FødevareNavn,C4:0 [g/100g],C6:0 [g/100g]\n"
                                 "1,\"Jordbær, rå\",,\n2,Smør,2.5,6\n3,Ost,1.5,\n"));
        // Short names for Nordic foods whose name plus country suffix is too long.
        writeFile(s + "/nordic/short_names.csv", shortNames());
        // The portion columns shared by the Nordic portion files. Each file puts its own key
        // column name in front.
        const QString portionHeader = QStringLiteral(
            ";Enhet;Portionsstorlek;enhet1;port1;enhet2;port2;enhet3;port3;enhet4;port4;source");
        writeFile(s + "/portions/portion_defaults_no.csv",
                  QStringLiteral("Matvaregruppe") + portionHeader +
                      QStringLiteral(
                          "\nMeieriprodukter;glas;200;;;;;;;;;x\nKorn- og bakevarer;skiva;40;;;;;;;;;x\n"));
        // Gives Norwegian food 01.063 its own portion row (15 g smörgås).
        writeFile(
            s + "/portions/portion_overrides_no.csv",
            QStringLiteral("Matvare ID") + portionHeader +
                QStringLiteral(
                    ";Matvare;Matvaregruppe\n01.063;smörgås;15;msk;15;;;;;;;x;Baconost;Meieriprodukter\n"));
        writeFile(s + "/portions/portion_defaults_dk.csv",
                  QStringLiteral("FødevareGruppe") + portionHeader +
                      QStringLiteral("\nBærfrugt;dl;55;;;;;;;;;x\n*;port;100;;;;;;;;;x\n"));
        // A Danish correction for food 2, which wins over its group's row.
        writeFile(s + "/portions/portion_corrections_dk.csv",
                  QStringLiteral("FoodID") + portionHeader +
                      QStringLiteral(";FødevareNavn;FødevareGruppe\n2;smörgås;5;;;;;;;;;spread;Smør;Smør\n"));
        // Each table's groups as food groups; the food without a group gets its own row.
        writeFile(s + "/foodgroups/food_groups.csv",
                  QStringLiteral("source;published group;food group;why\n"
                                 "livsmedelsverket;Mejeri;1;\nlivsmedelsverket;Kött;3;\n"
                                 "livsmedelsverket;Bröd;6;\nlivsmedelsverket;Rätter;9;dishes\n"
                                 "livsmedelsverket;;*;no group\n"
                                 "matvaretabellen;Meieriprodukter;1;\nmatvaretabellen;Korn- og bakevarer;6;\n"
                                 "frida;Bærfrugt;8;\nfrida;Smør;2;\nfrida;Fast løbeost;1;\n"));
        // Per-food group numbers. They cover foods of a "*" group, and foods whose number differs
        // from their group's, such as Lefse getting 9 where its group gives 6. Every row must name
        // an existing food.
        writeFile(s + "/foodgroups/food_group_foods.csv",
                  QStringLiteral("source;id;published group;food group;name;why\n"
                                 "livsmedelsverket;4;;9;Okänd grupp;no group\n"
                                 "matvaretabellen;1;Korn- og bakevarer;9;Lefse;sweet\n"));
        // Our correction for food 3: 11 g here beats the 12 g override and the Bröd group's 40 g
        // slice.
        writeFile(s + "/portions/portion_corrections.csv",
                  QStringLiteral("Livsmedelsnummer;Enhet;Portionsstorlek;enhet1;port1;enhet2;port2;enhet3;"
                                 "port3;enhet4;port4;reason;Livsmedelsnamn;Gruppering\n"
                                 "3;st;11;skiva;11;;;;;;;\"ours\";Knäcke;Bröd\n"));
    }

    // Row 2 leaves fibre empty, so it reads as unknown. Row 3's name ends in a space that is kept,
    // and its waste is empty. Row 4 has no group and so falls to the "*" rows.
    static QString currentData()
    {
        return QStringLiteral(
            "Livsmedelsnamn,Livsmedelsnummer,Gruppering,Protein (g),\"Fibrer, totalt (g)\",Avfall (%)\n"
            "Mjölk,1,Mejeri,3.5,0,0\n"
            "\"Köttbullar, stekta\",2,Rätter,14,,5\n"
            "Knäcke ,3,Bröd,9.5,15.5,\n"
            "Okänd grupp,4,,1,1,0\n");
    }

private slots:
    // Each row pairs an input text with the records Csv::parse must return for a comma separator.
    void csvReader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::newRow("plain, LF") << "a,b\n1,2\n" << QList<QStringList>{{"a", "b"}, {"1", "2"}};
        QTest::newRow("CR LF, no final end") << "a,b\r\n1,2" << QList<QStringList>{{"a", "b"}, {"1", "2"}};
        QTest::newRow("quoted separator") << "\"x, y\",2\n" << QList<QStringList>{{"x, y", "2"}};
        QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",1\n" << QList<QStringList>{{"say \"hi\"", "1"}};
        QTest::newRow("line end inside quotes") << "\"two\nlines\",1\n"
                                                << QList<QStringList>{{"two\nlines", "1"}};
        QTest::newRow("empty fields") << ",,\n" << QList<QStringList>{{"", "", ""}};
        QTest::newRow("quote inside unquoted field") << "a \"b\" c,1\n"
                                                     << QList<QStringList>{{"a \"b\" c", "1"}};
        // The byte-order mark is dropped, leaving just the single field.
        QTest::newRow("byte-order mark") << QString(QChar(0xFEFF)) + "a\n" << QList<QStringList>{{"a"}};
    }

    void csvReader()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, records);
        const auto parsed = Csv::parse(text, u',');
        QVERIFY2(parsed.ok(), qPrintable(parsed.message));
        QCOMPARE(*parsed, records);
        // An unterminated quote must fail. The check does not depend on the row, so it repeats for
        // each one.
        QVERIFY(!Csv::parse(QStringLiteral("\"open,1\n"), u',').ok());
    }

    // A file must be UTF-8 to its last byte: a letter cut off at the end is as wrong as one cut
    // off in the middle, and neither may vanish without a word.
    void csvBytesMustBeWholeUtf8_data()
    {
        // Raw bytes and whether parseUtf8 must accept them. Every rejected row breaks the UTF-8
        // encoding, most of them by cutting a multi-byte letter short.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("whole letter at the end") << QByteArray("Nr;Namn\n1;Mj\xc3\xb6") << true;
        QTest::newRow("two-byte letter cut at the end") << QByteArray("Nr;Namn\n1;Mj\xc3") << false;
        QTest::newRow("three-byte sign cut at the end") << QByteArray("Nr;Pris\n1;5 \xe2\x82") << false;
        QTest::newRow("four-byte sign cut at the end") << QByteArray("Nr;Namn\n1;\xf0\x9f\x98") << false;
        QTest::newRow("letter cut before a line end") << QByteArray("Nr;Namn\n1;Mj\xc3\n") << false;
        QTest::newRow("Windows-1252 letter") << QByteArray("Nr;Namn\n1;Mj\xf6lk\n") << false;
    }
    void csvBytesMustBeWholeUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        // The path is given only so the error message can name the file; the expected message has
        // the form "<path> är inte UTF-8-text".
        const auto parsed = Csv::parseUtf8(bytes, u';', QStringLiteral("/data/mat.csv"));
        QCOMPARE(parsed.ok(), accepted);
        if (accepted)
            QCOMPARE(*parsed, (QList<QStringList>{{"Nr", "Namn"}, {"1", "Mjö"}}));
        else
            QCOMPARE(parsed.message, QStringLiteral("/data/mat.csv är inte UTF-8-text"));
    }

    // Of 4 current foods, food 3 takes its portion from the correction, food 2 from the override,
    // and foods 1 and 4 from group rows. The "*" row counts as a group row, so that count is 2.
    void importsValuesUnknownsAndPortions()
    {
        writeSources(currentData());
        const auto summary = ImportRegisters(sources(), output());
        QVERIFY2(summary.ok(), qPrintable(summary.message));
        QCOMPARE(summary->swedish.foods, 4);
        QCOMPARE(summary->previous.foods, 3);
        QCOMPARE(summary->swedish.portionsFromCorrections, 1);
        QCOMPARE(summary->swedish.portionsFromOverrides, 1);
        QCOMPARE(summary->swedish.portionsFromGroups, 2);
        // A successful import leaves no .tmp file beside the database.
        QVERIFY(!QFile::exists(output() + QStringLiteral(".tmp")));

        FoodRegisters r;
        QVERIFY(r.openFiles(output(), dir.filePath(QStringLiteral("program/egna.sqlite"))).ok);
        // value_or gives a default record for a code that is not found, so the comparisons below
        // fail instead of dereferencing nothing.
        auto food = [&](const char *code, LookupChain chain = LookupChain::AddFood) {
            return r.FindFood(QString::fromLatin1(code), chain).value_or(FoundFood{}).record;
        };
        const FoodRecord milk = food("1");
        QCOMPARE(milk.unit, QStringLiteral("glas"));
        QCOMPARE(milk.portionGrams, 200.0f);
        QCOMPARE(milk.unitNames[0], QStringLiteral("dl"));
        QCOMPARE(milk.nutrients[Nutrient::index(48)], 0.0f);  // a 0 in the table is known
        QCOMPARE(milk.nutrients[Nutrient::index(47)], -1.0f); // no source column: unknown
        SqlTable &national = r.table(FoodRegister::Brasol100);
        // findKey positions the table on the row. text() and ReadFoodRecord then read that current
        // row.
        const auto positioned = national.findKey(QStringLiteral("1"));
        QVERIFY(positioned.ok() && *positioned);
        // Each row carries its edition's date in Datum.
        QCOMPARE(national.text(QStringLiteral("Datum")), QStringLiteral("2025-10-29"));
        const FoodRecord meatballs = food("2");
        QCOMPARE(meatballs.name, QStringLiteral("Köttbullar, stekta"));
        QCOMPARE(meatballs.nutrients[Nutrient::index(48)], -1.0f); // empty cell: unknown
        QCOMPARE(meatballs.unit, QStringLiteral("st"));            // its own row
        QCOMPARE(meatballs.wastePercent, 5.0f);
        const FoodRecord crisp = food("3");
        QCOMPARE(crisp.name, QStringLiteral("Knäcke ")); // kept as published
        QCOMPARE(crisp.portionGrams, 11.0f);             // our correction wins
        QCOMPARE(crisp.nutrients[Nutrient::index(19)], 9.5f);
        QCOMPARE(food("4").unit, QStringLiteral("port")); // no group: the "*" row
        // The previous edition: a food's own row only where the code still names a food of the
        // same group (2 is meat there, not the meatballs the row was written for).
        SqlTable &previous = r.table(FoodRegister::Brasol2005);
        QVERIFY(*previous.findKey(QStringLiteral("2")));
        // The override for code 2 names Köttbulle in Rätter, but here 2 is in Kött. Kött has no
        // defaults row, so the "*" row's port applies.
        QCOMPARE(ReadFoodRecord(previous).unit, QStringLiteral("port"));
        QCOMPARE(ReadFoodRecord(previous).name, QStringLiteral("Annat nu"));
        // The OpenComputation chain reaches the previous edition, the only one with code 9. Its
        // Bröd group gives the slice.
        auto onlyOld = r.FindFood(QStringLiteral("9"), LookupChain::OpenComputation);
        QVERIFY(onlyOld);
        QCOMPARE(int(onlyOld->source), int(FoodRegister::Brasol2005));
        QCOMPARE(onlyOld->record.unit, QStringLiteral("skiva"));
    }

    // A group of dishes holds sauces and powders too: a rule on the name gives their portion,
    // after a food's own row and before its group's row; the first rule that matches decides.
    void portionRulesDecideByNameBetweenOwnRowsAndGroups()
    {
        writeSources(currentData());
        const QString rules = sources() + QStringLiteral("/portions/portion_rules.csv");
        const QString header = QStringLiteral("Gruppering;Livsmedelsnamn;Enhet;Portionsstorlek;enhet1;port1;"
                                              "enhet2;port2;enhet3;port3;enhet4;port4;reason\n");
        // Both rules match the current Mjölk, and only the first decides. The upper-case second
        // rule still matches "Gammal mjölk" in the previous edition, where the first rule's
        // anchors fail. Matching therefore ignores case, and a pattern without anchors matches
        // anywhere in the name.
        writeFile(rules, header + QStringLiteral("Mejeri;^mjölk$;dl;100;msk;15;;;;;;;a\n"
                                                 "*;MJÖLK;kopp;150;;;;;;;;;b\n"));
        const auto summary = ImportRegisters(sources(), output());
        QVERIFY2(summary.ok(), qPrintable(summary.message));
        // One food per edition is decided by a rule: Mjölk now, Gammal mjölk before.
        QCOMPARE(summary->swedish.portionsFromRules, 1);
        QCOMPARE(summary->previous.portionsFromRules, 1);
        {
            FoodRegisters r;
            QVERIFY(r.openFiles(output(), dir.filePath(QStringLiteral("program/egna.sqlite"))).ok);
            const FoodRecord milk = r.FindFood(QStringLiteral("1"), LookupChain::AddFood)->record;
            QCOMPARE(milk.unit, QStringLiteral("dl")); // the first rule, not the group's glass
            QCOMPARE(milk.portionGrams, 100.0f);
            QCOMPARE(milk.unitNames[0], QStringLiteral("msk"));
            SqlTable &previous = r.table(FoodRegister::Brasol2005);
            QVERIFY(*previous.findKey(QStringLiteral("1")));
            QCOMPARE(ReadFoodRecord(previous).unit, QStringLiteral("kopp")); // "Gammal mjölk": any group
            const FoodRecord meatballs = r.FindFood(QStringLiteral("2"), LookupChain::AddFood)->record;
            QCOMPARE(meatballs.unit, QStringLiteral("st")); // its own row wins
        }
        // A rule that only foods with their own rows match decides nothing: a mistake.
        writeFile(rules, header + QStringLiteral("Rätter;köttbullar;msk;10;;;;;;;;;c\n"));
        const auto failed = ImportRegisters(sources(), output());
        QVERIFY(!failed.ok());
        QVERIFY2(failed.message.contains(QStringLiteral("portion_rules.csv rad 2")), qPrintable(failed.message));
        QVERIFY(QFile::remove(rules)); // the other tests' sources have no rules
    }

    // A failed import must leave the earlier database byte for byte, with no .tmp file left over.
    void aFailedImportKeepsThePreviousDatabase()
    {
        writeSources(currentData());
        QVERIFY(ImportRegisters(sources(), output()).ok());
        const QByteArray before = [&] {
            QFile f(output());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!before.isEmpty());

        writeSources(currentData() + QStringLiteral("Trasig,5,Mejeri,tre,0,0\n"));
        auto failed = ImportRegisters(sources(), output());
        QVERIFY(!failed.ok());
        QVERIFY2(failed.message.contains(QStringLiteral("rad 6")) &&
                     failed.message.contains(QStringLiteral("tre")),
                 qPrintable(failed.message));
        QFile f(output());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(!QFile::exists(output() + QStringLiteral(".tmp")));

        // The fibre column is dropped from the header, so the mapping names a column the table
        // lacks, and the message must name it.
        writeSources(QStringLiteral(
            "Livsmedelsnamn,Livsmedelsnummer,Gruppering,Protein (g),Avfall (%)\nMjölk,1,Mejeri,3,0\n"));
        failed = ImportRegisters(sources(), output());
        QVERIFY(!failed.ok());
        QVERIFY2(failed.message.contains(QStringLiteral("Fibrer, totalt (g)")), qPrintable(failed.message));
    }
    void importsTheNorwegianAndDanishFoodsBesideTheSwedish()
    {
        writeSources(currentData());
        const auto summary = ImportRegisters(sources(), output());
        QVERIFY2(summary.ok(), qPrintable(summary.message));
        // Each Nordic table has 3 foods. Norwegian 01.063 takes its own row, and Danish 2 takes
        // our correction.
        QCOMPARE(summary->norwegian.foods, 3);
        QCOMPARE(summary->danish.foods, 3);
        QCOMPARE(summary->norwegian.portionsFromOverrides, 1);
        QCOMPARE(summary->danish.portionsFromCorrections, 1);

        FoodRegisters r;
        QVERIFY(r.openFiles(output(), dir.filePath(QStringLiteral("program/egna.sqlite"))).ok);
        SqlTable &national = r.table(FoodRegister::Brasol100);
        auto at = [&](const char *code) {
            const auto hit = national.findKey(QString::fromLatin1(code));
            return hit.ok() && *hit;
        };
        // The publishers' ids behind the country's prefix: Frida's 1 and Matvaretabellen's 1 live
        // beside the Swedish 1.
        for (const char *code : {"1", "no1", "dk1", "no01.063", "dk2"})
            QVERIFY2(at(code), code);

        QVERIFY(at("no01.063"));
        FoodRecord cheese = ReadFoodRecord(national);
        // Names and group names of Norwegian foods get the suffix " /No", Danish ones " /Dk".
        QCOMPARE(cheese.name, QStringLiteral("Baconost, smørbar /No"));
        QCOMPARE(national.text(QStringLiteral("Grupp1")), QStringLiteral("Meieriprodukter /No"));
        QCOMPARE(national.text(QStringLiteral("Datum")), QStringLiteral("2024-11"));
        QCOMPARE(cheese.nutrients[Nutrient::index(15)], 886.0f);
        QCOMPARE(cheese.nutrients[Nutrient::index(18)], -1.0f); // the table has no ash
        QCOMPARE(cheese.unit, QStringLiteral("smörgås"));       // its own row
        QCOMPARE(cheese.portionGrams, 15.0f);

        QVERIFY(at("no05.535"));
        // The long name plus " /No" would not fit in 80 characters, so the short name is stored
        // with the suffix.
        QCOMPARE(ReadFoodRecord(national).name, QStringLiteral("Brødmiks, glutenfri, pulver /No"));
        QCOMPARE(ReadFoodRecord(national).unit, QStringLiteral("skiva")); // its group's row

        QVERIFY(at("dk1"));
        const FoodRecord berries = ReadFoodRecord(national);
        QCOMPARE(berries.name, QStringLiteral("Jordbær, rå /Dk"));
        QCOMPARE(national.text(QStringLiteral("Grupp1")), QStringLiteral("Bærfrugt /Dk"));
        QCOMPARE(national.text(QStringLiteral("Datum")), QStringLiteral("2025-05"));
        // value() reads the stored column as a double. The FoodRecord holds floats, which would
        // round this value.
        QCOMPARE(national.value(15).toDouble(), 161.95358974359); // full precision, unchanged
        QCOMPARE(berries.wastePercent, 3.91f);
        QCOMPARE(berries.nutrients[Nutrient::index(50)], -1.0f); // no part known
        QCOMPARE(berries.unit, QStringLiteral("dl"));

        QVERIFY(at("dk2"));
        QCOMPARE(ReadFoodRecord(national).nutrients[Nutrient::index(50)], 8.5f); // every part known
        QCOMPARE(ReadFoodRecord(national).unit, QStringLiteral("smörgås"));      // our correction
        QVERIFY(at("dk3"));
        // One part missing: the sum would read as the whole amount.
        QCOMPARE(ReadFoodRecord(national).nutrients[Nutrient::index(50)], -1.0f);
        QCOMPARE(ReadFoodRecord(national).unit, QStringLiteral("port")); // no group row: "*"
    }

    void refusesNordicSourcesThatBreakTheRules_data()
    {
        // Each case writes the sources, replaces text in one file and expects the error message to
        // contain the last column.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        const QString no = QStringLiteral("matvaretabellen-2024/matvaretabellen_2024_register72.csv");
        const QString dk = QStringLiteral("frida-5.4/frida_5.4_register72.csv");
        const QString names = QStringLiteral("nordic/short_names.csv");
        // Adds an ash value, a field the Norwegian mapping marks MISSING.
        QTest::newRow("a value where the table has none") << no << "0,886,,"
                                                          << "0,886,1.2,"
                                                          << "fält 18";
        // Smør has both parts, so leaving the sum out is refused.
        QTest::newRow("a sum of known parts left out") << dk << "0,3000,0.1,8.5"
                                                       << "0,3000,0.1,"
                                                       << "fält 50";
        // Jordbær has no parts, so a value in field 50 is refused.
        QTest::newRow("a sum without any part") << dk << "3.91,161.95358974359,0.406153846153846,"
                                                << "3.91,161.95358974359,0.406153846153846,0.2"
                                                << "fält 50";
        // Moves the short name to an unknown code, which leaves no05.535 too long without one.
        QTest::newRow("a long name without a short one") << names << "no05.535;"
                                                         << "no05.999;"
                                                         << "short_names.csv";
        // The published name in short_names.csv no longer matches the food's current name.
        QTest::newRow("a short name for a renamed food") << names << ";Brødmiks, eltefritt"
                                                         << ";Brødmiks, x"
                                                         << "heter nu";
        // Moves the short name to 01.063, whose name fits without one.
        QTest::newRow("a short name that is not needed") << names << "no05.535;"
                                                         << "no01.063;"
                                                         << "behöver inget kortare namn";
        // A header that names no register field.
        QTest::newRow("a column that is no register field") << dk << "15 Energi _kJ_ _kJ_"
                                                            << "15 Energi"
                                                            << "inget fält";
        // A code of the form "1:2" is refused as an invalid code.
        QTest::newRow("a code the lookups would take for a free-text row") << no << "1,Lefse"
                                                                           << "1:2,Lefse"
                                                                           << "ogiltig kod";
    }

    // Shared body; see refusedAfterReplacing.
    void refusesNordicSourcesThatBreakTheRules() { refusedAfterReplacing(); }

    void writesEachNationalFoodsFoodGroup()
    {
        writeSources(currentData());
        const auto summary = ImportRegisters(sources(), output());
        QVERIFY2(summary.ok(), qPrintable(summary.message));
        FoodRegisters r;
        QVERIFY(r.openFiles(output(), dir.filePath(QStringLiteral("program/egna.sqlite"))).ok);
        // r.find returns null for an unknown code, which gives -1 so the comparisons fail.
        auto group = [&](FoodRegister reg, const char *code) {
            const FoodRecord *f = r.find(reg, QString::fromLatin1(code));
            return f ? f->foodGroup : -1;
        };
        QCOMPARE(group(FoodRegister::Brasol100, "1"), 1); // Mejeri
        QCOMPARE(group(FoodRegister::Brasol100, "2"), 9); // Rätter
        QCOMPARE(group(FoodRegister::Brasol100, "4"), 9); // no group: its own row
        QCOMPARE(group(FoodRegister::Brasol100, "no01.063"), 1);
        QCOMPARE(group(FoodRegister::Brasol100, "no05.535"), 6);
        QCOMPARE(group(FoodRegister::Brasol100, "no1"), 9); // its own row in the mixed group
        QCOMPARE(group(FoodRegister::Brasol100, "dk2"), 2);
        QCOMPARE(group(FoodRegister::Brasol2005, "2"), 3); // Kött in the previous edition
        SqlTable &national = r.table(FoodRegister::Brasol100);
        QVERIFY(*national.findKey(QStringLiteral("dk1")));
        // The food group number is also stored as text in the Grupp2 column.
        QCOMPARE(national.text(QStringLiteral("Grupp2")), QStringLiteral("8"));
    }

    void refusesFoodGroupsThatDoNotFit_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        const QString groups = QStringLiteral("foodgroups/food_groups.csv");
        const QString foods = QStringLiteral("foodgroups/food_group_foods.csv");
        // Deletes Frida's row for Smør, leaving that published group without a food group.
        QTest::newRow("a group of the table without a food group") << groups << "frida;Smør;2;\n"
                                                                   << ""
                                                                   << "gruppen \"Smør\"";
        // Deletes food 4's own row although its group is marked "*".
        QTest::newRow("a food of a mixed group without its own row")
            << foods << "livsmedelsverket;4;;9;Okänd grupp;no group\n"
            << ""
            << "Okänd grupp";
        // Adds a row for code 77, which names no current Swedish food.
        QTest::newRow("a food's row that no food uses")
            << foods << "livsmedelsverket;4;"
            << "livsmedelsverket;77;Mejeri;1;Gammal;x\nlivsmedelsverket;4;"
            << "livsmedelsverket 77";
        // Food group numbers must lie between 1 and 10.
        QTest::newRow("a group number beyond 10") << groups << "frida;Smør;2;"
                                                  << "frida;Smør;11;"
                                                  << "inte 1 till 10";
    }
    // Shared body; see refusedAfterReplacing.
    void refusesFoodGroupsThatDoNotFit() { refusedAfterReplacing(); }

private:
    // Writes the sources, replaces `from` by `to` in `file` and expects the import to fail with
    // `message`.
    void refusedAfterReplacing()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        writeSources(currentData());
        // The file's path is relative to the sources folder.
        const QString path = QDir(sources()).filePath(file);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        // Guards the case itself: if from were absent, the replace below would not change the file
        // as the case expects.
        QVERIFY2(text.contains(from), qPrintable(from));
        // Only the first occurrence is replaced, and an empty to deletes it.
        writeFile(path, text.replace(text.indexOf(from), from.size(), to));
        const auto failed = ImportRegisters(sources(), output());
        QVERIFY(!failed.ok());
        QVERIFY2(failed.message.contains(message), qPrintable(failed.message));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestRegisterImport)
#include "tst_registerimport.moc"
