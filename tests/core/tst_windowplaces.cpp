// Where windows open: the place the user left them, brought back onto today's screens.
#include "app/WindowPlaces.h"
#include "base/TextFile.h"

#include <QTemporaryDir>
#include <QTest>

// WindowPlaces::place gives a window's rectangle from its remembered place, or else from the
// window it opens over, and keeps the result within today's screen rectangles.
class TestWindowPlaces : public QObject {
    Q_OBJECT
private slots:
    // A remembered place keeps its own size and moves only as far as it must: at x 2000 with only
    // the 1366-wide laptop it moves to 1366 − 800 = 566, and one larger than the screen shrinks to
    // fit it. A new window takes the given size and is centred over the main window, at (100 + 600
    // / 2, 100 + 300 / 2) = (400, 250), then pushed inside the screen, to 1366 − 400 = 966 and 728
    // − 300 = 428. With neither place, it is centred on the first screen: (1366 − 1266) / 2 = 50.
    void placeOnTodaysScreens_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("remembered");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("expected");
        const QRect laptop(0, 0, 1366, 728);
        const QList<QRect> one{laptop};
        const QList<QRect> two{laptop, QRect(1366, 0, 1920, 1040)};
        QTest::newRow("remembered, on the screen") << QSize(500, 400) << QRect(100, 50, 600, 500) << QRect() << one
                                                   << QRect(100, 50, 600, 500);
        QTest::newRow("remembered on a second screen that is gone")
            << QSize(500, 400) << QRect(2000, 100, 800, 600) << QRect() << one << QRect(566, 100, 800, 600);
        QTest::newRow("remembered on the second screen, still there")
            << QSize(500, 400) << QRect(2000, 100, 800, 600) << QRect() << two << QRect(2000, 100, 800, 600);
        QTest::newRow("remembered larger than today's screen")
            << QSize(500, 400) << QRect(0, 0, 2000, 1100) << QRect() << one << laptop;
        QTest::newRow("remembered above and left of every screen")
            << QSize(500, 400) << QRect(-900, -700, 600, 500) << QRect() << one << QRect(0, 0, 600, 500);
        QTest::newRow("new, over the main window")
            << QSize(400, 300) << QRect() << QRect(100, 100, 1000, 600) << one << QRect(400, 250, 400, 300);
        QTest::newRow("new, over a main window at the screen's edge")
            << QSize(400, 300) << QRect() << QRect(1200, 600, 300, 200) << one << QRect(966, 428, 400, 300);
        QTest::newRow("new, no main window: centred on the first screen")
            << QSize(1266, 628) << QRect() << QRect() << two << QRect(50, 50, 1266, 628);
    }
    void placeOnTodaysScreens()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, remembered);
        QFETCH(QRect, over);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlaces::place(size, remembered, over, screens), expected);
    }

    void placesAreKeptInTheSettingsFolder()
    {
        QTemporaryDir dir;
        // read returns an empty hash when the folder holds no places file yet.
        QVERIFY(WindowPlaces::read(dir.path()).isEmpty()); // a first start has none
        const QHash<QString, QRect> places{{QStringLiteral("TForm1"), QRect(-20, 10, 1300, 700)},
                                           {QStringLiteral("TFormSalt"), QRect(300, 200, 400, 350)}};
        QVERIFY(WindowPlaces::write(dir.path(), places).ok);
        // The write and read round trip gives back the same hash, negative coordinates included,
        // since read does not move anything onto a screen.
        QCOMPARE(WindowPlaces::read(dir.path()), places);

        // A damaged line is left out, the others are kept.
        QVERIFY(TextFile::writeLines(dir.filePath(WindowPlaces::fileName()),
                                     {QStringLiteral("TForm1 1 2 300 200"), QStringLiteral("TFormSalt 1 2 x 4"),
                                      QStringLiteral("TFormNorm 1 2 0 4"), QStringLiteral("TFormGram 5 6")})
                    .ok);
        // Each line holds a name and four integers: x, y, width and height. A line with a
        // non-number, a zero width or too few numbers is dropped.
        QCOMPARE(WindowPlaces::read(dir.path()),
                 (QHash<QString, QRect>{{QStringLiteral("TForm1"), QRect(1, 2, 300, 200)}}));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlaces)
#include "tst_windowplaces.moc"
