#pragma once

class QChart;
class QPieSeries;

// A pie chart that fills its area: the slices' texts ("Protein 15%") stand in a legend beside the
// pie, where each reads whole, instead of on slices too small to hold them. The chart takes
// the series.
QChart *NewPieChart(QPieSeries *series);

// After the slices of a pie made by NewPieChart are filled: slices of less than half a per cent
// leave the legend, where they would only crowd the others.
void ShowPieLegend(QPieSeries *series);
