// Two programs on one user's data: each reads a row, the other changes it, and the first one's
// write must then be refused with a message naming the food, recipe or norm, never silently
// written over the other's change; changes of different fields both stay.
#include "base/TextTable.h"
#include "food/FoodRegisters.h"
#include "food/NutrientCatalogue.h"
#include "norms/NormTable.h"
#include "recipes/RecipeRegister.h"
#include "registers/FoodValueEditing.h"
#include "registers/StandardWeights.h"
#include "support/InstalledLayout.h"
#include "support/RegisterFixture.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {

// Nutrient numbers that also serve as register positions. A row holds the value of number n at
// index n - 1, as the read-backs below use it.
constexpr int Protein = 19;
constexpr int Fat = 20;

// Gives every nutrient number from First to Last a generated display name and one decimal. That is
// enough for ReadFoodValues to format the editor's cells.
NutrientCatalogue catalogue()
{
    NutrientCatalogue c;
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n) {
        c.DisplayName[n] = QStringLiteral("nv%1").arg(n);
        c.Decimals[n] = 1;
    }
    return c;
}

// The cell of the value editor that shows a register field.
int cellOf(int position)
{
    // Scans the editor's rows for the one that shows the register field at `position`, and returns
    // -1 when no row does. The callers index the cells with the result directly, and they pass
    // only Protein or Fat.
    for (int r = 0; r < FoodValueRows::Count; ++r)
        if (FoodValueRows::fieldOf(r) == position)
            return r;
    return -1;
}

// Two programs, each with its own connection to the same register files.
struct TwoPrograms {
    // One fixture's register file and own file, opened twice. Each FoodRegisters object keeps its
    // own connection and plays one program.
    RegisterFixture files;
    FoodRegisters first;
    FoodRegisters second;
    // Both connections must open. On failure both messages are logged, so a test that fails here
    // shows which side could not open.
    bool open()
    {
        if (!files.ok())
            return false;
        const Status a = first.openFiles(files.registerFile(), files.ownFile());
        const Status b = second.openFiles(files.registerFile(), files.ownFile());
        if (!a.ok || !b.ok)
            qWarning("%s / %s", qPrintable(a.message), qPrintable(b.message));
        return a.ok && b.ok;
    }
};

// What one case leaves: the first program's late write, and the value the field holds afterwards.
struct Outcome {
    // The status of the first program's write, made after the second program has already written
    // from the same read.
    Status late;
    // The field values as the second program reads them afterwards, in text form; left empty when
    // the row cannot be read.
    QString stored;
};

// The value editor of each program shows the food; the second changes `secondField`, then the first
// changes `firstField`.
Outcome valueEditorCase(FoodRegister reg, int firstField, int secondField)
{
    TwoPrograms p;
    // A setup failure also comes back with ok false. In a refused row it then fails the check for
    // the refusal phrase, and in the other rows it fails the ok comparison.
    if (!p.open())
        return {Status::failure(QStringLiteral("no files")), {}};
    const NutrientCatalogue c = catalogue();
    if (!putFood(p.first, reg, QStringLiteral("k1"), QStringLiteral("Kalkon"), {{Protein, 20.0}, {Fat, 2.0}}).ok)
        return {Status::failure(QStringLiteral("no food")), {}};
    // Each program reads through its own connection, so each holds an as-read copy taken before
    // either write.
    const auto shownFirst = ReadFoodValues(p.first, QStringLiteral("k1"), c);
    const auto shownSecond = ReadFoodValues(p.second, QStringLiteral("k1"), c);
    if (!shownFirst || !shownSecond || !shownFirst->has_value() || !shownSecond->has_value())
        return {Status::failure(QStringLiteral("not read")), {}};

    QStringList cells = (*shownSecond)->cells;
    cells[cellOf(secondField)] = QStringLiteral("30");
    // The second program's write must succeed. Its failure is tagged "second: " so that the test
    // can tell it apart from the late write.
    if (Status s = WriteFoodValues(p.second, **shownSecond, cells, cells); !s)
        return {Status::failure(QStringLiteral("second: ") + s.message), {}};

    // The first program starts again from its own cells as read, not from the second program's, so
    // it writes from a stale view of the row.
    cells = (*shownFirst)->cells;
    cells[cellOf(firstField)] = QStringLiteral("40");
    Outcome out{WriteFoodValues(p.first, **shownFirst, cells, cells), {}};
    // Read back through the second connection and joined as "protein/fat", matching the data rows'
    // stored column.
    const auto row = p.second.row(reg, QStringLiteral("k1"));
    if (row && row->has_value())
        out.stored = (**row)[Protein - 1].toString() + u'/' + (**row)[Fat - 1].toString();
    return out;
}

