#pragma once

#include <QString>
#include <array>
#include <optional>

// A line of the bar chart of a summary: one nutrient's amount, its percentage of the
// recommendation as a bar, and the recommendation. In the report text it is marked as
// "!" + label + "?" + percent + "&" + recommendation + "@", so that the text store carries it
// like any other line and every output draws it from that text.
struct BarLine {
    QString label;          // short name, amount and unit
    int percent = 0;        // of the recommendation, whole percent
    QString recommendation; // amount and unit, or " -"

    // The text of a bar line: "!" + shortName + " " + amount + " " + unit + " ?" + percent +
    // "&" + recommendation + "@".
    static QString text(const QString &shortName, const QString &amount, const QString &unit,
                        const QString &percent, const QString &recommendation);
    static bool isBarLine(const QString &text) { return text.startsWith(u'!'); }
    // The parts of a bar-line text; none for any other line. A percent that is not a whole
    // number (a single blank: no share of the day for the meal) counts as 0.
    static std::optional<BarLine> parse(const QString &text);
};

// How a bar line is drawn, in report pixels (1/96 inch) from the left edge of the band.
namespace BarGeometry {
constexpr double LabelX = 8;
constexpr double BarX = 140;
constexpr double PercentX = 510;
constexpr double RecommendationX = 600;
// Two pixels per percent; bars are cut at 185 %.
constexpr double PixelsPerPercent = 2;
constexpr double MaxBarWidth = 370;
// The thin reference marks at 50, 100 and 150 %.
constexpr std::array<double, 3> MarkX{240, 340, 440};
constexpr double MarkWidth = 1.5; // 0.4 mm
constexpr double BarHeight = 6.0; // 1.588 mm
} // namespace BarGeometry

// The drawn form of a bar line: the bar's width and the percentage label beside it.
struct BarShape {
    double width = 0;
    QString percentLabel; // "    -" for 0 %, "   N%" up to 185 %, "-> N%" beyond
    bool cut = false;     // longer than the bar can show
};
BarShape ShapeOf(int percent);
