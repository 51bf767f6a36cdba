// The recipe registers and recipes in a meal: the stored ingredient list, saving and finding
// recipes, the recipe name lists, fetching into a meal (divided, marked, with unknown foods and
// more rows than fit), dividing a meal, and a meal stored as an own food.
#include "base/SqlTable.h"
#include "calc/RowEditing.h"
#include "food/FoodNameLists.h"
#include "food/FoodRegisters.h"
#include "food/RecipeTables.h"
#include "food/RegisterDatabase.h"
#include "recipes/MealAsFood.h"
#include "recipes/RecipeBrowse.h"
#include "recipes/RecipeInMeal.h"
#include "recipes/RecipeIngredients.h"
#include "recipes/RecipeRegister.h"
#include "support/RegisterFixture.h"
#include "support/TestSupport.h"

#include <QSqlDatabase>
#include <QTest>
#include <memory>

namespace {

// Field number under which the test foods store protein; Nutrient::index maps it to the slot in a
// row's nutrient vector that the meal tests read back.
constexpr int Protein = 19;

// Makes a heap-held Computation and clears it, so each test works on its own fresh meal and does
// not see rows from another test.
std::unique_ptr<Computation> emptyComputation()
{
    auto comp = std::make_unique<Computation>();
    ClearComputation(*comp, true);
    return comp;
}

// Clears the row first, then sets code and name to the same text. Headings such as "Sås:" are
// written through the same helper with zero grams, zero portion and an empty unit.
void putRow(MealRow &row, const QString &code, float grams, float portion, const QString &unit = {})
{
    RowEditing::ClearRow(row);
    row.code.assign(code);
    row.name.assign(code);
    row.grams = grams;
    row.portionGrams = portion;
    row.unitText.assign(unit);
}

// Portions default to 4. Passing std::nullopt gives a recipe without portions, which shows in the
// list twin as an empty count before the '@' ("Gröt{receptallm0}@").
Recipe recipeOf(const QString &title, const QString &ingredients, std::optional<int> portions = 4)
{
    Recipe r;
    r.title = title;
    r.ingredients = ingredients;
    r.portions = portions;
    return r;
}

} // namespace

