#pragma once

#include <QColor>

// The colours that tie a meal grid row, a meal button and its segment of the stacked bars
// together. There are two tables: the grid rows use the row colours, and the bar chart's series
// their own nine, which differ in the sixth, seventh and ninth colour (light green, silver and
// dark purple for lime, grey and black; the lighter ones show on a white chart). What is read
// beside the chart (the meal buttons in day mode, the days chart's legend) takes the bars'
// colours, so that each name matches its segment.

// Text colour of meal-grid row `index` (1 based, repeating every nine rows).
QColor MealRowColour(int index);
// Colour of bar series `index` (0 based, repeating every nine series), of meal button `index`
// in day mode and of day `index` in the days chart's legend.
QColor BarColour(int index);
