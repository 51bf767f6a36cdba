#include "base/CsvWriter.h"

#include "base/WriteFailure.h"

#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Written in blocks of this size: few system calls, and a flat memory however long the file.
constexpr qsizetype BlockBytes = 256 * 1024;

bool needsQuotes(QStringView field)
{
    for (QChar c : field)
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}
} // namespace

CsvWriter::CsvWriter(const QString &path)
    : file(path)
{
}

CsvWriter::~CsvWriter()
{
    if (file.isOpen())
        file.close();
}

Status CsvWriter::open()
{
    // Unbuffered, so that a short write (disk full, file size limit) shows in write()'s count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Status::failure(CannotWriteFile(file.fileName(), file.errorString()));
    opened = true;
    buffer.reserve(BlockBytes + 4096);
    return Status::success();
}

QString CsvWriter::quoted(QStringView field)
{
    if (!needsQuotes(field))
        return field.toString();
    QString out;
    out.reserve(field.size() + 2);
    out += u'"';
    for (QChar c : field) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
    return out;
}

void CsvWriter::separate()
{
    if (rowStarted)
        buffer += ',';
    rowStarted = true;
}

void CsvWriter::text(QStringView field)
{
    separate();
    if (needsQuotes(field))
        buffer += quoted(field).toUtf8();
    else
        buffer += field.toUtf8();
}

void CsvWriter::plain(QStringView field)
{
    separate();
    buffer += field.toUtf8();
}

void CsvWriter::plain(const char *field)
{
    separate();
    buffer += field;
}

void CsvWriter::endRow()
{
    buffer += '\n';
    rowStarted = false;
    if (buffer.size() >= BlockBytes)
        flush();
}

bool CsvWriter::flush()
{
    if (!opened || !fault.isEmpty()) {
        buffer.clear();
        return false;
    }
    if (buffer.isEmpty())
        return true;
    if (file.write(buffer) != buffer.size()) {
        fault = file.errorString();
        buffer.clear();
        return false;
    }
    buffer.clear();
    return true;
}

Status CsvWriter::close()
{
    if (!opened)
        return Status::failure(CannotWriteFile(file.fileName()));
    flush();
    opened = false;
    if (fault.isEmpty() && !file.flush())
        fault = file.errorString();
#ifdef Q_OS_UNIX
    // Whole on the disk before whoever writes several files as one set says the set is complete.
    if (fault.isEmpty() && ::fsync(file.handle()) != 0)
        fault = QString::fromLocal8Bit(std::strerror(errno));
#endif
    file.close();
    if (fault.isEmpty() && file.error() != QFileDevice::NoError)
        fault = file.errorString();
    if (!fault.isEmpty())
        return Status::failure(CannotWriteFile(file.fileName(), fault));
    return Status::success();
}
