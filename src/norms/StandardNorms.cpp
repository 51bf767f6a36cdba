#include "norms/StandardNorms.h"

#include "base/CoreText.h"
#include "base/NumberText.h"
#include "base/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

constexpr int NameLength = 80;
constexpr int ReservedLines = 10;
// Above any requirement of any nutrient in any unit (energy in kJ of a whole day is some 10^4).
constexpr double MaxNormValue = 1e7;

float at(const ActiveNorm &norm, int number)
{
    return norm.values[Nutrient::index(number)];
}

QString whole(double value)
{
    return QString::number(std::llround(value));
}

} // namespace

void TakeStandardNorm(ActiveNorm &norm, const StandardNormRow &row)
{
    norm.SelectedStandardNorm.number = row.number;
    norm.SelectedStandardNorm.name = row.name.left(NameLength);
    norm.SelectedStandardNorm.values = row.values;
    norm.values = row.values;
}

bool LoadDefaultNorm(ActiveNorm &norm, const QList<StandardNormRow> &rows)
{
    if (rows.isEmpty())
        return false;
    auto it = std::find_if(rows.begin(), rows.end(),
                           [](const StandardNormRow &r) { return r.number == DefaultNormNumber; });
    TakeStandardNorm(norm, it != rows.end() ? *it : rows.first());
    norm.NormCaption = QStringLiteral("Norm: ") + norm.SelectedStandardNorm.name;
    norm.NormKind = QStringLiteral("standardnorm");
    return true;
}

QStringList CheckNormEnergy(const ActiveNorm &norm)
{
    QStringList messages;
    const double kj = at(norm, Nutrient::EnergyKJ);
    const double kcal = at(norm, Nutrient::EnergyKcal);
    if (std::fabs(kj - 4.21 * kcal) > 200)
        messages.append(
            QStringLiteral("För stor skillnad mellan kJ (%1) och kcal (%2). Om du ändrat normen kolla "
                           "den, kontakta annars Brantvik Analys")
                .arg(whole(kj), whole(kcal)));
    const double givers = 17.0 * at(norm, Nutrient::Protein) + 37.0 * at(norm, Nutrient::Fat) +
                          17.0 * at(norm, Nutrient::Carbohydrate);
    if (std::fabs(kj - givers) > 50)
        messages.append(
            norm.SelectedStandardNorm.name +
            QStringLiteral("   För stor skillnad mellan kJ (%1) och energigivare (%2). Om du ändrat "
                           "normen kolla den, kontakta annars Brantvik Analys")
                .arg(whole(kj), whole(givers)));
    return messages;
}

QStringList ChooseStandardNorm(ActiveNorm &norm, const StandardNormRow &row)
{
    TakeStandardNorm(norm, row);
    QStringList messages = CheckNormEnergy(norm);
    norm.NormCaption = QStringLiteral("Norm: ") + norm.SelectedStandardNorm.name + QStringLiteral("   ") +
                       whole(at(norm, Nutrient::EnergyKcal)) + QStringLiteral(" kcal/dag");
    messages.append(QStringLiteral("Vald ") + norm.NormCaption);
    if (norm.NormKind == u"ketogennorm")
        messages.append(QStringLiteral("Om du räknat på ketogen kost bör du kolla måltidsfördelningen under "
                                       "Arkiv/Inställningar, de kan ha ändrats."));
    norm.NormKind = QStringLiteral("standarnorm");
    return messages;
}

bool RefreshIdealEnergyFromNorm(const ActiveNorm &norm, MealSettings &settings)
{
    // A per-kg norm's protein follows the body weight, not a share of the energy (for a small
    // child about 5 %): as the ideal distribution it would halve the protein of every activity,
    // Harris or personal norm made after it.
    if (norm.NormKind == u"kgkroppsviktnorm")
        return false;
    const double protein = 1700.0 * at(norm, Nutrient::Protein);
    const double fat = 3700.0 * at(norm, Nutrient::Fat);
    const double carbohydrate = 1700.0 * at(norm, Nutrient::Carbohydrate) + 800.0 * at(norm, Nutrient::Fibre);
    const double energy = protein + fat + carbohydrate;
    if (energy <= 5)
        return false;
    const double fatShare = 100.0 * fat / energy;
    // Kept as the settings grid shows them (whole percentages, the fat kinds to a tenth), so that
    // the bars, the printout and a later "Verkställ" all use the figures the user sees; the fat
    // kinds are taken from the unrounded fat share.
    const auto whole = [](double v) { return float(std::round(v)); };
    const auto tenth = [](double v) { return float(std::round(v * 10.0) / 10.0); };
    auto &ideal = settings.IdealEnergyDistribution;
    ideal[0] = whole(100.0 * protein / energy);
    ideal[1] = whole(fatShare);
    ideal[2] = whole(100.0 * carbohydrate / energy);
    ideal[3] = tenth(fatShare * 0.4167);
    ideal[4] = tenth(fatShare * 0.25);
    ideal[5] = tenth(fatShare * 0.3333);
    return true;
}

