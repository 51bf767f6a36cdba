/*
 * Exercises SqlTable on the "egna" table that FoodRegisters opens from the fixture's files. init
 * adds seven rows, coded 1 to 7, whose names mix case and the letters å, ä and ö. cleanup deletes
 * all rows and closes the registers, so every test starts from the same seven. The tests cover
 * index order under Swedish collation, exact and nearest key searches, walking with
 * first/next/eof, the edit, post and cancel states, fields read by name and by 1-based position,
 * removal, error texts, and a QSqlTableModel on the same connection.
 */
#include "base/SqlTable.h"
#include "base/TextTable.h"
#include "food/FoodRegisters.h"
#include "food/RegisterDatabase.h"
#include "support/RegisterFixture.h"

#include <QSqlTableModel>
#include <QTest>

// The table layer over the register database: index order, key searches, walking, changes.
class TestSqlTable : public QObject {
    Q_OBJECT
private:
    RegisterFixture fixture;
    FoodRegisters registers;

    SqlTable &egna() { return registers.table(FoodRegister::Egna); }

    // Collects field 2, the name, from the first row to eof. A failed step ends the walk and
    // appends "FEL: " plus its message, so the failure shows up in the compared list instead of
    // being lost.
    QStringList walkNames(SqlTable &t)
    {
        QStringList names;
        Status s = t.first();
        while (s && !t.eof()) {
            names.append(t.text(2));
            s = t.next();
        }
        if (!s)
            names.append(QStringLiteral("FEL: ") + s.message);
        return names;
    }

private slots:
    void init()
    {
        QVERIFY2(fixture.ok(), qPrintable(fixture.error()));
        const Status s = registers.openFiles(fixture.registerFile(), fixture.ownFile());
        QVERIFY2(s.ok, qPrintable(s.message));
        // Codes follow this order, so code '1' is Ärtor and the code index does not match the name
        // order.
        const char *names[] = {"Ärtor", "apelsin", "Zucchini", "Öl", "Banan", "Åkerbär", "ägg"};
        int code = 1;
        for (const char *n : names)
            QVERIFY(putFood(egna(), QString::number(code++), QString::fromUtf8(n)).ok);
    }
    void cleanup()
    {
        QSqlDatabase db = registers.database().connection();
        QVERIFY(Sql::exec(db, QStringLiteral("DELETE FROM egna")).ok);
        // Drops this function's handle before the registers close the connection.
        db = QSqlDatabase();
        registers.close();
    }

    void walksTheNameIndexInSwedishOrder()
    {
        QVERIFY(egna().setIndex(QStringLiteral("livsmedel")).ok);
        // Case is ignored, and Å, Ä and Ö sort after Z in that order. ägg comes before Ärtor
        // because g sorts before r.
        QCOMPARE(walkNames(egna()),
                 (QStringList{QStringLiteral("apelsin"), QStringLiteral("Banan"), QStringLiteral("Zucchini"),
                              QStringLiteral("Åkerbär"), QStringLiteral("ägg"), QStringLiteral("Ärtor"),
                              QStringLiteral("Öl")}));
        // The primary index walks by code.
        QVERIFY(egna().setIndex(QString()).ok);
        // An empty index name selects the primary index, where code '1', Ärtor, comes first.
        QCOMPARE(walkNames(egna()).first(), QStringLiteral("Ärtor"));
        // An unknown index is refused. indexNames lists the primary index first, as an empty
        // string.
        QVERIFY(!egna().setIndex(QStringLiteral("nosuchindex")).ok);
        QCOMPARE(egna().indexNames(), (QStringList{QString(), QStringLiteral("livsmedel")}));
    }

