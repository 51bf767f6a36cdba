// The user's changes to the delivered registers: kept in egna.sqlite, laid over the delivered
// rows in every lookup and name list, surviving a new register.sqlite; the own-food copy and its
// codes, the value editor's and the standard weights' writes, and the browsers' model.
#include "base/SqlSavepoint.h"
#include "base/SqlTable.h"
#include "base/TextTable.h"
#include "food/FoodNameLists.h"
#include "food/FoodRegisters.h"
#include "food/NutrientCatalogue.h"
#include "food/RegisterDatabase.h"
#include "food/RegisterLayout.h"
#include "registers/FoodValueEditing.h"
#include "registers/OwnFoodCopy.h"
#include "registers/RegisterTableModel.h"
#include "registers/StandardWeights.h"
#include "support/RegisterFixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QTest>
#include <memory>

namespace {

// Protein, fat and fibre as 1-based field positions in a register row. Rows are indexed with
// position - 1, and nutrient arrays through Nutrient::index.
constexpr int Protein = 19;
constexpr int Fat = 20;
constexpr int Fibre = 48;

// Writes a fresh register.sqlite at `path` (as the build does) with these national foods:
// code, name, protein.
void buildDeliveredFile(const QString &path, const QList<std::tuple<QString, QString, double>> &foods)
{
    // Deletes any earlier file so the tables are created from scratch, as a delivered file would
    // be.
    QFile::remove(path);
    // The connection name comes from the list's address, so it is unique while this call runs.
    const QString name = QStringLiteral("build-%1").arg(quintptr(&foods), 0, 16);
    {
        // The handle lives in an inner scope and is gone before removeDatabase below, since Qt
        // warns when a connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(RegisterDatabase::registerSwedishCollation(db).ok);
        QVERIFY(RegisterDatabase::createRegisterTables(db).ok);
        // Only Kod, Livsmedel and protein get values; every other column keeps what the table
        // gives it.
        for (const auto &[code, food, protein] : foods)
            QVERIFY(Sql::exec(db,
                              QStringLiteral(
                                  "INSERT INTO brasol100 (Kod, Livsmedel, \"Protein _g_\") VALUES (?, ?, ?)"),
                              {code, food, protein})
                        .ok);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Returns an empty row both when the lookup reports an error and when the code has no row, so a
// caller can index into it only when it knows the food exists.
RegisterRow rowOf(FoodRegisters &r, FoodRegister reg, const QString &code)
{
    const auto row = r.row(reg, code);
    if (!row || !row->has_value())
        return {};
    return **row;
}

// Counts the rows of registerandringar in the attached schema named own, which holds the user's
// changes to delivered rows. The result is read without checking that the query succeeded.
int changeRows(FoodRegisters &r)
{
    return Sql::scalar(r.database().connection(),
                       QStringLiteral("SELECT count(*) FROM own.registerandringar"))
        ->toInt();
}

// Display names of a name list, in the list's own order.
QStringList names(const FoodNameList &list)
{
    QStringList out;
    for (const FoodListEntry &e : list.entries)
        out.append(e.name);
    return out;
}

// Names every nutrient nvN with one decimal, so the value editor's rounding shows: 9.123 is
// displayed as 9.1.
NutrientCatalogue catalogueWithDecimals()
{
    NutrientCatalogue c;
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n) {
        c.DisplayName[n] = QStringLiteral("nv%1").arg(n);
        c.Decimals[n] = 1;
    }
    return c;
}

} // namespace

class TestRegisterChanges : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each test, so every test gets fresh register files.
    void init()
    {
        fixture = std::make_unique<RegisterFixture>();
        QVERIFY(fixture->ok());
    }

