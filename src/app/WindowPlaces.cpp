#include "app/WindowPlaces.h"

#include "base/TextFile.h"

#include <QDir>
#include <algorithm>

namespace WindowPlaces {

QString fileName()
{
    return QStringLiteral("fonster.txt");
}

QHash<QString, QRect> read(const QString &settingsFolder)
{
    QHash<QString, QRect> places;
    TextFile::Limits limits;
    limits.maxBytes = 64 * 1024;
    limits.maxLines = 1000;
    const auto lines = TextFile::readLines(QDir(settingsFolder).filePath(fileName()), limits);
    if (!lines)
        return places;
    for (const QString &line : *lines) {
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() != 5)
            continue;
        int numbers[4];
        bool ok = true;
        for (int i = 0; i < 4 && ok; ++i)
            numbers[i] = fields[i + 1].toInt(&ok);
        if (ok && numbers[2] > 0 && numbers[3] > 0)
            places.insert(fields[0], QRect(numbers[0], numbers[1], numbers[2], numbers[3]));
    }
    return places;
}

Status write(const QString &settingsFolder, const QHash<QString, QRect> &places)
{
    QStringList names = places.keys();
    names.sort();
    QStringList lines;
    for (const QString &name : names) {
        const QRect r = places.value(name);
        lines << QStringLiteral("%1 %2 %3 %4 %5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return TextFile::writeLines(QDir(settingsFolder).filePath(fileName()), lines);
}

namespace {

// `r` moved (and made smaller where it must be) to lie wholly inside `screen`.
QRect inside(QRect r, const QRect &screen)
{
    r.setSize(r.size().boundedTo(screen.size()));
    r.moveLeft(std::clamp(r.left(), screen.left(), screen.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), screen.top(), screen.bottom() - r.height() + 1));
    return r;
}

// The screen that holds the most of `r`, else the one nearest to its centre.
QRect screenOf(const QRect &r, const QList<QRect> &screens)
{
    QRect best = screens.first();
    qint64 most = -1;
    for (const QRect &s : screens) {
        const QRect common = s.intersected(r);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > most) {
            most = area;
            best = s;
        }
    }
    if (most > 0)
        return best;
    auto distance = [&r](const QRect &s) { return (s.center() - r.center()).manhattanLength(); };
    return *std::min_element(screens.begin(), screens.end(),
                             [&](const QRect &a, const QRect &b) { return distance(a) < distance(b); });
}

} // namespace

QRect place(const QSize &size, const QRect &remembered, const QRect &over, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return remembered.isEmpty() ? QRect(QPoint(0, 0), size) : remembered;
    // A window that lay (partly) off the screens, or on a screen no longer there, comes back
    // whole onto the screen that holds the most of it or lies nearest.
    if (!remembered.isEmpty())
        return inside(remembered, screenOf(remembered, screens));
    const QRect around = over.isEmpty() ? screens.first() : over;
    QRect r(QPoint(0, 0), size);
    r.moveCenter(around.center());
    return inside(r, screenOf(r, screens));
}

} // namespace WindowPlaces
