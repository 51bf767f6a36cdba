/*
 * Maps a grid row (counted from 1) or a bar series (counted from 0) to a colour, wrapping after
 * nine. Row 10 and series 9 both take the first entry.
 */
#include "calc/ui/RowColours.h"

QColor MealRowColour(int index)
{
    static const QRgb colours[9] = {0x0000FF, 0xFF0000, 0x008000, 0xFF00FF, 0x800080,
                                    0x00FF00, 0x808080, 0x00FFFF, 0x000000};
    return QColor(colours[(index - 1) % 9]);
}

QColor BarColour(int index)
{
    static const QRgb colours[9] = {0x0000FF, 0xFF0000, 0x008000, 0xFF00FF, 0x800080,
                                    0x80FF80, 0xC0C0C0, 0x00FFFF, 0x400040};
    return QColor(colours[index % 9]);
}
