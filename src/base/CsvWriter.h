#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

// Writes comma-separated UTF-8 as statistics programs read it without options: no byte-order
// mark, "," between fields, LF line ends, a field quoted only when it holds a comma, a quote or a
// line break (quotes doubled inside). Rows go to the file in blocks, so the memory stays the same
// however many rows are written. A failed write is kept and reported by close(); later rows are
// then ignored.
class CsvWriter {
public:
    explicit CsvWriter(const QString &path);
    ~CsvWriter();
    CsvWriter(const CsvWriter &) = delete;
    CsvWriter &operator=(const CsvWriter &) = delete;

    Status open();
    // A text field, quoted where it needs to be.
    void text(QStringView field);
    // A field that is known to need no quotes (a number, an empty field): written as it stands.
    void plain(QStringView field);
    void plain(const char *field);
    // Ends the row.
    void endRow();
    // Writes what is left and closes the file; a write that failed on the way is reported here.
    Status close();
    QString path() const { return file.fileName(); }

    // The field as written: quoted when it holds ",", '"', CR or LF.
    static QString quoted(QStringView field);

private:
    void separate();
    bool flush();

    QFile file;
    QByteArray buffer;
    QString fault;
    bool opened = false;
    bool rowStarted = false;
};
