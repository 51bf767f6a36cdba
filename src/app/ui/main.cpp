#include "app/Language.h"
#include "app/ProgramState.h"
#include "app/StartupConfig.h"
#include "app/ui/TForm1.h"
#include "app/ui/TFormLadda.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // The desktop matches the windows to velmora.desktop (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velmora"),
                                                 QIcon(QStringLiteral(":/icons/velmora-256.png"))));

    ProgramState state;
    // The loading window speaks the language the program will start in.
    {
        AppState start;
        ReadStartCountry(Places::forProgram(QApplication::applicationDirPath()), start);
        if (const auto language = StartLanguageOf(start.CountryCode))
            state.texts.apply(*language);
    }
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
    // For the start-up benchmark: once the shown window has handled its first events it is
    // ready for typing; say so and end.
    if (qEnvironmentVariableIsSet("VELMORA_QUIT_WHEN_READY"))
        QTimer::singleShot(0, &app, [] {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
            QApplication::quit();
        });
    return QApplication::exec();
}
