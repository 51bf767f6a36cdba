#pragma once

#include "analyses/NutrientOriginCache.h"

#include <QWidget>
#include <memory>

struct ProgramState;
class BarChart;
class QButtonGroup;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

// "Näring per livsmedel": which foods of the current day or of all days give the weight or one
// nutrient, largest first, as pages of horizontal bars.
class TFormGramTotal : public QWidget {
    Q_OBJECT
public:
    TFormGramTotal(ProgramState &state, QWidget *parent);

    // Rebuilds the bars from the Computation (every recalculation, the nutrient list and the
    // choice of days).
    void RefreshNutrientOrigin();
    // Bars per page for the chart's height; the page buttons show when there is more than one.
    void FitOriginPages();

    // The lines of the bars, largest first ("A;name@ (G g) #").
    const QStringList &lines() const { return originLines; }
    int pageSize() const { return barsPerPage; }
    int page() const { return currentPage; }

    QListWidget *ListBoxNv;
    QButtonGroup *RadioGroup1;
    BarChart *Chart1;
    QWidget *SpinButton1; // the page buttons: up the previous page, down the next
    QToolButton *PageUp;
    QToolButton *PageDown;
    QPlainTextEdit *Memo1;
    QLabel *Label1;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPage(int page);

    ProgramState &state;
    QStringList originLines;
    QStringList barLabels;
    QList<qreal> barValues;
    // The names and bars of the last refresh: typing makes again only the bar of the food typed.
    std::unique_ptr<NutrientOriginCache> originSeen = std::make_unique<NutrientOriginCache>();
    int barsPerPage = 1;
    int currentPage = 0;
};
