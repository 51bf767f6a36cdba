#include "recipes/RecipeIngredients.h"

#include <cmath>

namespace RecipeIngredients {

namespace {

// Whole grams as the list stores them: rounded half away from zero.
QString whole(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(std::llround(double(value))));
}

// A code or unit must not hold the list's own separators, or the list could no longer be read
// back: a free-text row "Sås; varm:" would split into two entries. Such characters become the
// nearest harmless ones.
QString listSafe(QString text)
{
    text.replace(u';', u',');
    text.replace(u'!', u'.');
    return text;
}

} // namespace

QString ListOf(const MealRows &rows)
{
    QString list;
    for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
        const MealRow &row = rows[r];
        if (row.isEmpty())
            continue;
        list += listSafe(row.code.toString()) + u'!' + whole(row.grams) + u'/' + whole(row.portionGrams) +
                u'@' + listSafe(row.unitText.toString()) + u';';
    }
    return list + QString::fromUtf16(Terminator);
}

QList<Entry> Parse(const QString &list)
{
    QList<Entry> entries;
    qsizetype at = 0;
    while (at < list.size()) {
        qsizetype end = list.indexOf(u';', at);
        if (end < 0)
            end = list.size();
        const QString entry = list.mid(at, end - at);
        at = end + 1;
        const qsizetype bang = entry.indexOf(u'!');
        Entry e;
        e.code = bang < 0 ? entry : entry.left(bang);
        e.amount = bang < 0 ? QString() : entry.mid(bang + 1);
        if (e.code == u"0")
            break;
        if (e.code.isEmpty() && e.amount.isEmpty())
            continue; // nothing between two separators
        entries.append(e);
    }
    return entries;
}

Amount SplitAmount(const QString &amount)
{
    Amount a;
    const qsizetype slash = amount.indexOf(u'/');
    if (slash < 0) {
        a.grams = amount;
        return a;
    }
    a.grams = amount.left(slash);
    const qsizetype at = amount.indexOf(u'@', slash + 1);
    if (at < 0) {
        a.portion = amount.mid(slash + 1);
        return a;
    }
    a.portion = amount.mid(slash + 1, at - slash - 1);
    a.unit = amount.mid(at + 1);
    return a;
}

} // namespace RecipeIngredients
