#include "support/ReportFixture.h"

#include "calc/Recalculate.h"
#include "support/TestSupport.h"

#include <QFileInfo>

void putRow(Computation &c, int day, int meal, int row, const QString &name, const QString &unit,
            float portionGrams, float grams, std::initializer_list<std::pair<int, float>> per100g)
{
    MealRow &r = c.row(day, meal, row);
    r.code.assign(QStringLiteral("%1").arg(1000 + day * 100 + meal * 10 + row));
    r.name.assign(name);
    r.unitText.assign(unit);
    r.portionGrams = portionGrams;
    r.grams = grams;
    r.nutrients.fill(0);
    for (const auto &[number, value] : per100g)
        r.nutrients[Nutrient::index(number)] = value;
}

ReportFixture::ReportFixture()
    : state(std::make_unique<ProgramState>())
{
    auto catalogue = LoadNutrientCatalogue(QFileInfo(deliveredFile(QStringLiteral("nvnamn.txt"))).path());
    if (catalogue)
        state->catalogue = *catalogue;
    state->selection.clear();
    for (int n : DefaultSelectionNumbers())
        state->selection.Selected[n] = true;

    ActiveNorm &norm = state->norm;
    norm.values.fill(0);
    const std::pair<int, float> needs[] = {{15, 8400}, {16, 2000}, {19, 75}, {20, 70}, {21, 250},
                                           {28, 75},   {34, 800},  {36, 15}, {48, 25}};
    for (const auto &[n, v] : needs)
        norm.values[Nutrient::index(n)] = v;
    norm.NormCaption = QStringLiteral("Norm: Kvinna 31-60 år");

    Computation &c = *state->computation;
    // Day 1
    putRow(c, 0, 0, 1, QStringLiteral("Havregrynsgröt, kokt i vatten"), QStringLiteral("port"), 250, 250,
           {{15, 250}, {16, 60}, {19, 2.1f}, {20, 1.2f}, {21, 10.5f}, {34, 12}, {36, 0.8f}, {48, 1.5f}});
    putRow(c, 0, 0, 2, QStringLiteral("Mjölk 3% fett"), QStringLiteral("glas"), 200, 300,
           {{15, 260}, {16, 62}, {19, 3.4f}, {20, 3}, {21, 4.8f}, {28, 1}, {34, 120}, {36, 0.05f}});
    putRow(c, 0, 1, 1, QStringLiteral("Kycklinggryta med grädde och champinjoner, hemlagad enligt recept"),
           QStringLiteral("port"), 350, 350,
           {{15, 520}, {16, 124}, {19, 11}, {20, 7}, {21, 3.5f}, {28, -1}, {34, 25}, {36, 0.9f}, {48, 0.6f}});
    putRow(c, 0, 1, 2, QStringLiteral("Ris, parboiled, kokt"), QString(), 0, 12.4f,
           {{15, 500}, {16, 118}, {19, 2.6f}, {20, 0.3f}, {21, 26}, {34, 8}, {36, 0.2f}, {48, 0.5f}});
    putRow(c, 0, 2, 1, QStringLiteral("Paprika, röd, rå"), QStringLiteral("st"), 150, 150,
           {{15, 130}, {16, 31}, {19, 1}, {20, 0.3f}, {21, 6}, {28, 100}, {34, 7}, {36, 0.4f}, {48, 2.1f}});
    putRow(c, 0, 3, 1, QStringLiteral("Äpple"), QStringLiteral("st"), 0.9f, 5,
           {{15, 220}, {16, 52}, {19, 0.3f}, {20, 0.2f}, {21, 12}, {28, 6}, {34, 5}, {36, 0.1f}, {48, 2}});
    putRow(c, 0, 4, 1, QStringLiteral("Kaffe, bryggt"), QStringLiteral("kopp"), 150, 300,
           {{15, 8}, {16, 2}, {19, 0.2f}, {34, 2}, {36, 0.02f}});
    // Day 2: a trace of energy only.
    putRow(c, 1, 0, 1, QStringLiteral("Vatten"), QStringLiteral("glas"), 200, 7, {{15, 10}});
    // Day 3
    putRow(c, 2, 2, 1, QStringLiteral("Lax, ugnsbakad"), QStringLiteral("port"), 125, 125,
           {{15, 850}, {16, 204}, {19, 21}, {20, 13}, {28, 1}, {34, 12}, {36, 0.4f}});
    putRow(c, 2, 2, 2, QStringLiteral("Vin, rött"), QStringLiteral("glas"), 150, 150,
           {{15, 290}, {16, 70}, {19, 0.1f}, {21, 2.6f}, {34, 8}, {36, 0.9f}, {49, 10}});
    recalculate();
}

void ReportFixture::recalculate()
{
    RecalculateResults({*state->computation, state->settings, state->norm, state->selection,
                        state->app.AlcoholFactor, state->texts, *state->results});
}

PrintSource ReportFixture::source() const
{
    return {*state->computation, *state->results,  state->norm,
            state->selection,    state->catalogue, state->settings};
}
