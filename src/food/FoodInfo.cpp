/*
 * Works out what the food windows show about one food: the share of its energy from protein, fat,
 * carbohydrate and alcohol, the pie slices drawn from those shares, the text lines of its per-100
 * g pane and the address of its product page. Energy shares go from a nutrient vector through
 * ComputeFoodEnergyShares into EnergyPieSlices. ProductInfoUrl resolves the code through the
 * lookup's product-information chain. It picks the page by the register and the country marker in
 * the name, using NorwegianTablePageName for Norwegian foods. No function keeps state between
 * calls.
 */
#include "food/FoodInfo.h"

#include "food/FoodNameLists.h"

#include <QUrlQuery>

namespace {

// Any amount that is not above zero counts as zero, so the negative unknown marker adds no energy.
float known(float v)
{
    return v > 0 ? v : 0;
}

} // namespace

FoodEnergyShareArray ComputeFoodEnergyShares(float protein, float fat, float carbohydrate, float alcohol,
                                             int alcoholFactor)
{
    protein = known(protein);
    fat = known(fat);
    carbohydrate = known(carbohydrate);
    alcohol = known(alcohol);
    // Each share is its term of E times 100 divided by E, so the four add up to 100. For 10 g
    // protein, 5 g fat, 20 g carbohydrate and no alcohol, E is 17000 + 18500 + 34000 = 69500,
    // giving about 24.5 %, 26.6 % and 48.9 %.
    const float e =
        1700.0f * protein + 3700.0f * fat + 1700.0f * carbohydrate + float(alcoholFactor) * alcohol;
    // A total of 5 or less gives all zeros instead of shares of an almost empty food, and it keeps
    // the divisions below from dividing by zero.
    if (!(e > 5.0f))
        return {0, 0, 0, 0};
    return {170000.0f * protein / e, 370000.0f * fat / e, 170000.0f * carbohydrate / e,
            100.0f * alcohol * float(alcoholFactor) / e};
}

FoodEnergyShareArray FoodEnergySharesOf(const NutrientVector &v, int alcoholFactor)
{
    return ComputeFoodEnergyShares(v[Nutrient::index(Nutrient::Protein)], v[Nutrient::index(Nutrient::Fat)],
                                   v[Nutrient::index(Nutrient::Carbohydrate)],
                                   v[Nutrient::index(Nutrient::Alcohol)], alcoholFactor);
}

QList<EnergySlice> EnergyPieSlices(const FoodEnergyShareArray &s, const TextTable &texts)
{
    // A food without energy has four zero shares, so this test leaves it without a pie.
    if (s[0] + s[1] + s[2] + s[3] <= 10.0f)
        return {};
    QList<EnergySlice> slices{{texts.text(u"program.PieProtein"), s[0], Qt::green},
                              {texts.text(u"program.PieFat"), s[1], Qt::red},
                              {texts.text(u"program.PieCarbohydrate"), s[2], Qt::blue}};
    // Once there is a pie, the three main slices are always in it; alcohol joins only above 1 %.
    if (s[3] > 1.0f)
        slices.append({texts.text(u"program.PieAlcohol"), s[3], Qt::yellow});
    return slices;
}

QStringList FoodPer100gLines(const FoodRecord &food, const NutrientCatalogue &catalogue,
                             const NutrientSelection &selection, bool showAll)
{
    // The empty second line separates the name from the nutrient lines.
    QStringList lines{food.name, QString()};
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n) {
        if (!showAll && !selection.isSelected(n))
            continue;
        // The name is padded with ten spaces and then cut, so every label is exactly ten
        // characters: "Fett" gets six spaces, while a longer name loses its end.
        const QString label = (catalogue.DisplayName[n] + QString(10, u' ')).left(10);
        const float value = food.nutrients[Nutrient::index(n)];
        // A negative (unknown) amount prints as 0, with the nutrient's own number of decimals.
        lines.append(label + QString::number(value < 0 ? 0.0 : double(value), 'f', catalogue.Decimals[n]));
    }
    return lines;
}

QString NorwegianTablePageName(const QString &name)
{
    QString plain;
    // æ and ø have no Unicode decomposition, so they are replaced by hand before the normalization
    // below.
    for (QChar ch : name.toLower()) {
        if (ch == u'æ')
            plain += QStringLiteral("ae");
        else if (ch == u'ø')
            plain += u'o';
        else
            plain += ch;
    }
    // "å" and accented letters decompose into their letter and a mark, which is dropped.
    plain = plain.normalized(QString::NormalizationForm_D);
    QString page;
    bool gap = false;
    // After the marks are dropped, any character that is not an ASCII letter or digit opens a gap,
    // and a gap before the first kept character or after the last adds nothing. "Banan, rå " gives
    // "banan", then one dash for ", ", then "ra": "banan-ra".
    for (QChar ch : plain) {
        if (ch.isMark())
            continue;
        if ((ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9')) {
            if (gap && !page.isEmpty())
                page += u'-';
            page += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return page;
}

QUrl ProductInfoUrl(const QString &code, FoodLookup &foods)
{
    if (code.startsWith(QStringLiteral("dab"))) {
        QString gtin = code.mid(3);
        // A shorter number gets leading zeros up to 14 digits ("dab12345" gives 00000000012345); a
        // longer one is kept whole.
        if (gtin.size() < 14)
            gtin.prepend(QString(14 - gtin.size(), u'0'));
        QUrl url(ProductInfoHosts::dabas() + QStringLiteral("/PublicDb/PublicArticle.aspx"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("typ"), QStringLiteral("PB"));
        query.addQueryItem(QStringLiteral("GTIN"), gtin);
        url.setQuery(query);
        return url;
    }
    const auto found = foods.FindFood(code, LookupChain::ProductInfo);
    if (!found)
        return {};
    if (found->source == FoodRegister::Brasol100) {
        // The agency's pages hold its own foods only; the Norwegian and Danish foods of the
        // table would open a page for a number it does not have.
        const QString upper = found->record.name.toUpper();
        if (IsNorwegianFoodName(upper)) {
            // The name without its country marker.
            const QString &full = found->record.name;
            // The text before the last "/No", in any case, is kept; a trailing space is later
            // dropped as a gap by NorwegianTablePageName.
            const QString name = full.left(full.lastIndexOf(QStringLiteral("/No"), -1, Qt::CaseInsensitive));
            return QUrl(ProductInfoHosts::norwegianTable() + u'/' + NorwegianTablePageName(name) + u'/');
        }
        if (IsDanishFoodName(upper)) {
            // The Danish page is named by the code after "dk", so a Danish food whose code lacks
            // that prefix has no page.
            if (!code.startsWith(QStringLiteral("dk")))
                return {};
            return QUrl(ProductInfoHosts::danishTable() + QStringLiteral("/food/") + code.mid(2));
        }
        QUrl url(ProductInfoHosts::foodAgency() + QStringLiteral("/Naringssok/Naringsamnen.aspx"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("livsmedelsId"), code);
        url.setQuery(query);
        return url;
    }
    // Only a manufacturer row with a non-blank www address opens a page; fromUserInput turns a
    // bare host name into a full address.
    const QString www = found->record.www.trimmed();
    if (found->source == FoodRegister::Fabrikant && !www.isEmpty())
        return QUrl::fromUserInput(www);
    return {};
}
