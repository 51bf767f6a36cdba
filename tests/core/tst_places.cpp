// Where the program's files live: a portable folder keeps everything in itself, an installed
// program keeps each user's files in that user's folders and never writes the delivered data.
#include "app/AdviceTexts.h"
#include "app/ProgramState.h"
#include "app/StartupConfig.h"
#include "base/Places.h"
#include "base/TextFile.h"
#include "food/FoodRegisters.h"
#include "norms/ActivityTable.h"
#include "norms/NormTable.h"
#include "norms/PerKgTable.h"
#include "support/InstalledLayout.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class TestPlaces : public QObject {
    Q_OBJECT
private slots:
    void aPortableFolderKeepsEverythingInItself()
    {
        TemporaryProgramFolder folder;
        QVERIFY(QFileInfo::exists(folder.filePath(Places::portableMarker())));
        const Places places = Places::forProgram(folder.path());
        QVERIFY(places.isPortable());
        const QString dir = QDir(folder.path()).absolutePath();
        for (const QString &place : {places.deliveredFolder(), places.userDataFolder(), places.settingsFolder(),
                                     places.stateFolder(), places.documentsFolder()})
            QCOMPARE(place, dir);
        QCOMPARE(places.userData(QStringLiteral("egna.sqlite")), QDir(dir).filePath(QStringLiteral("egna.sqlite")));
    }

    void anInstalledProgramUsesTheUsersFolders()
    {
        InstalledLayout layout;
        const Places places = layout.places();
        QVERIFY(!places.isPortable());
        QCOMPARE(places.deliveredFolder(), layout.deliveredFolder());
        QCOMPARE(places.userDataFolder(), layout.home() + QStringLiteral("/.local/share/velmora"));
        QCOMPARE(places.settingsFolder(), layout.home() + QStringLiteral("/.config/velmora"));
        // Qt names no state folder; without XDG_STATE_HOME it is ~/.local/state.
        QCOMPARE(places.stateFolder(), layout.home() + QStringLiteral("/.local/state/velmora"));
        QCOMPARE(places.throwAwayFolder(), layout.home() + QStringLiteral("/run/velmora"));
        qputenv("XDG_STATE_HOME", (layout.home() + QStringLiteral("/state")).toLocal8Bit());
        QCOMPARE(Places::forProgram(layout.programFolder()).stateFolder(),
                 layout.home() + QStringLiteral("/state/velmora"));
    }

    void theUsersFoldersAreMadeForTheUserAlone()
    {
        InstalledLayout layout;
        const Places places = layout.places();
        QVERIFY(!QFileInfo::exists(places.userDataFolder()));
        QVERIFY(places.makeFolders().ok);
        const auto only = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        for (const QString &dir : {places.userDataFolder(), places.settingsFolder(), places.stateFolder(),
                                   places.throwAwayFolder()}) {
            QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
            const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                QFile::WriteOther | QFile::ExeOther;
            QCOMPARE(QFileInfo(dir).permissions() & (only | others), only);
        }
    }

    // A first start: empty folders of the user's, an own-food register made for the user; a
    // second user of the machine gets a register of its own.
    void eachUserGetsAnOwnFoodRegisterOfItsOwn()
    {
        InstalledLayout layout;
        layout.makeDeliveredReadOnly();
        const auto before = layout.deliveredChecksums();
        {
            FoodRegisters registers;
            const Status s = registers.open(layout.places());
            QVERIFY2(s.ok, qPrintable(s.message));
        }
        const QString annas = layout.places().userData(QStringLiteral("egna.sqlite"));
        QVERIFY(QFileInfo::exists(annas));
        layout.becomeUser(QStringLiteral("bert"));
        {
            FoodRegisters registers;
            QVERIFY(registers.open(layout.places()).ok);
        }
        const QString berts = layout.places().userData(QStringLiteral("egna.sqlite"));
        QVERIFY(QFileInfo::exists(berts));
        QVERIFY(annas != berts);
        QCOMPARE(layout.deliveredChecksums(), before);
    }

    // The norm table: the user's change is laid over the delivered row, an update of the
    // delivered table keeps it, and "Återställ levererade värden" brings the delivered row back.
    void aChangedNormGoesToTheUserAndSurvivesAnUpdate()
    {
        InstalledLayout layout;
        const Places places = layout.places();
        auto delivered = NormTable::load(places.delivered(NormTable::fileName()));
        QVERIFY(delivered.ok() && delivered->size() > 2);
        const auto before = layout.deliveredChecksums();

        StandardNormRow mine = delivered->at(0);
        mine.name = QStringLiteral("Min ändrade norm");
        QVERIFY(NormTable::storeForUser(places, mine).ok);
        QCOMPARE(layout.deliveredChecksums(), before);
        QCOMPARE(NormTable::loadForUser(places)->at(0).name, QStringLiteral("Min ändrade norm"));

        // An update changes another row of the delivered table.
        QList<StandardNormRow> updated = *delivered;
        updated[1].name = QStringLiteral("Ny levererad");
        QVERIFY(NormTable::create(places.delivered(NormTable::fileName()), updated).ok);
        const auto seen = NormTable::loadForUser(places);
        QCOMPARE(seen->at(0).name, QStringLiteral("Min ändrade norm"));
        QCOMPARE(seen->at(1).name, QStringLiteral("Ny levererad"));

        QVERIFY(NormTable::revertForUser(places, mine.number).ok);
        QCOMPARE(NormTable::loadForUser(places)->at(0).name, delivered->at(0).name);
    }

    void aNormNumberNamesOneNorm_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a new row with a number in use") << 18 << -1 << true;
        QTest::newRow("a new row with a free number") << 99 << -1 << false;
        QTest::newRow("a row keeping its own number") << 18 << 1 << false;
        QTest::newRow("a row given another row's number") << 18 << 0 << true;
    }
    void aNormNumberNamesOneNorm()
    {
        QFETCH(int, number);
        QFETCH(int, index);
        QFETCH(bool, taken);
        StandardNormRow a, b;
        a.number = 3;
        b.number = 18;
        QCOMPARE(NormTable::numberTaken({a, b}, number, index), taken);
    }

    void perKgAndActivityChangesGoToTheUser()
    {
        InstalledLayout layout;
        const Places places = layout.places();
        const auto before = layout.deliveredChecksums();
        auto rows = PerKgTable::load(places);
        QVERIFY(rows.ok() && !rows->isEmpty());
        StandardNormRow mine = rows->at(0);
        mine.name = QStringLiteral("Min per kg");
        QVERIFY(PerKgTable::store(places, mine).ok);
        QCOMPARE(PerKgTable::load(places)->at(0).name, QStringLiteral("Min per kg"));
        QVERIFY(PerKgTable::revert(places, mine.number).ok);
        QCOMPARE(PerKgTable::load(places)->at(0).name, rows->at(0).name);

        auto activities = ActivityTable::read(ActivityTable::pathIn(places));
        QVERIFY(activities.ok());
        QVERIFY(ActivityTable::saveForUser(places, {{QStringLiteral("Enkel"), QStringLiteral("Cykla"),
                                                     QStringLiteral("4")}})
                    .ok);
        QCOMPARE(ActivityTable::pathIn(places), places.userData(ActivityTable::ownFileName()));
        QVERIFY(ActivityTable::revertForUser(places).ok);
        QCOMPARE(ActivityTable::pathIn(places), places.delivered(ActivityTable::deliveredFileName()));
        QCOMPARE(layout.deliveredChecksums(), before);
    }

    void editedAdviceTextsAreLaidOverTheDeliveredOnes()
    {
        InstalledLayout layout;
        const Places places = layout.places();
        const auto before = layout.deliveredChecksums();
        auto delivered = ReadDeliveredAdviceTexts(places);
        QVERIFY(delivered.ok());
        AdviceTexts shown = *delivered;
        shown[2] = QStringList{QStringLiteral("Ät mer fisk.")};
        QVERIFY(WriteUserAdviceTexts(places, shown).ok);
        QCOMPARE(layout.deliveredChecksums(), before);
        // Only the changed text is the user's; the others follow the delivered file.
        const auto own = ReadAdviceTexts(places.userData(OwnAdviceFileName()));
        QVERIFY(own.ok());
        QCOMPARE(AdviceTextLines(*own), QStringList{QStringLiteral("M3 Ät mer fisk.")});
        QCOMPARE(ReadUserAdviceTexts(places)->at(2), shown[2]);
        QCOMPARE(ReadUserAdviceTexts(places)->at(0), delivered->at(0));
        // Saving the delivered texts again leaves the user nothing of its own.
        QVERIFY(WriteUserAdviceTexts(places, *delivered).ok);
        QVERIFY(!QFileInfo::exists(places.userData(OwnAdviceFileName())));
    }

    void theDesktopLanguageGivesTheCountry_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("country");
        QTest::newRow("Swedish") << "sv_SE" << "S";
        QTest::newRow("Swedish in Finland") << "sv_FI" << "S";
        QTest::newRow("Danish") << "da_DK" << "D";
        QTest::newRow("Norwegian Bokmål") << "nb_NO" << "N";
        QTest::newRow("Norwegian Nynorsk") << "nn_NO" << "N";
        QTest::newRow("Norwegian") << "no" << "N";
        QTest::newRow("German") << "de_DE" << "E";
        QTest::newRow("C") << "C" << "E";
    }
    void theDesktopLanguageGivesTheCountry()
    {
        QFETCH(QString, locale);
        QFETCH(QString, country);
        QCOMPARE(CountryOfLanguage(locale), country);
    }

    void theStartCountryIsTheUsersThenTheDeliveredThenTheDesktops()
    {
        InstalledLayout layout;
        const Places places = layout.places();
        AppState state;
        ReadStartCountry(places, state, QStringLiteral("da_DK"));
        QCOMPARE(state.CountryCode, QStringLiteral("D"));

        TextFile::writeLines(places.delivered(QStringLiteral("country.txt")), {QStringLiteral("E")});
        ReadStartCountry(places, state, QStringLiteral("da_DK"));
        QCOMPARE(state.CountryCode, QStringLiteral("E"));

        QVERIFY(places.makeFolders().ok);
        TextFile::writeLines(places.settings(QStringLiteral("country.txt")), {QStringLiteral("S")});
        ReadStartCountry(places, state, QStringLiteral("da_DK"));
        QCOMPARE(state.CountryCode, QStringLiteral("S"));
    }

    void dialogsStartWhereTheUserKeepsFiles()
    {
        InstalledLayout layout;
        auto state = std::make_unique<ProgramState>();
        // Nothing opened or saved yet: the documents folder, never the installation; a new
        // account without one has its home.
        state->app.places = layout.places();
        QCOMPARE(DialogStartFolder(*state), layout.home());
        QVERIFY(QDir().mkpath(layout.home() + QStringLiteral("/Documents")));
        state->app.places = layout.places();
        QCOMPARE(DialogStartFolder(*state), layout.home() + QStringLiteral("/Documents"));
        // The folder of the Computation last opened or saved.
        const QString kost = layout.home() + QStringLiteral("/kost");
        QVERIFY(QDir().mkpath(kost));
        state->files.EarlierComputations = {kost + QStringLiteral("/vecka.diet")};
        QCOMPARE(DialogStartFolder(*state), kost);
        const QString other = layout.home() + QStringLiteral("/annat");
        QVERIFY(QDir().mkpath(other));
        state->files.ComputationFileName = other + QStringLiteral("/dag.diet");
        QCOMPARE(DialogStartFolder(*state), other);
        // initdir.txt has the last word.
        state->app.InitialDirectory = QStringLiteral("/srv/kost");
        state->app.InitialDirectoryChosen = true;
        QCOMPARE(DialogStartFolder(*state), QStringLiteral("/srv/kost"));
    }
};

QTEST_GUILESS_MAIN(TestPlaces)
#include "tst_places.moc"
