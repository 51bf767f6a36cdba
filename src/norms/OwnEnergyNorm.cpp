/*
 * Turns typed age, sex, day energy and energy percentages into a preview day norm, then into the
 * active norm, and saves or restores those inputs in a line file. RefreshOwnNormPreview checks the
 * inputs, picks the standard norm number by sex and age, turns the percentages into gram amounts
 * and has FillNormPreview write the value cells into `inputs.cells`. InstallOwnEnergyNorm later
 * reads those same cells, with any edits made since, so it must follow a refresh. NewStandardRow
 * turns the cells into a row to store. The write and read functions share one line order: sex, the
 * five typed values, then the cells.
 */
#include "norms/OwnEnergyNorm.h"

#include "base/CoreText.h"
#include "base/NumberText.h"
#include "norms/InputLimits.h"
#include "norms/NormBands.h"
#include "norms/NormCompanionFile.h"

#include <cmath>

namespace {
// The line count of a current file, passed to ReadNormCells as the known full length so that it
// can tell this layout from a shorter one.
constexpr int FileLines = 103;
constexpr int FirstCellLine = 6; // 0-based: line 7
} // namespace

QString OwnEnergySumText(const OwnEnergyInputs &inputs)
{
    // Each text is converted separately and the sum is rounded half away from zero, so 30.4 + 30.4
    // + 39.4 gives "100%".
    const float sum =
        TextToNumber(inputs.protein) + TextToNumber(inputs.fat) + TextToNumber(inputs.carbohydrate);
    return QString::number(std::lround(sum)) + u'%';
}

QString OwnEnergyInputsRefusal(const OwnEnergyInputs &inputs)
{
    // The fields are checked in this order, so when several are out of range only the first one's
    // message is returned.
    for (const auto &[text, range] : {std::pair{&inputs.age, InputLimits::Age},
                                      {&inputs.kcal, InputLimits::DayEnergy},
                                      {&inputs.protein, InputLimits::EnergyPercent},
                                      {&inputs.fat, InputLimits::EnergyPercent},
                                      {&inputs.carbohydrate, InputLimits::EnergyPercent}})
        if (QString refusal = OutsideRange(*text, range); !refusal.isEmpty())
            return refusal;
    return {};
}

BuilderOutcome RefreshOwnNormPreview(OwnEnergyInputs &inputs, NormBuilderState &builders,
                                     const QList<StandardNormRow> &standardRows,
                                     const NutrientCatalogue &catalogue)
{
    int age = 0;
    // The whole-number test comes before the range test, so "12.5" gets this message even inside
    // the age range; the age is needed as an int for ChooseNormNumber.
    if (!IsWholeNumber(inputs.age, &age))
        return BuilderOutcome::refused(QStringLiteral("Skriv ålder som ett heltal."));
    if (const QString refusal = OwnEnergyInputsRefusal(inputs); !refusal.isEmpty())
        return BuilderOutcome::refused(refusal);
    BuilderOutcome out;
    builders.SexText = SexText(inputs.sex);
    // Under 2 years this warning takes the place of the band's note, but the band's number is
    // still used below.
    if (age < 2)
        out.addNote(QStringLiteral("Vitamin och mineralberäkning stämmer endast för åldrar 2 år och uppåt"));
    const BandChoice band = ChooseNormNumber(BandTable::OwnEnergy, inputs.sex, age);
    if (age >= 2)
        out.addNote(band.note);
    // The energy givers' shares of the energy are typed in percent.
    const float kcal = TextToNumber(inputs.kcal);
    // Converts kcal to kJ (4.184 kJ per kcal).
    const float kj = kcal * 4.184f;
    // Grams are kJ × percent / 100 divided by 17 kJ/g for protein and carbohydrate or 37 kJ/g for
    // fat: 2000 kcal is 8368 kJ, so 15 % protein gives 8368 × 15 / 1700 ≈ 73.8 g and 30 % fat
    // gives 8368 × 30 / 3700 ≈ 67.8 g.
    const EnergyGivers givers{kcal, kj * TextToNumber(inputs.protein) / 1700.0f,
                              kj * TextToNumber(inputs.fat) / 3700.0f,
                              kj * TextToNumber(inputs.carbohydrate) / 1700.0f};
    out.addNote(FillNormPreview(builders, standardRows, band.number, givers, inputs.cells, catalogue));
    return out;
}

void InstallOwnEnergyNorm(const OwnEnergyInputs &inputs, const NormBuilderState &builders,
                          MealSettings &settings, ActiveNorm &norm)
{
    // The caption uses the typed texts as they stand, without reformatting.
    norm.NormCaption = QStringLiteral("Norm: ") + builders.SexText + u' ' + inputs.age +
                       QStringLiteral(" år ") + inputs.kcal + QStringLiteral(" kcal/dag");
    // The cells are read at install time, so edits made after the last refresh are kept.
    norm.values = NormCellValues(inputs.cells);
    auto &ideal = settings.IdealEnergyDistribution;
    const float fat = TextToNumber(inputs.fat);
    ideal[0] = TextToNumber(inputs.protein);
    ideal[1] = fat;
    ideal[2] = TextToNumber(inputs.carbohydrate);
    // The three fat shares add up to the whole fat percentage: 30 % fat gives about 12.5, 7.5 and
    // 10.
    ideal[3] = fat * 0.4167f;
    ideal[4] = fat * 0.25f;
    ideal[5] = fat * 0.3333f;
    norm.NormKind = QStringLiteral("egennorm");
}

StandardNormRow NewStandardRow(const QList<StandardNormRow> &standardRows, const QString &name,
                               const NormGridRow &cells)
{
    // The new number is one above the highest number in `standardRows`, so it matches no row in
    // that list.
    StandardNormRow row;
    for (const StandardNormRow &r : standardRows)
        row.number = std::max(row.number, r.number);
    row.number += 1;
    // The name is cut to 100 characters.
    row.name = name.left(100);
    row.values = NormCellValues(cells);
    return row;
}

Status WriteOwnEnergyFile(const QString &path, const OwnEnergyInputs &inputs)
{
    QStringList lines{SexWord(inputs.sex), inputs.kcal, inputs.age,
                      inputs.protein,      inputs.fat,  inputs.carbohydrate};
    AppendNormCells(lines, inputs.cells);
    AppendDummyLines(lines, 10);
    // Any write failure is reported with the same text.
    if (!WriteCompanionLines(path, lines))
        return Status::failure(CoreText(u"program.OwnNormNotSaved"));
    return Status::success();
}

Status ReadOwnEnergyFile(const QString &path, OwnEnergyInputs &inputs)
{
    QStringList lines;
    // The lines are parsed even when reading failed, so whatever was read still fills the inputs;
    // the failure is returned only at the end.
    const Status read = ReadCompanionLines(path, lines);
    QString *typed[] = {&inputs.kcal, &inputs.age, &inputs.protein, &inputs.fat, &inputs.carbohydrate};
    if (!lines.isEmpty())
        inputs.sex = SexFromWord(lines[0]);
    // Lines missing from a short file leave their fields unchanged.
    for (int i = 0; i < 5 && 1 + i < lines.size(); ++i)
        *typed[i] = lines[1 + i];
    ReadNormCells(lines, FirstCellLine, FileLines, inputs.cells);
    if (!read)
        return Status::failure(CoreText(u"program.OwnNormNotRead") + u'\n' + read.message);
    return Status::success();
}
