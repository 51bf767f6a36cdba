#include "norms/NormBands.h"

#include "base/NumberText.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The bands of the standard norm rows for 10 years and older (men 1–6, women 11–16).
const QList<AgeBand> &adultBands()
{
    static const QList<AgeBand> bands = {{10, 13, 1, 11}, {14, 17, 2, 12}, {18, 30, 3, 13},
                                         {31, 60, 4, 14}, {61, 74, 5, 15}, {75, 110, 6, 16}};
    return bands;
}

QList<AgeBand> withChildren(const QList<AgeBand> &adults)
{
    QList<AgeBand> bands{{2, 5, 24, 24}, {6, 9, 25, 25}};
    bands.append(adults);
    return bands;
}

} // namespace

const QList<AgeBand> &AgeBands(BandTable table)
{
    static const QList<AgeBand> own = withChildren(adultBands());
    static const QList<AgeBand> personal = {{11, 14, 1, 11}, {15, 18, 2, 12}, {19, 30, 3, 13},
                                            {31, 60, 4, 14}, {61, 75, 5, 15}, {76, 110, 6, 16}};
    // The two sexes have different limits from 10 years; each of those entries holds one sex's
    // number, the other 0. The diet is mostly given to children: under ten they take the
    // children's rows, as the other builders do, not those of 10 to 13-year-olds.
    static const QList<AgeBand> ketogenic = {
        {2, 5, 24, 24},  {6, 9, 25, 25},  {10, 14, 1, 0},  {15, 18, 2, 0},  {19, 30, 3, 0},
        {31, 60, 4, 0},  {61, 75, 5, 0},  {76, 110, 6, 0}, {10, 13, 0, 11}, {14, 17, 0, 12},
        {18, 30, 0, 13}, {31, 60, 0, 14}, {61, 74, 0, 15}, {75, 110, 0, 16}};
    switch (table) {
    case BandTable::Activity:
    case BandTable::OwnEnergy:
        return own;
    case BandTable::Harris:
        return adultBands();
    case BandTable::Personal:
        return personal;
    case BandTable::Ketogenic:
        return ketogenic;
    }
    return adultBands();
}

BandChoice ChooseNormNumber(BandTable table, Sex sex, int age)
{
    const bool man = sex == Sex::Man;
    QList<AgeBand> bands;
    for (const AgeBand &b : AgeBands(table))
        if ((man ? b.man : b.woman) != 0)
            bands.append(b);
    const auto numberOf = [man](const AgeBand &b) { return man ? b.man : b.woman; };
    for (const AgeBand &b : bands)
        if (age >= b.from && age <= b.to)
            return {numberOf(b), {}};
    const AgeBand &nearest = age < bands.first().from ? bands.first() : bands.last();
    return {numberOf(nearest),
            QStringLiteral("Åldern %1 år ligger utanför normernas åldrar: normen för %2–%3 år används.")
                .arg(age)
                .arg(nearest.from)
                .arg(nearest.to)};
}

namespace {

QString missingRowNote(int number)
{
    return QStringLiteral("Norm nr %1 finns inte i normtabellen: dess värden är inte hämtade.").arg(number);
}

} // namespace

const StandardNormRow *FindStandardRow(const QList<StandardNormRow> &rows, int number)
{
    for (const StandardNormRow &row : rows)
        if (row.number == number)
            return &row;
    return nullptr;
}

QString TakeStandardValues(const QList<StandardNormRow> &rows, int number, NutrientVector &into, int first,
                           int last)
{
    const StandardNormRow *row = FindStandardRow(rows, number);
    if (!row)
        return missingRowNote(number);
    for (int i = first; i <= last; ++i)
        into[i] = row->values[i];
    return {};
}

QString FillNormPreview(NormBuilderState &builders, const QList<StandardNormRow> &rows, int number,
                        const std::optional<EnergyGivers> &givers, NormGridRow &cells,
                        const NutrientCatalogue &catalogue)
{
    NutrientVector &preview = builders.OwnNormPreview;
    const QString note = TakeStandardValues(rows, number, preview, 0, 50);
    if (givers) {
        preview[Nutrient::index(Nutrient::EnergyKcal)] = givers->kcal;
        preview[Nutrient::index(Nutrient::EnergyKJ)] = givers->kcal * 4.184f;
        preview[Nutrient::index(Nutrient::Protein)] = givers->protein;
        preview[Nutrient::index(Nutrient::Fat)] = givers->fat;
        preview[Nutrient::index(Nutrient::Carbohydrate)] = givers->carbohydrate;
    }
    FillNormCells(cells, catalogue, preview);
    return note;
}

