#pragma once

class QTableView;

// Widens each column of `view` whose heading is wider than the column, so that every heading
// reads whole in every language; columns wide enough stay as they are. Call after the headings
// are set (and again after a change of language).
void WidenColumnsToHeadings(QTableView *view);
