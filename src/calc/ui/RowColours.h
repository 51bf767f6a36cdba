#pragma once

#include <QColor>

// The colours that tie a meal grid row, a meal button and its segment of the stacked bars
// together. There are two tables on purpose: the grid rows and the meal buttons have always
// used the row colours, and the bar chart's series their own nine, which differ in the sixth,
// seventh and ninth colour (light green, silver and dark purple for lime, grey and black).
// Users know both as they are and match rows to segments by the first five, which agree, so
// neither is changed to the other.

// Text colour of meal-grid row `index` (1 based, repeating every nine rows), and of meal
// button `index` in day mode.
QColor MealRowColour(int index);
// Colour of bar series `index` (0 based, repeating every nine series).
QColor BarColour(int index);
