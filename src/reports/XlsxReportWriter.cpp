#include "reports/XlsxReportWriter.h"

#include "reports/ReportLayout.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <optional>
#include <vector>
#include <xlsxwriter.h>

namespace {

// Excel allows 1023 manual page breaks in a sheet; a longer printout goes on in the next sheet.
constexpr int GroupsPerSheet = 1000;
// The rows the two pie charts stand on.
constexpr int PieRows = 16;
// Columns, as wide in pixels as the printed page's parts are in report pixels: the text or a
// bar's label, the bar as a row of narrow cells (2.5 % each, so that 50, 100 and 150 % fall on a
// cell's edge and 185 % fills the row), its percentage, the recommendation; the pies' data far to
// the right. The bars are filled cells rather than data bars: every reader draws a fill edge to
// edge, where a data bar's length and padding are the reader's own.
constexpr lxw_col_t TextColumn = 0, BarColumn = 1;
constexpr int BarCells = 74;
constexpr double PercentPerCell = 2.5;
constexpr lxw_col_t PercentColumn = BarColumn + BarCells, RecommendationColumn = PercentColumn + 1;
constexpr lxw_col_t PieDataColumn = RecommendationColumn + 4;
constexpr std::array<int, 3> MarkPercents{50, 100, 150};
// A scale label stands centred over its mark, across this many bar cells.
constexpr int ScaleLabelCells = 12;

constexpr lxw_col_t barCellAt(int percent)
{
    return BarColumn + lxw_col_t(percent / PercentPerCell);
}

// The bar cells a percentage fills: a whole number of cells, at least one for any amount, cut at
// the row's end.
int filledCells(int percent)
{
    if (percent <= 0)
        return 0;
    return std::clamp(int(std::lround(percent / PercentPerCell)), 1, BarCells);
}

// The scale line over the bars ("50%  100%  150%  %av rek.  Rek."): its words after the marks'.
std::optional<QStringList> scaleLineTail(const QString &text)
{
    static const QRegularExpression scale(QStringLiteral("^\\s*50%\\s+100%\\s+150%(.*)$"));
    const QRegularExpressionMatch m = scale.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    return m.captured(1).trimmed().split(gap, Qt::SkipEmptyParts);
}

class XlsxBuilder {
public:
    XlsxBuilder(const Report &r, lxw_workbook *book, ReportProgress &p)
        : report(r)
        , workbook(book)
        , progress(p)
    {
        text = courier(9);
        title = courier(16);
        format_set_bold(title);
        headingFormat = courier(9);
        format_set_align(headingFormat, LXW_ALIGN_RIGHT);
        dateFormat = courier(9);
        format_set_align(dateFormat, LXW_ALIGN_RIGHT);
        rule = courier(9);
        format_set_bottom(rule, LXW_BORDER_THIN);
        format_set_bottom_color(rule, 0x808080);
        dateRule = courier(9);
        format_set_align(dateRule, LXW_ALIGN_RIGHT);
        format_set_bottom(dateRule, LXW_BORDER_THIN);
        format_set_bottom_color(dateRule, 0x808080);
        pieData = courier(9);
        scaleLabel = courier(9);
        format_set_align(scaleLabel, LXW_ALIGN_CENTER);
        barFill = workbook_add_format(workbook);
        format_set_bg_color(barFill, 0x0000FF);
        format_set_pattern(barFill, LXW_PATTERN_SOLID);
        format_set_bottom(barFill, LXW_BORDER_MEDIUM);
        format_set_bottom_color(barFill, LXW_COLOR_WHITE);
        format_set_top(barFill, LXW_BORDER_MEDIUM);
        format_set_top_color(barFill, LXW_COLOR_WHITE);
        barFillMark = workbook_add_format(workbook);
        format_set_bg_color(barFillMark, 0x0000FF);
        format_set_pattern(barFillMark, LXW_PATTERN_SOLID);
        format_set_bottom(barFillMark, LXW_BORDER_MEDIUM);
        format_set_bottom_color(barFillMark, LXW_COLOR_WHITE);
        format_set_top(barFillMark, LXW_BORDER_MEDIUM);
        format_set_top_color(barFillMark, LXW_COLOR_WHITE);
        format_set_left(barFillMark, LXW_BORDER_THIN);
        mark = workbook_add_format(workbook);
        format_set_left(mark, LXW_BORDER_THIN);
    }