// The food's portion field is seeded with 100. Both programs read the standard weights, the second
// saves 30 in the first row, and the first then saves 40 from its stale read; the 40 must be
// refused, leaving "30".
Outcome standardWeightsCase()
{
    TwoPrograms p;
    if (!p.open())
        return {Status::failure(QStringLiteral("no files")), {}};
    constexpr int FirstWeight = 4; // the portion size: the standard weights' first row writes it
    if (!putFood(p.first, FoodRegister::Brasol100, QStringLiteral("k1"), QStringLiteral("Kalkon"),
                 {{FirstWeight, 100.0}})
             .ok)
        return {Status::failure(QStringLiteral("no food")), {}};
    const auto shownFirst = ReadStandardWeights(p.first, QStringLiteral("k1"));
    const auto shownSecond = ReadStandardWeights(p.second, QStringLiteral("k1"));
    if (!shownFirst || !shownSecond || !shownFirst->has_value() || !shownSecond->has_value())
        return {Status::failure(QStringLiteral("not read")), {}};
    const int row = 0;
    // fieldsOf counts rows from 1, so the editor's row 0 is looked up as 1. The first field it
    // writes is the one read back at the end.
    const int field = StandardWeightRows::fieldsOf(row + 1).value(0);
    QStringList cells = (*shownSecond)->cells;
    cells[row] = QStringLiteral("30");
    if (const auto s = SaveStandardWeights(p.second, QStringLiteral("k1"), cells, (*shownSecond)->row); !s)
        return {Status::failure(QStringLiteral("second: ") + s.message), {}};
    cells = (*shownFirst)->cells;
    cells[row] = QStringLiteral("40");
    // SaveStandardWeights gives a result with a truth value and a message rather than a Status. It
    // is turned into one on the next line so that all cases share Outcome.
    const auto late = SaveStandardWeights(p.first, QStringLiteral("k1"), cells, (*shownFirst)->row);
    Outcome out{late ? Status::success() : Status::failure(late.message), {}};
    const auto stored = p.second.row(FoodRegister::Brasol100, QStringLiteral("k1"));
    if (stored && stored->has_value())
        out.stored = (**stored)[field - 1].toString();
    return out;
}

// The second program changes the method and the first changes only the portions. Even though these
// are different fields, the data row expects a refusal, so a recipe is compared as a whole, unlike
// register values.
Outcome recipeCase()
{
    TwoPrograms p;
    if (!p.open())
        return {Status::failure(QStringLiteral("no files")), {}};
    Recipe r;
    r.title = QStringLiteral("Gröt");
    r.method = QStringLiteral("Koka.");
    // Creates the recipe through the first connection. A failure here is returned untagged and
    // shows up as an unexpected late status.
    if (Status s = RecipeTable::Save(p.first, RecipeRegister::Own, r, false, true); !s)
        return {s, {}};
    const auto readFirst = RecipeTable::Find(p.first, RecipeRegister::Own, r.title);
    const auto readSecond = RecipeTable::Find(p.second, RecipeRegister::Own, r.title);
    if (!readFirst || !readSecond || !readFirst->has_value() || !readSecond->has_value())
        return {Status::failure(QStringLiteral("not read")), {}};
    // Each Save below passes the recipe as that program read it, which lets the table notice a
    // change made in between.
    Recipe second = **readSecond;
    second.method = QStringLiteral("Koka i mjölk.");
    if (Status s = RecipeTable::Save(p.second, RecipeRegister::Own, second, true, true, *readSecond); !s)
        return {Status::failure(QStringLiteral("second: ") + s.message), {}};
    Recipe first = **readFirst;
    first.portions = 4;
    Outcome out{RecipeTable::Save(p.first, RecipeRegister::Own, first, true, true, *readFirst), {}};
    // Looks the recipe up again by title through the second connection. The data row expects
    // nothing after the slash, so the first program's portions of 4 never reach the file.
    const auto now = RecipeTable::Find(p.second, RecipeRegister::Own, r.title);
    if (now && now->has_value())
        out.stored = (*now)->method + u'/' + PortionsText((*now)->portions);
    return out;
}

