// Reads a survey ".skv" file's bytes as "Hämta" of the diet survey does, then writes it again.

#include "FuzzSupport.h"
#include "base/TextFile.h"
#include "food/NutrientCatalogue.h"
#include "surveys/SurveyFile.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList lines;
    if (!TextFile::splitBytes(fuzz::bytesOf(data, size), SurveyFile::FileLimits(), QStringLiteral("fuzz.skv"),
                              lines)
             .ok)
        return 0;
    static const NutrientCatalogue catalogue;
    auto survey = std::make_unique<SurveyRegistration>(QList<int>{15, 16, 19, 20}, catalogue);
    SurveyFile::TakeLines(lines, *survey);
    const QStringList written = SurveyFile::Lines(*survey);
    fuzz::require(!written.isEmpty(), "the title line is written");
    // Every written line has the same number of cells, so a spreadsheet keeps its columns.
    const qsizetype cells = written.first().count(u';');
    for (const QString &line : written)
        fuzz::require(line.count(u';') == cells, "every line has the title line's cells");
    fuzz::require(written.size() <= lines.size() + 1, "no line is made up");
    return 0;
}