    bool build()
    {
        const int groups = int(report.groups.size());
        for (int first = 0; first < groups || first == 0; first += GroupsPerSheet) {
            const int last = std::min(groups, first + GroupsPerSheet);
            if (!sheet(first, last, first / GroupsPerSheet))
                return false;
            if (groups == 0)
                break;
        }
        return true;
    }

private:
    lxw_format *courier(double size)
    {
        lxw_format *f = workbook_add_format(workbook);
        format_set_font_name(f, "Courier New");
        format_set_font_size(f, size);
        return f;
    }

    // A cell's text: the library copies it into its table of strings at once.
    static void writeText(lxw_worksheet *ws, lxw_row_t row, lxw_col_t column, const QString &s,
                          lxw_format *format)
    {
        const QByteArray bytes = s.toUtf8();
        worksheet_write_string(ws, row, column, bytes.constData(), format);
    }

    // Names the charts refer to until the workbook is written.
    const char *utf8(const QString &s)
    {
        keep.push_back(s.toUtf8());
        return keep.back().constData();
    }

    bool sheet(int firstGroup, int endGroup, int number)
    {
        sheetName = number == 0 ? QStringLiteral("Utskrift") : QStringLiteral("Utskrift %1").arg(number + 1);
        lxw_worksheet *ws = workbook_add_worksheet(workbook, utf8(sheetName));
        if (!ws)
            return false;
        worksheet_set_paper(ws, 9); // A4
        worksheet_set_portrait(ws);
        worksheet_set_margins(ws, 0.5, 0.25, 0.25, 0.25);
        worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
        worksheet_set_default_row(ws, 11.5, LXW_FALSE);
        // Printed one page wide: the column widths are in units of the reader's default font, so
        // only a fit to the page width prints the same page count whatever fonts the reader has.
        worksheet_fit_to_pages(ws, 1, 0);
        worksheet_set_column_pixels(ws, TextColumn, TextColumn, 140, text);
        worksheet_set_column_pixels(ws, BarColumn, PercentColumn - 1, 5, text);
        worksheet_set_column_pixels(ws, PercentColumn, PercentColumn, 90, text);
        worksheet_set_column_pixels(ws, RecommendationColumn, RecommendationColumn, 121, text);
        // The pies' data stays out of sight and out of the printout; the charts still show it.
        lxw_row_col_options hidden{};
        hidden.hidden = LXW_TRUE;
        worksheet_set_column_opt(ws, PieDataColumn, PieDataColumn + 4, 10, nullptr, &hidden);

        std::vector<lxw_row_t> breaks;
        lxw_row_t row = 0;
        for (int g = firstGroup; g < endGroup; ++g) {
            const ReportGroup &group = report.groups[std::size_t(g)];
            if (g > firstGroup)
                breaks.push_back(row);
            worksheet_set_row(ws, row, 21, nullptr);
            writeText(ws, row, TextColumn, group.title, title);
            writeText(ws, row, RecommendationColumn, report.heading, headingFormat);
            ++row;
            for (lxw_col_t c = TextColumn; c < RecommendationColumn; ++c)
                worksheet_write_blank(ws, row, c, rule);
            writeText(ws, row, RecommendationColumn, report.dateText, dateRule);
            ++row;
            for (const ReportItem &item : group.items) {
                if (item.bar) {
                    writeText(ws, row, TextColumn, u' ' + item.bar->label.trimmed(), text);
                    barCells(ws, row, item.bar->percent);
                    writeText(ws, row, PercentColumn, ShapeOf(item.bar->percent).percentLabel.trimmed(),
                              text);
                    writeText(ws, row, RecommendationColumn, item.bar->recommendation, text);
                } else if (const auto tail = scaleLineTail(item.text)) {
                    // The scale's percentages stand at their marks, its other words over their columns.
                    for (int p : MarkPercents)
                        worksheet_merge_range(ws, row, barCellAt(p) - ScaleLabelCells / 2, row,
                                              barCellAt(p) + ScaleLabelCells / 2 - 1,
                                              QStringLiteral("%1%").arg(p).toUtf8().constData(), scaleLabel);
                    if (!tail->isEmpty())
                        writeText(ws, row, PercentColumn, tail->first(), text);
                    if (tail->size() > 1)
                        writeText(ws, row, RecommendationColumn, tail->mid(1).join(u' '), text);
                } else if (!item.text.isEmpty()) {
                    writeText(ws, row, TextColumn, item.text, text);
                }
                ++row;
            }
            if (report.showPies) {
                pies(ws, group, row);
                row += PieRows;
            }
            if (!progress.advance())
                return false;
            if (g + 1 == endGroup && endGroup == int(report.groups.size()) && !report.summaryText.isEmpty()) {
                ++row;
                for (const QString &line : report.summaryText.split(u'\n'))
                    writeText(ws, row++, TextColumn, line, text);
            }
        }
        if (!breaks.empty()) {
            breaks.push_back(0); // the list ends with a zero
            worksheet_set_h_pagebreaks(ws, breaks.data());
        }
        worksheet_print_area(ws, 0, TextColumn, std::max<lxw_row_t>(row, 1) - 1, RecommendationColumn);
        return true;
    }

