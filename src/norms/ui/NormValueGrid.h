#pragma once

#include "norms/NormBuilderState.h"
#include "widgets/StringGrid.h"

struct NutrientCatalogue;

// A day norm as the builder windows show it: row 0 the nutrients' display names, row 1 the 72
// values, which the user may edit before the norm is installed. Water and ash are all but hidden.
class NormValueGrid : public StringGrid {
    Q_OBJECT
public:
    explicit NormValueGrid(QWidget *parent = nullptr);

    // The display names (written each time the window is opened from its menu).
    void WriteNames(const NutrientCatalogue &catalogue);
    // Shows the 72 values of the row.
    void ShowCells(const NormGridRow &cells);

signals:
    // The user changed the value of nutrient index `index` (0 to 71).
    void cellEdited(int index, const QString &text);

private:
    bool filling = false;
};
