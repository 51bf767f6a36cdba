// Connections between the main window's features that are built in separate files.
#include "analyses/ui/AnalysisCommands.h"
#include "analyses/ui/DayProfileTools.h"
#include "app/ProgramState.h"
#include "app/ui/ShellCommands.h"
#include "app/ui/TFormTips.h"
#include "app/ui/TForm1.h"
#include "calc/ui/MealGridEditor.h"
#include "calc/ui/ResultViewCommands.h"
#include "diabetes/ui/DiabetesTools.h"
#include "food/ui/FoodInfoCommands.h"
#include "norms/ui/NormBuilderCommands.h"
#include "norms/ui/NormCommands.h"
#include "registers/ui/RegisterCommands.h"
#include "recipes/ui/RecipeCommands.h"
#include "reports/ui/ReportCommands.h"
#include "reports/ui/StatisticsCommands.h"
#include "surveys/ui/SurveyCommands.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

void TForm1::connectFeatures()
{
    // The search list's right-click menu acts on the food last right-clicked.
    connect(Artikelnswww1, &QAction::triggered, this,
            [this] { OpenProductInfo(state.search.SelectedListCode); });

    // Favourites: added from any list, removed only while the favourites are shown.
    LggfavoritListan1 = actionNamed(PopupMenu1, QStringLiteral("LggfavoritListan1"), {}, Artikelnswww1);
    TabortfavoritListan1 = actionNamed(PopupMenu1, QStringLiteral("TabortfavoritListan1"), {}, Artikelnswww1);
    connect(LggfavoritListan1, &QAction::triggered, this,
            [this] { AddFavourite(state.search.SelectedListIndex); });
    connect(TabortfavoritListan1, &QAction::triggered, this,
            [this] { RemoveFavourite(state.search.SelectedListIndex); });
    connect(PopupMenu1, &QMenu::aboutToShow, this,
            [this] { TabortfavoritListan1->setVisible(state.search.ListMode == u"favorit"); });

    // Enter in the search field: a text with ":" becomes a text row, a typed code a food row.
    SearchFieldFreeText = [this](const QString &text) { MealGrid->AddTextRow(text); };
    SearchFieldCodeEntry = [this](const QString &text) { return MealGrid->AddFoodByCode(text); };
}

void TForm1::installSubsystems()
{
    // A subsystem asks for a recalculation after changing the state, and marks the Computation
    // changed after changing its rows.
    connect(shell, &Shell::recalculationRequested, this, [this] { Recalculate(); });
    connect(shell, &Shell::searchRequested, this, [this](const QString &text) {
        Edit1->setText(text);
        FillSearchList(text);
    });
    connect(shell, &Shell::computationChanged, this, [this] {
        state.files.ComputationChanged = true;
        Recalculate();
    });

    // One line per subsystem, in the order their views refresh after a recalculation.
    InstallNormCommands(*shell, state);
    InstallNormBuilderCommands(*shell, state);
    InstallResultViews(*shell, state);
    InstallAdviceView(*shell, state);
    InstallFoodInfoCommands(*shell, state);
    InstallAnalysisCommands(*shell, state);
    InstallDayProfile(*shell, state);
    InstallDiabetesTools(*shell, state);
    InstallReportCommands(*shell, state);
    InstallStatisticsCommands(*shell, state);
    InstallSurveyCommands(*shell, state);
    InstallRegisterCommands(*shell, state);
    InstallRecipeCommands(*shell, state);
    InstallShellCommands(*shell, state);
}
