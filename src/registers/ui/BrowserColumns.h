#pragma once

#include <QList>

// The order in which the register browsers show the fields, by position.
namespace BrowserColumns {

// The nutrients: energy, protein, fat, carbohydrates and water first, then fibre, vitamins and
// minerals as the tables have always listed them, the fatty acids, folate, selenium, the amino
// acids and the three spare values. Ash (position 18) is not shown.
inline QList<int> nutrients()
{
    QList<int> positions{15, 16, 19, 20, 21, 17, 48, 28, 36, 34, 22, 23, 24, 25, 26, 27, 29,
                         30, 31, 32, 33, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49};
    for (int p = 50; p <= 86; ++p)
        positions.append(p);
    return positions;
}

// After the nutrients: the four units, `extrastring`, `Datum` (unless shown earlier), `Grupp2`
// and `www`.
inline QList<int> trailing(bool withDate)
{
    QList<int> positions{87, 88, 89, 90, 91, 92, 93, 94, 95};
    if (withDate)
        positions.append(8);
    positions.append(6);
    positions.append(96);
    return positions;
}

// The amino acids `ILE_mg` to `SER_mg`, titled with the nutrient catalogue's names.
constexpr int FirstAminoAcid = 66;
constexpr int LastAminoAcid = 83;

} // namespace BrowserColumns
