#pragma once

#include "base/Result.h"

#include <QString>
#include <functional>

class TextTable;
struct sqlite3;

// Whether an SQLite file of the program can be read, told the user in words: a damaged file, one
// another program holds, one without access. Never the library's English or an SQL statement.
// The texts come from `texts` (the program's table, in the user's language), without it from the
// delivered Swedish table.
namespace DatabaseFile {

enum class Problem {
    None,
    Damaged,  // not a database, or its pages do not hold together (a cut or overwritten file)
    Busy,     // another program holds it locked
    NoAccess, // no right to read or open it
    ReadError,
    Other,
};

struct Check {
    Problem problem = Problem::None;
    QString reason; // for the user; empty when there is no problem
};

// Opens the file read-only and reads its table list; `thorough` also checks every page (for the
// user's own files, which are small). A missing file is no problem here: the caller decides.
// `prepare` readies the connection as the file's owner does (its collations, which the check of
// an index needs).
using Prepare = std::function<void(sqlite3 *)>;
Check check(const QString &path, bool thorough, const TextTable *texts, const Prepare &prepare = {});

// "Kan ej läsa <file>: <reason>".
QString cannotRead(const QString &path, const QString &reason, const TextTable *texts);

// A user's file that is damaged is moved aside (beside it, "<name>.skadad", numbered when taken),
// so that the program can go on with a new file and nothing of the old one is lost. Success with
// an empty text when the file is sound or missing, success with the notice for the user when it
// was moved, failure (naming the file and the reason) when it cannot be read for another reason
// or cannot be moved.
Result<QString> setAsideIfDamaged(const QString &path, const TextTable *texts, const Prepare &prepare = {});

} // namespace DatabaseFile