    // A corrected national food is what every reader sees, while register.sqlite keeps the
    // delivered row; a new register.sqlite keeps the correction, the deletion and the addition.
    void anEditSurvivesANewRegisterFile()
    {
        // The first register.sqlite delivers three foods.
        buildDeliveredFile(fixture->registerFile(), {{QStringLiteral("100"), QStringLiteral("Ärtor"), 5.0},
                                                     {QStringLiteral("200"), QStringLiteral("Bönor"), 7.0},
                                                     {QStringLiteral("300"), QStringLiteral("Linser"), 9.0}});
        {
            // This inner scope closes the registers before the delivered file is replaced below.
            FoodRegisters r;
            QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
            QVERIFY(r.FindFood(QStringLiteral("100"), LookupChain::AddFood)); // the index is read now
            RegisterRow peas = rowOf(r, FoodRegister::Brasol100, QStringLiteral("100"));
            peas[1] = QStringLiteral("Ärtor, gröna");
            // A decimal comma is accepted: 5,5 is read back as 5.5.
            peas[Protein - 1] = QStringLiteral("5,5");
            QVERIFY(r.storeRow(FoodRegister::Brasol100, QStringLiteral("100"), peas).ok);
            // Deleting a delivered food is stored as a change; register.sqlite keeps the row.
            QVERIFY(r.removeRow(FoodRegister::Brasol100, QStringLiteral("200")).ok);
            RegisterRow added = RegisterRows::emptyRow();
            added[0] = QStringLiteral("u1");
            added[1] = QStringLiteral("Min gröt");
            // An empty old code makes storeRow add a new food.
            QVERIFY(r.storeRow(FoodRegister::Brasol100, QString(), added).ok);

            const auto found = r.FindFood(QStringLiteral("100"), LookupChain::AddFood);
            QVERIFY(found);
            QCOMPARE(found->record.name, QStringLiteral("Ärtor, gröna"));
            QCOMPARE(found->record.nutrients[Nutrient::index(Protein)], 5.5f);
            QVERIFY(!r.FindFood(QStringLiteral("200"), LookupChain::AddFood));
            QVERIFY(r.FindFood(QStringLiteral("u1"), LookupChain::AddFood));
            // The delivered file is untouched.
            QCOMPARE(Sql::scalar(r.database().connection(),
                                 QStringLiteral("SELECT Livsmedel FROM main.brasol100 WHERE Kod = '100'"))
                         ->toString(),
                     QStringLiteral("Ärtor"));
        }
        // An update: a new register.sqlite with new values and one more food.
        buildDeliveredFile(fixture->registerFile(),
                           {{QStringLiteral("100"), QStringLiteral("Ärtor"), 6.0},
                            {QStringLiteral("200"), QStringLiteral("Bönor"), 7.5},
                            {QStringLiteral("300"), QStringLiteral("Linser"), 9.5},
                            {QStringLiteral("400"), QStringLiteral("Kikärtor"), 8.0}});
        // Reopens with the new delivered file and the same own file, as after an update.
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        // The OpenComputation chain also sees the user's name and protein rather than the newly
        // delivered ones.
        const auto peas = r.FindFood(QStringLiteral("100"), LookupChain::OpenComputation);
        QVERIFY(peas);
        QCOMPARE(peas->record.name, QStringLiteral("Ärtor, gröna"));
        QCOMPARE(peas->record.nutrients[Nutrient::index(Protein)], 5.5f);
        // The deletion still hides 200, even though the new file delivers it again.
        QVERIFY(!r.FindFood(QStringLiteral("200"), LookupChain::OpenComputation));
        // The user never changed 300, so the newly delivered 9.5 shows through.
        QCOMPARE(r.FindFood(QStringLiteral("300"), LookupChain::AddFood)
                     ->record.nutrients[Nutrient::index(Protein)],
                 9.5f);
        QVERIFY(r.FindFood(QStringLiteral("u1"), LookupChain::AddFood));

        QSqlDatabase db = r.database().connection();
        const NameListsLoad lists = LoadStartupNameLists(db);
        QVERIFY(lists.status.ok);
        // The names are sorted in Swedish order, with Ä after M. The added food and the newly
        // delivered 400 appear, and the deleted 200 does not.
        QCOMPARE(names(lists.lists.national),
                 QStringList({QStringLiteral("Kikärtor"), QStringLiteral("Linser"),
                              QStringLiteral("Min gröt"), QStringLiteral("Ärtor, gröna")}));
        // Walking every food meets the same foods.
        const std::vector<FoodRecord> *all = r.foods(FoodRegister::Brasol100);
        QVERIFY(all);
        // Four foods: 100, 300, 400 and u1.
        QCOMPARE(int(all->size()), 4);

        // changedRows maps each code to its kind of change.
        const auto changes = r.changedRows(FoodRegister::Brasol100);
        QVERIFY(changes);
        QCOMPARE(changes->value(QStringLiteral("100")), RegisterChanges::RowChange::Changed);
        QCOMPARE(changes->value(QStringLiteral("u1")), RegisterChanges::RowChange::Added);
        // A deleted row carries no mark here.
        QVERIFY(!changes->contains(QStringLiteral("200")));
    }

