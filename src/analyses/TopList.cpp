/*
 * Reads name, portion and one nutrient's field from a register as the user sees it. It filters and
 * formats those rows into lines ranked by the amount shown, and cuts the list for a printout.
 * Nutrients and NutrientOfItem map list positions to nutrient numbers the same way, and RegisterOf
 * maps the window's choice to a register.
 */
#include "analyses/TopList.h"

#include "base/NumberText.h"
#include "base/SqlFailure.h"
#include "food/FoodRegisters.h"
#include "food/RegisterChanges.h"
#include "food/RegisterLayout.h"
#include "food/SwedishOrder.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace TopList {

// After the two energy entries the list holds 19 up to Nutrient::Last, so item k from 2 on is k +
// 17.
QList<int> Nutrients()
{
    QList<int> n{Nutrient::EnergyKJ, Nutrient::EnergyKcal};
    for (int k = 19; k <= Nutrient::Last; ++k)
        n << k;
    return n;
}

int NutrientOfItem(int item)
{
    // Builds the list on each call only to check the item against its length.
    if (item < 0 || item >= Nutrients().size())
        return 0;
    return item == 0 ? 15 : item == 1 ? 16 : item + 17;
}

FoodRegister RegisterOf(int choice)
{
    // Both national choices, and any value not listed, fall to the default register.
    switch (choice) {
    case Own:
        return FoodRegister::Egna;
    case Manufacturers:
        return FoodRegister::Fabrikant;
    case Dabas:
        return FoodRegister::Dabas;
    default:
        return FoodRegister::Brasol100;
    }
}

namespace {

bool countryListed(const QString &name, const Countries &countries)
{
    // A name holding both markers counts as both countries and is listed only when both boxes are
    // ticked; the Swedish box decides only for names with neither marker.
    const bool norwegian = name.contains(u"/No");
    const bool danish = name.contains(u"/Dk");
    if (norwegian && !countries.norwegian)
        return false;
    if (danish && !countries.danish)
        return false;
    return norwegian || danish || countries.swedish;
}

// Numeric column types convert directly; anything else is read as text through TextToNumber, and
// null gives 0.
float numberOf(const QVariant &v)
{
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toFloat();
    default:
        return TextToNumber(v.toString());
    }
}

struct Listed {
    // E.g. a line showing 0.17 has key 17.
    qint64 key; // the amount as the line shows it, in hundredths
    QString rest;
    QString line;
};

} // namespace

QStringList Lines(const std::vector<Food> &foods, bool perPortion, bool national, const QString &unit,
                  const Countries &countries)
{
    std::vector<Listed> listed;
    listed.reserve(foods.size());
    for (const Food &f : foods) {
        // Compared exactly and case-sensitively.
        if (f.name == u"RESERV")
            continue;
        if (national && !countryListed(f.name, countries))
            continue;
        if (f.value <= 0.011f)
            continue;
        double amount = f.value;
        QString rest = unit + u' ' + f.name;
        if (perPortion) {
            // A portion under 0.5 g becomes 0 and then fails the 0.1 g test, so the row is
            // skipped; e.g. 12 per 100 g with a 150 g portion gives 12 * 150 / 100 = 18.
            const float p = f.portion < 0.5f ? 0.0f : f.portion;
            if (p <= 0.1f)
                continue;
            amount = double(f.value) * p / 100.0;
            rest += QStringLiteral(" (%1 g)").arg(FixedNumber(p, 0, 0));
        }
        // The key is parsed back from this text so that the order follows the digits the user
        // sees.
        const QString number = FixedNumber(amount, 10, 2);
        // Ordered by the amount as the line shows it: rounding the amount apart could put a shown
        // 0.17 (0.17499...) above a 0.18.
        listed.push_back({qRound64(number.trimmed().toDouble() * 100.0), rest, number + u' ' + rest});
    }
    // Higher keys first; for equal keys the rest of the line is ordered descending in Swedish
    // order, since b and a are swapped.
    std::sort(listed.begin(), listed.end(), [](const Listed &a, const Listed &b) {
        if (a.key != b.key)
            return a.key > b.key;
        return SwedishLess(b.rest, a.rest);
    });
    QStringList lines;
    lines.reserve(qsizetype(listed.size()));
    for (const Listed &l : listed)
        lines << l.line;
    return lines;
}

Result<std::vector<Food>> ReadFoods(const QSqlDatabase &db, const QString &table, int nutrient)
{
    using R = Result<std::vector<Food>>;
    // Fields 2 and 3 of the layout are read as the name and the portion, and the nutrient's number
    // selects the third field.
    const RegisterLayout::Kind kind = RegisterLayout::kindOf(table);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The register as the user sees it: a delivered food changed, deleted or added by the user
    // counts as changed, deleted or added here too. (The lines are ordered afterwards by amount
    // and name, so the order rows are read in does not matter.)
    const QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4")
                            .arg(RegisterLayout::quoted(RegisterLayout::field(kind, 2).name),
                                 RegisterLayout::quoted(RegisterLayout::field(kind, 3).name),
                                 RegisterLayout::quoted(RegisterLayout::field(kind, nutrient).name),
                                 RegisterChanges::rowsSource(db, table));
    if (!query.prepare(sql) || !query.exec())
        return R::failure(Sql::readFailure(query, table).message);
    std::vector<Food> foods;
    while (query.next())
        foods.push_back({query.value(0).toString(), numberOf(query.value(1)), numberOf(query.value(2))});
    // next() returns false on an error as well as at the end, so the error is checked after the
    // loop.
    if (query.lastError().isValid())
        return R::failure(Sql::readFailure(query, table).message);
    return R::success(std::move(foods));
}

std::optional<int> RowCountAnswer(const QString &text)
{
    bool ok = false;
    // Blanks around the number are allowed; a negative answer is accepted and yields a printout
    // without lines.
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

QStringList PrintoutLines(const QString &nutrientHeading, const QStringList &lines, int n)
{
    QStringList out{QString(), nutrientHeading, QString()};
    // Clamping keeps n between 0 and the number of lines, so mid never receives a negative or
    // oversized count.
    out << lines.mid(0, std::clamp<qsizetype>(n, 0, lines.size()));
    return out;
}

} // namespace TopList
