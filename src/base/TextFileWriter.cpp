#include "base/TextFileWriter.h"

#include "base/TextCodec.h"
#include "base/WriteFailure.h"

#include <cerrno>

namespace {
// Written in blocks of this size: few system calls, and the memory stays the same however long
// the file grows.
constexpr qsizetype BlockBytes = 256 * 1024;
} // namespace

TextFileWriter::TextFileWriter(const QString &path)
    : file(path)
{
}

TextFileWriter::~TextFileWriter()
{
    cancel();
}

Status TextFileWriter::open()
{
    // Unbuffered, so that a short write (disk full, file size limit) shows in write()'s count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Status::failure(CannotWriteFile(file.fileName(), file.errorString()));
    opened = true;
    buffer.reserve(BlockBytes + 4096);
    return Status::success();
}

void TextFileWriter::writeLine(const QString &line)
{
    if (!opened || !fault.isEmpty())
        return;
    buffer += TextCodec::encode(line);
    buffer += "\r\n";
    if (buffer.size() >= BlockBytes)
        flush();
}

bool TextFileWriter::flush()
{
    if (buffer.isEmpty())
        return true;
    if (file.write(buffer) != buffer.size()) {
        faultError = errno;
        fault = file.errorString();
        return false;
    }
    buffer.clear();
    return true;
}

Status TextFileWriter::commit()
{
    if (!opened)
        return Status::failure(CannotWriteFile(file.fileName()));
    opened = false;
    if (!fault.isEmpty() || !flush()) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return Status::failure(CannotWriteFile(file.fileName(), fault, faultError));
    }
    if (!file.commit())
        return Status::failure(CannotWriteFile(file.fileName(), file.errorString()));
    return Status::success();
}

void TextFileWriter::cancel()
{
    if (!opened)
        return;
    opened = false;
    buffer.clear();
    file.cancelWriting();
    file.commit(); // after cancelWriting, commit only removes the temporary file
}
