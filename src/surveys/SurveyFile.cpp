#include "surveys/SurveyFile.h"

#include "base/NumberText.h"

#include <QFileInfo>
#include <functional>

namespace SurveyFile {

namespace {

// The columns that hold numbers: the line number, the grams, the amounts, the contents per 100 g
// and the grams of the units.
bool isNumberColumn(int c)
{
    using namespace SurveyColumn;
    return c == LineNumber || c == DayNumber || c == Grams ||
           (c >= FirstAmount && c < FirstPer100g + MaxNutrients) ||
           (c >= Unit && c < Count && (c - Unit) % 2 == 1);
}

// Numbers carry a decimal comma, as a spreadsheet of the users' locale reads them; a text keeps
// its points ("no04.225", "m. salt"), since every save would otherwise change one more of them.
QString fileLine(const std::function<QString(int)> &cellOf, bool titles)
{
    QString line;
    for (int c = 0; c < SurveyColumn::Count; ++c) {
        line += !titles && isNumberColumn(c) ? PointToComma(cellOf(c)) : cellOf(c);
        line += u';';
    }
    line += u';';
    return line;
}

} // namespace

QStringList Lines(const SurveyRegistration &survey)
{
    QStringList out;
    out.append(fileLine([&](int c) { return c == 0 ? QString() : survey.title(c); }, true));
    for (int line = 1; line <= survey.storedLines(); ++line)
        if (survey.isUsed(line))
            out.append(fileLine([&](int c) { return survey.cell(c, line); }, false));
    return out;
}

Status Write(const QString &path, const SurveyRegistration &survey, int &written)
{
    const QStringList lines = Lines(survey);
    written = 0;
    if (Status s = TextFile::writeLines(path, lines); !s)
        return s;
    written = int(lines.size());
    return Status::success();
}

TextFile::Limits FileLimits()
{
    return {512LL * 1024 * 1024, 2000000, 0};
}

void TakeLines(const QStringList &lines, SurveyRegistration &survey)
{
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u';');
        // A line without a food is no line of the registration (it is not saved either); storing
        // its other cells would take some 4 kB for each short line of a file of empty lines.
        if (i > 0 && cells.value(SurveyColumn::Food).isEmpty())
            continue;
        for (int c = 1; c < SurveyColumn::Count; ++c) {
            const QString text = c < cells.size() ? cells[c] : QString();
            if (i == 0)
                survey.setTitle(c, text);
            else
                survey.setCell(c, i, text);
        }
    }
}

Status Read(const QString &path, SurveyRegistration &survey)
{
    QStringList lines;
    const Status s = TextFile::readLines(path, FileLimits(), lines);
    TakeLines(lines, survey);
    return s;
}

QString WithSkvExtension(const QString &name)
{
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return name + QStringLiteral(".skv");
    return name.left(name.size() - suffix.size()) + QStringLiteral("skv");
}

} // namespace SurveyFile
