#include "surveys/SurveyFile.h"

#include "base/NumberText.h"

#include <QFileInfo>
#include <functional>

namespace SurveyFile {

namespace {

QString fileLine(const std::function<QString(int)> &cellOf)
{
    QString line;
    for (int c = 0; c < SurveyColumn::Count; ++c) {
        line += PointToComma(cellOf(c));
        line += u';';
    }
    line += u';';
    return line;
}

} // namespace

QStringList Lines(const SurveyRegistration &survey)
{
    QStringList out;
    out.append(fileLine([&](int c) { return c == 0 ? QString() : survey.title(c); }));
    for (int line = 1; line <= survey.storedLines(); ++line)
        if (survey.isUsed(line))
            out.append(fileLine([&](int c) { return survey.cell(c, line); }));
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