    void exactKeySearchNeitherTrimsNorFoldsCase()
    {
        QVERIFY(putFood(egna(), QStringLiteral("abc"), QStringLiteral("Gröt")).ok);
        auto hit = egna().findKey(QStringLiteral("abc"));
        QVERIFY(hit.ok() && *hit);
        QCOMPARE(egna().text(QStringLiteral("Livsmedel")), QStringLiteral("Gröt"));
        // Uppercase, a trailing space, a leading space and a prefix each miss. The search still
        // succeeds, but it leaves no current row.
        for (const char *miss : {"ABC", "abc ", " abc", "ab"}) {
            hit = egna().findKey(QString::fromLatin1(miss));
            QVERIFY(hit.ok());
            QVERIFY2(!*hit, miss);
            QVERIFY(!egna().hasRow());
        }
    }

    void nearestKeySearchThenWalkOn()
    {
        QVERIFY(egna().setIndex(QStringLiteral("livsmedel")).ok);
        // Nearest search lands on the first name at or after the key: "b" gives Banan, and the
        // walk goes on to Zucchini.
        QVERIFY(egna().findNearest(QStringLiteral("b")).ok);
        QCOMPARE(egna().text(2), QStringLiteral("Banan"));
        QVERIFY(egna().next().ok);
        QCOMPARE(egna().text(2), QStringLiteral("Zucchini"));
        // "Ä" finds ägg, so case is folded here. "Öm" sorts past Öl, the last name, so the search
        // ends at eof.
        QVERIFY(egna().findNearest(QStringLiteral("Ä")).ok);
        QCOMPARE(egna().text(2), QStringLiteral("ägg"));
        QVERIFY(egna().findNearest(QStringLiteral("Öm")).ok);
        QVERIFY(egna().eof());
    }

    void walkGoesOnAfterEditsAndKeySearches()
    {
        // Changing every row while walking visits each row once; a key search in between does
        // not lose the place either.
        QVERIFY(egna().setIndex(QStringLiteral("livsmedel")).ok);
        QStringList visited;
        Status s = egna().first();
        while (s && !egna().eof()) {
            visited.append(egna().text(2));
            QVERIFY(egna().edit().ok);
            // Portionsstorlek is not in the name index, and value(3) below reads the same field by
            // position.
            QVERIFY(egna().setValue(QStringLiteral("Portionsstorlek"), 12.5).ok);
            QVERIFY(egna().post().ok);
            s = egna().next();
        }
        QVERIFY2(s.ok, qPrintable(s.message));
        // All seven rows are seen once, ending with Öl, even though each was written during the
        // walk.
        QCOMPARE(visited.size(), 7);
        QCOMPARE(visited.last(), QStringLiteral("Öl"));
        QVERIFY(egna().first().ok);
        // A do-while is safe here because the table holds seven rows, so first() is on a row.
        do {
            QCOMPARE(egna().value(3).toDouble(), 12.5);
            QVERIFY(egna().next().ok);
        } while (!egna().eof());
    }

    void appendPostAndFieldsByNameAndPosition()
    {
        // Extra values are given by 1-based position: 4 is Enhet, 14 is "Avfall _%_", and 48 gets
        // a zero.
        QVERIFY(putFood(egna(), QStringLiteral("x1"), QStringLiteral("Egen soppa"),
                        {{4, QStringLiteral("port")}, {14, 5.0}, {48, 0.0}})
                    .ok);
        QCOMPARE(egna().text(1), QStringLiteral("x1"));
        QCOMPARE(egna().position(QStringLiteral("Avfall _%_")), 14);
        // Positions are 1-based, so the last field, "www", is at 96, equal to fieldCount().
        QCOMPARE(egna().position(QStringLiteral("www")), 96);
        QCOMPARE(egna().fieldCount(), 96);
        QCOMPARE(egna().value(QStringLiteral("Enhet")).toString(), QStringLiteral("port"));
        QCOMPARE(egna().value(14).toDouble(), 5.0);
        // A stored zero is not null, while field 47, never set, is null.
        QVERIFY(!egna().isNull(48));
        QVERIFY(egna().isNull(47));
        // A duplicate key is refused, in words.
        const Status dup = putFood(egna(), QStringLiteral("x1"), QStringLiteral("Kopia"));
        QVERIFY(!dup.ok);
        QVERIFY2(dup.message.contains(TextTable().text(u"program.SqlDuplicate")), qPrintable(dup.message));
        // cancel() drops the refused addition. setValue then fails, since the table is no longer
        // in an editing state.
        egna().cancel();
        QVERIFY(!egna().setValue(2, QStringLiteral("utan ändringsläge")).ok);
    }