// Each program's norm table shows the delivered norms; the second changes `numberSecond`'s name,
// then the first writes `numberFirst` (a new norm when it has none as read).
Outcome normCase(bool sameRow, bool newNorm)
{
    InstalledLayout layout;
    const Places places = layout.places();
    const auto readFirst = NormTable::loadForUser(places);
    const auto readSecond = NormTable::loadForUser(places);
    // The other-row case writes the second row, so at least two delivered norms are needed.
    if (!readFirst || !readSecond || readFirst->size() < 2)
        return {Status::failure(QStringLiteral("no norms")), {}};
    // For a new norm, both programs build a fresh row with number 9000. Otherwise the second
    // renames the first delivered norm.
    StandardNormRow second = newNorm ? StandardNormRow{} : readSecond->at(0);
    if (newNorm) {
        second.number = 9000;
        second.name = QStringLiteral("Andras norm");
    } else {
        second.name = QStringLiteral("Andras namn");
    }
    // No as-read row tells the store that the writer saw no norm with this number, so it must
    // create one.
    const std::optional<StandardNormRow> secondAsRead =
        newNorm ? std::nullopt : std::optional<StandardNormRow>(readSecond->at(0));
    if (Status s = NormTable::storeForUser(places, second, secondAsRead, nullptr); !s)
        return {Status::failure(QStringLiteral("second: ") + s.message), {}};
    StandardNormRow first = newNorm ? StandardNormRow{} : readFirst->at(sameRow ? 0 : 1);
    if (newNorm) {
        first.number = 9000;
        first.name = QStringLiteral("Min norm");
    } else {
        // The first program changes a value rather than the name. In the other-row case it touches
        // the second norm and succeeds, while the first norm keeps the second program's name.
        first.values[0] += 100;
    }
    const std::optional<StandardNormRow> firstAsRead =
        newNorm ? std::nullopt : std::optional<StandardNormRow>(readFirst->at(sameRow ? 0 : 1));
    Outcome out{NormTable::storeForUser(places, first, firstAsRead, nullptr), {}};
    // Picks the row the second program wrote: number 9000 for a new norm, otherwise the first
    // delivered norm's number. Its name is what every norm case compares.
    const auto now = NormTable::loadForUser(places);
    for (const StandardNormRow &row : *now)
        if (row.number == (newNorm ? 9000 : readFirst->at(0).number))
            out.stored = row.name;
    return out;
}

} // namespace

