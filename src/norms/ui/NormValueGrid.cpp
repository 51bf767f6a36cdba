/*
 * Shows a day norm's values for Nutrient::Count nutrients in a grid two rows high and reports what
 * the user types. WriteNames fills the names from the catalogue. ShowCells writes the values while
 * `filling` is set, so the itemChanged handler passes on only the user's own edits on row 0,
 * through cellEdited with the column as the nutrient index.
 */
#include "norms/ui/NormValueGrid.h"

#include "food/NutrientCatalogue.h"

#include <QHeaderView>
#include <QScrollBar>

NormValueGrid::NormValueGrid(QWidget *parent)
    : StringGrid(Nutrient::Count, 2, parent)
{
    horizontalHeader()->setDefaultSectionSize(50);
    // Water and ash are no requirements of the register's foods.
    setColumnHidden(2, true);
    setColumnHidden(3, true);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The height is the header, one row's height, the frame on both sides and a horizontal scroll
    // bar, plus 4 pixels of margin.
    setFixedHeight(horizontalHeader()->sizeHint().height() + rowHeight(0) + 2 * frameWidth() +
                   horizontalScrollBar()->sizeHint().height() + 4);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!filling && item->row() == 0)
            emit cellEdited(item->column(), item->text());
    });
}

void NormValueGrid::WriteNames(const NutrientCatalogue &catalogue)
{
    for (int i = 0; i < Nutrient::Count; ++i)
        SetCells(i, 0, catalogue.DisplayName[Nutrient::First + i]);
}

void NormValueGrid::ShowCells(const NormGridRow &cells)
{
    // setText below fires itemChanged, and the flag keeps these writes from coming back as user
    // edits.
    filling = true;
    for (int i = 0; i < Nutrient::Count; ++i) {
        if (!item(0, i))
            setItem(0, i, new QTableWidgetItem);
        item(0, i)->setText(cells[i]);
        item(0, i)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    filling = false;
}