    // "Återställ levererade värden": the delivered row comes back, also under its own code after
    // the user gave the food another one; a row stored as delivered is no change at all.
    void revertingBringsTheDeliveredRowBack()
    {
        buildDeliveredFile(fixture->registerFile(), {{QStringLiteral("100"), QStringLiteral("Ärtor"), 5.0},
                                                     {QStringLiteral("200"), QStringLiteral("Bönor"), 7.0}});
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        // The count before any edit, so the checks below do not depend on what the fixture already
        // holds.
        const int before = changeRows(r);
        RegisterRow peas = rowOf(r, FoodRegister::Brasol100, QStringLiteral("100"));
        RegisterRow changed = peas;
        changed[Protein - 1] = 6.0;
        QVERIFY(r.storeRow(FoodRegister::Brasol100, QStringLiteral("100"), changed).ok);
        // The first edit adds exactly one change row.
        QCOMPARE(changeRows(r), before + 1);
        // Storing the delivered values again removes the change row instead of keeping one equal
        // to the delivered row.
        QVERIFY(r.storeRow(FoodRegister::Brasol100, QStringLiteral("100"), peas).ok);
        QCOMPARE(changeRows(r), before); // back to the delivered values

        RegisterRow beans = rowOf(r, FoodRegister::Brasol100, QStringLiteral("200"));
        // Changing the code to 201 hides the delivered row under its old code 200.
        beans[0] = QStringLiteral("201");
        QVERIFY(r.storeRow(FoodRegister::Brasol100, QStringLiteral("200"), beans).ok);
        QVERIFY(!r.FindFood(QStringLiteral("200"), LookupChain::AddFood));
        QVERIFY(r.FindFood(QStringLiteral("201"), LookupChain::AddFood));
        // A code that is taken is refused and changes nothing.
        beans[0] = QStringLiteral("100");
        // Moving 201 onto 100, a code that is already taken, is refused with a message naming 100,
        // and neither food changes.
        const Status taken = r.storeRow(FoodRegister::Brasol100, QStringLiteral("201"), beans);
        QVERIFY(!taken.ok);
        QVERIFY(taken.message.contains(QStringLiteral("100")));
        QVERIFY(r.FindFood(QStringLiteral("201"), LookupChain::AddFood));
        QCOMPARE(r.FindFood(QStringLiteral("100"), LookupChain::AddFood)->record.name,
                 QStringLiteral("Ärtor"));

        // Reverting by the current code 201 brings back the delivered row under 200 and leaves no
        // change row.
        QVERIFY(r.revertRow(FoodRegister::Brasol100, QStringLiteral("201")).ok);
        QVERIFY(!r.FindFood(QStringLiteral("201"), LookupChain::AddFood));
        QCOMPARE(r.FindFood(QStringLiteral("200"), LookupChain::AddFood)->record.name,
                 QStringLiteral("Bönor"));
        QCOMPARE(changeRows(r), before);
    }

    void aTextInANumberFieldIsRefused()
    {
        buildDeliveredFile(fixture->registerFile(), {{QStringLiteral("100"), QStringLiteral("Ärtor"), 5.0}});
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        RegisterRow peas = rowOf(r, FoodRegister::Brasol100, QStringLiteral("100"));
        // Fat gets a word instead of a number.
        peas[Fat - 1] = QStringLiteral("mycket");
        const Status s = r.storeRow(FoodRegister::Brasol100, QStringLiteral("100"), peas);
        QVERIFY(!s.ok);
        // The message names both the refused text and the field, Fett.
        QVERIFY2(s.message.contains(QStringLiteral("mycket")) && s.message.contains(QStringLiteral("Fett")),
                 qPrintable(s.message));
        // A refused row leaves no change mark behind.
        QVERIFY(!r.changedRows(FoodRegister::Brasol100)->contains(QStringLiteral("100")));
    }

