/*
 * Turns the activity window's text inputs into a day's energy and an installed norm, and writes
 * and reads those inputs. ComputeActivityNorm first checks age and weight against InputLimits.
 * ComputeActivity then takes the basal rate from ComputeBMR's age bands and adds each row's extra
 * energy, and InstallActivityNorm builds the norm on the chosen standard row. The row helpers edit
 * the fixed-size row array in place, and the file pair stores it as three header lines followed by
 * three lines per row.
 */
#include "norms/ActivityNorm.h"

#include "base/CoreText.h"
#include "base/NumberText.h"
#include "base/TextFile.h"
#include "norms/InputLimits.h"
#include "norms/NormBands.h"
#include "norms/NormCompanionFile.h"

#include <cmath>

namespace {

struct BmrBand {
    int from;
    int to;
    float manPerKg;
    float manConstant;
    float womanPerKg;
    float womanConstant;
};

// Schofield-type equations, kcal per day.
constexpr BmrBand kBmrBands[] = {
    {0, 3, 60.9f, -54, 61.0f, -51},   {4, 10, 22.7f, 495, 22.5f, 499}, {11, 18, 17.5f, 651, 12.2f, 746},
    {19, 30, 15.3f, 679, 14.7f, 496}, {31, 60, 11.6f, 879, 8.7f, 829}, {61, 110, 13.5f, 487, 10.5f, 596},
};

} // namespace

BmrResult ComputeBMR(Sex sex, int age, float weight)
{
    BmrResult out;
    const BmrBand *band = nullptr;
    for (const BmrBand &b : kBmrBands)
        if (age >= b.from && age <= b.to)
            band = &b;
    if (!band) {
        // Negative ages take the 0–3 band and ages above 110 take the 61–110 band. An age of 120
        // therefore gives a note naming 61–110.
        band = age < 0 ? &kBmrBands[0] : &kBmrBands[std::size(kBmrBands) - 1];
        out.note =
            QStringLiteral("Åldern %1 år ligger utanför grundförbrukningens åldrar: formeln för %2–%3 år "
                           "används.")
                .arg(age)
                .arg(band->from)
                .arg(band->to);
    }
    // A man of 25 weighing 70 kg falls in the 19–30 band: 15.3 × 70 + 679 = 1750 kcal per day.
    out.bmr = sex == Sex::Man ? band->manPerKg * weight + band->manConstant
                              : band->womanPerKg * weight + band->womanConstant;
    return out;
}

ActivityResult ComputeActivity(const ActivityInputs &inputs)
{
    ActivityResult r;
    const BmrResult bmr =
        ComputeBMR(inputs.sex, RoundAge(TextToNumber(inputs.age)), TextToNumber(inputs.weight));
    r.bmr = bmr.bmr;
    r.note = bmr.note;
    // Spreads the basal rate over the 1440 minutes of a day, so 1750 kcal gives about 1.215 kcal
    // per minute.
    const float perMinute = r.bmr / 1440.0f;
    float minutes = 0;
    for (int i = 0; i < ActivityListRows; ++i) {
        const ActivityListRow &row = inputs.rows[i];
        const float m = TextToNumber(row.minutes);
        minutes += m;
        if (row.isEmpty())
            continue;
        // Only the part of the factor above 1 counts as extra. Factor 3 for 30 minutes at 1.215
        // gives a rate of 2.43 and an extra of about 72.9 kcal.
        r.rate[i] = (TextToNumber(row.factor) - 1.0f) * perMinute;
        r.extra[i] = r.rate[i] * m;
        r.activityTotal += r.extra[i];
    }
    r.dayEnergyTotal = r.bmr + r.activityTotal;
    // Rounded to the nearest minute. If more than 1440 minutes are entered, the value is negative.
    r.minutesLeft = int(std::lround(1440.0f - minutes));
    return r;
}

int AddActivity(ActivityInputs &inputs, const ActivityChoice &choice)
{
    for (int i = 0; i < ActivityListRows; ++i)
        if (inputs.rows[i].isEmpty()) {
            inputs.rows[i] = {choice.text, QStringLiteral("30"), choice.factor};
            return i;
        }
    return -1;
}

