/*
 * Builds a day norm from a norm per kg body weight: the standard row for sex and age fills the
 * cells, then each nutrient the per-kg row gives is replaced by its value times the weight.
 * `inputs.rowName` carries the per-kg row's name from the refresh to ActivatePerKgNorm, which
 * copies the cells into the active norm under a caption that PerKgNameFromCaption can split again.
 * The write and read functions share one line order: sex, weight, age, then the cells.
 */
#include "norms/PerKgNorm.h"

#include "base/CoreText.h"
#include "base/NumberText.h"
#include "norms/InputLimits.h"
#include "norms/NormBands.h"
#include "norms/NormCompanionFile.h"
#include "norms/PerKgTable.h"

#include <cmath>

namespace {
// The cells follow sex, weight and age.
constexpr int FirstCellLine = 3; // 0-based: line 4
} // namespace

QString PerKgInputsRefusal(const PerKgInputs &inputs)
{
    for (const auto &[text, range] :
         {std::pair{&inputs.age, InputLimits::Age}, {&inputs.weight, InputLimits::Weight}})
        if (QString refusal = OutsideRange(*text, range); !refusal.isEmpty())
            return refusal;
    return {};
}

BuilderOutcome RefreshPerKgDayNorm(PerKgInputs &inputs, const StandardNormRow *perKgRow,
                                   NormBuilderState &builders, const QList<StandardNormRow> &standardRows,
                                   const NutrientCatalogue &catalogue)
{
    // An empty cell gives a refusal with an empty message, so nothing is computed and nothing is
    // shown while the user is still typing.
    if (inputs.age.trimmed().isEmpty() || inputs.weight.trimmed().isEmpty())
        return BuilderOutcome::refused({});
    double age = 0;
    double weight = 0;
    // Both values are parsed as doubles; the age is cut to whole years below, so 7.9 selects the
    // band for 7.
    if (!IsPlainNumber(inputs.age, &age))
        return BuilderOutcome::refused(QStringLiteral("Skriv ålder som ett heltal."));
    if (!IsPlainNumber(inputs.weight, &weight))
        return BuilderOutcome::refused(QStringLiteral("Skriv vikten som ett heltal."));
    if (const QString refusal = PerKgInputsRefusal(inputs); !refusal.isEmpty())
        return BuilderOutcome::refused(refusal);
    BuilderOutcome out;
    builders.SexText = SexWord(inputs.sex);
    // Whole years: the years the person has completed.
    const BandChoice band = ChooseNormNumber(BandTable::OwnEnergy, inputs.sex, int(std::floor(age)));
    out.addNote(band.note);
    // Unlike the own-energy norm, no energy givers are passed, so the standard row's energy stays.
    out.addNote(FillNormPreview(builders, standardRows, band.number, std::nullopt, inputs.cells, catalogue));
    if (perKgRow) {
        // The per-kg values overwrite the standard cells only after FillNormPreview has written
        // them: 0.8 per kg at 70 kg gives 56; values of GivenAbove or less keep the standard row's
        // value.
        for (int i = 0; i < Nutrient::Count; ++i)
            if (perKgRow->values[i] > PerKgTable::GivenAbove)
                inputs.cells[i] = NormCellText(catalogue, i, float(double(perKgRow->values[i]) * weight));
        // With no row chosen, `rowName` keeps whatever it held before.
        inputs.rowName = perKgRow->name;
    }
    return out;
}

QString PerKgButtonCaption(const StandardNormRow &perKgRow)
{
    return QStringLiteral("Aktivera norm: ") + perKgRow.name;
}

// From "Norm per kg kroppsvikt: Barn   1500 kcal/dag" this returns "Barn"; the last three-space
// run is the one before the energy, so a name containing three spaces stays whole, and with no run
// after the prefix all the rest is returned.
QString PerKgNameFromCaption(const QString &caption)
{
    const QString prefix = QStringLiteral("Norm per kg kroppsvikt: ");
    if (!caption.startsWith(prefix))
        return {};
    const qsizetype kcal = caption.lastIndexOf(QStringLiteral("   "));
    return kcal > prefix.size() ? caption.mid(prefix.size(), kcal - prefix.size()) : caption.mid(prefix.size());
}

QString ActivatePerKgNorm(const PerKgInputs &inputs, ActiveNorm &norm)
{
    // The same values go both to the active norm and to the SelectedStandardNorm.
    const NutrientVector values = NormCellValues(inputs.cells);
    norm.values = values;
    norm.SelectedStandardNorm.values = values;
    // The caption and the message name the per-kg norm the day norm was built from (the
    // standard norm chosen before has nothing to do with it).
    if (!inputs.rowName.isEmpty())
        norm.SelectedStandardNorm.name = inputs.rowName.left(80);
    const QString name = norm.SelectedStandardNorm.name;
    norm.NormCaption = QStringLiteral("Norm per kg kroppsvikt: ") + name + QStringLiteral("   ") +
                       QString::number(double(values[Nutrient::index(Nutrient::EnergyKcal)]), 'f', 0) +
                       QStringLiteral(" kcal/dag");
    norm.NormKind = QStringLiteral("kgkroppsviktnorm");
    return QStringLiteral("Normen ") + name + QStringLiteral(" vald");
}

Status WritePerKgFile(const QString &path, const PerKgInputs &inputs)
{
    QStringList lines{SexWord(inputs.sex), inputs.weight, inputs.age};
    AppendNormCells(lines, inputs.cells);
    AppendDummyLines(lines, 10);
    if (!WriteCompanionLines(path, lines))
        return Status::failure(CoreText(u"program.PerKgNormNotSaved"));
    return Status::success();
}

Status ReadPerKgFile(const QString &path, PerKgInputs &inputs)
{
    QStringList lines;
    const Status read = ReadCompanionLines(path, lines);
    if (!lines.isEmpty())
        inputs.sex = SexFromWord(lines[0]);
    if (lines.size() > 1)
        inputs.weight = lines[1];
    if (lines.size() > 2)
        inputs.age = lines[2];
    // The file always carries all 87 cells (no older length is known); a short one fills what
    // it has, and the norm file's values are still read after it.
    ReadNormCells(lines, FirstCellLine, 0, inputs.cells);
    // A restored window has no per-kg row name until a row is chosen again, so activating it keeps
    // the selected norm's name.
    inputs.rowName.clear();
    // The read status is returned only after the lines read have filled the inputs.
    return read;
}
