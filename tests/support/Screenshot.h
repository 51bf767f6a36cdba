#pragma once

#include <QDir>
#include <QFileInfo>
#include <QWidget>

// Saves a picture of the widget when VELMORA_SCREENSHOTS names a folder, so that a developer
// can look at a window as the tests left it (scripts/screenshots takes the manual's pictures so).
// `name` may begin with a subfolder ("en/TFormNorm").
inline void saveScreenshot(QWidget &widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    const QString file = QDir(dir).filePath(name + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    widget.grab().save(file);
}
