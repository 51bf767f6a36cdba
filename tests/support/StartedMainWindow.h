#pragma once

#include "app/ProgramState.h"
#include "app/ui/TForm1.h"

#include <QApplication>
#include <QDebug>
#include <QTest>

enum class MainWindowShown { Exposed, Active };

// Starts the main window on the delivered data in `folder` as the program's entry does (the
// start, then StartingUp false once every window is made) and shows it: exposed, or active with
// the keyboard when the test types. False, with the start's message in the log, when it fails.
[[nodiscard]] inline bool startMainWindow(TForm1 &w, ProgramState &state, const QString &folder,
                                          MainWindowShown shown)
{
    const Status started = w.FormCreate(folder);
    if (!started.ok) {
        qWarning().noquote() << started.message;
        return false;
    }
    state.app.StartingUp = false;
    w.show();
    if (shown == MainWindowShown::Exposed)
        return QTest::qWaitForWindowExposed(&w);
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}
