// The program installed under /usr and started by ordinary users: each user's files in that
// user's folders, the delivered data never written, a first start with nothing of the user's.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "base/TextFile.h"
#include "files/FoodLists.h"
#include "norms/ui/TFormInst.h"
#include "support/InstalledLayout.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class TestInstalled : public QObject {
    Q_OBJECT
private slots:
    void aFirstStartMakesTheUsersFilesInTheUsersFolders()
    {
        WindowTestScope scope;
        InstalledLayout layout;
        layout.makeDeliveredReadOnly();
        const auto delivered = layout.deliveredChecksums();
        const QString workingFolder = QDir::currentPath();
        {
            ProgramState state;
            TForm1 w(state);
            const Status s = w.FormCreate(layout.programFolder());
            QVERIFY2(s.ok, qPrintable(s.message));
            state.app.StartingUp = false;
            // An installed program leaves the working folder where the user started it.
            QCOMPARE(QDir::currentPath(), workingFolder);
            const Places &places = state.app.places;
            QVERIFY(!places.isPortable());
            QVERIFY(QFileInfo::exists(layout.home() + QStringLiteral("/.local/share/velmora/egna.sqlite")));

            // The settings go to the user's settings folder, the lists to the state folder.
            w.findChild<TFormInst *>(QStringLiteral("TFormInst"))->ApplySettings();
            QVERIFY(QFileInfo::exists(layout.home() + QStringLiteral("/.config/velmora/velmora.para")));
            FoodLists::AddFavourite(state.files, QStringLiteral("Mjölk"), QString());
            QVERIFY(w.close());
            QVERIFY(QFileInfo::exists(layout.home() + QStringLiteral("/.local/state/velmora/favoriter.txt")));
        }
        QCOMPARE(layout.deliveredChecksums(), delivered);

        // A second user of the machine starts with nothing of the first user's.
        layout.becomeUser(QStringLiteral("bert"));
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(layout.programFolder()).ok);
        QCOMPARE(state.files.favourites.count(), 0);
        QVERIFY(QFileInfo::exists(layout.home() + QStringLiteral("/.local/share/velmora/egna.sqlite")));
        QVERIFY(!QFileInfo::exists(layout.home() + QStringLiteral("/.config/velmora/velmora.para")));
        QVERIFY(w.close());
        QCOMPARE(layout.deliveredChecksums(), delivered);
    }
};

QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
