#include "app/ui/WindowPlacesKeeper.h"

#include "app/WindowPlaces.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace {

// Room for a window manager's frame around the window's own area, which is what Qt places: a
// title bar above, a thin border on the other sides. The frame is not known before a window is
// first shown.
const QMargins kFrame(4, 32, 4, 4);

QList<QRect> freeAreas()
{
    QList<QRect> areas;
    for (QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry().marginsRemoved(kFrame);
    return areas;
}

} // namespace

WindowPlacesKeeper::WindowPlacesKeeper(QMainWindow &mainWindow, const QString &settingsFolder)
    : QObject(&mainWindow)
    , main(mainWindow)
    , folder(settingsFolder)
    , places(WindowPlaces::read(settingsFolder))
{
    setObjectName(QStringLiteral("WindowPlacesKeeper"));
    qApp->installEventFilter(this);
}

bool WindowPlacesKeeper::kept(QWidget *window) const
{
    // The program's own windows (named after their class, "TForm…"); the dialogs and pop-ups of
    // Qt find their own places.
    if (!window->isWindow() || !window->objectName().startsWith(u'T') || window->windowType() == Qt::Popup)
        return false;
    // The main window's own and those its windows open (isAncestorOf stops at a window).
    for (QWidget *w = window; w; w = w->parentWidget())
        if (w == &main)
            return true;
    return false;
}

bool WindowPlacesKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        if (auto *window = qobject_cast<QWidget *>(watched); window && kept(window)) {
            if (event->type() == QEvent::Show)
                placeOnFirstShow(window);
            else
                remember(window);
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacesKeeper::placeOnFirstShow(QWidget *window)
{
    const QString name = window->objectName();
    if (placed.contains(name))
        return;
    placed.insert(name);
    const QList<QRect> screens = freeAreas();
    if (screens.isEmpty())
        return;
    QSize size = window->size();
    QRect over = main.geometry();
    if (window == &main) {
        // Most of the screen it opens on, so that the chart and the meal grid have room.
        QScreen *screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry().marginsRemoved(kFrame);
        size = QSize(area.width() * 95 / 100, area.height() * 95 / 100);
        over = area;
    } else {
        size = size.boundedTo(main.size());
    }
    size = size.expandedTo(window->minimumSize());
    const QRect r = WindowPlaces::place(size, places.value(name), over, screens);
    window->setGeometry(r);
}

void WindowPlacesKeeper::remember(QWidget *window)
{
    if (window->isMinimized() || window->isMaximized() || window->isFullScreen())
        places.insert(window->objectName(), window->normalGeometry());
    else
        places.insert(window->objectName(), window->geometry());
}

Status WindowPlacesKeeper::store()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (kept(window) && window->isVisible())
            remember(window);
    for (QWidget *window : main.findChildren<QWidget *>())
        if (kept(window) && window->isVisible())
            remember(window);
    return WindowPlaces::write(folder, places);
}
