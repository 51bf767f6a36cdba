// Every window fits a common screen in every language: a 1366×768 laptop less a panel, and the
// main window also with a window frame and at 2× scaling on a 2560×1440 screen.
#include "app/Language.h"
#include "app/ProgramState.h"
#include "app/WindowPlaces.h"
#include "app/ui/LanguageCommands.h"
#include "app/ui/TForm1.h"
#include "base/TextFile.h"
#include "support/EveryWindow.h"
#include "support/StartedMainWindow.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <unistd.h>

namespace {

const QList<Language> kLanguages = {Language::Swedish, Language::English, Language::Danish,
                                    Language::Norwegian};

// A 1366×768 screen less a panel of 40 px.
const QSize kCommonScreen(1366, 728);
// Room for the main window's frame on that screen, and half of 2560×1440 less panel and frame.
const QSize kMainWindowMost(1280, 700);

// The smallest size the window system may give the window: its layout's minimum and any minimum
// set on it, in height also what its rows that wrap need at that width. A main window's layout
// does not ask its central widget how high it gets for a width, so that is asked here.
QSize smallestSize(QWidget *window)
{
    if (QLayout *layout = window->layout())
        layout->activate();
    QSize smallest = QLayout::closestAcceptableSize(window, QSize(1, 1));
    if (auto *main = qobject_cast<QMainWindow *>(window))
        if (QWidget *central = main->centralWidget(); central && central->layout() &&
                                                      central->layout()->hasHeightForWidth()) {
            const int around = main->height() - central->height();
            const int width = smallest.width() - (main->width() - central->width());
            smallest.setHeight(std::max(smallest.height(), around + central->layout()->minimumHeightForWidth(width)));
        }
    return smallest;
}

} // namespace

