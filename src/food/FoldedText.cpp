#include "food/FoldedText.h"

#include <algorithm>
#include <array>

namespace {

QChar foldLetter(QChar c)
{
    if (c.unicode() < 0x80)
        return c;
    switch (c.unicode()) {
    case u'Æ':
        return u'A';
    case u'Ø':
        return u'O';
    default:
        break;
    }
    // Å, Ä, Ö, É, È, Ê, Ü and their kin decompose into the base letter and a combining accent.
    if (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (!parts.isEmpty() && parts.front().unicode() < 0x80)
            return parts.front();
    }
    return c;
}

} // namespace

QString FoldForSearch(const QString &text)
{
    QString folded = text.toUpper();
    for (QChar &c : folded)
        c = foldLetter(c);
    return folded;
}

int DistanceToBeginning(QStringView word, QStringView name, int limit)
{
    // Rows on the stack: this runs for every word of every name when a search finds nothing.
    constexpr qsizetype Longest = 64;
    const int far = limit + 1;
    const qsizetype n = word.size();
    const qsizetype m = std::min(name.size(), n + limit);
    if (n == 0)
        return 0;
    if (n > Longest || limit < 0 || limit > 8 || m < n - limit)
        return far;
    // Rows over the word's letters, columns over the name's; only cells within `limit` of the
    // diagonal can stay within the limit, so the others are left at "too far".
    // Only the columns up to m are ever read, so only they are filled.
    std::array<int, Longest + 10> rows[3];
    for (auto &row : rows)
        std::fill_n(row.begin(), m + 1, far);
    auto *before = &rows[0], *previous = &rows[1], *current = &rows[2];
    for (qsizetype j = 0; j <= std::min<qsizetype>(m, limit); ++j)
        (*previous)[j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        std::fill_n(current->begin(), m + 1, far);
        (*current)[0] = i <= limit ? int(i) : far;
        const qsizetype from = std::max<qsizetype>(1, i - limit);
        const qsizetype to = std::min<qsizetype>(m, i + limit);
        int rowBest = (*current)[0];
        for (qsizetype j = from; j <= to; ++j) {
            const bool same = word[i - 1] == name[j - 1];
            int d = std::min({(*previous)[j - 1] + (same ? 0 : 1), (*previous)[j] + 1, (*current)[j - 1] + 1});
            if (i > 1 && j > 1 && word[i - 1] == name[j - 2] && word[i - 2] == name[j - 1])
                d = std::min(d, (*before)[j - 2] + 1);
            (*current)[j] = std::min(d, far);
            rowBest = std::min(rowBest, (*current)[j]);
        }
        if (rowBest > limit)
            return far;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    // The whole word against every beginning of the name.
    int best = far;
    for (qsizetype j = 0; j <= m; ++j)
        best = std::min(best, (*previous)[j]);
    return best;
}
