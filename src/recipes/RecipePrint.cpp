/*
 * Builds the rows of a recipe printout from a meal and stores them in the print table
 * `receptutskrift`. Make scales each named row by wanted over base portions. It formats the amount
 * with AmountInUnit and the weight with WeightText. It then appends the total and per-portion
 * weight, the method wrapped to 90 characters, the nutrients per portion, the energy shares and
 * the extra text. StoreRows replaces the table's contents with these rows inside one transaction.
 */
#include "recipes/RecipePrint.h"

#include "base/CoreText.h"
#include "base/NumberText.h"
#include "base/SqlTable.h"
#include "food/FoodRegisters.h"
#include "food/RecipeTables.h"

#include <QStringList>
#include <cmath>

namespace RecipePrint {

namespace {

// Whole numbers as the printout shows them: rounded half away from zero.
QString whole(double value)
{
    // NaN or infinity prints as "0" instead of passing an undefined value to llround.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(std::llround(value));
}

// A line of the method or the extra text as print rows that fit the print table's text field
// and the page: broken at blanks where possible.
QStringList wrapped(const QString &line)
{
    constexpr qsizetype Width = 90;
    QStringList out;
    QString rest = line;
    while (rest.size() > Width) {
        // Looks for the last blank at or before position 90. With no blank there (or only at
        // position 0) the line is cut hard at 90. Example: 100 characters without blanks give rows
        // of 90 and 10. The rest is trimmed, so a row never starts with the blank it was broken
        // at.
        qsizetype cut = rest.lastIndexOf(u' ', Width);
        if (cut <= 0)
            cut = Width;
        out << rest.left(cut);
        rest = rest.mid(cut).trimmed();
    }
    out << rest;
    return out;
}

} // namespace

QString FoodName(const QString &name)
{
    QString n = name.left(80);
    // "/Dk" is cut first, then "/No" is searched in what remains; either cut drops everything
    // after the marker.
    for (const QString &marker : {QStringLiteral("/Dk"), QStringLiteral("/No")}) {
        const qsizetype at = n.indexOf(marker);
        if (at >= 0)
            n.truncate(at);
    }
    return n;
}

QString AmountInUnit(float amount, const QString &unit, bool danish)
{
    double a = amount;
    QString u = unit;
    // The amounts are single precision: 2.9 tsk must stay 2.9 tsk, not step up by its last bit.
    constexpr double Slack = 1e-5;
    // The steps run in sequence, so one amount can climb more than one unit. Example: 9 tsk
    // becomes 3 msk, and 3 > 2.9 makes it 0.45 dl.
    if (u == u"tsk" && a > 2.9 + Slack) {
        u = danish ? QStringLiteral("spsk") : QStringLiteral("msk");
        a /= 3;
    }
    // Reached either from the Danish tsk step or from a unit stored as "spsk".
    if (u == u"spsk" && a > 2.9 + Slack) {
        u = QStringLiteral("dl");
        a /= 6.667;
    }
    if (u == u"msk" && a > 2.9 + Slack) {
        u = QStringLiteral("dl");
        a /= 6.667;
    }
    if (u == u"dl" && a > 9.9 + Slack) {
        u = QStringLiteral("l");
        a /= 10;
    }
    return FixedNumber(a, 5, 2) + u' ' + u;
}

QString WeightText(float grams, bool trailingBlank)
{
    const QString blank = trailingBlank ? QStringLiteral(" ") : QString();
    // From 999 g on the weight is given in kilograms. Example: 1250 g is written from 1.25 with
    // two decimals.
    if (grams >= 999)
        return FixedNumber(grams / 1000.0, 0, 2) + QStringLiteral(" kg") + blank;
    return whole(grams) + QStringLiteral(" g") + blank;
}

QString WeightPerPortion(float totalGrams, float portions)
{
    // Portions of 0.01 or less give "-" instead of dividing.
    if (portions <= 0.01f)
        return QStringLiteral("-");
    return whole(double(totalGrams) / portions);
}

float TotalGrams(const MealRows &rows)
{
    float total = 0;
    for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r)
        if (!rows[r].isEmpty())
            total += rows[r].grams;
    return total;
}

