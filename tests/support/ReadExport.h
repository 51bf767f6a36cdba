#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

// What tests/support/read_export.py finds in a research export: the files read back with
// Debian's pandas (python3-pandas belongs to the system's interpreter, which another python3
// earlier on the PATH may not see).
inline QJsonObject readExportWithPandas(const QString &folder)
{
    const QString system = QStringLiteral("/usr/bin/python3");
    QProcess p;
    p.start(QFile::exists(system) ? system : QStringLiteral("python3"),
            {QStringLiteral(VELMORA_SOURCE_DIR "/tests/support/read_export.py"), folder});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qWarning("read_export.py: %s", p.readAllStandardError().constData());
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

inline QStringList jsonStrings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &s : v.toArray())
        out << s.toString();
    return out;
}
