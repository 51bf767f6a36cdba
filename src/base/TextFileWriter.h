#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A text file written line by line without holding it in memory (Windows-1252, CR LF), and
// atomically: the file of that name is replaced only by commit, when every byte is on disk. A
// writer dropped without commit, or cancelled, leaves an earlier file as it was.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString &path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    Status open();
    // A failed write is kept and reported by commit; later lines are then ignored.
    void writeLine(const QString &line);
    Status commit();
    void cancel();

private:
    bool flush();

    QSaveFile file;
    QByteArray buffer;
    QString fault;
    int faultError = 0; // the system's error number of the failed write
    bool opened = false;
};
