#pragma once

#include <QString>

// Why a file could not be written, for the user: "the disk is full" or "the folder is
// read-only" rather than the system library's "Unknown error" or its English text. `reason` is
// what the write itself said and `systemError` the system's error number right after it (0 when
// not known); the reason is kept when nothing better can be told.
QString WriteFailureReason(const QString &path, const QString &reason, int systemError = 0);

// Why a file could not be opened or read, in the same words: "Filen finns inte.", "Det är en
// mapp, inte en fil.", "Du har inte behörighet att läsa filen." rather than the system library's text.
QString ReadFailureReason(const QString &path, const QString &reason);
