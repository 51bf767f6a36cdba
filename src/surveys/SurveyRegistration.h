#pragma once

#include "food/FoodRecord.h"
#include "food/NutrientCatalogue.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <vector>

// The columns of a diet-survey line: the subject, the day and the meal, the grams and the food,
// the amounts of the chosen nutrients for the grams, the same nutrients per 100 g, and the
// food's units.
namespace SurveyColumn {
constexpr int LineNumber = 0;
constexpr int Id = 1;
constexpr int DayNumber = 2;
constexpr int DayId = 3;
constexpr int Meal = 4;
constexpr int Grams = 5;
constexpr int Food = 6; // a line is used exactly when this cell is not empty
constexpr int Code = 7;
constexpr int FirstAmount = 8;   // 8 .. 7 + K
constexpr int FirstPer100g = 68; // 68 .. 67 + K
constexpr int MaxNutrients = 60;
constexpr int Unit = 130;           // "Enhet", then "gram"
constexpr int FirstExtraUnit = 132; // "Enhet1", "gram1", ... "Enhet4", "gram4" at 132 to 139
constexpr int Count = 140;
} // namespace SurveyColumn

// A registration: one long list of food lines of one or many subjects, numbered from 1. It holds
// as many lines as the user registers; the window shows at least MinimumLines.
class SurveyRegistration {
public:
    static constexpr int MinimumLines = 4999;

    // The nutrients of the columns, ascending: at most MaxNutrients of them are taken.
    SurveyRegistration(const QList<int> &nutrients, const NutrientCatalogue &catalogue);

    // K: the nutrients of the amount columns, and the decimals their amounts are written with.
    const QList<int> &nutrients() const { return columns; }
    int nutrientCount() const { return int(columns.size()); }

    // Row 0: the column titles.
    QString title(int column) const;
    void setTitle(int column, const QString &text);
    // The amount columns that carry a title, from column 8 on (K, or what a loaded file had).
    int titledAmountColumns() const;

    // A cell of line 1, 2, ...; column 0 gives the line number.
    QString cell(int column, int line) const;
    // A ";" would split the cell into two on reading the saved file, so it becomes ","; a line
    // break becomes a blank.
    void setCell(int column, int line, const QString &text);
    // The amount of amount column `column` (8 to 67) read as a number, kept with the cell.
    float amount(int column, int line) const;

    // Lines after this one are empty.
    int storedLines() const { return int(lines.size()); }
    // Lines shown: at least MinimumLines, and always one free line after the last stored one.
    int shownLines() const;
    bool isUsed(int line) const { return !cell(SurveyColumn::Food, line).isEmpty(); }
    int firstFreeLine() const;

    // Puts a food on the first free line with 100 g: its name, code, units and its nutrients as
    // the register gives them, as amounts and per 100 g. The subject, day and meal are copied
    // from the line above. Returns the line.
    int addFood(const FoodRecord &food, const QString &code);
    // The amounts of the line for its grams, with each nutrient's decimals.
    void recomputeLine(int line);
    // Every line below moves up one.
    void removeLine(int line);
    // An empty line here; every line from here moves down one.
    void insertLine(int line);
    // Every line emptied (the titles stay).
    void clear();

    // Unsaved changes.
    bool dirty = false;

private:
    struct Line {
        std::array<QString, SurveyColumn::Count> cells;
        std::array<float, SurveyColumn::MaxNutrients> amounts{};
    };
    Line &lineAt(int line);

    QList<int> columns;
    QList<int> decimals;
    std::array<QString, SurveyColumn::Count> titles;
    std::vector<std::unique_ptr<Line>> lines; // line n at n - 1; null is an empty line
};

// A register number as text, as the register field gives it: the shortest text that reads back
// as the value; an unknown value (negative) is an empty text.
QString RegisterNumberText(float value);

// The unit list of a line (right click): the food name, then each of the units 1 to 4 with its
// grams, and for "dl" the grams per tablespoon and teaspoon.
QStringList SurveyUnitLines(const SurveyRegistration &survey, int line);
