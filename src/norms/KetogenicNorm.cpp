#include "norms/KetogenicNorm.h"

#include "base/CoreText.h"
#include "base/NumberText.h"
#include "norms/InputLimits.h"
#include "norms/NormBands.h"
#include "norms/NormCompanionFile.h"

#include <cmath>

namespace {

constexpr int FirstCellLine = 7; // 0-based: line 8
constexpr int FileLines = 104;
constexpr int OlderFileLines = 103; // a file with at least this many lines carries all 87 cells

int mealCountOf(const KetoInputs &inputs)
{
    const long meals = std::lround(TextToNumber(inputs.meals));
    return meals < 1 ? 1 : int(std::min<long>(meals, 1000));
}

} // namespace

QString KetoCellText(float value)
{
    return QString::number(double(value), 'f', 2);
}

KetoResult KetogenicResult(const KetoInputs &inputs, int mealCount)
{
    KetoResult r;
    const float w = TextToNumber(inputs.weight);
    const float ratio = TextToNumber(inputs.ratio);
    const float energy = w * TextToNumber(inputs.kcalPerKg);
    const float protein = w * TextToNumber(inputs.proteinPerKg);
    const float carbohydrate = energy / (9.0f * ratio + 4.0f) - protein;
    const float fat = (carbohydrate + protein) * ratio;
    r.perDay = {energy, fat, protein, carbohydrate};
    for (int i = 0; i < 4; ++i)
        r.perMeal[i] = r.perDay[i] / float(std::max(1, mealCount));
    r.carbohydrateNegative = carbohydrate < 0;
    return r;
}

QString KetoInputsRefusal(const KetoInputs &inputs)
{
    for (const auto &[text, range] : {std::pair{&inputs.age, InputLimits::Age},
                                      {&inputs.weight, InputLimits::Weight},
                                      {&inputs.kcalPerKg, InputLimits::KcalPerKg},
                                      {&inputs.proteinPerKg, InputLimits::ProteinPerKg},
                                      {&inputs.ratio, InputLimits::KetogenicRatio}})
        if (QString refusal = OutsideRange(*text, range); !refusal.isEmpty())
            return refusal;
    return {};
}

BuilderOutcome ComputeKetogenic(KetoInputs &inputs, NormBuilderState &builders,
                                const QList<StandardNormRow> &standardRows,
                                const NutrientCatalogue &catalogue, KetoResult *result)
{
    int age = 0;
    if (!IsWholeNumber(inputs.age, &age))
        return BuilderOutcome::refused(QStringLiteral("Skriv ålder som ett heltal."));
    if (const QString refusal = KetoInputsRefusal(inputs); !refusal.isEmpty())
        return BuilderOutcome::refused(refusal);
    BuilderOutcome out;
    builders.MealCount = mealCountOf(inputs);
    const KetoResult r = KetogenicResult(inputs, builders.MealCount);
    builders.KetoCarbohydrate = r.perDay[3];
    builders.SexText = SexText(inputs.sex);
    const BandChoice band = ChooseNormNumber(BandTable::Ketogenic, inputs.sex, age);
    out.addNote(band.note);
    const EnergyGivers givers{r.perDay[0], r.perDay[2], r.perDay[1], r.perDay[3]};
    out.addNote(FillNormPreview(builders, standardRows, band.number, givers, inputs.cells, catalogue));
    if (result)
        *result = r;
    return out;
}

void InstallKetogenicNorm(const KetoInputs &inputs, const NormBuilderState &builders, MealSettings &settings,
                          ActiveNorm &norm)
{
    const int meals = builders.MealCount;
    const KetoResult r = KetogenicResult(inputs, meals);
    norm.NormCaption = QStringLiteral("Ketogen norm: ") + QString::number(meals) +
                       QStringLiteral(" måltider/dag, ") + builders.SexText + u' ' + inputs.age +
                       QStringLiteral(" år, ") + KetoCellText(r.perDay[0]) + QStringLiteral(" kcal/dag");
    norm.values = NormCellValues(inputs.cells);
    // The shares as the settings grid shows them (whole percent): 3 meals are 33 % each.
    static constexpr float kShares[6] = {0, 1.0f, 0.5f, 0.33f, 0.25f, 0.2f};
    const float share = meals >= 1 && meals <= 5 ? kShares[meals] : 0.0f;
    for (int m = 0; m < 9; ++m) {
        if (m < 5) {
            settings.MealShares[m] = m < meals ? share : 0.0f;
            settings.MealShareTexts[m] = QString::number(std::lround(settings.MealShares[m] * 100.0f));
        } else {
            // Rows 6 to 9 keep their texts, and the next recalculation reads the shares from
            // them again outside whole-day mode.
            settings.MealShares[m] =
                settings.WholeDayMode ? 0.0f : TextToNumber(settings.MealShareTexts[m]) / 100.0f;
        }
    }
    norm.NormKind = QStringLiteral("ketogennorm");
}

Status WriteKetogenicFile(const QString &path, const KetoInputs &inputs)
{
    QStringList lines{SexWord(inputs.sex), inputs.age,   inputs.weight, inputs.kcalPerKg,
                      inputs.proteinPerKg, inputs.ratio, inputs.meals};
    AppendNormCells(lines, inputs.cells);
    AppendDummyLines(lines, FileLines - FirstCellLine - NormGridCells);
    if (!WriteCompanionLines(path, lines))
        return Status::failure(CoreText(u"program.OwnNormNotSaved"));
    return Status::success();
}

Status ReadKetogenicFile(const QString &path, KetoInputs &inputs)
{
    QStringList lines;
    const Status read = ReadCompanionLines(path, lines);
    if (!lines.isEmpty())
        inputs.sex = SexFromWord(lines[0]);
    QString *typed[] = {&inputs.age,          &inputs.weight, &inputs.kcalPerKg,
                        &inputs.proteinPerKg, &inputs.ratio,  &inputs.meals};
    for (int i = 0; i < 6 && 1 + i < lines.size(); ++i)
        *typed[i] = lines[1 + i];
    ReadNormCells(lines, FirstCellLine, OlderFileLines, inputs.cells);
    return read;
}
