#pragma once

#include <QString>
#include <functional>

class QWidget;

// The save dialog every save command uses (through the Dialogs test seam).
namespace Dialogs {

// A save dialog whose result is the name of the file the save writes: `writtenName` turns the
// chosen name into it (adds or replaces the extension, as the save does), and when that file
// exists `replaceQuestion` ("%1" for the name) is asked before it is replaced: typed without its
// extension, a name would otherwise replace another file without a word. No asks for another name.
QString saveFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter,
                     const std::function<QString(const QString &)> &writtenName, const QString &replaceQuestion);

// The name with `extension` (".pdf") added when it has none.
QString withExtension(const QString &name, const QString &extension);

} // namespace Dialogs
