#include "app/ProgramState.h"

#include "calc/MealNames.h"
#include "calc/Recalculate.h"

ProgramState::ProgramState()
{
    SetMealNames(*computation, texts, settings.WholeDayMode);
}

void Recalculate(ProgramState &state)
{
    RecalculateResults({*state.computation, state.settings, state.norm, state.selection,
                        state.app.AlcoholFactor, state.texts, *state.results});
    state.app.CurrentMealTitle = state.computation->MealNames[state.computation->CurrentMeal];
}

QString MainWindowCaption(const ProgramState &state)
{
    return MainWindowCaption(state.files.ComputationFileName, *state.computation, state.settings, state.norm);
}

Document DocumentOf(ProgramState &state)
{
    return {*state.computation,
            state.settings,
            state.norm,
            state.diabetes,
            state.files,
            state.foods,
            {&state.normBuilders, state.app.ProgramDirectory, &state.catalogue}};
}