class TestStaleWrites : public QObject {
    Q_OBJECT
private slots:
    void aWriteOverAnotherProgramsChangeIsRefused_data()
    {
        // Each case is kept as a function and run inside the test. Every run then builds its own
        // fixture and files, and no case sees another's writes.
        QTest::addColumn<std::function<Outcome()>>("run");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("stored");
        // The register values: the national foods' (the user's changes) and the own foods'.
        QTest::newRow("national value, same field")
            << std::function<Outcome()>([] { return valueEditorCase(FoodRegister::Brasol100, Protein, Protein); })
            << true << "Kalkon" << "30/2";
        QTest::newRow("own food, same field")
            << std::function<Outcome()>([] { return valueEditorCase(FoodRegister::Egna, Protein, Protein); })
            << true << "Kalkon" << "30/2";
        QTest::newRow("national value, other field")
            << std::function<Outcome()>([] { return valueEditorCase(FoodRegister::Brasol100, Fat, Protein); })
            << false << "" << "30/40";
        QTest::newRow("own food, other field")
            << std::function<Outcome()>([] { return valueEditorCase(FoodRegister::Egna, Fat, Protein); })
            << false << "" << "30/40";
        QTest::newRow("standard weight") << std::function<Outcome()>(standardWeightsCase) << true << "Kalkon"
                                         << "30";
        // The refusal message must quote the recipe's title. The stored method is the second
        // program's.
        QTest::newRow("recipe") << std::function<Outcome()>(recipeCase) << true << "Gröt" << "Koka i mjölk./";
        // The norm-row cases leave the name column empty, so the message is checked only for the
        // refusal phrase.
        QTest::newRow("norm row, same row")
            << std::function<Outcome()>([] { return normCase(true, false); }) << true << "" << "Andras namn";
        QTest::newRow("norm row, other row")
            << std::function<Outcome()>([] { return normCase(false, false); }) << false << "" << "Andras namn";
        // Both programs create number 9000. The first must be refused, with the message quoting
        // the name the second program gave that norm.
        QTest::newRow("new norm, number taken meanwhile")
            << std::function<Outcome()>([] { return normCase(false, true); }) << true << "Andras norm"
            << "Andras norm";
    }

    void aWriteOverAnotherProgramsChangeIsRefused()
    {
        QFETCH(std::function<Outcome()>, run);
        QFETCH(bool, refused);
        QFETCH(QString, named);
        QFETCH(QString, stored);
        const Outcome out = run();
        // A "second: " prefix means the setup write failed, not the late one, so the case says
        // nothing about stale writes.
        QVERIFY2(!out.late.message.startsWith(QStringLiteral("second: ")), qPrintable(out.late.message));
        QCOMPARE(!out.late.ok, refused);
        if (refused) {
            QVERIFY2(out.late.message.contains(QStringLiteral("ändrats av en annan Velmora")),
                     qPrintable(out.late.message));
            // The name is looked for inside double quotes, as the refusal message quotes it.
            if (!named.isEmpty())
                QVERIFY2(out.late.message.contains(u'"' + named + u'"'), qPrintable(out.late.message));
        }
        // Compared in every row. For refused writes this shows that the other program's change
        // survived; for allowed ones, that both changes were kept.
        QCOMPARE(out.stored, stored);
    }

    // The refusal speaks the user's language.
    void theRefusalIsInTheUsersLanguage()
    {
        TwoPrograms p;
        QVERIFY(p.open());
        TextTable texts;
        texts.apply(Language::English);
        // Only the first program, whose write is refused, gets the English table. Its message
        // therefore comes from the writer's own texts.
        p.first.setTexts(&texts);
        QVERIFY(putFood(p.first, FoodRegister::Egna, QStringLiteral("k1"), QStringLiteral("Kalkon"), {{Protein, 1.0}})
                    .ok);
        // Read right after putFood succeeded, so both the status and the row are dereferenced
        // without checks.
        const RegisterRow read = **p.first.row(FoodRegister::Egna, QStringLiteral("k1"));
        RegisterRow theirs = read;
        theirs[Protein - 1] = 2.0;
        // storeRow takes the new row and the row as read. The second program stores from `read`
        // while the file still matches it, so this write goes through.
        QVERIFY(p.second.storeRow(FoodRegister::Egna, QStringLiteral("k1"), theirs, read).ok);
        RegisterRow mine = read;
        mine[Protein - 1] = 3.0;
        // Same `read`, but the file now holds the second program's 2.0, so this write must be
        // refused.
        const Status late = p.first.storeRow(FoodRegister::Egna, QStringLiteral("k1"), mine, read);
        QVERIFY(!late.ok);
        // The message must be exactly the table's text with the food's name filled in.
        QCOMPARE(late.message, texts.text(u"program.StaleFood").arg(QStringLiteral("Kalkon")));
        QVERIFY(late.message.startsWith(QStringLiteral("The food \"Kalkon\"")));
    }
};

QTEST_GUILESS_MAIN(TestStaleWrites)
#include "tst_stalewrites.moc"
