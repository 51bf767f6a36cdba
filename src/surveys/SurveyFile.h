#pragma once

#include "base/Result.h"
#include "base/TextFile.h"
#include "surveys/SurveyRegistration.h"

#include <QString>
#include <QStringList>

// A registration as a semicolon-separated ".skv" file that a spreadsheet opens directly: the title
// line, then each used line (its food cell not empty) in order, all 140 cells each followed by
// ";" and one more ";" at the end. Each cell passes PointToComma (leading blanks dropped, the
// first "." a ","), so numbers carry a decimal comma; nothing is quoted.
namespace SurveyFile {

QStringList Lines(const SurveyRegistration &survey);

// Writes the file atomically; `written` is the number of lines written, the title line included.
Status Write(const QString &path, const SurveyRegistration &survey, int &written);

// How much a survey file may hold: far more than any registration, far less than the memory.
TextFile::Limits FileLimits();

// Reads a file into the (emptied) registration: line 0 gives the titles, line i the cells of
// line i, cut at each ";" into columns 0 to 139 as they stand (the line number in column 0 is
// the line's place). On a fault the lines read before it stay.
Status Read(const QString &path, SurveyRegistration &survey);
void TakeLines(const QStringList &lines, SurveyRegistration &survey);

// The chosen name with the extension ".skv" (replacing any other).
QString WithSkvExtension(const QString &name);

} // namespace SurveyFile
