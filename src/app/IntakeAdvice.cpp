#include "app/IntakeAdvice.h"

#include <algorithm>

const std::vector<AdviceLimits> &AdviceNutrients()
{
    // Energy is the narrowest: a tenth off the need shows in the weight within months. The
    // energy-giving nutrients follow their share of the energy, so they may stray somewhat
    // more. Fibre, vitamin C, iron and calcium are recommended intakes with a margin above
    // most people's need: below half is very low; "high" starts well above the recommendation,
    // towards the upper intake levels (vitamin C's lies at many times it).
    static const std::vector<AdviceLimits> limits{
        {Nutrient::EnergyKcal, 75, 90, 110},    {Nutrient::Protein, 60, 85, 150},
        {Nutrient::Fat, 60, 85, 115},           {Nutrient::Carbohydrate, 60, 85, 115},
        {Nutrient::Fibre, 50, 85, 200},         {Nutrient::VitaminC, 50, 85, 500},
        {Nutrient::Iron, 50, 85, 250},           {Nutrient::Calcium, 50, 85, 250},
    };
    return limits;
}

IntakeLevel IntakeLevelOf(double percent, const AdviceLimits &limits)
{
    if (percent < limits.veryLowBelow)
        return IntakeLevel::VeryLow;
    if (percent < limits.lowBelow)
        return IntakeLevel::Low;
    if (percent > limits.highAbove)
        return IntakeLevel::High;
    return IntakeLevel::Good;
}

std::vector<IntakeAdvice> AdviceForIntake(const NutrientVector &intake, const NutrientVector &norm,
                                          const AdviceTexts &texts)
{
    std::vector<IntakeAdvice> advice;
    const std::vector<AdviceLimits> &all = AdviceNutrients();
    for (std::size_t k = 0; k < all.size(); ++k) {
        const int j = Nutrient::index(all[k].nutrient);
        // A norm without a value for the nutrient (0, or unknown) gives nothing to compare with.
        if (!(norm[j] > 0.000001f))
            continue;
        IntakeAdvice a;
        a.nutrient = all[k].nutrient;
        a.amount = std::max(0.0f, intake[j]);
        a.percent = a.amount * 100.0 / norm[j];
        a.level = IntakeLevelOf(a.percent, all[k]);
        a.textNumber = int(k) * 4 + int(a.level) + 1;
        a.text = texts[std::size_t(a.textNumber - 1)];
        advice.push_back(a);
    }
    return advice;
}