class TestWindowSizes : public QObject {
    Q_OBJECT
private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    void everyWindowFitsACommonScreenInEveryLanguage()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Exposed));
        const QHash<QString, QWidget *> windows = OpenEveryWindow(w, state);
        QVERIFY(windows.size() > 20);

        QStringList faults;
        for (Language language : kLanguages) {
            QVERIFY(ApplyLanguage(*w.shell, state, language));
            QApplication::processEvents();
            for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
                QWidget *window = it.value();
                if (!window->isWindow())
                    continue;
                const QSize most = window == &w ? kMainWindowMost : kCommonScreen;
                const QSize smallest = smallestSize(window);
                if (smallest.width() > most.width() || smallest.height() > most.height())
                    faults << QStringLiteral("%1 (%2) is at least %3×%4, more than %5×%6")
                                  .arg(it.key(), LanguageName(language))
                                  .arg(smallest.width())
                                  .arg(smallest.height())
                                  .arg(most.width())
                                  .arg(most.height());
            }
        }
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The main window comes back where the user left it, onto the screen when that place is off
    // it; a window it opens opens over it; the places are kept when the program ends.
    void windowsOpenWhereTheUserLeftThemOnTheScreen()
    {
        TemporaryProgramFolder folder;
        folder.writeText(WindowPlaces::fileName(), {QStringLiteral("TForm1 5000 40 600 500")});
        ProgramState state;
        TForm1 w(state);
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Exposed));
        const QRect screen = w.screen()->availableGeometry();
        QVERIFY2(screen.contains(w.geometry()), qPrintable(QStringLiteral("%1,%2").arg(w.x()).arg(w.y())));
        QCOMPARE(w.size(), QSize(600, 500));

        w.findChild<QPushButton *>(QStringLiteral("ButtonSalt"))->click();
        auto *salt = w.findChild<QWidget *>(QStringLiteral("TFormSalt"));
        QVERIFY(salt && salt->isVisible());
        QVERIFY(w.geometry().contains(salt->geometry().center()));

        w.move(20, 30);
        QVERIFY(w.close());
        const QRect kept = WindowPlaces::read(folder.path()).value(QStringLiteral("TForm1"));
        QCOMPARE(kept.topLeft(), w.geometry().topLeft());
        QCOMPARE(kept.size(), QSize(600, 500));
        QVERIFY(WindowPlaces::read(folder.path()).contains(QStringLiteral("TFormSalt")));
    }

    // The views a user keeps beside the meal while entering foods stay over the main window.
    void theViewsBesideTheMealStayOnTop()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(w.FormCreate(folder.path()).ok);
        state.app.StartingUp = false;
        w.show();
        const std::pair<const char *, const char *> views[] = {{"ButtonGram", "TFormGramTotal"},
                                                               {"ButtonLivsGrupper", "TFormLivsmedelsgrupper"},
                                                               {"ButtonSalt", "TFormSalt"},
                                                               {"ButtonNv100g", "TFormNvPer100g"},
                                                               {"ButtonNvPerKg", "TFormNvPerKg"}};
        for (const auto &[button, window] : views) {
            w.findChild<QPushButton *>(QString::fromLatin1(button))->click();
            auto *view = w.findChild<QWidget *>(QString::fromLatin1(window));
            QVERIFY2(view && view->isVisible(), window);
            QVERIFY2(view->windowFlags().testFlag(Qt::WindowStaysOnTopHint), window);
        }
    }

    // The built program as a user starts it on a 1366×768 laptop, in each language: the main
    // window and every control it shows lie on the screen.
    void theRealProgramShowsItselfWholeOnALaptopScreen_data()
    {
        QTest::addColumn<QString>("country");
        for (const char *country : {"S", "E", "D", "N"})
            QTest::newRow(country) << QString::fromLatin1(country);
    }
    void theRealProgramShowsItselfWholeOnALaptopScreen()
    {
        QFETCH(QString, country);
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfbRun.isEmpty())
            QSKIP("xvfb-run is not installed (package xvfb)");
        // A portable program folder of its own: the program finds its data beside itself.
        QTemporaryDir folder;
        const QDir program(QStringLiteral(VELMORA_PROGRAM_DIR));
        for (const QString &name : program.entryList(QDir::Files)) {
            const QString from = program.filePath(name);
            const QString to = folder.filePath(name);
            // The large files are only read: a link saves copying them.
            if (name == u"country.txt" || name == u"egna.sqlite" ||
                ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
                QVERIFY(QFile::copy(from, to));
        }
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("country.txt"))));
        QVERIFY(TextFile::writeLines(folder.filePath(QStringLiteral("country.txt")), {country}).ok);

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("VELMORA_PRINT_GEOMETRY"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1366x768x24"),
                          folder.filePath(QStringLiteral("velmora"))});
        QVERIFY(p.waitForFinished(120000));
        const QStringList lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QRect screen;
        QStringList faults;
        int controls = 0;
        for (const QString &line : lines) {
            const QStringList f = line.split(u' ');
            if (f.size() != 6)
                continue;
            const QRect r(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
            if (f[0] == u"screen") {
                screen = r;
                continue;
            }
            controls += f[0] == u"widget";
            if (!screen.contains(r))
                faults << QStringLiteral("%1 at %2,%3 %4×%5 is not wholly on the screen %6×%7")
                              .arg(f[1])
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height())
                              .arg(screen.width())
                              .arg(screen.height());
        }
        QVERIFY2(screen == QRect(0, 0, 1366, 768), qPrintable(p.readAllStandardError()));
        // Among them the ones a wide window used to push off: every view button, the zoom, the
        // hints box at the end of the menu bar.
        for (const char *name : {"ButtonVisaSiffror", "ButtonNvPerKg", "ButtonEnergiCirkel", "ButtonNv100g",
                                 "ButtonFett", "ButtonGram", "ButtonLivsGrupper", "ButtonSalt", "Button8",
                                 "ButtonInsulin", "Button1", "Button2", "CheckBoxHints", "StringGridMaltid",
                                 "ChartStapel"})
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [name](const QString &l) {
                                     return l.startsWith(QStringLiteral("widget %1 ").arg(QLatin1String(name)));
                                 }),
                     name);
        QVERIFY2(controls > 40, qPrintable(lines.join(u'\n')));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
