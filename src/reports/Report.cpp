#include "reports/Report.h"

#include <cmath>

double ReportPie::total() const
{
    double sum = 0;
    for (const ReportPieSlice &s : slices)
        sum += s.value;
    return sum;
}

QString ReportPie::percentText(int slice) const
{
    const double sum = total();
    const double share = sum > 0 ? slices[slice].value * 100.0 / sum : 0.0;
    return QString::number(std::lround(share)) + QStringLiteral(" %");
}
