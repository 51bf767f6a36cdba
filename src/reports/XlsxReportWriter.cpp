#include "reports/XlsxReportWriter.h"

#include "reports/ReportLayout.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <list>
#include <vector>
#include <xlsxwriter.h>

namespace {

// Excel allows 1023 manual page breaks in a sheet; a longer printout goes on in the next sheet.
constexpr int GroupsPerSheet = 1000;
// The rows the two pie charts stand on.
constexpr int PieRows = 16;
// Columns: the text or a bar's label, the bar, its percentage text, the recommendation; the
// pies' data far to the right.
constexpr lxw_col_t TextColumn = 0, BarColumn = 1, PercentColumn = 2, RecommendationColumn = 3;
constexpr lxw_col_t PieDataColumn = 10;

class XlsxBuilder {
public:
    XlsxBuilder(const Report &r, lxw_workbook *book)
        : report(r)
        , workbook(book)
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
        percent = courier(9);
        format_set_num_format(percent, "0");
        pieData = courier(9);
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
        worksheet_set_print_scale(ws, 95);
        worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
        worksheet_set_default_row(ws, 11.5, LXW_FALSE);
        // Wide enough together for a whole line of the printout (92 characters of Courier New 9 pt,
        // which flows over the empty cells beside it), and within an A4 page whether a unit is
        // Excel's 7 pixels or LibreOffice's 0.078 inch; printed at 95 % for what fonts differ:
        // the bar's label, the bar, its percentage and the recommendation.
        worksheet_set_column(ws, TextColumn, TextColumn, 18, text);
        worksheet_set_column(ws, BarColumn, BarColumn, 43.5, text);
        worksheet_set_column(ws, PercentColumn, PercentColumn, 10, text);
        worksheet_set_column(ws, RecommendationColumn, RecommendationColumn, 22, text);
        // The pies' data stays out of sight and out of the printout; the charts still show it.
        lxw_row_col_options hidden{};
        hidden.hidden = LXW_TRUE;
        worksheet_set_column_opt(ws, PieDataColumn, PieDataColumn + 4, 10, nullptr, &hidden);

        std::vector<lxw_row_t> breaks;
        lxw_row_t row = 0;
        lxw_row_t firstBar = 0, lastBar = 0;
        bool anyBar = false;
        for (int g = firstGroup; g < endGroup; ++g) {
            const ReportGroup &group = report.groups[std::size_t(g)];
            if (g > firstGroup)
                breaks.push_back(row);
            worksheet_set_row(ws, row, 21, nullptr);
            worksheet_write_string(ws, row, TextColumn, utf8(group.title), title);
            worksheet_write_string(ws, row, RecommendationColumn, utf8(report.heading), headingFormat);
            ++row;
            for (lxw_col_t c = TextColumn; c < RecommendationColumn; ++c)
                worksheet_write_blank(ws, row, c, rule);
            worksheet_write_string(ws, row, RecommendationColumn, utf8(report.dateText), dateRule);
            ++row;
            for (const ReportItem &item : group.items) {
                if (item.bar) {
                    const BarShape shape = ShapeOf(item.bar->percent);
                    worksheet_write_string(ws, row, TextColumn, utf8(u' ' + item.bar->label.trimmed()), text);
                    worksheet_write_number(ws, row, BarColumn, item.bar->percent, percent);
                    worksheet_write_string(ws, row, PercentColumn, utf8(shape.percentLabel), text);
                    worksheet_write_string(ws, row, RecommendationColumn, utf8(item.bar->recommendation),
                                           text);
                    if (!anyBar)
                        firstBar = row;
                    lastBar = row;
                    anyBar = true;
                } else if (!item.text.isEmpty()) {
                    worksheet_write_string(ws, row, TextColumn, utf8(item.text), text);
                }
                ++row;
            }
            if (report.showPies) {
                pies(ws, group, row);
                row += PieRows;
            }
            if (g + 1 == endGroup && endGroup == int(report.groups.size()) && !report.summaryText.isEmpty()) {
                ++row;
                for (const QString &line : report.summaryText.split(u'\n'))
                    worksheet_write_string(ws, row++, TextColumn, utf8(line), text);
            }
        }
        if (anyBar) {
            // The bar of each percentage, as the printout draws it: full width at 185 %.
            lxw_conditional_format bar{};
            bar.type = LXW_CONDITIONAL_DATA_BAR;
            bar.min_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
            bar.min_value = 0;
            bar.max_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
            bar.max_value = 185;
            bar.bar_color = 0x0000FF;
            bar.bar_solid = LXW_TRUE;
            bar.bar_no_border = LXW_TRUE;
            worksheet_conditional_format_range(ws, firstBar, BarColumn, lastBar, BarColumn, &bar);
        }
        if (!breaks.empty()) {
            breaks.push_back(0); // the list ends with a zero
            worksheet_set_h_pagebreaks(ws, breaks.data());
        }
        worksheet_print_area(ws, 0, TextColumn, std::max<lxw_row_t>(row, 1) - 1, RecommendationColumn);
        return true;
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
            worksheet_write_string(ws, row + i, dataColumn, used ? utf8(pie.slices[i].label) : "", pieData);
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
        const QString sheet = u'\'' + sheetName + u'\'';
        auto range = [&](lxw_col_t column) {
            const QString letters = QString(QChar(u'A' + column));
            return utf8(
                QStringLiteral("=%1!$%2$%3:$%2$%4").arg(sheet, letters).arg(row + 1).arg(row + count));
        };
        lxw_chart_series *series = chart_add_series(c, range(dataColumn), range(dataColumn + 1));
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
    QString sheetName;
    lxw_format *text = nullptr, *title = nullptr, *headingFormat = nullptr, *dateFormat = nullptr;
    lxw_format *rule = nullptr, *dateRule = nullptr, *percent = nullptr, *pieData = nullptr;
    // Texts handed to the library stay alive until the workbook is written.
    std::list<QByteArray> keep;
    std::list<lxw_chart_fill> fills;
    std::list<lxw_chart_point> points;
};

} // namespace

Status XlsxReportWriter::write(const Report &report, const QString &path)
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
    XlsxBuilder builder(report, workbook);
    const bool built = builder.build();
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