Status WriteNormFile(const QString &path, const ActiveNorm &norm)
{
    QStringList lines;
    lines.reserve(ReservedLines + 2 + Nutrient::Count);
    for (int i = 0; i < ReservedLines; ++i)
        lines.append(QStringLiteral("reserv"));
    lines.append(norm.NormKind);
    lines.append(norm.NormCaption);
    for (float v : norm.values)
        lines.append(QString::number(double(v), 'f', 3));
    if (Status s = TextFile::writeLines(path, lines); !s)
        return Status::failure(CoreText(u"program.NormNotSaved") + u'\n' + s.message);
    return Status::success();
}

TextFile::Limits NormFileLimits()
{
    return {256 * 1024, 1000, 0};
}

namespace {

// Why the lines are no whole norm file, or nothing when they are one: the reserved lines, the
// kind, the caption and a number for every nutrient. A file cut short or of other content would
// otherwise mix its values with those of the norm that was active before.
QString normFileFault(const QStringList &l)
{
    const qsizetype needed = ReservedLines + 2 + Nutrient::Count;
    if (l.size() < needed)
        return CoreText(u"program.NormFileLineCount").arg(l.size()).arg(needed);
    const auto plainLine = [](const QString &line) {
        return std::none_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 32 && c != u'\t'; });
    };
    const QString &kind = l[ReservedLines];
    if (kind.trimmed().isEmpty() || kind.size() > 100 || !plainLine(kind))
        return CoreText(u"program.NormFileNoKind").arg(ReservedLines + 1);
    if (l[ReservedLines + 1].size() > 1000 || !plainLine(l[ReservedLines + 1]))
        return CoreText(u"program.NormFileNoCaption").arg(ReservedLines + 2);
    for (int i = 0; i < Nutrient::Count; ++i) {
        QString text = l[ReservedLines + 2 + i].trimmed();
        text.replace(u',', u'.');
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < 0 || v > MaxNormValue)
            return CoreText(u"program.NormFileNoValue").arg(ReservedLines + 3 + i);
    }
    return {};
}

} // namespace

bool ReadNormFile(const QString &path, ActiveNorm &norm, const std::function<void()> &readPerKgFile,
                  QString *fault)
{
    if (!QFileInfo::exists(path))
        return false;
    auto lines = TextFile::readLines(path, NormFileLimits());
    if (lines) {
        if (const QString why = normFileFault(*lines); !why.isEmpty())
            lines = Result<QStringList>::failure(
                CoreText(u"program.NormFileNotWhole").arg(QDir::toNativeSeparators(path), why));
    }
    if (!lines) { // an unreadable or damaged norm file leaves the norm as it was
        if (fault)
            *fault = CoreText(u"program.NormNotRead").arg(lines.message);
        return true;
    }
    ReadNormLines(*lines, norm, readPerKgFile);
    return true;
}

void ReadNormLines(const QStringList &l, ActiveNorm &norm, const std::function<void()> &readPerKgFile)
{
    if (l.size() <= ReservedLines)
        return;
    // Guard against a foreign file: a caption or kind is one short line.
    norm.NormKind = l[ReservedLines].left(100);
    if (l.size() <= ReservedLines + 1)
        return;
    const QString caption = l[ReservedLines + 1].left(1000);
    norm.SelectedStandardNorm.name = caption.left(NameLength);
    // The whole caption, not the cut name: the kcal of a standard norm sits after the 80th character.
    norm.NormCaption = caption;
    if (norm.NormKind == u"kgkroppsviktnorm" && readPerKgFile)
        readPerKgFile();
    for (int i = 0; i < Nutrient::Count && ReservedLines + 2 + i < l.size(); ++i) {
        const float v = TextToNumber(l[ReservedLines + 2 + i]);
        norm.values[i] = v;
        norm.SelectedStandardNorm.values[i] = v;
    }
}
