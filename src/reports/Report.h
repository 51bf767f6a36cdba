#pragma once

#include "reports/BarLine.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// A printout as every output draws it: page groups of fixed-pitch lines, some of them bar
// lines, an optional pair of pie charts at the end of each group, and an optional closing text.
// Made from the report text of a Computation, a recipe or a register; it knows no window.

struct ReportPieSlice {
    QString label;
    double value = 0;
    QColor colour;
};

// A pie chart with its title; no slices draws an empty chart (only the title).
struct ReportPie {
    QString title;
    QList<ReportPieSlice> slices;

    double total() const;
    // The slice's share of the pie in whole percent, as its mark shows it ("##0 %").
    QString percentText(int slice) const;
};

struct ReportItem {
    QString text;               // the line as the text store holds it (a bar line in its raw form)
    std::optional<BarLine> bar; // set for a bar line
};

struct ReportGroup {
    QString title;
    std::vector<ReportItem> items;
    // The pies at the group's end (drawn when the report shows pies).
    ReportPie actual;
    ReportPie ideal;
};

struct Report {
    QString heading;  // top right of each group's first page
    QString dateText; // the print date, under the heading
    std::vector<ReportGroup> groups;
    bool showPies = false;
    // The closing text after the last group (shown when not empty).
    QString summaryText;
    // The document's title in the files' properties.
    QString documentTitle;
};
