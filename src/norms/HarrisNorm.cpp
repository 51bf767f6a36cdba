#include "norms/HarrisNorm.h"

#include "base/CoreText.h"
#include "base/NumberText.h"
#include "norms/InputLimits.h"
#include "norms/NormBands.h"
#include "norms/NormCompanionFile.h"

namespace {

struct HenryBand {
    float from; // years, inclusive
    float perKg;
    float perMetre;
    float constant; // MJ per day
};

// Henry 2005, weight (kg) and height (m).
constexpr HenryBand kHenryMen[] = {{0, 0.118f, 3.59f, -1.55f},    {3, 0.0632f, 1.31f, 1.28f},
                                   {10, 0.0651f, 1.11f, 1.25f},   {18, 0.0600f, 1.31f, 0.473f},
                                   {30, 0.0476f, 2.26f, -0.574f}, {60, 0.0478f, 2.26f, -1.07f}};
constexpr HenryBand kHenryWomen[] = {{0, 0.127f, 2.94f, -1.20f},     {3, 0.0666f, 0.878f, 1.46f},
                                     {10, 0.0393f, 1.04f, 1.93f},    {18, 0.0433f, 2.57f, -1.180f},
                                     {30, 0.0342f, 2.10f, -0.0486f}, {60, 0.0356f, 1.76f, 0.0448f}};

float henry(Sex sex, float age, float weight, float heightCm)
{
    const auto &bands = sex == Sex::Man ? kHenryMen : kHenryWomen;
    const HenryBand *band = &bands[0];
    for (const HenryBand &b : bands)
        if (age >= b.from)
            band = &b;
    const float mj = band->perKg * weight + band->perMetre * heightCm / 100.0f + band->constant;
    return mj * 1000.0f / 4.184f;
}

constexpr int EquationLine = 6; // 1-based; "dummy" before the equation choice
constexpr int FileLines = 15;

} // namespace

float RestingEnergy(EnergyEquation equation, Sex sex, float age, float weight, float heightCm)
{
    const bool man = sex == Sex::Man;
    switch (equation) {
    case EnergyEquation::HarrisBenedict:
        return man ? 66.5f + 13.7f * weight + 5.0f * heightCm - 6.8f * age
                   : 655.1f + 9.6f * weight + 1.8f * heightCm - 4.7f * age;
    case EnergyEquation::MifflinStJeor:
        return 10.0f * weight + 6.25f * heightCm - 5.0f * age + (man ? 5.0f : -161.0f);
    case EnergyEquation::Henry:
        return henry(sex, age, weight, heightCm);
    }
    return 0;
}

QString EquationName(EnergyEquation equation)
{
    switch (equation) {
    case EnergyEquation::MifflinStJeor:
        return QStringLiteral("Mifflin-St Jeor");
    case EnergyEquation::Henry:
        return QStringLiteral("Henry (Oxford)");
    case EnergyEquation::HarrisBenedict:
        break;
    }
    return QStringLiteral("Harris Benedict");
}

QString EquationWord(EnergyEquation equation)
{
    switch (equation) {
    case EnergyEquation::MifflinStJeor:
        return QStringLiteral("mifflin");
    case EnergyEquation::Henry:
        return QStringLiteral("henry");
    case EnergyEquation::HarrisBenedict:
        break;
    }
    return QStringLiteral("harris");
}

EnergyEquation EquationFromWord(const QString &word, bool *known)
{
    const QString w = word.trimmed().toLower();
    if (known)
        *known = true;
    if (w == u"mifflin")
        return EnergyEquation::MifflinStJeor;
    if (w == u"henry")
        return EnergyEquation::Henry;
    if (known)
        *known = w == u"harris";
    return EnergyEquation::HarrisBenedict;
}

QString HarrisInputsRefusal(const HarrisInputs &inputs)
{
    for (const auto &[text, range] : {std::pair{&inputs.age, InputLimits::Age},
                                      {&inputs.weight, InputLimits::Weight},
                                      {&inputs.height, InputLimits::Height},
                                      {&inputs.factor, InputLimits::ActivityFactor}})
        if (QString refusal = OutsideRange(*text, range); !refusal.isEmpty())
            return refusal;
    return {};
}