    // A bar as its filled cells, with the thin marks at 50, 100 and 150 % drawn over and beside it.
    void barCells(lxw_worksheet *ws, lxw_row_t row, int percent)
    {
        const int filled = filledCells(percent);
        for (int i = 0; i < filled; ++i) {
            const lxw_col_t c = BarColumn + lxw_col_t(i);
            const bool atMark = std::find_if(MarkPercents.begin(), MarkPercents.end(),
                                             [&](int p) { return barCellAt(p) == c; }) != MarkPercents.end();
            worksheet_write_blank(ws, row, c, atMark ? barFillMark : barFill);
        }
        for (int p : MarkPercents)
            if (barCellAt(p) >= BarColumn + lxw_col_t(filled))
                worksheet_write_blank(ws, row, barCellAt(p), mark);
    }

    // The actual and the ideal pie as charts over their data, which stands beside them.
    void pies(lxw_worksheet *ws, const ReportGroup &group, lxw_row_t row)
    {
        // Side by side as on the printed page: the ideal pie from the middle of the bar column.
        chart(ws, group.actual, row, TextColumn, 4, PieDataColumn);
        chart(ws, group.ideal, row, BarColumn, 200, PieDataColumn + 2);
    }

    void chart(lxw_worksheet *ws, const ReportPie &pie, lxw_row_t row, lxw_col_t at, int xOffset,
               lxw_col_t dataColumn)
    {
        // Four rows of data always, so that an empty pie is a chart of zeros.
        const int count = 4;
        for (int i = 0; i < count; ++i) {
            const bool used = i < pie.slices.size();
            writeText(ws, row + i, dataColumn, used ? pie.slices[i].label : QString(), pieData);
            worksheet_write_number(ws, row + i, dataColumn + 1, used ? pie.slices[i].value : 0, pieData);
        }
        lxw_chart *c = workbook_add_chart(workbook, LXW_CHART_PIE);
        chart_title_set_name(c, utf8(pie.title));
        lxw_chart_font titleFont{};
        titleFont.size = 10;
        titleFont.bold = LXW_TRUE;
        chart_title_set_name_font(c, &titleFont);
        chart_show_hidden_data(c);
        chart_legend_set_position(c, LXW_CHART_LEGEND_NONE);
        lxw_chart_series *series = chart_add_series(c, nullptr, nullptr);
        const char *sheet = utf8(sheetName);
        chart_series_set_categories(series, sheet, row, dataColumn, row + count - 1, dataColumn);
        chart_series_set_values(series, sheet, row, dataColumn + 1, row + count - 1, dataColumn + 1);
        chart_series_set_labels(series);
        chart_series_set_labels_options(series, LXW_FALSE, LXW_TRUE, LXW_FALSE);
        chart_series_set_labels_percentage(series);
        chart_series_set_labels_leader_line(series);
        std::vector<lxw_chart_point *> list;
        for (const ReportPieSlice &slice : pie.slices) {
            fills.push_back({lxw_color_t(slice.colour.rgb() & 0xFFFFFF), 0, 0});
            points.push_back({nullptr, &fills.back(), nullptr});
            list.push_back(&points.back());
        }
        list.push_back(nullptr);
        if (!pie.slices.isEmpty())
            chart_series_set_points(series, list.data());
        lxw_chart_options options{};
        options.x_scale = 290.0 / 480.0;
        options.y_scale = 225.0 / 288.0;
        options.x_offset = xOffset;
        options.y_offset = 4;
        worksheet_insert_chart_opt(ws, row, at, c, &options);
    }

