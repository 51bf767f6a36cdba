#pragma once

#include "base/TextTable.h"
#include "reports/ComputationPrint.h"
#include "reports/Report.h"
#include "reports/ReportLines.h"

#include <QString>
#include <array>

// What a printout shows besides its lines: the heading, the date, the pies and the closing text.
struct ReportDecor {
    QString heading;
    QString dateText;
    bool pies = false;
    // The Computation's notes, printed after the last group when `info` is chosen.
    bool info = false;
    QString infoText;
    QString documentTitle;
    // The ideal protein, fat and carbohydrate percentages of the ideal pie.
    std::array<float, 3> idealDistribution{15, 30, 55};
    // Titles and slice labels of the pies.
    QString actualTitle = QStringLiteral("Energifördelning, VERKLIG");
    QString idealTitle = QStringLiteral("Energifördelning, IDEAL");
    QString protein = QStringLiteral("Prot");
    QString fat = QStringLiteral("Fett");
    QString carbohydrate = QStringLiteral("Kolh");
    QString alcohol = QStringLiteral("Alko");
};

// The pie titles and slice labels in the language applied last.
void TakePieTexts(ReportDecor &decor, const TextTable &texts);

// The report drawn from the text store: a group per key, bar lines parsed, each group's actual
// pie from the summary it printed (an empty pie when it printed none) and the ideal pie.
Report MakeReport(const ReportLines &lines, const ChartSlots &chartSlots, const ReportDecor &decor);

// A whole Computation print: the text store, the pies' shares and the report made of them.
struct ComputationPrintout {
    ReportLines lines;
    ChartSlots chartSlots;
    Report report;
};
ComputationPrintout PrintComputation(const PrintSource &source, const PrintChoices &choices,
                                     const ReportDecor &decor);