HarrisResult ComputeHarrisBenedict(const HarrisInputs &inputs)
{
    HarrisResult r;
    const float a = TextToNumber(inputs.age);
    const float w = TextToNumber(inputs.weight);
    const float h = TextToNumber(inputs.height);
    const float f = TextToNumber(inputs.factor);
    r.valid = a > 9 && w > 9 && h > 100 && f > 0.9f && HarrisInputsRefusal(inputs).isEmpty();
    if (r.valid) {
        r.energy = RestingEnergy(inputs.equation, inputs.sex, a, w, h) * f;
        if (inputs.kiloJoules)
            r.energy *= 4.184f;
        r.energyText = QString::number(double(r.energy), 'f', 0);
    } else {
        r.energyText = QStringLiteral("- - -");
    }
    r.bmiValid = w > 10 && h > 100;
    if (r.bmiValid) {
        r.bmi = w * 10000.0f / (h * h);
        r.bmiText = QStringLiteral("BMI ") + QString::number(double(r.bmi), 'f', 1);
    } else {
        r.bmiText = QStringLiteral("- - -");
    }
    return r;
}

BuilderOutcome InstallHarrisNorm(const HarrisInputs &inputs, const QString &energyText,
                                 const QList<StandardNormRow> &standardRows, const MealSettings &settings,
                                 ActiveNorm &norm)
{
    int age = 0;
    if (!IsWholeNumber(inputs.age, &age))
        return BuilderOutcome::refused(QStringLiteral("Skriv ålder som ett heltal."));
    if (const QString refusal = HarrisInputsRefusal(inputs); !refusal.isEmpty())
        return BuilderOutcome::refused(refusal);
    double shown = 0;
    if (!IsPlainNumber(energyText, &shown))
        return BuilderOutcome::refused(QStringLiteral("Uppgifterna ej korrekt ifyllda."));
    BuilderOutcome out;
    const float kcal = inputs.kiloJoules ? float(shown) / 4.184f : float(shown);
    const float kj = inputs.kiloJoules ? float(shown) : float(shown) * 4.184f;
    const BandChoice band = ChooseNormNumber(BandTable::Harris, inputs.sex, age);
    out.addNote(band.note);
    out.addNote(TakeStandardValues(standardRows, band.number, norm.values, 0, Nutrient::Count - 1));
    const auto &ideal = settings.IdealEnergyDistribution;
    NutrientVector &v = norm.values;
    v[Nutrient::index(Nutrient::EnergyKcal)] = kcal;
    v[Nutrient::index(Nutrient::EnergyKJ)] = kj;
    v[Nutrient::index(Nutrient::Protein)] = kj * ideal[0] / 1700.0f;
    v[Nutrient::index(Nutrient::Fat)] = kj * ideal[1] / 3700.0f;
    v[Nutrient::index(Nutrient::Carbohydrate)] = kj * ideal[2] / 1700.0f;
    norm.NormCaption = QStringLiteral("Norm: ") + EquationName(inputs.equation) + QStringLiteral(", ") +
                       SexText(inputs.sex) + u' ' + inputs.age + QStringLiteral(" år ") + energyText +
                       (inputs.kiloJoules ? QStringLiteral(" kJ per dag") : QStringLiteral(" kcal per dag"));
    norm.NormKind = QStringLiteral("harrisnorm");
    return out;
}

Status WriteHarrisFile(const QString &path, const HarrisInputs &inputs)
{
    QStringList lines{SexWord(inputs.sex), inputs.age,    inputs.weight,
                      inputs.height,       inputs.factor, EquationWord(inputs.equation)};
    AppendDummyLines(lines, FileLines - EquationLine);
    if (!WriteCompanionLines(path, lines))
        return Status::failure(CoreText(u"program.HarrisNormNotSaved"));
    return Status::success();
}

Status ReadHarrisFile(const QString &path, HarrisInputs &inputs)
{
    QStringList lines;
    const Status read = ReadCompanionLines(path, lines);
    if (lines.isEmpty())
        return read ? Status::success() : read; // nothing read: the window stays as it was
    inputs.sex = SexFromWord(lines[0]);
    QString *typed[] = {&inputs.age, &inputs.weight, &inputs.height, &inputs.factor};
    for (int i = 0; i < 4 && 1 + i < lines.size(); ++i)
        *typed[i] = lines[1 + i];
    // Files of the window before the equation choice hold "dummy" here: Harris-Benedict.
    inputs.equation = EquationFromWord(lines.value(EquationLine - 1));
    return read;
}
