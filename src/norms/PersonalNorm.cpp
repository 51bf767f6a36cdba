/*
 * Computes a person's daily energy need from the typed age, weight and height, the work and
 * leisure choices and a resting rate per kg, along with the BMI marker and the standard norm
 * number. InstallPersonalNorm checks the inputs and passes that energy to BuildEnergyNorm. The
 * inputs stay texts and are converted with TextToNumber at each use. The write and read functions
 * share a ten-line layout followed by ten filler lines.
 */
#include "norms/PersonalNorm.h"

#include "base/CoreText.h"
#include "base/NumberText.h"
#include "norms/InputLimits.h"
#include "norms/NormBands.h"
#include "norms/NormCompanionFile.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

// kcal added per work or leisure choice 0 to 3.
constexpr float kWorkAddition[4] = {-150, 0, 300, 500};
constexpr float kLeisureAddition[4] = {-150, 0, 200, 300};
// Sick levels 0 to 2; level 3 uses the typed special rate instead.
constexpr float kSickRate[3] = {120, 140, 170}; // kJ per kg

int clampChoice(int choice)
{
    // Choices outside 0 to 3 are pulled to the nearest end: 5 becomes 3 and -1 becomes 0.
    return std::clamp(choice, 0, 3);
}

} // namespace

BmiMarker ShowBMI(float weight, float heightCm)
{
    BmiMarker m;
    // Below 10 kg or at 100 cm or less, the caption shows dashes and the marker stays at the
    // scale's start.
    if (weight > 10 && heightCm > 100) {
        const float bmi = weight * 10000.0f / (heightCm * heightCm);
        m.caption = QStringLiteral("BMI ") + QString::number(double(bmi), 'f', 1);
        // BMI 18.5 maps to 277 and 35 to 574 (18 px per BMI unit): BMI 22.5 gives 4 × 18 + 277 =
        // 349.
        const long left = std::lround((bmi - 18.5f) * 297.0f / 16.5f + 277.0f);
        m.left = int(std::clamp<long>(left, BmiScaleLeft, BmiScaleRight));
    } else {
        m.caption = QStringLiteral("BMI - - -");
    }
    return m;
}

bool WorkAndLeisureAllowed(const PersonInputs &inputs)
{
    return TextToNumber(inputs.age) >= 12;
}

PersonalResult ComputePersonalEnergy(const PersonInputs &inputs)
{
    PersonalResult r;
    const float a = TextToNumber(inputs.age);
    const float w = TextToNumber(inputs.weight);
    const float h = TextToNumber(inputs.height);
    r.workEnabled = a > 11;
    // Dividing by 4.184 turns kJ per kg times weight into kcal: 100 × 70 kg / 4.184 ≈ 1673 kcal.
    float e = TextToNumber(inputs.bmrPerKg) * w / 4.184f;
    // With a height of 100 cm or less the energy is zero, since no BMI can be formed.
    if (h > 100) {
        const float bmi = w * 10000.0f / (h * h);
        if (inputs.sex == Sex::Man) {
            if (bmi < 20)
                e *= 1.1f;
            else if (bmi > 25)
                e *= 0.9f;
        } else {
            if (bmi < 18.5f)
                e *= 1.1f;
            else if (bmi > 24)
                e *= 0.9f;
        }
    } else {
        e = 0;
    }
    // At 11 years or less the energy is zero; from 18 to 30 it is raised by 10 % and above 70
    // lowered by 10 %.
    if (a > 11) {
        if (a > 17.9f && a < 30.1f)
            e *= 1.1f;
        if (a > 70)
            e *= 0.9f;
    } else {
        e = 0;
    }
    // The additions are made only while the energy is above 1 kcal, so an energy zeroed by height
    // or age stays zero.
    if (e > 1)
        e += kWorkAddition[clampChoice(inputs.work)];
    if (e > 1)
        e += kLeisureAddition[clampChoice(inputs.leisure)];
    // Sickness replaces everything above, including the BMI and age corrections: level 1 at 70 kg
    // gives 140 × 70 / 4.184 ≈ 2342 kcal.
    if (inputs.sick) {
        const int level = clampChoice(inputs.sickLevel);
        const float rate = level < 3 ? kSickRate[level] : TextToNumber(inputs.specialBmr);
        e = rate * w / 4.184f;
    }
    r.energy = e;
    // At 0.1 kcal or less the text shows dashes instead of numbers.
    r.energyText = e <= 0.1f ? QStringLiteral("- - - -  kcal /  kJ")
                             : QString::number(double(e), 'f', 0) + QStringLiteral(" kcal / ") +
                                   QString::number(double(e) * 4.184, 'f', 0) + QStringLiteral(" kJ");
    r.marker = ShowBMI(w, h);
    const BandChoice band = ChooseNormNumber(BandTable::Personal, inputs.sex, RoundAge(a));
    r.normNumber = band.number;
    r.note = band.note;
    return r;
}

