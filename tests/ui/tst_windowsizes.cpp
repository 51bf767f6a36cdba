// Every window fits a common screen in every language: a 1366×768 laptop less a panel, and the
// main window also with a window frame and at 2× scaling on a 2560×1440 screen.
#include "app/Language.h"
#include "app/ProgramState.h"
#include "app/ui/LanguageCommands.h"
#include "app/ui/TForm1.h"
#include "support/EveryWindow.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Shell.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QTest>
#include <optional>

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
        const Status started = w.FormCreate(folder.path());
        QVERIFY2(started.ok, qPrintable(started.message));
        state.app.StartingUp = false;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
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

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
