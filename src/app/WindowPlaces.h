#pragma once

#include "base/Result.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

// Where the user last left each window, kept between runs in the settings folder
// (fonster.txt, one window a line: "NAME x y width height", the window's frame in screen
// coordinates).
namespace WindowPlaces {

QString fileName();

// The places of the file in `settingsFolder`. A missing or unreadable file gives none; a line
// that is not a name and four whole numbers with a positive size is left out.
QHash<QString, QRect> read(const QString &settingsFolder);

Status write(const QString &settingsFolder, const QHash<QString, QRect> &places);

// Where a window of `size` (its frame) goes on the screens given by their free areas:
//  - `remembered` (empty when none): where the user left it, moved whole onto the screen that
//    holds the most of it (or lies nearest, when it is off every screen);
//  - without a remembered place, centred over `over` (the main window; empty: the first screen);
//  - never larger than the screen it lies on, never off it.
QRect place(const QSize &size, const QRect &remembered, const QRect &over, const QList<QRect> &screens);

} // namespace WindowPlaces
