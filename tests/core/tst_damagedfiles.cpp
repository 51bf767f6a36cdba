// A damaged database file at start (cut short or overwritten): the user is told which file and
// what is wrong with it in words of the user's language, never the library's English or an SQL
// statement, and the program goes on where it can: a damaged file of the user's own is moved
// aside and a new one made, a damaged delivered file stops only what needs it.
#include "base/TextTable.h"
#include "food/FoodRegisters.h"
#include "norms/NormTable.h"
#include "support/InstalledLayout.h"
#include "support/RegisterFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

enum class Damage { Garbage, CutShort };

void damage(const QString &path, Damage how)
{
    QFile f(path);
    if (how == Damage::Garbage) {
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray bytes;
        for (int i = 0; i < 20000; ++i)
            bytes.append(char((i * 131 + 7) % 251));
        f.write(bytes);
        f.close();
        return;
    }
    QVERIFY(QFileInfo(path).size() > 8192);
    QVERIFY(f.resize(QFileInfo(path).size() / 2));
}

// An own file with enough foods to fill several pages.
void fillOwnFile(const RegisterFixture &files)
{
    FoodRegisters r;
    QVERIFY(r.openFiles(files.registerFile(), files.ownFile()).ok);
    for (int i = 0; i < 300; ++i)
        QVERIFY(putFood(r, FoodRegister::Egna, QStringLiteral("e%1").arg(i),
                        QStringLiteral("Egen mat nummer %1 med ett långt namn").arg(i))
                    .ok);
    r.close();
}

// Neither the library's English nor the statement that met the fault reaches the user.
void saysItInWords(const QString &message)
{
    for (const char *word : {"not a database", "malformed", "Unknown error", "SELECT", "PRAGMA", "ATTACH",
                             "Unable to"})
        QVERIFY2(!message.contains(QLatin1String(word), Qt::CaseInsensitive), qPrintable(message));
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT
private slots:
    void aDamagedOwnRegisterFileIsSetAsideAndTheProgramGoesOn_data()
    {
        QTest::addColumn<Damage>("how");
        QTest::newRow("overwritten") << Damage::Garbage;
        QTest::newRow("cut short") << Damage::CutShort;
    }

    void aDamagedOwnRegisterFileIsSetAsideAndTheProgramGoesOn()
    {
        QFETCH(Damage, how);
        RegisterFixture files;
        QVERIFY(files.ok());
        fillOwnFile(files);
        damage(files.ownFile(), how);
        const QByteArray damaged = [&] {
            QFile f(files.ownFile());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        FoodRegisters r;
        const Status opened = r.openFiles(files.registerFile(), files.ownFile());
        QVERIFY2(opened.ok, qPrintable(opened.message));
        const QString notice = r.startNotice();
        QVERIFY2(notice.contains(QDir::toNativeSeparators(files.ownFile())), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("Filen är skadad")), qPrintable(notice));
        saysItInWords(notice);
        // The damaged file is kept, byte for byte, for whoever can mend it.
        QFile aside(files.ownFile() + QStringLiteral(".skadad"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), damaged);
        // The new file takes the user's work.
        QVERIFY(putFood(r, FoodRegister::Egna, QStringLiteral("ny"), QStringLiteral("Ny mat")).ok);
        QVERIFY(r.find(FoodRegister::Egna, QStringLiteral("ny")));
    }

    void aDamagedFileTheProgramCannotDoWithoutIsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("national registers") << "register.sqlite";
        QTest::newRow("delivered norms") << "normer.sqlite";
    }

    void aDamagedFileTheProgramCannotDoWithoutIsNamed()
    {
        QFETCH(QString, file);
        Status outcome;
        QString path;
        if (file == u"register.sqlite") {
            RegisterFixture files;
            path = files.registerFile();
            damage(path, Damage::Garbage);
            FoodRegisters r;
            outcome = r.openFiles(files.registerFile(), files.ownFile());
        } else {
            InstalledLayout layout;
            path = layout.places().delivered(NormTable::fileName());
            damage(path, Damage::Garbage);
            const auto loaded = NormTable::loadForUser(layout.places());
            outcome = loaded ? Status::success() : Status::failure(loaded.message);
        }
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.message, QStringLiteral("Kan ej läsa %1: Filen är skadad eller ingen databas.")
                                      .arg(QDir::toNativeSeparators(path)));
        saysItInWords(outcome.message);
    }

    // The user's norms: the delivered ones are shown, the damaged file kept aside.
    void aDamagedOwnNormFileLeavesTheDeliveredNorms()
    {
        InstalledLayout layout;
        const Places places = layout.places();
        const auto delivered = NormTable::loadForUser(places);
        QVERIFY(delivered && delivered->size() > 1);
        QVERIFY(places.makeFolders().ok);
        const QString own = places.userData(NormTable::ownFileName());
        damage(own, Damage::Garbage);

        QString notice;
        const auto loaded = NormTable::loadForUser(places, nullptr, &notice);
        QVERIFY2(loaded.ok(), qPrintable(loaded.message));
        QCOMPARE(loaded->size(), delivered->size());
        QVERIFY2(notice.contains(QDir::toNativeSeparators(own)), qPrintable(notice));
        saysItInWords(notice);
        QVERIFY(QFileInfo::exists(own + QStringLiteral(".skadad")));
        // A norm the user saves now goes into a new file.
        StandardNormRow mine = delivered->at(0);
        mine.name = QStringLiteral("Min norm");
        QVERIFY(NormTable::storeForUser(places, mine, delivered->at(0), nullptr).ok);
        QCOMPARE(NormTable::loadForUser(places)->at(0).name, QStringLiteral("Min norm"));
    }

    // In the user's language.
    void theReasonIsInTheUsersLanguage()
    {
        RegisterFixture files;
        damage(files.registerFile(), Damage::Garbage);
        TextTable texts;
        texts.apply(Language::English);
        FoodRegisters r;
        r.setTexts(&texts);
        const Status opened = r.openFiles(files.registerFile(), files.ownFile());
        QCOMPARE(opened.message, QStringLiteral("Cannot read %1: The file is damaged or not a database.")
                                     .arg(QDir::toNativeSeparators(files.registerFile())));
    }
};

QTEST_GUILESS_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
