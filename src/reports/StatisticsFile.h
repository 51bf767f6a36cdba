#pragma once

#include "calc/CalculationResults.h"
#include "calc/Computation.h"
#include "calc/RowsInUse.h"
#include "food/NutrientCatalogue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The statistics file over a folder of saved Computations: "statistik.skv", semicolon-separated
// lines for a spreadsheet or a statistics program, of one of four kinds.
namespace Statistics {

enum class Kind {
    Detail = 0,        // "Näringsvärden i detalj": every food row, meal sums and day sums
    DaySums = 1,       // "Näringsvärden summerat per dag"
    DailyAverages = 2, // "Dagsmedelvärden" with the energy distribution
    Sources = 3,       // "Näringskällor": which foods a nutrient comes from
};

inline QString fileName()
{
    return QStringLiteral("statistik.skv");
}

struct Options {
    Kind kind = Kind::DaySums;
    // Detail: only the "Maltidsumma" lines.
    bool onlyMealSums = false;
    // Sources: a block per file instead of one summary over all files.
    bool perFile = false;
    // Sources: the nutrient number, or 0 for the grams eaten.
    int sourceNutrient = 19;
    // The columns of the first three kinds, ascending nutrient numbers.
    QList<int> nutrients;
};

// The ".diet" files of a folder (names without the folder), ordinary files only, in name order.
QStringList ComputationFilesIn(const QString &folder);

// The nutrient list of the sources kind: item 0 is the grams ("Vikt"), then nutrients 15, 16 and
// 19 to 86 (water and ash are not offered). Gives the nutrient number of an item (0 for grams),
// or -1 for an item outside the list.
int SourceNutrientOfItem(int item);
constexpr int SourceNutrientItemCount = 71;

// A value as the file writes it: the nutrient's decimals, no padding, a decimal comma; a negative
// value (not known) is written 0.
QString NumberText(float value, int decimals);

// A text as one cell of the file: a ";" would start a new column and shift every value after it
// (a file name, a day name, a free-text row or a food name may hold one), so it becomes ","; a
// line break becomes a blank.
QString Cell(QString text);
// One of the twelve energy-distribution fields of the daily averages: one decimal and a decimal
// comma; below 0.0001 it is written 0.
QString ShareText(float value);

// Omega-3 (C18:3, C20:5, C22:5, C22:6) and omega-6 (C18:2, C20:4) grams of a vector of amounts,
// and their ratio as the fat window shows it: 0 when there is 0.01 g omega-3 or less.
float Omega3Grams(const NutrientVector &amounts);
float Omega6Grams(const NutrientVector &amounts);
float Omega6To3Ratio(const NutrientVector &amounts);

// What the lines of one file are made from: the file's name, its Computation (the day and meal
// names with it) and the results of its recalculation.
struct FileResults {
    const QString &fileName;
    const Computation &computation;
    const CalculationResults &results;
    const RowsInUse *rowsInUse = nullptr; // when known, the rows after these are all empty
};

using LineSink = std::function<void(const QString &)>;

// The title line of the first three kinds.
QString TitleLine(const Options &options, const NutrientCatalogue &catalogue);

// The lines one file adds in the first three kinds.
void DetailLines(const FileResults &file, const Options &options, const NutrientCatalogue &catalogue,
                 const LineSink &out);
void DaySumLines(const FileResults &file, const Options &options, const NutrientCatalogue &catalogue,
                 const LineSink &out);
void DailyAverageLine(const FileResults &file, const Options &options, const NutrientCatalogue &catalogue,
                      const LineSink &out);

} // namespace Statistics

namespace Statistics {
// Today's date as the sources kind writes it: the user's short date form.
QString TodayText();
} // namespace Statistics