// The test slots share one fixture and one set of registers opened in initTestCase. The recipe
// tests remove the recipes they save, so the list counts checked later see only their own rows.
class TestRecipes : public QObject {
    Q_OBJECT
private:
    // Supplies the paths of the national register file and the own file, and reports through
    // ok()/error() whether it could set them up.
    RegisterFixture fixture;
    // Opened once in initTestCase. The foods written there, and in later tests, stay in it for
    // every following slot.
    FoodRegisters registers;

private slots:
    // Qt runs this once before the first test slot. A failed QVERIFY here stops the whole run.
    void initTestCase()
    {
        QVERIFY2(fixture.ok(), qPrintable(fixture.error()));
        // Opens the national register and the own file together. Every putFood and recipe call
        // below needs this to have succeeded.
        const Status s = registers.openFiles(fixture.registerFile(), fixture.ownFile());
        QVERIFY2(s.ok, qPrintable(s.message));
        using R = FoodRegister;
        // "mjol": a national food with a unit of its own; "fab": a manufacturer's product.
        QVERIFY(putFood(registers, R::Brasol100, QStringLiteral("mjol"), QStringLiteral("Vetemjöl"),
                        {{3, 60.0},
                         {4, QStringLiteral("dl")},
                         {Protein, 10.0},
                         {87, 9.0},
                         {88, QStringLiteral("msk")}})
                    .ok);
        // Field 3 holds the portion grams and field 4 the unit, as the meal tests read them back;
        // fab, for example, arrives as portion 30 in unit "port".
        QVERIFY(putFood(registers, R::Brasol100, QStringLiteral("agg"), QStringLiteral("Ägg"),
                        {{3, 55.0}, {4, QStringLiteral("st")}, {Protein, 12.0}})
                    .ok);
        // Put in the manufacturer register so the meal tests can show that such a food takes its
        // own unit and portion, not the stored ones.
        QVERIFY(putFood(registers, R::Fabrikant, QStringLiteral("fab"), QStringLiteral("Fabrikat"),
                        {{3, 30.0}, {4, QStringLiteral("port")}, {Protein, 5.0}})
                    .ok);
        // An older national edition with no protein field. The browser test uses it to show that
        // foods outside the main edition are still named.
        QVERIFY(putFood(registers, R::Brasol2005, QStringLiteral("gammal"), QStringLiteral("Gammal mjölk"),
                        {{3, 200.0}, {4, QStringLiteral("glas")}})
                    .ok);
        // A new user database comes with the delivered general recipes; the tests below start
        // from empty registers.
        const auto delivered = RecipeTables::deliveredRecipes();
        // deliveredRecipes returns a result that is false on failure and carries a message for
        // QVERIFY2.
        QVERIFY2(delivered, qPrintable(delivered.message));
        QSqlDatabase db = registers.database().connection();
        // own.recept2 is the general recipe table, filled with exactly the delivered set, while
        // the own table own.recept starts empty.
        QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT count(*) FROM own.recept2"))->toInt(),
                 int(delivered->size()));
        QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT count(*) FROM own.recept"))->toInt(), 0);
        // Emptying the general table lets the list tests count only the recipes they save
        // themselves.
        QVERIFY(Sql::exec(db, QStringLiteral("DELETE FROM own.recept2")).ok);
    }

    // --- The stored ingredient list ---

    void ingredientListRoundsGramsAndPortionAndEndsWithTheTerminator()
    {
        // Rows are used from index 1 on; the meal tests show the first written row is 1.
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        putRow(rows[1], QStringLiteral("mjol"), 250.4f, 12.6f, QStringLiteral("dl"));
        putRow(rows[2], QStringLiteral("Sås:"), 0, 0);
        // Each entry is code!grams/portion@unit followed by ';'. Grams and portion are rounded:
        // 250.4 becomes 250 and 12.6 becomes 13. The list ends with the terminator entry after the
        // last filled row.
        QCOMPARE(RecipeIngredients::ListOf(rows), QStringLiteral("mjol!250/13@dl;Sås:!0/0@;0!0/0@port;"));
        // A free-text row holding the list's own separators is stored so that it reads back.
        putRow(rows[2], QStringLiteral("Sås; varm! nu:"), 0, 0);
        // The heading's ';' comes back as ',' and its '!' as '.', so the list still splits into
        // exactly two entries, mjol and the heading.
        const QList<RecipeIngredients::Entry> entries =
            RecipeIngredients::Parse(RecipeIngredients::ListOf(rows));
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[1].code, QStringLiteral("Sås, varm. nu:"));
    }

    void emptyMealStoresOnlyTheTerminator()
    {
        auto comp = emptyComputation();
        // Parse never returns the terminator as an entry, so a list holding only the terminator
        // reads as no ingredients.
        QCOMPARE(RecipeIngredients::ListOf(comp->currentMeal()), QStringLiteral("0!0/0@port;"));
        QVERIFY(RecipeIngredients::Parse(QStringLiteral("0!0/0@port;")).isEmpty());
    }

    // Grams is the text before '/', portion the text between '/' and '@', and unit the text after
    // '@'. Without a slash the whole text is grams, and portion and unit stay empty. Every part is
    // kept as text.
    void amountsSplitAtSlashAndAt_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("portion");
        QTest::addColumn<QString>("unit");
        QTest::newRow("full") << "250/13@dl"
                              << "250"
                              << "13"
                              << "dl";
        QTest::newRow("no slash") << "250"
                                  << "250"
                                  << ""
                                  << "";
        QTest::newRow("empty unit") << "30/0@"
                                    << "30"
                                    << "0"
                                    << "";
    }
    void amountsSplitAtSlashAndAt()
    {
        QFETCH(QString, amount);
        const RecipeIngredients::Amount a = RecipeIngredients::SplitAmount(amount);
        QTEST(a.grams, "grams");
        QTEST(a.portion, "portion");
        QTEST(a.unit, "unit");
    }

    void readerStopsAtTheTerminator()
    {
        // Reading stops at the first terminator, so the entry b after it is dropped even though it
        // is well formed.
        const auto entries = RecipeIngredients::Parse(QStringLiteral("a!1/1@g;0!0/0@port;b!2/2@g;"));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].code, QStringLiteral("a"));
    }

    // --- The recipe registers ---

    void portionsMustBeAWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // The text is trimmed before parsing. Empty text is accepted and means the recipe has no
        // portions, while a decimal comma, a word or a minus sign is rejected.
        QTest::addColumn<int>("portions"); // -1: none
        QTest::newRow("whole") << " 4 " << true << 4;
        QTest::newRow("empty") << "" << true << -1;
        QTest::newRow("decimal comma") << "2,5" << false << 0;
        QTest::newRow("word") << "fyra" << false << 0;
        QTest::newRow("negative") << "-2" << false << 0;
    }
    void portionsMustBeAWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, portions);
        // The result has ok() and message, and dereferences to an optional<int> that is empty for
        // "no portions".
        const auto parsed = PortionsFromText(text);
        QCOMPARE(parsed.ok(), ok);
        if (!ok) {
            QCOMPARE(parsed.message, QStringLiteral("Antal portioner måste vara ett heltal"));
            return;
        }
        // value_or(-1) turns "no portions" into the -1 that the data column uses for it.
        QCOMPARE(parsed->value_or(-1), portions);
    }

    void savedRecipesAreFoundReplacedAndDeleted()
    {
        Recipe r = recipeOf(QStringLiteral("Pannkakor"), QStringLiteral("mjol!150/60@dl;0!0/0@port;"));
        r.group1 = QStringLiteral("Bakning");
        r.method = QStringLiteral("Vispa.\nGrädda.");
        r.extra1 = QStringLiteral("Till 4 personer");
        // The fourth argument is the replace choice. The first save of a new title succeeds
        // without it.
        QVERIFY(RecipeTable::Save(registers, RecipeRegister::Own, r, false, true).ok);
        // Saving over a title needs the replace choice.
        QVERIFY(!RecipeTable::Save(registers, RecipeRegister::Own, r, false, true).ok);
        // Changing the portions and saving with replace set shows that the stored row is
        // overwritten: Find returns 6, not 4.
        r.portions = 6;
        QVERIFY(RecipeTable::Save(registers, RecipeRegister::Own, r, true, true).ok);
        const auto found = RecipeTable::Find(registers, RecipeRegister::Own, QStringLiteral("Pannkakor"));
        QVERIFY(found && found->has_value());
        QCOMPARE((*found)->portions.value_or(0), 6);
        QCOMPARE((*found)->method, r.method);
        QCOMPARE((*found)->extra1, r.extra1);
        QCOMPARE((*found)->group1, QStringLiteral("Bakning"));
        // The general register keeps no extra texts.
        QVERIFY(RecipeTable::Save(registers, RecipeRegister::General, r, false, false).ok);
        // The same recipe saved to the general register comes back with an empty extra1, although
        // r.extra1 is set.
        QCOMPARE((*RecipeTable::Find(registers, RecipeRegister::General, r.title))->extra1, QString());

        // Remove returns true when a row was deleted and false when the title was not there, so a
        // second removal of the same title gives false.
        QCOMPARE(*RecipeTable::Remove(registers, RecipeRegister::Own, QStringLiteral("Pannkakor")), true);
        QCOMPARE(*RecipeTable::Remove(registers, RecipeRegister::Own, QStringLiteral("Pannkakor")), false);
        QVERIFY(!RecipeTable::Find(registers, RecipeRegister::Own, QStringLiteral("Pannkakor"))->has_value());
        // The general copy is removed too, so later tests find both registers empty.
        QVERIFY(*RecipeTable::Remove(registers, RecipeRegister::General, QStringLiteral("Pannkakor")));
    }

    void recipeListsAreInTitleOrderWithPositionCodes()
    {
        // Saved out of title order, so that the list order has to come from LoadRecipeLists and
        // not from insertion order.
        for (const char *title : {"Ärtsoppa", "Köttbullar", "Avokadosallad"})
            QVERIFY(RecipeTable::Save(registers, RecipeRegister::Own,
                                      recipeOf(QString::fromUtf8(title), QStringLiteral("0!0/0@port;")),
                                      false, true)
                        .ok);
        // Saved without portions, to show how a missing count appears in the twin text.
        Recipe unportioned = recipeOf(QStringLiteral("Gröt"), QStringLiteral("0!0/0@port;"), std::nullopt);
        QVERIFY(RecipeTable::Save(registers, RecipeRegister::General, unportioned, false, false).ok);
        FoodNameLists lists;
        QVERIFY(LoadRecipeLists(registers, lists).ok);
        QCOMPARE(lists.ownRecipes.count(), 3);
        // Swedish order: Ä after Z.
        QCOMPARE(lists.ownRecipes.entries[0].name, QStringLiteral("Avokadosallad"));
        QCOMPARE(lists.ownRecipes.entries[1].name, QStringLiteral("Köttbullar"));
        QCOMPARE(lists.ownRecipes.entries[2].name, QStringLiteral("Ärtsoppa"));
        // Own recipes get codes that count their position in title order: Ärtsoppa is third, index
        // 2, so it gets receptegna2. The first general recipe is receptallm0.
        QCOMPARE(lists.ownRecipes.entries[2].code, QStringLiteral("receptegna2"));
        // The twin text is title{code} followed by the portion count and '@': 4 portions give
        // "4@", no portions give just "@".
        QCOMPARE(lists.ownRecipes.entries[2].twin, QStringLiteral("Ärtsoppa{receptegna2}4@"));
        QCOMPARE(lists.generalRecipes.count(), 1);
        QCOMPARE(lists.generalRecipes.entries[0].twin, QStringLiteral("Gröt{receptallm0}@"));
        for (const char *title : {"Ärtsoppa", "Köttbullar", "Avokadosallad"})
            QVERIFY(*RecipeTable::Remove(registers, RecipeRegister::Own, QString::fromUtf8(title)));
        QVERIFY(*RecipeTable::Remove(registers, RecipeRegister::General, QStringLiteral("Gröt")));
    }

    void aTitleLongerThanTheListKeepsIsFoundByItsListName()
    {
        // 85 'K' plus " lång" makes a 90-character title, longer than the 80 characters a list
        // name keeps.
        const QString title = QString(85, u'K') + QStringLiteral(" lång");
        QVERIFY(RecipeTable::Save(registers, RecipeRegister::Own,
                                  recipeOf(title, QStringLiteral("0!0/0@port;")), false, true)
                    .ok);
        FoodNameLists lists;
        QVERIFY(LoadRecipeLists(registers, lists).ok);
        const QString listName = lists.ownRecipes.entries[0].name;
        // The list shows only the first 80 characters.
        QCOMPARE(listName.size(), 80);
        // FindByListName matches on that cut name and still returns the stored full 90-character
        // title.
        const auto found = RecipeTable::FindByListName(registers, RecipeRegister::Own, listName);
        QVERIFY(found && found->has_value());
        QCOMPARE((*found)->title, title);
        QVERIFY(*RecipeTable::Remove(registers, RecipeRegister::Own, title));
    }

    // --- Recipes into a meal ---

    void fourPortionsDividedGiveAQuarterOfEachFoodAndKeepFreeText()
    {
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        const Recipe r = recipeOf(QStringLiteral("Pannkakor"),
                                  QStringLiteral("Smet:!40/8@dl;mjol!240/60@dl;fab!120/0@st;0!0/0@port;"));
        // {4, false} divides by 4 without marking. The terminator is not written, so three entries
        // give rowsWritten 3.
        const RecipeInMeal::Written w = RecipeInMeal::PutRecipe(rows, r, registers, {4, false});
        QCOMPARE(w.firstRow, 1);
        QCOMPARE(w.rowsWritten, 3);
        QCOMPARE(rows[1].code.toString(), QStringLiteral("Smet:"));
        // The heading's 40/8 is not divided: only food rows are, for example mjol 240/4 = 60 and
        // fab 120/4 = 30.
        QCOMPARE(rows[1].grams, 40.0f); // a heading keeps its stored amount
        QCOMPARE(rows[1].portionGrams, 8.0f);
        QCOMPARE(rows[2].grams, 60.0f);
        // The national food takes the stored unit and portion, and its own alternative units.
        QCOMPARE(rows[2].unitText.toString(), QStringLiteral("dl"));
        QCOMPARE(rows[2].portionGrams, 60.0f);
        // The alternative unit names and the nutrients come from the register record (field 88
        // gives "msk", protein 10), not from the stored list.
        QCOMPARE(rows[2].unitName1.toString(), QStringLiteral("msk"));
        QCOMPARE(rows[2].nutrients[Nutrient::index(Protein)], 10.0f);
        // Another register's food takes its own unit and portion.
        QCOMPARE(rows[3].grams, 30.0f);
        QCOMPARE(rows[3].unitText.toString(), QStringLiteral("port"));
        // fab's stored "0@st" is ignored; the manufacturer register gives unit "port" and portion
        // 30.
        QCOMPARE(rows[3].portionGrams, 30.0f);
        QVERIFY(rows[4].isEmpty());
    }

    void markingFramesThreeIngredientsInFiveRows()
    {
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        putRow(rows[1], QStringLiteral("agg"), 55, 55);
        const Recipe r = recipeOf(QStringLiteral("Omelett"),
                                  QStringLiteral("agg!110/55@st;mjol!10/9@msk;fab!30/30@port;0!0/0@port;"));
        // The meal already holds agg in row 1, so the recipe starts at row 2. Marking with divisor
        // 1 keeps the amounts unchanged.
        const RecipeInMeal::Written w = RecipeInMeal::PutRecipe(rows, r, registers, {1, true});
        QCOMPARE(w.firstRow, 2);
        // Five rows: the heading "Omelett:" (title plus ':', zero grams), three ingredients in
        // rows 3–5, and the end mark "---:" in row 6.
        QCOMPARE(w.rowsWritten, 5);
        QCOMPARE(rows[2].code.toString(), QStringLiteral("Omelett:"));
        QCOMPARE(rows[2].name.toString(), QStringLiteral("Omelett:"));
        QCOMPARE(rows[2].grams, 0.0f);
        QCOMPARE(rows[3].code.toString(), QStringLiteral("agg"));
        QCOMPARE(rows[5].code.toString(), QStringLiteral("fab"));
        QCOMPARE(rows[6].code.toString(), QStringLiteral("---:"));
        QVERIFY(rows[7].isEmpty());
    }

    void anUnknownIngredientLeavesAnEmptyRowAndTheNextRecipeOverwritesNothing()
    {
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        const Recipe r = recipeOf(QStringLiteral("R"),
                                  QStringLiteral("agg!55/55@st;borta!10/10@g;mjol!60/60@dl;0!0/0@port;"));
        // "borta" is in no register. Its row 2 stays empty but still counts, so rowsWritten is 3
        // for three entries.
        QCOMPARE(RecipeInMeal::PutRecipe(rows, r, registers, {1, false}).rowsWritten, 3);
        QCOMPARE(rows[1].code.toString(), QStringLiteral("agg"));
        QVERIFY(rows[2].isEmpty());
        QCOMPARE(rows[3].code.toString(), QStringLiteral("mjol"));
        // A later recipe starts after the last filled row, so the gap takes nothing of it.
        const RecipeInMeal::Written w = RecipeInMeal::PutRecipe(rows, r, registers, {1, false});
        // The next recipe starts after the last filled row (3), not in the gap at row 2. Its own
        // gap falls on row 5, so its mjol lands in row 6.
        QCOMPARE(w.firstRow, 4);
        QCOMPARE(rows[3].code.toString(), QStringLiteral("mjol"));
        QCOMPARE(rows[6].code.toString(), QStringLiteral("mjol"));
    }

    void aRecipeThatDoesNotFitStopsAtRow199()
    {
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        // Filling rows 1–197 leaves only rows 198 and 199 free.
        for (int r = 1; r <= 197; ++r)
            putRow(rows[r], QStringLiteral("agg"), 55, 55);
        const Recipe r =
            recipeOf(QStringLiteral("Stor"), QStringLiteral("mjol!1/1@g;mjol!2/2@g;mjol!3/3@g;0!0/0@port;"));
        // With marking, five rows are needed: heading, three ingredients and the end mark. Only
        // the heading (198) and the first mjol (199) fit.
        const RecipeInMeal::Written w = RecipeInMeal::PutRecipe(rows, r, registers, {1, true});
        QCOMPARE(w.firstRow, 198);
        QCOMPARE(w.rowsWritten, 2);
        // The left-out count covers the entries not written: here the second and third mjol and
        // the end mark.
        QCOMPARE(w.rowsLeftOut, 3); // two ingredients and the end marker
        QCOMPARE(rows[198].code.toString(), QStringLiteral("Stor:"));
        QCOMPARE(rows[199].grams, 1.0f);
        // A full meal takes nothing.
        const RecipeInMeal::Written none = RecipeInMeal::PutRecipe(rows, r, registers, {1, false});
        // The meal is already full, so nothing is written. Unmarked, the three ingredients are all
        // left out, and row 199 keeps its grams of 1.
        QCOMPARE(none.rowsWritten, 0);
        QCOMPARE(none.rowsLeftOut, 3);
        QCOMPARE(rows[199].grams, 1.0f);
    }

    void divideMealDividesEveryFilledRow()
    {
        auto comp = emptyComputation();
        MealRows &rows = comp->currentMeal();
        putRow(rows[1], QStringLiteral("agg"), 220, 55);
        putRow(rows[2], QStringLiteral("mjol"), 100, 60);
        // Each filled row's grams are divided by 4: 220 becomes 55 and 100 becomes 25. The empty
        // row 3 stays empty.
        RecipeInMeal::DivideMeal(rows, 4);
        QCOMPARE(rows[1].grams, 55.0f);
        QCOMPARE(rows[2].grams, 25.0f);
        QVERIFY(rows[3].isEmpty());
    }

    // --- The browsers' ingredient lines ---

    // Both national editions hold most codes; a food listed twice reads as twice the amount.
    void ingredientLinesNameEachFoodOnce()
    {
        QVERIFY(putFood(registers, FoodRegister::Brasol2005, QStringLiteral("agg"),
                        QStringLiteral("Ägg 2005"), {{3, 55.0}, {4, QStringLiteral("st")}})
                    .ok);
        // The list holds a manufacturer food, a heading, a food found only in the 2005 edition,
        // and agg, which is held in both national editions.
        const QStringList lines = RecipeBrowse::IngredientLines(
            QStringLiteral("mjol!150/60@dl;fab!30/30@port;Rubrik:!0/0@;gammal!200/200@glas;agg!110/55@st;"
                           "0!0/0@port;"),
            registers);
        // Each line is four spaces, the grams with 'g', four spaces and the food name. The heading
        // and the manufacturer's product give no line. agg appears once with its 110g and the name
        // "Ägg", not the 2005 name "Ägg 2005".
        QCOMPARE(lines, QStringList({QStringLiteral("    150g    Vetemjöl"),
                                     QStringLiteral("    200g    Gammal mjölk"),
                                     QStringLiteral("    110g    Ägg")}));
    }

    // --- A meal as an own food ---

    void aMealOf400gCookedTo300gGivesTheSumsDividedBy3()
    {
        NutrientVector sums{};
        sums[Nutrient::index(Protein)] = 30;
        sums[Nutrient::index(Nutrient::EnergyKJ)] = 1200;
        // Only the cooked weight enters: each sum is scaled by 100/300, so 30 g protein gives 10
        // and 1200 kJ gives 400.
        const NutrientVector per100 = MealAsFood::Per100g(sums, 300);
        QCOMPARE(per100[Nutrient::index(Protein)], 10.0f);
        QCOMPARE(per100[Nutrient::index(Nutrient::EnergyKJ)], 400.0f);
    }

    void theMealIsStoredInAFreeOwnRowOrANewOne()
    {
        NutrientVector per100{};
        per100[Nutrient::index(Protein)] = 10;
        // No free row: a new code after the highest in use.
        QVERIFY(
            putFood(registers, FoodRegister::Egna, QStringLiteral("egna07"), QStringLiteral("Min gröt")).ok);
        // Store returns a result that is false with a message on failure, and otherwise
        // dereferences to the code it used.
        const auto stored = MealAsFood::Store(registers, QStringLiteral("Pannkakor hemma"), 300, per100);
        QVERIFY2(stored, qPrintable(stored.message));
        // With egna07 the highest own code in use and no reusable row, the new food gets egna08.
        QCOMPARE(*stored, QStringLiteral("egna08"));
        const auto food = registers.FindFood(QStringLiteral("egna08"), LookupChain::AddFood);
        QVERIFY(food);
        QCOMPARE(food->record.name, QStringLiteral("Pannkakor hemma"));
        QCOMPARE(food->record.unit, QStringLiteral("port"));
        // The food's unit is "port" and its portion is the cooked weight passed in (300), with the
        // per-100 g values stored unchanged.
        QCOMPARE(food->record.portionGrams, 300.0f);
        QCOMPARE(food->record.nutrients[Nutrient::index(Protein)], 10.0f);
        // A placeholder row is taken before a new one is made.
        QVERIFY(
            putFood(registers, FoodRegister::Egna, QStringLiteral("egna03"), QStringLiteral("Reserv")).ok);
        // With the row named "Reserv" at egna03 present, Store fills that row and renames it,
        // instead of making egna09.
        QCOMPARE(*MealAsFood::Store(registers, QStringLiteral("Soppa"), 500, per100),
                 QStringLiteral("egna03"));
        QCOMPARE(registers.FindFood(QStringLiteral("egna03"), LookupChain::AddFood)->record.name,
                 QStringLiteral("Soppa"));
    }

    void nextOwnFoodCode_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("next");
        // With no own codes the first is egna01.
        QTest::newRow("none") << QStringList{} << "egna01";
        // "other" is skipped. Of egna05 and egna012 the highest is 12, so the next code is 13,
        // written egna013.
        QTest::newRow("below 99") << QStringList{"egna05", "egna012", "other"} << "egna013";
        // 99 plus one gives egna100; the code grows a digit instead of wrapping.
        QTest::newRow("from 99") << QStringList{"egna099"} << "egna100";
    }
    void nextOwnFoodCode()
    {
        QFETCH(QStringList, codes);
        QTEST(MealAsFood::NextOwnFoodCode(codes), "next");
    }

    // --- The delivered general recipes ---

    void deliveredRecipesAreNationalFoodsWithTheRegistersUnits()
    {
        const auto delivered = RecipeTables::deliveredRecipes();
        QVERIFY2(delivered, qPrintable(delivered.message));
        // A lower bound, so adding delivered recipes keeps the test passing.
        QVERIFY(delivered->size() >= 25);
        FoodRegisters national;
        TemporaryProgramFolder folder;
        // A separate FoodRegisters opened on a temporary portable program folder supplies the
        // national register the recipes are checked against.
        QVERIFY(national.open(Places::portable(folder.path())).ok);
        for (const RecipeTables::DeliveredRecipe &r : *delivered) {
            const auto entries = RecipeIngredients::Parse(r.ingredients);
            QVERIFY2(!entries.isEmpty(), qPrintable(r.title));
            QVERIFY2(!r.method.isEmpty(), qPrintable(r.title));
            for (const RecipeIngredients::Entry &e : entries) {
                // Every delivered ingredient must be a code from the main national edition; a
                // missing one fails with the recipe title and code.
                const FoodRecord *food = national.find(FoodRegister::Brasol100, e.code);
                QVERIFY2(food, qPrintable(r.title + u' ' + e.code));
                const RecipeIngredients::Amount a = RecipeIngredients::SplitAmount(e.amount);
                // Amounts in plain grams have no unit weight to check.
                if (a.unit == u"g")
                    continue;
                // The unit weighs what the register says it weighs.
                bool known = false;
                // A unit passes if it matches one of the four alternative units, or the main unit,
                // with grams within 0.5 of the stored portion. For example, "dl" stored as 60
                // passes against a register dl of 60.
                for (int k = 0; k < 4; ++k)
                    if (food->unitNames[k] == a.unit)
                        known = known || std::abs(food->unitGrams[k] - a.portion.toFloat()) <= 0.5f;
                if (food->unit == a.unit)
                    known = known || std::abs(food->portionGrams - a.portion.toFloat()) <= 0.5f;
                QVERIFY2(known, qPrintable(r.title + u' ' + e.code + u' ' + a.unit));
            }
        }
    }

    void deliveredRecipesGiveAPortionADietitianWouldServe()
    {
        // Energy per portion by kind of dish. A main ingredient weighed at the wrong unit or with its
        // bone shows as a portion far outside what such a dish gives.
        const QHash<QString, std::pair<double, double>> kcalRange{
            {QStringLiteral("Kött"), {250, 850}},        {QStringLiteral("Fisk"), {250, 850}},
            {QStringLiteral("Fågel"), {250, 850}},       {QStringLiteral("Vegetariskt"), {200, 750}},
            {QStringLiteral("Soppa"), {150, 650}},       {QStringLiteral("Gröt"), {120, 450}},
            {QStringLiteral("Tillbehör"), {100, 400}},   {QStringLiteral("Bakning"), {250, 650}},
            {QStringLiteral("Efterrätt"), {150, 500}},
        };
        const auto delivered = RecipeTables::deliveredRecipes();
        QVERIFY2(delivered, qPrintable(delivered.message));
        FoodRegisters national;
        TemporaryProgramFolder folder;
        QVERIFY(national.open(Places::portable(folder.path())).ok);
        for (const RecipeTables::DeliveredRecipe &r : *delivered) {
            // Every delivered recipe's first group must be one of the nine kinds in the table, or
            // it has no range to check against.
            QVERIFY2(kcalRange.contains(r.group1), qPrintable(r.title + u' ' + r.group1));
            double kcal = 0;
            for (const RecipeIngredients::Entry &e : RecipeIngredients::Parse(r.ingredients)) {
                const FoodRecord *food = national.find(FoodRegister::Brasol100, e.code);
                QVERIFY2(food, qPrintable(r.title + u' ' + e.code));
                const double grams = RecipeIngredients::SplitAmount(e.amount).grams.toDouble();
                // Energy is grams times kcal per 100 g over 100. For example, 400 g of a food with
                // 150 kcal/100 g adds 600 kcal, which over 4 portions gives 150 per portion.
                kcal += grams * food->nutrients[Nutrient::index(Nutrient::EnergyKcal)] / 100.0;
            }
            const double perPortion = kcal / r.portions;
            const auto [low, high] = kcalRange.value(r.group1);
            QVERIFY2(perPortion >= low && perPortion <= high,
                     qPrintable(QStringLiteral("%1: %2 kcal").arg(r.title).arg(perPortion, 0, 'f', 0)));
        }
    }

    void deliveredRecipesGoOnlyIntoAnEmptyGeneralRegister()
    {
        const auto delivered = RecipeTables::deliveredRecipes();
        // On a register with rows of the user's they add nothing.
        QSqlDatabase db = registers.database().connection();
        // The insert statements for the delivered recipes, built for the schema named "own".
        const auto statements = RecipeTables::deliveredRecipeStatements(QStringLiteral("own"));
        QVERIFY(statements);
        QVERIFY(Sql::exec(db, QStringLiteral("DELETE FROM own.recept2")).ok);
        // One user recipe makes the general table non-empty before the statements run.
        QVERIFY(RecipeTable::Save(registers, RecipeRegister::General,
                                  recipeOf(QStringLiteral("Min egen"), QStringLiteral("0!0/0@port;")), false,
                                  false)
                    .ok);
        for (const QString &sql : *statements)
            QVERIFY(Sql::exec(db, sql).ok);
        // Only the user's recipe remains: the statements add nothing to a table that already has
        // rows.
        QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT count(*) FROM own.recept2"))->toInt(), 1);
        // Into an empty one they all go.
        QVERIFY(Sql::exec(db, QStringLiteral("DELETE FROM own.recept2")).ok);
        for (const QString &sql : *statements)
            QVERIFY(Sql::exec(db, sql).ok);
        // After emptying the table, the same statements insert the whole delivered set.
        QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT count(*) FROM own.recept2"))->toInt(),
                 int(delivered->size()));
    }

    void aFaultyDeliveredFileNamesItsRow()
    {
        const QByteArray bad = "Rubrik;Grupp1;Grupp2;GrundPort;kodgram;Beskrivning\n"
                               "Gröt;Gröt;;2,5;702!40/40@dl;0!0/0@port;;Koka.\n";
        const auto parsed = RecipeTables::parseDeliveredRecipes(bad, QStringLiteral("test.csv"));
        // A faulty file is rejected as a whole, and the message names the failing line as "rad 2".
        QVERIFY(!parsed);
        QVERIFY2(parsed.message.contains(QStringLiteral("rad 2")), qPrintable(parsed.message));
    }

    void anOwnFileOfVersionOneGetsTheRecipeTables()
    {
        RegisterFixture older;
        {
            // egna.sqlite as the first version of the program left it: the own foods only.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            // The own file is opened directly, without the register file, so it is the
            // connection's main schema.
            db.setDatabaseName(older.ownFile());
            QVERIFY(db.open());
            // The Swedish collation is registered on this connection before the migration
            // statements run on it.
            QVERIFY(RegisterDatabase::registerSwedishCollation(db).ok);
            const QList<RegisterDatabase::Migration> migrations = RegisterDatabase::ownMigrations();
            // The first migration targets the schema "own". Replacing that with "main" runs it on
            // the file opened here, giving the version-1 layout with own foods only.
            for (QString sql : migrations.first().statements)
                QVERIFY(
                    Sql::exec(db, sql.replace(QStringLiteral("\"own\"."), QStringLiteral("\"main\"."))).ok);
            // Marking the file as version 1 makes openFiles apply the later migrations when it
            // opens it.
            QVERIFY(Sql::exec(db, QStringLiteral("PRAGMA user_version = 1")).ok);
            QVERIFY(
                Sql::exec(db, QStringLiteral("INSERT INTO egna (Kod, Livsmedel) VALUES ('egna01', 'Kvar')"))
                    .ok);
            // The block ends here so the QSqlDatabase handle is gone before removeDatabase; Qt
            // warns when a connection is removed while a handle to it is still in use.
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));
        FoodRegisters r;
        // Opening the old file applies the migrations that add the recipe tables.
        const Status s = r.openFiles(older.registerFile(), older.ownFile());
        QVERIFY2(s.ok, qPrintable(s.message));
        // The own food written under version 1 survives the migration.
        QVERIFY(r.FindFood(QStringLiteral("egna01"), LookupChain::AddFood));
        FoodNameLists lists;
        QVERIFY(LoadRecipeLists(r, lists).ok);
        // The migrated file gets the delivered general recipes, while the own recipe table starts
        // empty.
        QVERIFY(lists.generalRecipes.count() > 0);
        QCOMPARE(lists.ownRecipes.count(), 0);
    }
};

// Builds a main with a QCoreApplication, so the tests run without a GUI. The .moc include supplies
// the meta-object code for Q_OBJECT in this .cpp file.
QTEST_GUILESS_MAIN(TestRecipes)
#include "tst_recipes.moc"
