#pragma once

#include <QString>

// Why a file could not be written, for the user: "the disk is full" or "the folder is
// read-only" rather than the system library's "Unknown error" or its English text. `reason` is
// what the write itself said and `systemError` the system's error number right after it (0 when
// not known); the reason is kept when nothing better can be told.
QString WriteFailureReason(const QString &path, const QString &reason, int systemError = 0);

// Why a file could not be opened or read, in the same words: the file does not exist, it is a
// folder, the user may not read it, rather than the system library's text.
// Both are told in the language of the core's messages (CoreText).
QString ReadFailureReason(const QString &path, const QString &reason);

// The whole message: "Kan ej skriva filen <path>: <why>" (the why from WriteFailureReason),
// "Kan ej skriva filen <path>" when nothing is known, "Kan ej läsa filen <path>: <why>"
// (ReadFailureReason), in the language of the core's messages.
QString CannotWriteFile(const QString &path, const QString &reason, int systemError = 0);
QString CannotWriteFile(const QString &path);
QString CannotReadFile(const QString &path, const QString &reason);