    const Report &report;
    lxw_workbook *workbook;
    ReportProgress &progress;
    QString sheetName;
    lxw_format *text = nullptr, *title = nullptr, *headingFormat = nullptr, *dateFormat = nullptr;
    lxw_format *rule = nullptr, *dateRule = nullptr, *pieData = nullptr;
    lxw_format *barFill = nullptr, *barFillMark = nullptr, *mark = nullptr, *scaleLabel = nullptr;
    // Texts handed to the library stay alive until the workbook is written.
    std::list<QByteArray> keep;
    std::list<lxw_chart_fill> fills;
    std::list<lxw_chart_point> points;
};

} // namespace

Status XlsxReportWriter::writeReport(const Report &report, const QString &path, ReportProgress &progress)
{
    // The library writes to a file name; it writes beside the target's folder in a folder of
    // its own, and the target is replaced only by a complete workbook.
    QTemporaryDir work;
    if (!work.isValid())
        return Status::failure(ReportWriteFailed(path, work.errorString()));
    const QString scratch = work.filePath(QStringLiteral("utskrift.xlsx"));
    const QByteArray scratchName = QFile::encodeName(scratch);
    lxw_workbook_options options{};
    const QByteArray tmpdir = QFile::encodeName(work.path());
    options.tmpdir = const_cast<char *>(tmpdir.constData());
    lxw_workbook *workbook = workbook_new_opt(scratchName.constData(), &options);
    if (!workbook)
        return Status::failure(ReportWriteFailed(path));
    const QByteArray title = report.documentTitle.toUtf8();
    lxw_doc_properties properties{};
    properties.title = const_cast<char *>(title.constData());
    properties.author = const_cast<char *>("Velmora");
    workbook_set_properties(workbook, &properties);
    XlsxBuilder builder(report, workbook, progress);
    const bool built = builder.build();
    if (progress.cancelled()) {
        // Freed without writing the workbook the user no longer wants.
        lxw_workbook_free(workbook);
        return stopped();
    }
    const lxw_error closed = workbook_close(workbook);
    if (!built || closed != LXW_NO_ERROR)
        return Status::failure(ReportWriteFailed(path, QString::fromUtf8(lxw_strerror(closed))));

    QFile written(scratch);
    if (!written.open(QIODevice::ReadOnly))
        return Status::failure(ReportWriteFailed(path, written.errorString()));
    const QByteArray bytes = written.readAll();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Status::failure(ReportWriteFailed(path, file.errorString()));
    return Status::success();
}
