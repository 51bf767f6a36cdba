/*
 * Tests FoodRegisters, which looks up foods by code across several food registers stored in SQLite
 * files. All slots share one RegisterFixture and one FoodRegisters object. initTestCase opens the
 * fixture's register and own-foods files and puts a few codes into chosen registers, and later
 * slots add more rows to the same object, so they depend on running after it. The chain tests
 * check which register answers first for each LookupChain. The record tests check how each kind of
 * stored field becomes a FoodRecord value. The remaining slots each use a fresh fixture or
 * FoodRegisters to check opening, closing, schema versions and migration.
 */
#include "base/SqlTable.h"
#include "food/FoodRegisters.h"
#include "food/RegisterDatabase.h"
#include "support/RegisterFixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTest>

// These declarations let QTest data columns and QFETCH carry a LookupChain and an optional
// register.
Q_DECLARE_METATYPE(LookupChain)
Q_DECLARE_METATYPE(std::optional<FoodRegister>)

namespace {
// Field numbers of the register rows. putFood stores a value at such a number, and Nutrient::index
// maps it to the record's nutrient slot.
constexpr int Fibre = 48;
constexpr int Protein = 19;
} // namespace

// FindFood's chains over small fixture registers, ReadFoodRecord, the article-number index, and
// the opening of the database files.
class TestFoodRegisters : public QObject {
    Q_OBJECT
private:
    // Built once; its ok and error are checked first in initTestCase.
    RegisterFixture fixture;
    // Opened in initTestCase and filled there and by later slots.
    FoodRegisters registers;

private slots:
    void initTestCase()
    {
        QVERIFY2(fixture.ok(), qPrintable(fixture.error()));
        const Status s = registers.openFiles(fixture.registerFile(), fixture.ownFile());
        QVERIFY2(s.ok, qPrintable(s.message));
        using R = FoodRegister;
        // "both": in the national table and with the manufacturers; "old": only in the previous
        // edition; the rest in one register each.
        QVERIFY(putFood(registers, R::Brasol100, QStringLiteral("both"), QStringLiteral("Nationell")).ok);
        QVERIFY(putFood(registers, R::Fabrikant, QStringLiteral("both"), QStringLiteral("Fabrikantens")).ok);
        QVERIFY(putFood(registers, R::Brasol2005, QStringLiteral("old"), QStringLiteral("Gammal")).ok);
        QVERIFY(putFood(registers, R::Fabrikant, QStringLiteral("fab"), QStringLiteral("Fabrikat")).ok);
        QVERIFY(putFood(registers, R::Egna, QStringLiteral("own"), QStringLiteral("Eget")).ok);
        QVERIFY(
            putFood(registers, R::Dabas, QStringLiteral("dab07310350118"), QStringLiteral("Dabasvara")).ok);
        // own is also put into the previous edition, so the chains that consult both Egna and
        // Brasol2005 show which of the two comes first.
        QVERIFY(putFood(registers, R::Brasol2005, QStringLiteral("own"), QStringLiteral("Gammal egen")).ok);
    }

    void chainsTakeTheFirstRegisterThatHoldsTheCode_data()
    {
        QTest::addColumn<LookupChain>("chain");
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<FoodRegister>>("expected");
        using C = LookupChain;
        using R = FoodRegister;
        // An empty optional means that no register in the chain holds the code.
        const std::optional<FoodRegister> none;
        struct Row {
            const char *name;
            C chain;
            const char *code;
            std::optional<FoodRegister> expected;
        };
        // Read together, the rows give each chain's order. AddFood tries Brasol100 before
        // Fabrikant, and also Egna and Dabas, but never Brasol2005. OpenComputation puts Brasol100
        // first and Brasol2005 before Egna. OpenOldComputation leaves out Dabas, StandardWeights
        // uses Brasol100 alone, ProductInfo leaves out Egna, and RecipeIngredients tries Egna
        // before Brasol2005.
        const Row rows[] = {
            {"add: national before manufacturer", C::AddFood, "both", R::Brasol100},
            {"add: previous edition not consulted", C::AddFood, "old", none},
            {"add: manufacturer", C::AddFood, "fab", R::Fabrikant},
            {"add: own", C::AddFood, "own", R::Egna},
            {"add: dabas", C::AddFood, "dab07310350118", R::Dabas},
            {"add: trailing blank is another code", C::AddFood, "both ", none},
            {"open: national first", C::OpenComputation, "both", R::Brasol100},
            {"open: previous edition", C::OpenComputation, "old", R::Brasol2005},
            {"open: previous edition before own", C::OpenComputation, "own", R::Brasol2005},
            {"open: dabas", C::OpenComputation, "dab07310350118", R::Dabas},
            {"old layout: no dabas", C::OpenOldComputation, "dab07310350118", none},
            {"old layout: own", C::OpenOldComputation, "own", R::Egna},
            {"per 100 g: previous edition not consulted", C::ShowPer100g, "old", none},
            {"per 100 g: national", C::ShowPer100g, "both", R::Brasol100},
            {"edit: dabas", C::EditValues, "dab07310350118", R::Dabas},
            {"standard weights: national only", C::StandardWeights, "fab", none},
            {"standard weights: national", C::StandardWeights, "both", R::Brasol100},
            {"product info: manufacturer", C::ProductInfo, "fab", R::Fabrikant},
            {"product info: no own foods", C::ProductInfo, "own", none},
            {"recipe: own before previous edition", C::RecipeIngredients, "own", R::Egna},
            {"recipe: previous edition last", C::RecipeIngredients, "old", R::Brasol2005},
            {"recipe: unknown", C::RecipeIngredients, "nosuchcode", none},
        };
        for (const Row &r : rows)
            QTest::newRow(r.name) << r.chain << QString::fromLatin1(r.code) << r.expected;
    }