BuilderOutcome InstallPersonalNorm(const PersonInputs &inputs, const QList<StandardNormRow> &standardRows,
                                   const MealSettings &settings, ActiveNorm &norm)
{
    // The energy is computed before the checks and is dropped if they refuse.
    const PersonalResult r = ComputePersonalEnergy(inputs);
    if (!(TextToNumber(inputs.age) >= 11 && TextToNumber(inputs.weight) >= 20 &&
          TextToNumber(inputs.height) >= 100))
        return BuilderOutcome::refused(QStringLiteral("Personuppgifter ej godkända."));
    for (const auto &[text, range] : {std::pair{&inputs.age, InputLimits::Age},
                                      {&inputs.weight, InputLimits::Weight},
                                      {&inputs.height, InputLimits::Height}})
        if (QString refusal = OutsideRange(*text, range); !refusal.isEmpty())
            return BuilderOutcome::refused(refusal);
    BuilderOutcome out;
    out.addNote(r.note);
    // The kind is set before BuildEnergyNorm runs.
    norm.NormKind = QStringLiteral("personnorm");
    out.addNote(BuildEnergyNorm(norm, standardRows, r.normNumber, r.energy, settings.IdealEnergyDistribution,
                                inputs.sex, inputs.age, inputs.weight));
    return out;
}

Status WritePersonalFile(const QString &path, const PersonInputs &inputs)
{
    QStringList lines{SexWord(inputs.sex),
                      inputs.age,
                      inputs.weight,
                      inputs.height,
                      QString::number(inputs.work),
                      QString::number(inputs.leisure),
                      inputs.bmrPerKg,
                      QString::number(inputs.sick ? 1 : 0),
                      QString::number(inputs.sickLevel),
                      inputs.specialBmr};
    AppendDummyLines(lines, 10);
    if (!WriteCompanionLines(path, lines))
        return Status::failure(CoreText(u"program.PersonDataNotSaved"));
    return Status::success();
}

Status ReadPersonalFile(const QString &path, PersonInputs &inputs)
{
    QStringList lines;
    const Status read = ReadCompanionLines(path, lines);
    // The failure names the file with the platform's path separators.
    const Status failed = Status::failure(CoreText(u"program.PersonDataNotRead").arg(QDir::toNativeSeparators(path)));
    // An empty file that was read without error is still a failure; a failed read returns its own
    // status.
    if (lines.isEmpty())
        return read ? failed : read;
    inputs.sex = SexFromWord(lines[0]);
    QString *typed[] = {&inputs.age, &inputs.weight, &inputs.height};
    for (int i = 0; i < 3 && 1 + i < lines.size(); ++i)
        *typed[i] = lines[1 + i];
    // Lines 5 to 10: choices as whole numbers, the two rates as typed.
    int choice = 0;
    // A missing line or one that is no whole number gives false; otherwise the value is clamped to
    // 0 to 3.
    auto choiceAt = [&](int line, int &into) {
        if (line >= lines.size() || !IsWholeNumber(lines[line], &choice))
            return false;
        into = clampChoice(choice);
        return true;
    };
    // Fields read before a bad choice line keep their new values; the two rates are read before
    // the sickness lines are checked, so they stay even when those lines fail.
    if (!choiceAt(4, inputs.work) || !choiceAt(5, inputs.leisure))
        return failed;
    if (lines.size() > 6)
        inputs.bmrPerKg = lines[6];
    if (lines.size() > 9)
        inputs.specialBmr = lines[9];
    int sick = 0;
    if (!choiceAt(7, sick))
        return failed;
    // After clamping, only 1 counts as sick; 0, 2 and 3 do not.
    inputs.sick = sick == 1;
    if (!choiceAt(8, inputs.sickLevel))
        return failed;
    return read;
}
