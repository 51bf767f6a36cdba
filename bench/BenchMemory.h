#pragma once

#include <QByteArray>
#include <QFile>

// The process's own memory as Linux counts it, in kilobytes: a field of /proc/self/status
// ("VmRSS:" now, "VmHWM:" the peak).
inline long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Resets the peak so that the run's own peak can be read afterwards.
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
