/*
 * Folds the registration into one list of sums, walking the lines from 1 and keeping three running
 * sums at once, one each for the meal, the day and the subject. A level closes when its own key or
 * any outer key changes: it pushes its line and starts the next sum from the current line's
 * values. A line with an empty ID closes all three levels and stops the walk; the line after the
 * last stored one always reads as empty, so the loop always ends. SurveySummaryCell turns the list
 * into grid text, and SurveySummaryExportLines turns it into file lines.
 */
#include "surveys/SurveySummary.h"

#include "base/NumberText.h"

namespace {

using Values = std::array<float, SurveyColumn::MaxNutrients>;

void add(Values &sum, const Values &v)
{
    for (std::size_t j = 0; j < sum.size(); ++j)
        sum[j] += v[j];
}

} // namespace

std::vector<SurveySummaryLine> ComputeSurveySummary(const SurveyRegistration &survey)
{
    using namespace SurveyColumn;
    std::vector<SurveySummaryLine> out;
    if (survey.cell(Id, 1).isEmpty())
        return out;
    QString subject = survey.cell(Id, 1);
    QString day = survey.cell(DayNumber, 1);
    QString meal = survey.cell(Meal, 1);
    Values mealSum{}, daySum{}, subjectSum{};
    int days = 0;
    const int nutrients = survey.titledAmountColumns();
    // Entries past `nutrients` are never written and stay 0.
    Values v{};
    // The line after the last stored one is empty: it ends the last subject.
    for (int line = 1;; ++line) {
        const QString id = survey.cell(Id, line);
        const QString lineDay = survey.cell(DayNumber, line);
        const QString lineMeal = survey.cell(Meal, line);
        // An empty "ID" ends the summary (the end marker); a subject that is called "slut" does not.
        const bool end = id.isEmpty();
        for (int j = 0; j < nutrients; ++j)
            v[std::size_t(j)] = end ? 0.0f : survey.amount(FirstAmount + j, line);

        // Example: (A,1,frukost), (A,1,lunch), (A,2,frukost), then an end give A 1 frukost, A 1
        // lunch, A 1 Dagsumma, A 2 frukost, A 2 Dagsumma, A Medelvärde.
        if (end || lineMeal != meal || id != subject || lineDay != day) {
            out.push_back({subject, day, meal, mealSum});
            meal = lineMeal;
            mealSum = v;
        } else {
            add(mealSum, v);
        }
        if (end || id != subject || lineDay != day) {
            // Counting days as their sums are pushed keeps `days` at 1 or more when the average is
            // taken, so the division never divides by zero.
            ++days;
            out.push_back({subject, day, QStringLiteral("Dagsumma"), daySum});
            day = lineDay;
            daySum = v;
        } else {
            add(daySum, v);
        }
        if (end || id != subject) {
            // The subject sum holds all its lines, so dividing by the number of days gives the
            // average day sum.
            Values average = subjectSum;
            for (float &x : average)
                x /= float(days);
            out.push_back({subject, QStringLiteral("Medelvärde"), QString(), average});
            subject = id;
            days = 0;
            if (end)
                break;
            subjectSum = v;
        } else {
            add(subjectSum, v);
        }
    }
    return out;
}

QString SurveySummaryCell(const std::vector<SurveySummaryLine> &summary, int column, int line,
                          int nutrientColumns)
{
    // Rows past the summary still show their number in column 0.
    if (line < 1 || line > int(summary.size()))
        return column == 0 && line >= 1 ? QString::number(line) : QString();
    const SurveySummaryLine &l = summary[std::size_t(line - 1)];
    switch (column) {
    case 0:
        return QString::number(line);
    case SurveyColumn::Id:
        return l.id;
    case SurveyColumn::DayNumber:
        return l.day;
    case SurveyColumn::Meal:
        return l.meal;
    default:
        break;
    }
    // "Dag Id" and columns 5 to 7 give a negative j and stay empty.
    const int j = column - SurveyColumn::FirstAmount;
    if (j < 0 || j >= nutrientColumns || j >= SurveyColumn::MaxNutrients)
        return {};
    return FixedNumber(double(l.values[std::size_t(j)]), 0, 2);
}

QStringList SurveySummaryExportLines(const std::vector<SurveySummaryLine> &summary, int nutrientColumns)
{
    QStringList out;
    out.reserve(qsizetype(summary.size()));
    for (int line = 1; line <= int(summary.size()); ++line) {
        if (summary[std::size_t(line - 1)].id.isEmpty())
            continue;
        QString text;
        // Column 0, the line number, is not written.
        for (int c = 1; c < SurveySummaryColumn::Count; ++c) {
            // The subject, day and meal are texts and keep their points.
            const QString cell = SurveySummaryCell(summary, c, line, nutrientColumns);
            const bool isText = c == SurveyColumn::Id || c == SurveyColumn::DayNumber || c == SurveyColumn::Meal;
            text += isText ? cell : PointToComma(cell);
            text += u';';
        }
        text += u';';
        out.append(text);
    }
    return out;
}