    void nextOwnFoodCode_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("next");
        QTest::newRow("after egna041") << QStringList{QStringLiteral("egna041")} << QStringLiteral("egna042");
        // The number grows past its width rather than wrapping: egna099 is followed by egna100.
        QTest::newRow("after egna099") << QStringList{QStringLiteral("egna099")} << QStringLiteral("egna100");
        QTest::newRow("after egna100") << QStringList{QStringLiteral("egna100")} << QStringLiteral("egna101");
        // With no codes at all, numbering starts at egna01 with two digits.
        QTest::newRow("empty register") << QStringList{} << QStringLiteral("egna01");
        // egna09 sorts after egna010 as text: the highest number counts, not the last code.
        QTest::newRow("mixed widths")
            << QStringList{QStringLiteral("egna010"), QStringLiteral("egna09"), QStringLiteral("egna01")}
            << QStringLiteral("egna011");
        // A last code whose number part is no number stops nothing.
        QTest::newRow("odd codes passed over")
            << QStringList{QStringLiteral("egna05"), QStringLiteral("egnax"), QStringLiteral("zzz")}
            << QStringLiteral("egna06");
        // No code follows the egna-number form, so numbering starts over at egna01.
        QTest::newRow("only odd codes")
            << QStringList{QStringLiteral("mitt bröd")} << QStringLiteral("egna01");
    }

    // NextOwnFoodCode returns a result that is true with the code, or false with a message.
    void nextOwnFoodCode()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, next);
        const auto code = NextOwnFoodCode(codes);
        QVERIFY2(code, qPrintable(code.message));
        QCOMPARE(*code, next);
    }

    // The next number would no longer fit the code field, so a message is returned instead of a
    // code.
    void nextOwnFoodCodeBeyondTheFieldIsAMessage()
    {
        const auto code = NextOwnFoodCode({QStringLiteral("egna99999999")});
        QVERIFY(!code);
        QVERIFY(!code.message.isEmpty());
    }

    // The copy takes the national food as the user sees it, every field from position 3 on.
    void copyToOwnFoods()
    {
        buildDeliveredFile(fixture->registerFile(),
                           {{QStringLiteral("1234"), QStringLiteral("Havregryn"), 13.0}});
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        // egna041 already exists among own foods, so the copy must get egna042.
        QVERIFY(putFood(r, FoodRegister::Egna, QStringLiteral("egna041"), QStringLiteral("Förra")).ok);
        RegisterRow oats = rowOf(r, FoodRegister::Brasol100, QStringLiteral("1234"));
        // Edits the national food first, so the copy must take the values the user sees, not the
        // delivered ones.
        oats[Fibre - 1] = 10.5;
        oats[87] = QStringLiteral("dl"); // enhet1
        QVERIFY(r.storeRow(FoodRegister::Brasol100, QStringLiteral("1234"), oats).ok);

        const auto copy = CopyToOwnFoods(r, QStringLiteral("1234"));
        QVERIFY2(copy, qPrintable(copy.message));
        // The result reports the plain name, while the stored own-food name gets a suffix, as
        // checked below.
        QCOMPARE(copy->code, QStringLiteral("egna042"));
        QCOMPARE(copy->name, QStringLiteral("Havregryn"));
        const RegisterRow own = rowOf(r, FoodRegister::Egna, QStringLiteral("egna042"));
        // The stored name carries the source code in parentheses after slv.
        QCOMPARE(own.value(1).toString(), QStringLiteral("Havregryn (slv1234)"));
        // Every field from position 3 on must match; two nulls count as equal, so unknown values
        // stay unknown.
        for (int p = 3; p <= RegisterLayout::FieldCount; ++p)
            QVERIFY2(own[p - 1] == oats[p - 1] || (own[p - 1].isNull() && oats[p - 1].isNull()),
                     qPrintable(QString::number(p)));
        QCOMPARE(r.FindFood(QStringLiteral("egna042"), LookupChain::AddFood)
                     ->record.nutrients[Nutrient::index(Fibre)],
                 10.5f);

        FoodNameLists lists;
        // The own-food list reloaded from the registers holds the earlier food and the copy,
        // sorted by name.
        QVERIFY(ReloadOwnFoodList(r, lists).ok);
        QCOMPARE(names(lists.own),
                 QStringList({QStringLiteral("Förra"), QStringLiteral("Havregryn (slv1234)")}));
    }

    // The value editor of a Dabas product shows its unknown values empty; "Verkställ" after one
    // changed value keeps every other unknown value unknown and every known one exact.
    void valueEditorKeepsUnknownValuesUnknown()
    {
        buildDeliveredFile(fixture->registerFile(), {});
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        // Each pair gives a field position and a value. Only positions 15, 16, 19, 20 and 21 are
        // known; every other nutrient stays null.
        QVERIFY(putFood(r, FoodRegister::Dabas, QStringLiteral("dab07310350118"), QStringLiteral("Müsli"),
                        {{15, 1500.0}, {16, 358.0}, {Protein, 9.123}, {Fat, 6.0}, {21, 60.0}})
                    .ok);
        const NutrientCatalogue catalogue = catalogueWithDecimals();
        // The result holds an optional, which is empty when the code has no food.
        const auto shown = ReadFoodValues(r, QStringLiteral("dab07310350118"), catalogue);
        QVERIFY(shown && shown->has_value());
        const FoodValues &food = **shown;
        QCOMPARE(int(food.source), int(FoodRegister::Dabas));
        QCOMPARE(RegisterShortName(food.source), QStringLiteral("dabas"));
        // One cell per editor row, with the name in cell 0.
        QCOMPARE(food.cells.size(), FoodValueRows::Count);
        QCOMPARE(food.cells[0], QStringLiteral("Müsli"));
        // The test addresses nutrient cells as field position minus 10. Protein 9.123 is shown
        // with the catalogue's single decimal, as 9.1.
        QCOMPARE(food.cells[Protein - 10], QStringLiteral("9.1"));
        QCOMPARE(food.cells[Fibre - 10], QString()); // unknown, not 0

        QStringList cells = food.cells;
        // A decimal comma, read as 6.5.
        cells[Fat - 10] = QStringLiteral("6,5");
        cells[16 - 10] = QString(); // kcal emptied: no longer known
        // Row labels rad0, rad1 and so on; a refusal names the label of the refused row.
        QStringList labels;
        for (int i = 0; i < FoodValueRows::Count; ++i)
            labels.append(QStringLiteral("rad%1").arg(i));
        QVERIFY(WriteFoodValues(r, food, cells, labels).ok);
        const RegisterRow row = rowOf(r, FoodRegister::Dabas, QStringLiteral("dab07310350118"));
        QCOMPARE(row[Fat - 1].toDouble(), 6.5);
        QVERIFY(row[16 - 1].isNull());
        // A known value the user did not touch keeps its full stored precision.
        QCOMPARE(row[Protein - 1].toDouble(), 9.123); // not rounded to the decimal shown
        // Every nutrient field from 22 on was unknown and still is after the write.
        for (int n = 22; n <= Nutrient::Last; ++n)
            QVERIFY2(row[n - 1].isNull(), qPrintable(QString::number(n)));
        const auto found = r.FindFood(QStringLiteral("dab07310350118"), LookupChain::AddFood);
        // The lookup gives -1 for an unknown nutrient, not 0.
        QCOMPARE(found->record.nutrients[Nutrient::index(Fibre)], -1.0f);

        // A text that is no number is refused with its row, and nothing is written.
        cells[Fibre - 10] = QStringLiteral("lite");
        // A non-number in any cell refuses the whole write.
        const Status refused = WriteFoodValues(r, food, cells, labels);
        QVERIFY(!refused.ok);
        // The message names the label of the refused row.
        QVERIFY(refused.message.contains(labels[Fibre - 10]));
        // Fibre is still null, so nothing of the refused write was stored.
        QVERIFY(rowOf(r, FoodRegister::Dabas, QStringLiteral("dab07310350118"))[Fibre - 1].isNull());
    }

    void standardWeights()
    {
        buildDeliveredFile(fixture->registerFile(),
                           {{QStringLiteral("1234"), QStringLiteral("Havregryn"), 13.0}});
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        QVERIFY(putFood(r, FoodRegister::Fabrikant, QStringLiteral("Find1"), QStringLiteral("Pytt")).ok);
        // A food with no standard weights gives an empty result.
        QVERIFY(ReadStandardWeights(r, QStringLiteral("Find1"))->has_value() == false);
        // Saving an empty set for such a food succeeds, with false as its value.
        QCOMPARE(*SaveStandardWeights(r, QStringLiteral("Find1"), {}), false);

        // Cells come in unit and grams pairs: dl 45 and msk 7,5, with cell 8 set as well.
        QStringList cells(StandardWeightRows::Count);
        cells[0] = QStringLiteral("dl");
        cells[1] = QStringLiteral("45");
        cells[2] = QStringLiteral("msk");
        cells[3] = QStringLiteral("7,5");
        cells[8] = QStringLiteral("10");
        const auto saved = SaveStandardWeights(r, QStringLiteral("1234"), cells);
        QVERIFY2(saved && *saved, qPrintable(saved.message));
        // The first pair fills both field 4/3 and field 88/87, the second pair goes to 90/89, and
        // cell 8 lands in field 14; an unused field stays null.
        const RegisterRow row = rowOf(r, FoodRegister::Brasol100, QStringLiteral("1234"));
        QCOMPARE(row[4 - 1].toString(), QStringLiteral("dl"));  // enhet
        QCOMPARE(row[88 - 1].toString(), QStringLiteral("dl")); // enhet1
        QCOMPARE(row[3 - 1].toDouble(), 45.0);                  // Portionsstorlek
        QCOMPARE(row[87 - 1].toDouble(), 45.0);                 // Port1
        QCOMPARE(row[90 - 1].toString(), QStringLiteral("msk"));
        QCOMPARE(row[89 - 1].toDouble(), 7.5);
        QCOMPARE(row[14 - 1].toDouble(), 10.0);
        QVERIFY(row[92 - 1].isNull());
        const auto read = ReadStandardWeights(r, QStringLiteral("1234"));
        // Grams entered with a decimal comma come back with a point.
        QCOMPARE((*read)->cells.mid(0, 4), QStringList({QStringLiteral("dl"), QStringLiteral("45"),
                                                        QStringLiteral("msk"), QStringLiteral("7.5")}));

        cells[1] = QStringLiteral("fyrtio");
        // Grams written as a word are refused.
        QVERIFY(!SaveStandardWeights(r, QStringLiteral("1234"), cells));
        // The earlier 45 g is still stored, so the refused save wrote nothing.
        QCOMPARE(rowOf(r, FoodRegister::Brasol100, QStringLiteral("1234"))[3 - 1].toDouble(), 45.0);
    }

    // The browsers' model: an edit is written into the user's changes when submitted; a duplicate
    // code or a text in a number field is refused by the database in its own words, and nothing
    // else changes.
    void browserModelRefusesWhatTheDatabaseRefuses()
    {
        buildDeliveredFile(fixture->registerFile(), {{QStringLiteral("100"), QStringLiteral("Ärtor"), 5.0},
                                                     {QStringLiteral("200"), QStringLiteral("Bönor"), 7.0}});
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        // A model over the national register, where edits become the user's changes.
        RegisterTableModel model(r, FoodRegister::Brasol100);
        const Status opened = model.open();
        QVERIFY2(opened.ok, qPrintable(opened.message));
        QCOMPARE(model.rowCount(), 2);
        // Rows are ordered by code, so 100 comes first.
        QCOMPARE(model.codeAt(0), QStringLiteral("100"));
        // The change count before any model edit, compared after each refused submit.
        const int before = changeRows(r);

        // A duplicate Kod.
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("100")));
        const Status duplicate = model.submitPending();
        QVERIFY(!duplicate.ok);
        // The message contains the program's text for a duplicate key.
        QVERIFY2(duplicate.message.contains(TextTable().text(u"program.SqlDuplicate")),
                 qPrintable(duplicate.message));
        // After the refusal, the model shows the row's old code again.
        QCOMPARE(model.codeAt(1), QStringLiteral("200"));
        QCOMPARE(changeRows(r), before);
        QCOMPARE(r.FindFood(QStringLiteral("200"), LookupChain::AddFood)->record.name,
                 QStringLiteral("Bönor"));

        // A text in a number field.
        QVERIFY(model.setData(model.index(0, Protein - 1), QStringLiteral("mycket")));
        const Status text = model.submitPending();
        QVERIFY(!text.ok);
        // The message contains the program's text for a value of the wrong kind.
        QVERIFY2(text.message.contains(TextTable().text(u"program.SqlWrongKind")), qPrintable(text.message));
        // The cell is back to the delivered 5.
        QCOMPARE(model.index(0, Protein - 1).data().toString(), QStringLiteral("5"));
        QCOMPARE(changeRows(r), before);

        // A decimal comma is a number; the change reaches the lookup and is marked.
        QVERIFY(model.setData(model.index(0, Protein - 1), QStringLiteral("5,25")));
        // An emptied fibre cell is written along with the protein change.
        QVERIFY(model.setData(model.index(0, Fibre - 1), QStringLiteral("")));
        QVERIFY(model.submitPending().ok);
        QCOMPARE(r.FindFood(QStringLiteral("100"), LookupChain::AddFood)
                     ->record.nutrients[Nutrient::index(Protein)],
                 5.25f);
        // The edited row carries the Changed mark, and the untouched row carries none.
        QCOMPARE(model.changeAt(0), std::optional(RegisterChanges::RowChange::Changed));
        QVERIFY(!model.changeAt(1));

        // A new row, then a deleted one.
        const int added = model.appendFood();
        // The new row is appended after the two existing rows, at index 2.
        QCOMPARE(added, 2);
        QVERIFY(model.setData(model.index(added, 0), QStringLiteral("u7")));
        QVERIFY(model.setData(model.index(added, 1), QStringLiteral("Egen gröt")));
        QVERIFY(model.submitPending().ok);
        QVERIFY(r.FindFood(QStringLiteral("u7"), LookupChain::AddFood));
        // Removing row 1 deletes food 200.
        QVERIFY(model.removeFood(1).ok);
        QVERIFY(!r.FindFood(QStringLiteral("200"), LookupChain::AddFood));
        // One row added and one removed leaves two.
        QCOMPARE(model.rowCount(), 2);
        // An empty new row left untouched goes away without a word.
        QVERIFY(model.appendFood() >= 0);
        QVERIFY(model.submitPending().ok);
        // The empty row was dropped at submit rather than stored.
        QCOMPARE(model.rowCount(), 2);

        // Reverting to the delivered row brings protein back from 5.25 to 5.
        QVERIFY(model.revertToDelivered(model.rowOfCode(QStringLiteral("100"))).ok);
        QCOMPARE(r.FindFood(QStringLiteral("100"), LookupChain::AddFood)
                     ->record.nutrients[Nutrient::index(Protein)],
                 5.0f);
    }

    // Own foods are edited in place; "Alfasökning" lands on the first name at or after the text.
    void ownFoodsModelAndNameSearch()
    {
        buildDeliveredFile(fixture->registerFile(), {});
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        // Each code is c followed by the food's name.
        for (const char *name : {"Äpple", "Banan", "apelsin", "Zucchini", "Ål", "Blåbär"})
            QVERIFY(putFood(r, FoodRegister::Egna, QStringLiteral("c") + QString::fromUtf8(name),
                            QString::fromUtf8(name))
                        .ok);
        RegisterTableModel model(r, FoodRegister::Egna);
        QVERIFY(model.open().ok);
        // Sorts by name in Swedish order: apelsin, Banan, Blåbär, Zucchini, Ål, Äpple.
        QVERIFY(model.setOrder(RegisterTableModel::Order::Name).ok);
        const auto nameAt = [&](int row) { return model.index(row, 1).data().toString(); };
        // Case is ignored: b finds Banan.
        QCOMPARE(nameAt(model.nearestNameRow(QStringLiteral("b"))), QStringLiteral("Banan"));
        QCOMPARE(nameAt(model.nearestNameRow(QStringLiteral("Bl"))), QStringLiteral("Blåbär"));
        // No name lies between c and Zucchini, so Zucchini is the first name at or after c.
        QCOMPARE(nameAt(model.nearestNameRow(QStringLiteral("c"))), QStringLiteral("Zucchini"));
        // å sorts after z, so it finds Ål.
        QCOMPARE(nameAt(model.nearestNameRow(QStringLiteral("å"))), QStringLiteral("Ål"));
        QCOMPARE(nameAt(model.nearestNameRow(QStringLiteral("öööö"))),
                 QStringLiteral("Äpple")); // none after: last

        const int banana = model.rowOfCode(QStringLiteral("cBanan"));
        QVERIFY(model.setData(model.index(banana, 3), QStringLiteral("st")));
        QVERIFY(model.submitPending().ok);
        // The unit is written straight into the own row.
        QCOMPARE(rowOf(r, FoodRegister::Egna, QStringLiteral("cBanan"))[3].toString(), QStringLiteral("st"));
        QVERIFY(!model.changeAt(banana)); // own foods carry no marks
        // Changing the code to one that already exists in the own register is refused with the
        // duplicate text.
        QVERIFY(model.setData(model.index(banana, 0), QStringLiteral("cÅl")));
        const Status duplicate = model.submitPending();
        QVERIFY2(duplicate.message.contains(TextTable().text(u"program.SqlDuplicate")),
                 qPrintable(duplicate.message));
    }

    // A row edited in the browser and not yet written, while the value editor (or the standard
    // weights) writes another field of the same food: writing the browser's row keeps the other
    // change, instead of putting back the value the browser had read.
    void aBrowserRowKeepsAChangeMadeElsewhereMeanwhile()
    {
        buildDeliveredFile(fixture->registerFile(), {{QStringLiteral("1941"), QStringLiteral("Vetemjöl"), 10.0}});
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        RegisterTableModel model(r, FoodRegister::Brasol100);
        QVERIFY(model.open().ok);
        const int row = model.rowOfCode(QStringLiteral("1941"));
        // Fibre is edited in the model but not submitted yet.
        QVERIFY(model.setData(model.index(row, Fibre - 1), QStringLiteral("3,5")));

        RegisterRow edited = rowOf(r, FoodRegister::Brasol100, QStringLiteral("1941"));
        edited[Fat - 1] = 2.5;
        // Meanwhile another writer changes fat on the same food directly.
        QVERIFY(r.storeRow(FoodRegister::Brasol100, QStringLiteral("1941"), edited).ok);

        // Submitting the model's row writes only its edited fibre and does not overwrite fat with
        // the value the model read.
        QVERIFY(model.submitPending().ok);
        const RegisterRow stored = rowOf(r, FoodRegister::Brasol100, QStringLiteral("1941"));
        QCOMPARE(stored[Fibre - 1].toDouble(), 3.5);
        QCOMPARE(stored[Fat - 1].toDouble(), 2.5);
        // Protein, which nobody touched, keeps its delivered 10.
        QCOMPARE(stored[Protein - 1].toDouble(), 10.0);
    }

    // A code that a saved Computation or a food list reads as something else is refused with a
    // message: "E:1" would come back as a free-text row without nutrients. A number out of range
    // (1e38 g protein would overflow every sum) is refused the same way.
    void aRowThatCannotBeReadBackIsRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariant>("protein");
        QTest::addColumn<QString>("message");
        const QVariant ten(10.0);
        // Codes with a colon, a brace, the code 0 or a recipe-like code are each refused with a
        // message naming the code.
        QTest::newRow("colon") << QStringLiteral("E:1") << ten << QStringLiteral("Koden E:1");
        QTest::newRow("brace") << QStringLiteral("a{b") << ten << QStringLiteral("Koden a{b");
        QTest::newRow("closing brace") << QStringLiteral("x}") << ten << QStringLiteral("Koden x}");
        QTest::newRow("zero") << QStringLiteral("0") << ten << QStringLiteral("Koden 0");
        QTest::newRow("recipe") << QStringLiteral("recept7") << ten << QStringLiteral("Koden recept7");
        // Out-of-range or negative protein, whether given as a number or as text, is refused with
        // the ska vara ett tal message.
        QTest::newRow("huge protein") << QStringLiteral("e1") << QVariant(1e38) << QStringLiteral("ska vara ett tal");
        QTest::newRow("huge as text") << QStringLiteral("e1") << QVariant(QStringLiteral("1e38"))
                                      << QStringLiteral("ska vara ett tal");
        QTest::newRow("negative") << QStringLiteral("e1") << QVariant(-5.0) << QStringLiteral("ska vara ett tal");
    }
    void aRowThatCannotBeReadBackIsRefused()
    {
        QFETCH(QString, code);
        QFETCH(QVariant, protein);
        QFETCH(QString, message);
        buildDeliveredFile(fixture->registerFile(), {});
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        RegisterRow row = RegisterRows::emptyRow();
        row[0] = code;
        row[1] = QStringLiteral("Kolonmat");
        row[Protein - 1] = protein;
        // An empty old code adds the row as a new own food.
        const Status s = r.storeRow(FoodRegister::Egna, QString(), row);
        QVERIFY(!s.ok);
        QVERIFY2(s.message.contains(message), qPrintable(s.message));
        // The refused food was not stored under its code.
        QVERIFY(!r.FindFood(code, LookupChain::AddFood));
        // The same food with a code and values that can be read back is stored.
        row[0] = QStringLiteral("egna1");
        row[Protein - 1] = 10.0;
        // The same row with a plain code and protein 10 is stored, so the refusal came only from
        // the code or the value.
        QVERIFY(r.storeRow(FoodRegister::Egna, QString(), row).ok);
    }

    // A write the database cannot commit (another program reads egna.sqlite) is refused, and
    // undone: the next write is committed on its own, instead of joining a transaction that is
    // rolled back when the program closes, while every window says the food was saved.
    void aWriteThatCannotBeCommittedIsUndone_data()
    {
        // The same failure is checked through storeRow and through the browser model.
        QTest::addColumn<bool>("throughBrowser");
        QTest::newRow("value editor") << false;
        QTest::newRow("register browser") << true;
    }
    void aWriteThatCannotBeCommittedIsUndone()
    {
        QFETCH(bool, throughBrowser);
        buildDeliveredFile(fixture->registerFile(), {});
        // Connection name for the second connection that stands for another program.
        const QString readerName = QStringLiteral("other-program");
        {
            FoodRegisters r;
            QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
            // A 50 ms busy timeout makes the blocked write fail quickly instead of waiting.
            QVERIFY(Sql::exec(r.database().connection(), QStringLiteral("PRAGMA busy_timeout = 50")).ok);
            RegisterTableModel model(r, FoodRegister::Egna);
            QVERIFY(model.open().ok);
            // Writes one own food through the path the row selects.
            auto write = [&](const QString &code, const QString &name) {
                if (!throughBrowser) {
                    RegisterRow row = RegisterRows::emptyRow();
                    row[0] = code;
                    row[1] = name;
                    return r.storeRow(FoodRegister::Egna, QString(), row);
                }
                const int added = model.appendFood();
                model.setData(model.index(added, 0), code);
                model.setData(model.index(added, 1), name);
                const Status s = model.submitPending();
                // On the browser path, a failed submit is followed by reload, so the refused row
                // does not stay pending in the model.
                if (!s)
                    model.reload();
                return s;
            };
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), readerName);
                other.setDatabaseName(fixture->ownFile());
                QVERIFY(other.open());
                // The SELECT inside BEGIN keeps a read lock on egna.sqlite until COMMIT, so the
                // write below cannot commit.
                QVERIFY(Sql::exec(other, QStringLiteral("BEGIN")).ok);
                QVERIFY(Sql::scalar(other, QStringLiteral("SELECT count(*) FROM egna")).ok());
                // The first write must be reported as refused.
                QVERIFY(!write(QStringLiteral("e1"), QStringLiteral("Första")).ok);
                QVERIFY(Sql::exec(other, QStringLiteral("COMMIT")).ok);
                other.close();
            }
            QSqlDatabase::removeDatabase(readerName);
            // No transaction is left open after the refusal.
            QVERIFY(!Sql::inTransaction(r.database().connection()));
            // The second write runs after the reader has finished.
            const Status second = write(QStringLiteral("e2"), QStringLiteral("Andra"));
            QVERIFY2(second.ok, qPrintable(second.message));
        }
        FoodRegisters reopened;
        QVERIFY(reopened.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        // After reopening, the refused food is absent and the second one is present, so the second
        // write was committed on its own.
        QVERIFY(!reopened.FindFood(QStringLiteral("e1"), LookupChain::AddFood));
        QVERIFY(reopened.FindFood(QStringLiteral("e2"), LookupChain::AddFood));
    }

    // An open browser keeps no read transaction on the user's file while it waits for the user,
    // so another program's writes go through at once (its model reads the rows all at once).
    void anIdleBrowserDoesNotHoldTheFile()
    {
        QList<std::tuple<QString, QString, double>> foods;
        // 300 foods, more than the model reads in one block, so a model that kept reading lazily
        // would still hold a read open.
        for (int i = 0; i < 300; ++i) // more than the model reads in one block
            foods.append({QString::number(1000 + i), QStringLiteral("Mat %1").arg(i), 1.0});
        buildDeliveredFile(fixture->registerFile(), foods);
        FoodRegisters r;
        QVERIFY(r.openFiles(fixture->registerFile(), fixture->ownFile()).ok);
        // Checked for the national register and for own foods.
        for (FoodRegister reg : {FoodRegister::Brasol100, FoodRegister::Egna}) {
            RegisterTableModel model(r, reg);
            QVERIFY(model.open().ok);
            QVERIFY(model.setOrder(RegisterTableModel::Order::Name).ok);
            // After open and sort, the model leaves no transaction on the registers' connection.
            QVERIFY(!Sql::inTransaction(r.database().connection()));
            const QString writerName = QStringLiteral("other-writer");
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), writerName);
                other.setDatabaseName(fixture->ownFile());
                // With a busy timeout of 0, the insert fails at once if the model still holds any
                // lock on the file.
                other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
                QVERIFY(other.open());
                QVERIFY(RegisterDatabase::registerSwedishCollation(other).ok);
                // The code includes the register number, so each pass inserts a different code.
                const Status s = Sql::exec(other, QStringLiteral("INSERT INTO egna (Kod, Livsmedel) VALUES "
                                                                 "('x%1', 'Annans')")
                                                      .arg(int(reg)));
                QVERIFY2(s.ok, qPrintable(s.message));
                other.close();
            }
            QSqlDatabase::removeDatabase(writerName);
        }
    }

private:
    // Replaced in init before each test.
    std::unique_ptr<RegisterFixture> fixture;
};

// The tests run under a core application, since they use no widgets.
QTEST_GUILESS_MAIN(TestRegisterChanges)
#include "tst_registerchanges.moc"
