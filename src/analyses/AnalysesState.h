#pragma once

// What the analysis views keep that other parts of the program read.
struct AnalysesState {
    // The meal chosen under "Visa" in the day-colour legend of the days chart: 0 for the whole day
    // ("Hela dagen"), k for meal k - 1. The main window's days chart shows that meal over the days.
    int DaysChartMeal = 0;
};