RecipePrintout Make(const RecipePrintInput &in)
{
    // A base under 0.001 counts as 1. Wanted portions under 0.01 mean the base itself, so k is 1.
    // Example: base 4, wanted 6 gives k = 1.5.
    const float base = in.basePortions < 0.001f ? 1.0f : in.basePortions;
    const float wanted = in.wantedPortions < 0.01f ? base : in.wantedPortions;
    float k = wanted / base;
    if (k < 0.0001f)
        k = 1;

    RecipePrintout out;
    out.title = in.title;
    out.foodHeading = in.foodHeading;
    out.portionsHeading = QString::number(double(wanted), 'g', 6) + QStringLiteral(" port.");
    auto add = [&out](const QString &food, const QString &gram1 = {}, const QString &gram2 = {}) {
        out.rows.push_back({food, gram1, gram2});
    };

    double total = 0;
    for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
        const MealRow &row = in.rows[r];
        // Rows without a name are left out, and their grams are left out of the total.
        if (row.isEmpty() || row.name.isEmpty())
            continue;
        RecipePrintRow line;
        line.food = FoodName(row.name.toString());
        const QString unit = row.unitText.toString();
        // Rows with no unit or the unit "port" get no amount column. The count is grams over
        // portion grams; a portion of 0.01 or less gives 0. Example: 30 g at 15 g per msk with k =
        // 2 gives 4 msk, printed as 0.60 dl.
        if (!unit.isEmpty() && unit != u"port") {
            const float count = row.portionGrams > 0.01f ? row.grams / row.portionGrams : 0.0f;
            line.gram1 = AmountInUnit(count * k, unit, in.danish);
        }
        const float g = row.grams * k;
        line.gram2 = WeightText(g, true);
        // The total takes the weight before the check below. A weight near zero blanks both
        // columns but still prints the food's row.
        total += g;
        if (g < 0.00001f) {
            line.gram1.clear();
            line.gram2.clear();
        }
        out.rows.push_back(line);
    }

    add(QString());
    // A total under 0.0001 leaves the weight column of "Vikt" empty.
    add(QStringLiteral("Vikt"), QString(), total < 0.0001 ? QString() : WeightText(float(total), false));
    add(QStringLiteral("Vikt/port: ") + QStringLiteral("  ") + in.weightPerPortion + QStringLiteral(" g"));
    add(QString());
    add(QString());
    add(QStringLiteral("Arbetsgång"));
    if (!in.method.isEmpty()) {
        QString method = in.method;
        // Windows line ends are made plain first, so splitting on '\n' leaves no '\r' at the end
        // of a print row.
        method.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString &line : method.split(u'\n'))
            for (const QString &part : wrapped(line))
                add(part);
    }

    add(QString());
    auto perPortion = [&](int nutrient) {
        // Divides by the base portions, not the wanted ones: the sums belong to the recipe as
        // written. Negative sums are printed as 0.
        const float v = in.sums[Nutrient::index(nutrient)];
        return whole(v < 0 ? 0.0 : double(v) / base);
    };
    add(QStringLiteral("Näring/port: ") + QStringLiteral("  kJ ") + perPortion(Nutrient::EnergyKJ) +
        QStringLiteral("  kcal ") + perPortion(Nutrient::EnergyKcal) + QStringLiteral("  Prot ") +
        perPortion(Nutrient::Protein) + QStringLiteral("g  Fett ") + perPortion(Nutrient::Fat) +
        QStringLiteral("g  Kolh ") + perPortion(Nutrient::Carbohydrate) + QStringLiteral("g"));
    add(QStringLiteral("Energifördelning: ") + QStringLiteral("         Prot ") +
        whole(in.shares[EnergyShare::Protein]) + QStringLiteral("%     Fett ") +
        whole(in.shares[EnergyShare::Fat]) + QStringLiteral("%     Kolh ") +
        whole(in.shares[EnergyShare::Carbohydrate]) + QStringLiteral("%"));
    add(QString());
    // An empty extra text still yields one empty print row, because split returns one empty part.
    for (const QString &line : in.extraText.split(u'\n'))
        for (const QString &part : wrapped(line))
            add(part);
    return out;
}

Status StoreRows(FoodRegisters &registers, const std::vector<RecipePrintRow> &rows)
{
    // Nothing is deleted when the registers are closed.
    if (!registers.isOpen())
        return Status::failure(QStringLiteral("Receptregistret är inte öppnat"));
    const QSqlDatabase db = registers.database().connection();
    // A non-const copy of the connection handle, used to begin, commit and roll back the
    // transaction.
    QSqlDatabase writable = db;
    if (!writable.transaction())
        return Status::failure(CoreText(u"program.RecipePrintNotWritten"));
    // The delete and all inserts run in the same transaction. The loop stops at the first failed
    // statement, and each text is cut to its field length.
    Status s = Sql::exec(db, QStringLiteral("DELETE FROM receptutskrift"));
    for (std::size_t i = 0; s && i < rows.size(); ++i)
        s = Sql::exec(db,
                      QStringLiteral("INSERT INTO receptutskrift (Livsmedel, gram1, gram2) VALUES (?, ?, ?)"),
                      {rows[i].food.left(RecipeTables::PrintTextLength),
                       rows[i].gram1.left(RecipeTables::PrintAmountLength),
                       rows[i].gram2.left(RecipeTables::PrintAmountLength)});
    // A failed commit is reported like a failed statement, and any failure rolls the whole write
    // back, the delete included.
    if (s && !writable.commit())
        s = Status::failure(CoreText(u"program.RecipePrintNotWritten"));
    if (!s)
        writable.rollback();
    return s;
}

} // namespace RecipePrint
