#pragma once

#include "base/Result.h"

#include <QHash>
#include <QObject>
#include <QRect>
#include <QSet>

class QMainWindow;
class QWidget;

// Puts the main window and the windows it owns where they fit: the main window at its first show
// at a size that fits the screen it opens on, every other window over the main window, and each
// where the user left it in an earlier run (WindowPlaces, in the settings folder) as long as that
// is on one of today's screens. Watches every window the program shows (an event filter on the
// application) and stores the places when the main window closes.
class WindowPlacesKeeper : public QObject {
    Q_OBJECT
public:
    WindowPlacesKeeper(QMainWindow &main, const QString &settingsFolder);
    // Writes the places of the windows shown in this run (and the earlier ones of the others).
    Status store();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool kept(QWidget *window) const;
    void placeOnFirstShow(QWidget *window);
    void remember(QWidget *window);

    QMainWindow &main;
    QString folder;
    QHash<QString, QRect> places;
    QSet<QString> placed;
};