    void chainsTakeTheFirstRegisterThatHoldsTheCode()
    {
        QFETCH(LookupChain, chain);
        QFETCH(QString, code);
        QFETCH(std::optional<FoodRegister>, expected);
        const auto found = registers.FindFood(code, chain);
        // A code that no register holds is not an error, so lastError stays empty in every row.
        QVERIFY(registers.lastError().isEmpty());
        QCOMPARE(found.has_value(), expected.has_value());
        if (!expected)
            return;
        QCOMPARE(int(found->source), int(*expected));
        // The returned record carries exactly the code looked up.
        QCOMPARE(found->record.code, code);
    }

    void previewTakesEveryRegisterThatHoldsTheCode()
    {
        // Unlike FindFood, every register holding the code answers: for own, Egna comes before
        // Brasol2005.
        const QList<FoundFood> hits = registers.FindFoodInEach(QStringLiteral("own"));
        QCOMPARE(hits.size(), 2);
        QCOMPARE(int(hits[0].source), int(FoodRegister::Egna));
        QCOMPARE(int(hits[1].source), int(FoodRegister::Brasol2005));
    }

    void readFoodRecordKeepsUnknownApartFromZero()
    {
        SqlTable &egna = registers.table(FoodRegister::Egna);
        // Field numbers used here: 3 is portion grams, 4 unit, 5 group, 7 price per kg and 14
        // waste percent. 87 and 88 are the first extra unit's grams and name, 95 the extra text
        // and 96 the www address.
        QVERIFY(putFood(egna, QStringLiteral("rec"), QStringLiteral("Provrätt"),
                        {{3, 150.0},
                         {4, QStringLiteral("port")},
                         {5, QStringLiteral("Rätter")},
                         {7, QStringLiteral("89,50")},
                         {14, 12.0},
                         {Protein, 0.0},
                         {20, QStringLiteral("3,5")}, // a register may hold text with a decimal comma
                         {87, 25.0},
                         {88, QStringLiteral("msk")},
                         {95, QStringLiteral("extra")},
                         {96, QStringLiteral("www.example.se")}})
                    .ok);
        const auto found = registers.FindFood(QStringLiteral("rec"), LookupChain::AddFood);
        QVERIFY(found);
        const FoodRecord &r = found->record;
        QCOMPARE(r.name, QStringLiteral("Provrätt"));
        QCOMPARE(r.unit, QStringLiteral("port"));
        QCOMPARE(r.portionGrams, 150.0f);
        QCOMPARE(r.group, QStringLiteral("Rätter"));
        // The text 89,50, with a decimal comma, reads as 89.5.
        QCOMPARE(r.kgPrice, 89.5f);
        QCOMPARE(r.wastePercent, 12.0f);
        QCOMPARE(r.unitNames[0], QStringLiteral("msk"));
        QCOMPARE(r.unitGrams[0], 25.0f);
        // Only one extra unit was stored, so the second has no name and 0 grams.
        QCOMPARE(r.unitNames[1], QString());
        QCOMPARE(r.unitGrams[1], 0.0f);
        QCOMPARE(r.extraText, QStringLiteral("extra"));
        QCOMPARE(r.www, QStringLiteral("www.example.se"));
        QCOMPARE(r.nutrients[Nutrient::index(Protein)], 0.0f); // a stored 0 is a known zero
        QCOMPARE(r.nutrients[Nutrient::index(Fibre)], -1.0f);  // an empty field is unknown
        QCOMPARE(r.nutrients[Nutrient::index(20)], 3.5f);
    }

