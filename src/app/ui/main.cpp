#include "app/Language.h"
#include "app/ProgramState.h"
#include "app/StartupConfig.h"
#include "app/ui/RunningProgram.h"
#include "app/ui/TForm1.h"
#include "app/ui/TFormLadda.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

namespace {

// For the test that starts the program on a small screen: where the screen's free area, the
// main window and each of its shown controls lie, in screen coordinates, one per line
// ("screen - x y w h", "window TForm1 x y w h", "widget NAME x y w h").
void printGeometry(QWidget &window)
{
    QTextStream out(stdout);
    const auto line = [&out](const QString &kind, const QString &name, const QRect &r) {
        out << kind << ' ' << name << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height()
            << '\n';
    };
    if (QScreen *screen = window.screen())
        line(QStringLiteral("screen"), QStringLiteral("-"), screen->availableGeometry());
    line(QStringLiteral("window"), window.objectName(), window.frameGeometry());
    for (QWidget *w : window.findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_") && w->window() == &window &&
            w->isVisible())
            line(QStringLiteral("widget"), w->objectName(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // The desktop matches the windows to velmora.desktop (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velmora"),
                                                 QIcon(QStringLiteral(":/icons/velmora-256.png"))));

    ProgramState state;
    // The questions of the start (another program running, a recovery copy) come before the
    // windows are made: their buttons take the table's words from the first one on.
    Dialogs::useTexts(&state.texts);
    // Another program already using this user's data is named before anything is loaded; the
    // question is in the language the program will start in.
    const Places places = Places::forProgram(QApplication::applicationDirPath());
    (void)places.makeFolders(); // a failure is told by the start itself
    AppState startCountry;
    ReadStartCountry(places, startCountry);
    if (const auto language = StartLanguageOf(startCountry.CountryCode))
        state.texts.apply(*language);
    RunningProgram running(places.stateFolder());
    if (running.begin(state.texts) == RunningProgram::Start::HandedOver)
        return 0;

    auto loading = std::make_unique<TFormLadda>(state.texts);
    loading->show();
    QApplication::processEvents();
    // A question of the start-up (a crash's recovery copy, a damaged file) must not wait
    // behind the loading window.
    Dialogs::setBeforeFirstDialog([&loading] { loading->close(); });

    TForm1 mainWindow(state);
    const Status started = mainWindow.FormCreate(QApplication::applicationDirPath());
    loading->close();
    Dialogs::setBeforeFirstDialog(nullptr);
    if (!started) {
        Dialogs::information(nullptr, started.message);
        return 1;
    }
    state.app.StartingUp = false;
    mainWindow.show();
    // A second start of the same data that chose to see this program: the window comes to the
    // front as it is (a second window on the same Computation would invite two edits of it).
    QObject::connect(&running, &RunningProgram::showRequested, &mainWindow, [&mainWindow] {
        if (mainWindow.isMinimized())
            mainWindow.showNormal();
        mainWindow.raise();
        mainWindow.activateWindow();
    });
    // For the start-up benchmark: once the shown window has handled its first events it is
    // ready for typing; say so and end.
    if (qEnvironmentVariableIsSet("VELMORA_QUIT_WHEN_READY"))
        QTimer::singleShot(0, &app, [] {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
            QApplication::quit();
        });
    if (qEnvironmentVariableIsSet("VELMORA_PRINT_GEOMETRY"))
        // Once the window system has placed the window and the layouts have settled.
        QTimer::singleShot(1500, &app, [&mainWindow] {
            printGeometry(mainWindow);
            QApplication::quit();
        });
    return QApplication::exec();
}