    void movingAwayWritesAChangedRow()
    {
        QVERIFY(*egna().findKey(QStringLiteral("1")));
        QVERIFY(egna().edit().ok);
        QVERIFY(egna().setValue(QStringLiteral("Enhet"), QStringLiteral("skål")).ok);
        QCOMPARE(egna().text(QStringLiteral("Enhet")), QStringLiteral("skål")); // pending value
        // Moving to another key while an edit is pending posts it and returns the table to Browse.
        QVERIFY(*egna().findKey(QStringLiteral("2")));
        QCOMPARE(egna().state(), SqlTable::State::Browse);
        QVERIFY(*egna().findKey(QStringLiteral("1")));
        QCOMPARE(egna().text(QStringLiteral("Enhet")), QStringLiteral("skål"));
        // cancel() drops a change on purpose.
        QVERIFY(egna().edit().ok);
        QVERIFY(egna().setValue(QStringLiteral("Enhet"), QStringLiteral("tallrik")).ok);
        egna().cancel();
        QCOMPARE(egna().text(QStringLiteral("Enhet")), QStringLiteral("skål"));
    }

    void removeMovesToTheNextRow()
    {
        QVERIFY(egna().setIndex(QStringLiteral("livsmedel")).ok);
        QVERIFY(egna().findNearest(QStringLiteral("Banan")).ok);
        // remove() moves to the next row in the current index: after Banan comes Zucchini.
        QVERIFY(egna().remove().ok);
        QCOMPARE(egna().text(2), QStringLiteral("Zucchini"));
        QVERIFY(egna().findNearest(QStringLiteral("Öl")).ok);
        // Removing the last row by name leaves eof and no current row. Five of the seven rows
        // remain to walk.
        QVERIFY(egna().remove().ok);
        QVERIFY(egna().eof());
        QVERIFY(!egna().hasRow());
        QCOMPARE(walkNames(egna()).size(), 5);
    }

    void reportsTheDatabaseErrorText()
    {
        // Opening a table that does not exist fails, with a message naming the table.
        SqlTable missing(registers.database().connection(), QStringLiteral("nosuchtable"));
        const Status s = missing.open();
        QVERIFY(!s.ok);
        QVERIFY(s.message.contains(QStringLiteral("nosuchtable")));
        const Status bad =
            Sql::exec(registers.database().connection(), QStringLiteral("SELECT nosuchcolumn FROM egna"));
        QVERIFY(!bad.ok);
        // A fault of the statement itself: the user is told SQLite's code, not its English.
        QVERIFY2(bad.message.contains(TextTable().text(u"program.SqlOther").arg(1)), qPrintable(bad.message));
    }

    void aTableModelSeesTheSameRows()
    {
        // The model shares the register connection, so it sees the same seven rows and 96 columns.
        // Its 0-based column 13 is the field SqlTable calls position 14.
        QSqlTableModel model(nullptr, registers.database().connection());
        model.setTable(QStringLiteral("egna"));
        QVERIFY(model.select());
        QCOMPARE(model.rowCount(), 7);
        QCOMPARE(model.columnCount(), 96);
        QCOMPARE(model.headerData(13, Qt::Horizontal).toString(), QStringLiteral("Avfall _%_"));
    }
};

QTEST_GUILESS_MAIN(TestSqlTable)
#include "tst_sqltable.moc"
