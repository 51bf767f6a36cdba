/*
 * Ties together the program-wide state at start-up and gives the helpers the windows share. The
 * constructor links language changes to the core texts and names the meals. Recalculate fills the
 * results and then reads the current meal's title from them. DocumentOf bundles the state the file
 * commands work on, and DialogStartFolder picks where a file dialog opens.
 */
#include "app/ProgramState.h"

#include "base/CoreText.h"
#include "calc/MealNames.h"
#include "calc/Recalculate.h"

#include <QDir>
#include <QFileInfo>

ProgramState::ProgramState()
{
    // What the readers and writers below the windows say follows the language the user chooses.
    // Only a choice sets it: a state made by the command-line tool keeps the tool's language.
    QObject::connect(&texts, &TextTable::changed, [this] { SetCoreLanguage(texts.language()); });
    // The Computation gets meal names from the start, before any language is applied or any
    // recalculation runs.
    SetMealNames(*computation, texts, settings.WholeDayMode);
}

void Recalculate(ProgramState &state)
{
    RecalculateResults({*state.computation, state.settings, state.norm, state.selection,
                        state.app.AlcoholFactor, state.texts, *state.results});
    // This must follow RecalculateResults, which may rename the meals. CurrentMeal must index an
    // existing meal name.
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
            {&state.normBuilders, state.app.places, &state.catalogue}};
}

QString DialogStartFolder(const ProgramState &state)
{
    if (state.app.InitialDirectoryChosen)
        return state.app.InitialDirectory;
    // QList::value(0) gives an empty string when there are no earlier computations, so that case
    // falls through to the documents folder.
    const QString last = !state.files.ComputationFileName.isEmpty() ? state.files.ComputationFileName
                                                                     : state.files.EarlierComputations.value(0);
    if (!last.isEmpty()) {
        const QFileInfo file(last);
        // A relative name, or one whose folder has since been removed, falls back to the documents
        // folder. For "C:/Kost/dag.txt" with C:/Kost present, the dialog opens in C:/Kost.
        if (file.isAbsolute() && file.dir().exists())
            return file.absolutePath();
    }
    return state.app.places.documentsFolder();
}
