#include "calc/MealNames.h"

QString MealName(const TextTable &texts, int meal)
{
    return texts.text(QStringLiteral("program.MealName%1").arg(meal + 1));
}

QString MealTitle(const TextTable &texts, int meal)
{
    return texts.text(QStringLiteral("program.MealTitle%1").arg(meal + 1));
}

QString WholeDayTitle(const TextTable &texts)
{
    return texts.text(u"program.WholeDay");
}

void SetMealNames(Computation &computation, const TextTable &texts, bool wholeDayMode)
{
    for (int m = 0; m < ComputationSize::Meals; ++m)
        computation.MealNames[m] = MealName(texts, m);
    if (wholeDayMode)
        computation.MealNames[0] = WholeDayTitle(texts);
}
