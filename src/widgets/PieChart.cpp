#include "widgets/PieChart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

QChart *NewPieChart(QPieSeries *series)
{
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->show();
    series->setPieSize(0.95);
    return chart;
}

void ShowPieLegend(QPieSeries *series)
{
    QChart *chart = series->chart();
    if (!chart)
        return;
    for (QLegendMarker *marker : chart->legend()->markers(series)) {
        if (auto *pieMarker = qobject_cast<QPieLegendMarker *>(marker))
            marker->setVisible(pieMarker->slice()->percentage() >= 0.005);
    }
}