    // The index reads the register straight from SQLite; every kind of stored field must give
    // the record the table reader gives.
    void indexReadsEveryFieldKindAsTheTableReader()
    {
        SqlTable &egna = registers.table(FoodRegister::Egna);
        QVERIFY(putFood(egna, QStringLiteral("kinds"), QStringLiteral("Fältsorter"),
                        {{3, qlonglong(120)},
                         {7, 12.25},                     // a price stored as a number
                         {14, QStringLiteral(" 4,5 ")},  // text with blanks around it
                         {Protein, QStringLiteral("")},  // empty text: unknown
                         {20, QStringLiteral("  ")},     // only blanks: unknown
                         {21, QStringLiteral("ej tal")}, // text that is no number
                         {22, qlonglong(7)},
                         {87, QStringLiteral("30")},
                         {88, qlonglong(5)}}) // a number where a text belongs
                    .ok);
        const auto found = registers.FindFood(QStringLiteral("kinds"), LookupChain::AddFood);
        QVERIFY(found);
        // findKey positions the Egna table on the row kinds, so ReadFoodRecord below reads that
        // row through the table reader.
        QVERIFY(egna.findKey(QStringLiteral("kinds")).value.value_or(false));
        const FoodRecord fromTable = ReadFoodRecord(egna);
        const FoodRecord &r = found->record;
        QCOMPARE(r.code, fromTable.code);
        QCOMPARE(r.name, fromTable.name);
        QCOMPARE(r.portionGrams, fromTable.portionGrams);
        QCOMPARE(r.kgPrice, fromTable.kgPrice);
        QCOMPARE(r.wastePercent, fromTable.wastePercent);
        QCOMPARE(r.unitGrams, fromTable.unitGrams);
        QCOMPARE(r.unitNames, fromTable.unitNames);
        QCOMPARE(r.nutrients, fromTable.nutrients);
        // Beyond agreeing with the table reader: the integer 120 becomes 120 grams, and empty or
        // blank text is unknown (-1). Text that is no number reads as 0, and the number 5 in a
        // text field becomes the name 5.
        QCOMPARE(r.portionGrams, 120.0f);
        QCOMPARE(r.kgPrice, 12.25f);
        QCOMPARE(r.nutrients[Nutrient::index(Protein)], -1.0f);
        QCOMPARE(r.nutrients[Nutrient::index(20)], -1.0f);
        QCOMPARE(r.nutrients[Nutrient::index(21)], 0.0f);
        QCOMPARE(r.nutrients[Nutrient::index(22)], 7.0f);
        QCOMPARE(r.unitNames[0], QStringLiteral("5"));
    }

    void articleNumberGivesTheNationalCode()
    {
        // Field 10 holds the article number.
        QVERIFY(putFood(registers, FoodRegister::Brasol100, QStringLiteral("art"),
                        QStringLiteral("Grossistvara"), {{10, QStringLiteral("A-1234")}})
                    .ok);
        QCOMPARE(registers.CodeForArticleNumber(QStringLiteral("A-1234")), QStringLiteral("art"));
        // An unknown or empty article number gives an empty code.
        QCOMPARE(registers.CodeForArticleNumber(QStringLiteral("A-9999")), QString());
        QCOMPARE(registers.CodeForArticleNumber(QString()), QString());
        // The primary index is active again: lookups by code still work.
        QCOMPARE(registers.table(FoodRegister::Brasol100).activeIndex(), QString());
        QVERIFY(registers.FindFood(QStringLiteral("both"), LookupChain::AddFood));
    }

    void missingRegisterFileNamesTheFile()
    {
        FoodRegisters other;
        const QString path = fixture.folder() + QStringLiteral("/nosuch/register.sqlite");
        // Both files sit in a folder that does not exist.
        const Status s = other.openFiles(path, fixture.folder() + QStringLiteral("/nosuch/egna.sqlite"));
        QVERIFY(!s.ok);
        QVERIFY2(s.message.contains(QStringLiteral("register.sqlite")), qPrintable(s.message));
        // Opening does not create the register file, and the object that failed to open finds
        // nothing.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!other.FindFood(QStringLiteral("both"), LookupChain::AddFood));
    }

    void closedRegistersAnswerNothing()
    {
        RegisterFixture local;
        FoodRegisters r;
        QVERIFY(!r.table(FoodRegister::Brasol100).findKey(QStringLiteral("x")).ok()); // never opened
        QVERIFY(r.openFiles(local.registerFile(), local.ownFile()).ok);
        QVERIFY(putFood(r, FoodRegister::Brasol100, QStringLiteral("x"), QStringLiteral("X")).ok);
        // After close, every query answers nothing: FindFood finds no food, first() is not ok, and
        // an article number gives an empty code.
        r.close();
        QVERIFY(!r.isOpen());
        QVERIFY(!r.FindFood(QStringLiteral("x"), LookupChain::AddFood));
        QVERIFY(!r.table(FoodRegister::Brasol100).first().ok);
        QCOMPARE(r.CodeForArticleNumber(QStringLiteral("1")), QString());
    }

