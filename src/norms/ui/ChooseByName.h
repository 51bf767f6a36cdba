#pragma once

class QTableWidget;

// A norm table that can be unlocked for editing must still let a norm be chosen: a double-click
// on the name column chooses the row (the window's cellDoubleClicked handler does it) and never
// opens an editor there. The name is still edited by typing into it or with F2; every other
// column edits on a double-click as well.
void KeepNameColumnForChoosing(QTableWidget *grid, int nameColumn);