bool AdjustMinutes(ActivityInputs &inputs, int row, int delta)
{
    if (row < 0 || row >= ActivityListRows || inputs.rows[row].isEmpty())
        return false;
    const float m = TextToNumber(inputs.rows[row].minutes) + float(delta);
    // Results below 0.5 become "0", and others are rounded. So 30 with delta -40 gives "0", and
    // 29.6 with delta +1 gives "31".
    inputs.rows[row].minutes = m >= 0.5f ? QString::number(std::lround(m)) : QStringLiteral("0");
    return true;
}

void DeleteActivityRow(ActivityInputs &inputs, int row)
{
    if (row < 0 || row >= ActivityListRows)
        return;
    // Each later row moves up by one and the last row is cleared, so the rows keep their order.
    for (int i = row; i + 1 < ActivityListRows; ++i)
        inputs.rows[i] = inputs.rows[i + 1];
    inputs.rows[ActivityListRows - 1] = {};
}

QString InstallActivityNorm(const ActivityInputs &inputs, const ActivityResult &result,
                            const QList<StandardNormRow> &standardRows, const MealSettings &settings,
                            ActiveNorm &norm)
{
    QStringList notes;
    if (!result.note.isEmpty())
        notes.append(result.note);
    const BandChoice band =
        ChooseNormNumber(BandTable::Activity, inputs.sex, RoundAge(TextToNumber(inputs.age)));
    if (!band.note.isEmpty())
        notes.append(band.note);
    if (const QString note =
            BuildEnergyNorm(norm, standardRows, band.number, result.dayEnergyTotal,
                            settings.IdealEnergyDistribution, inputs.sex, inputs.age, inputs.weight);
        !note.isEmpty())
        notes.append(note);
    norm.NormKind = QStringLiteral("aktivnorm");
    return notes.join(u'\n');
}

ActivityResult ComputeActivityNorm(ActivityInputs &inputs, const QList<StandardNormRow> &standardRows,
                                   const MealSettings &settings, ActiveNorm &norm)
{
    for (const auto &[text, range] :
         {std::pair{&inputs.age, InputLimits::Age}, {&inputs.weight, InputLimits::Weight}})
        if (QString refusal = OutsideRange(*text, range); !refusal.isEmpty()) {
            ActivityResult refused;
            refused.refusal = refusal;
            return refused;
        }
    ActivityResult result = ComputeActivity(inputs);
    inputs.bmr = result.bmr;
    const QString note = InstallActivityNorm(inputs, result, standardRows, settings, norm);
    // The returned note replaces ComputeBMR's note, which InstallActivityNorm has already put
    // first in its joined text.
    result.note = note;
    return result;
}

Status WriteActivityFile(const QString &path, const ActivityInputs &inputs)
{
    // Sex is written as its integer value. ReadActivityFile maps 1 to Man and any other whole
    // number to Woman.
    QStringList lines{inputs.age, inputs.weight, QString::number(int(inputs.sex))};
    for (const ActivityListRow &row : inputs.rows)
        lines << row.activity << row.minutes << row.factor;
    if (!WriteCompanionLines(path, lines))
        return Status::failure(CoreText(u"program.ActivitiesNotSaved"));
    return Status::success();
}

Status ReadActivityFile(const QString &path, ActivityInputs &inputs)
{
    const Status failed = Status::failure(CoreText(u"program.ActivitiesNotRead"));
    QStringList lines;
    const Status read = ReadCompanionLines(path, lines);
    if (lines.size() < 3) {
        // Nothing usable: what the window held stays.
        return read ? failed : Status::failure(failed.message + u'\n' + read.message);
    }
    inputs.age = lines[0];
    inputs.weight = lines[1];
    int sex = 0;
    if (!IsWholeNumber(lines[2], &sex))
        return failed;
    inputs.sex = sex == 1 ? Sex::Man : Sex::Woman;
    inputs.rows = {};
    for (int i = 0; i < ActivityListRows && 3 + 3 * i < lines.size(); ++i)
        inputs.rows[i] = {lines[3 + 3 * i], lines.value(4 + 3 * i), lines.value(5 + 3 * i)};
    // A shorter file (from another program) fills the rows it has.
    if (!read)
        return Status::failure(failed.message + u'\n' + read.message);
    return Status::success();
}