QString BuildEnergyNorm(ActiveNorm &norm, const QList<StandardNormRow> &rows, int number, float kcal,
                        const std::array<float, 6> &ideal, Sex sex, const QString &age, const QString &weight)
{
    QString note;
    if (const StandardNormRow *row = FindStandardRow(rows, number)) {
        norm.SelectedStandardNorm.number = row->number;
        norm.SelectedStandardNorm.name = row->name.left(80);
        for (int i = 0; i <= 50; ++i) {
            norm.SelectedStandardNorm.values[i] = row->values[i];
            norm.values[i] = row->values[i];
        }
    } else {
        note = missingRowNote(number);
    }
    const float kj = kcal * 4.184f;
    NutrientVector &v = norm.values;
    v[Nutrient::index(Nutrient::EnergyKcal)] = kcal;
    v[Nutrient::index(Nutrient::EnergyKJ)] = kj;
    v[Nutrient::index(Nutrient::Protein)] = ideal[0] * kj / 1700.0f;
    v[Nutrient::index(Nutrient::Fat)] = ideal[1] * kj / 3700.0f;
    v[Nutrient::index(Nutrient::Carbohydrate)] = ideal[2] * kj / 1700.0f;
    v[Nutrient::index(Nutrient::Saturated)] = ideal[5] * kj / 3700.0f;
    v[Nutrient::index(Nutrient::Monounsaturated)] = ideal[3] * kj / 3700.0f;
    v[Nutrient::index(Nutrient::Polyunsaturated)] = ideal[4] * kj / 3700.0f;
    norm.NormCaption = SexText(sex) + age + QStringLiteral(" år, ") + weight + QStringLiteral(" kg.  ") +
                       QString::number(double(kcal), 'f', 0) + QStringLiteral(" kcal/dag");
    return note;
}

int RoundAge(float age)
{
    return int(std::nearbyint(double(age))); // the default rounding mode: halves to even
}

bool IsWholeNumber(const QString &text, int *value)
{
    static const QRegularExpression whole(QStringLiteral("^ *[+-]?[0-9]{1,9}$"));
    if (!whole.match(text).hasMatch())
        return false;
    if (value)
        *value = text.trimmed().toInt();
    return true;
}

bool IsPlainNumber(const QString &text, double *value)
{
    static const QRegularExpression plain(QStringLiteral("^ *[+-]?([0-9]{1,9}(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!plain.match(text).hasMatch())
        return false;
    if (value)
        *value = text.trimmed().toDouble();
    return true;
}

QString NormTitle(const QString &caption)
{
    return QStringLiteral("Norm: ") + caption;
}

QString SexText(Sex sex)
{
    return sex == Sex::Man ? QStringLiteral("Man ") : QStringLiteral("Kvinna ");
}

QString SexWord(Sex sex)
{
    return sex == Sex::Man ? QStringLiteral("Man") : QStringLiteral("Kvinna");
}

Sex SexFromWord(const QString &line)
{
    return line == u"Man" ? Sex::Man : Sex::Woman;
}

QString NormCellText(const NutrientCatalogue &catalogue, int index, float value)
{
    const int decimals = catalogue.Decimals[Nutrient::First + index];
    return QString::number(double(value), 'f', std::clamp(decimals, 0, 9));
}

void FillNormCells(NormGridRow &cells, const NutrientCatalogue &catalogue, const NutrientVector &values)
{
    for (int i = 0; i < Nutrient::Count; ++i)
        cells[i] = NormCellText(catalogue, i, values[i]);
}

NutrientVector NormCellValues(const NormGridRow &cells)
{
    NutrientVector values{};
    for (int i = 0; i < Nutrient::Count; ++i)
        values[i] = TextToNumber(cells[i]);
    return values;
}