    void ownFoodsAreKeptAndNewerOwnFilesRefused()
    {
        RegisterFixture local;
        QVERIFY(local.ok());
        {
            FoodRegisters r;
            // Opening creates the own-foods file when it does not yet exist.
            QVERIFY(!QFile::exists(local.ownFile()));
            QVERIFY(r.openFiles(local.registerFile(), local.ownFile()).ok);
            QVERIFY(QFile::exists(local.ownFile()));
            QVERIFY(putFood(r, FoodRegister::Egna, QStringLiteral("mine"), QStringLiteral("Mitt bröd")).ok);
        }
        {
            FoodRegisters r;
            QVERIFY(r.openFiles(local.registerFile(), local.ownFile()).ok);
            QVERIFY(r.FindFood(QStringLiteral("mine"), LookupChain::AddFood));
            QSqlDatabase db = r.database().connection();
            QCOMPARE(Sql::scalar(db, QStringLiteral("PRAGMA own.user_version"))->toInt(),
                     RegisterDatabase::OwnSchemaVersion);
            // A version above the program's makes the next open refuse the file, with a message
            // naming egna.sqlite.
            QVERIFY(Sql::exec(db, QStringLiteral("PRAGMA own.user_version = 99")).ok);
        }
        FoodRegisters r;
        const Status s = r.openFiles(local.registerFile(), local.ownFile());
        QVERIFY(!s.ok);
        QVERIFY2(s.message.contains(QStringLiteral("egna.sqlite")) &&
                     s.message.contains(QStringLiteral("nyare")),
                 qPrintable(s.message));
    }

    void registerFileOfAnotherVersionIsRefused()
    {
        RegisterFixture local;
        {
            // A separate named connection writes version 7 into the register file. The block ends
            // this QSqlDatabase before removeDatabase, so the connection is no longer in use when
            // it is removed.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version-test"));
            db.setDatabaseName(local.registerFile());
            QVERIFY(db.open());
            QVERIFY(Sql::exec(db, QStringLiteral("PRAGMA user_version = 7")).ok);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("version-test"));
        FoodRegisters r;
        // openFiles refuses a register file of another user_version, naming the file and the
        // version it found.
        const Status s = r.openFiles(local.registerFile(), local.ownFile());
        QVERIFY(!s.ok);
        QVERIFY2(s.message.contains(QStringLiteral("register.sqlite")) &&
                     s.message.contains(QStringLiteral("7")),
                 qPrintable(s.message));
    }

    void migrationKeepsRowsAndRollsBackAFailedStep()
    {
        RegisterFixture local;
        FoodRegisters r;
        QVERIFY(r.openFiles(local.registerFile(), local.ownFile()).ok);
        QVERIFY(putFood(r, FoodRegister::Egna, QStringLiteral("kept"), QStringLiteral("Sparad")).ok);
        QSqlDatabase db = r.database().connection();
        // migrate runs the steps whose version is above the file's current one, and each step sets
        // user_version to its number.
        QList<RegisterDatabase::Migration> steps = RegisterDatabase::ownMigrations();
        // Steps after the program's own last one.
        const int next = RegisterDatabase::OwnSchemaVersion + 1;
        steps.append({next, {QStringLiteral("CREATE TABLE own.later_step (Titel VARCHAR(80))")}});
        QVERIFY(RegisterDatabase::migrate(db, QStringLiteral("own"), steps).ok);
        QCOMPARE(Sql::scalar(db, QStringLiteral("PRAGMA own.user_version"))->toInt(), next);
        QVERIFY(Sql::exec(db, QStringLiteral("SELECT count(*) FROM own.later_step")).ok);
        // A failing step leaves the file at the version before it.
        steps.append({next + 1,
                      {QStringLiteral("CREATE TABLE own.failing_step (x)"), QStringLiteral("THIS IS NOT SQL")}});
        // The second step's first statement succeeds and its second fails. The whole step is
        // rolled back, so neither its table nor its version remains.
        const Status failed = RegisterDatabase::migrate(db, QStringLiteral("own"), steps);
        QVERIFY(!failed.ok);
        QVERIFY(failed.message.contains(QStringLiteral("version %1").arg(next + 1)));
        QCOMPARE(Sql::scalar(db, QStringLiteral("PRAGMA own.user_version"))->toInt(), next);
        QVERIFY(!Sql::exec(db, QStringLiteral("SELECT count(*) FROM own.failing_step")).ok);
        // Rows stored before the migrations are untouched by both the passing and the failing
        // step.
        QCOMPARE(
            Sql::scalar(db, QStringLiteral("SELECT Livsmedel FROM own.egna WHERE Kod = 'kept'"))->toString(),
            QStringLiteral("Sparad"));
    }
};

QTEST_GUILESS_MAIN(TestFoodRegisters)
#include "tst_foodregisters.moc"
