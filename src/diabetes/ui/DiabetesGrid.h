#pragma once

#include "widgets/StringGrid.h"

#include <QString>

// The grid of a diabetes window. Every cell holds an item from the start, so that a cell can be
// read-only or greyed even while it is empty. The window fills it from the entries without that
// counting as typing; a cell the user commits is reported by cellTyped. An editor still open can
// be taken (a day switch keeps it for the day it was typed for) or dropped (a new Computation).
class DiabetesGrid : public StringGrid {
    Q_OBJECT
public:
    DiabetesGrid(int columns, int rows, QWidget *parent = nullptr);

    // Sets the text of a cell (rows from 1) without reporting it as typed.
    void fillCell(int column, int row, const QString &text);
    // Whether the user may type into the cell.
    void setEditable(int column, int row, bool editable);
    // A cell drawn as a warning (dark red on pale red, `note` as its tool tip), or plain again.
    void markCell(int column, int row, bool warning, const QString &note = {});
    bool isMarked(int column, int row) const;
    // Rows shown but not in use: grey and closed to typing.
    void greyRows(int first, int last);
    // At most `length` characters can be typed into the cells of the column.
    void limitColumn(int column, int length);

    // Takes the text of an open editor into its cell (and reports it as typed).
    void commitOpenEditor();
    // Closes an open editor without taking its text.
    void discardOpenEditor();

signals:
    // The user committed a cell (grid rows from 1).
    void cellTyped(int column, int row, const QString &text);

private:
    QWidget *openEditor() const;
    bool filling = false;
};
