#pragma once

#include "base/Result.h"
#include "surveys/SurveyRegistration.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The sums of a registration per subject: a line per meal, a "Dagsumma" line per day and a
// "Medelvärde" line with the average of the subject's day sums. Subjects, days and meals are
// runs of consecutive lines with the same "ID", "Dagnr" and "Måltid", so the registration must be
// kept in that order for the sums to mean what their labels say. The summary ends at the first
// line without an "ID".
struct SurveySummaryLine {
    QString id;
    QString day;  // the day number, or "Medelvärde"
    QString meal; // the meal, "Dagsumma", or empty on the average
    std::array<float, SurveyColumn::MaxNutrients> values{};
};

// The summary's columns match the registration's: 0 the line number, 1 "Id", 2 "Dagnr",
// 3 "Dag Id", 4 "Måltid", 5 to 7 empty, the nutrients' sums from 8; 75 columns in all.
namespace SurveySummaryColumn {
constexpr int Count = 75;
constexpr int MinimumLines = 1499;
} // namespace SurveySummaryColumn

std::vector<SurveySummaryLine> ComputeSurveySummary(const SurveyRegistration &survey);

// The text of a summary cell (line from 1): the sums of the titled nutrient columns with two
// decimals and a decimal point, no padding; the columns after them are empty.
QString SurveySummaryCell(const std::vector<SurveySummaryLine> &summary, int column, int line,
                          int nutrientColumns);

// "Till Excel": every line as columns 1 to 74, each followed by ";", and one more ";"; no title
// line. The sums carry a decimal comma; the subject, day and meal are written as they are.
QStringList SurveySummaryExportLines(const std::vector<SurveySummaryLine> &summary, int nutrientColumns);
