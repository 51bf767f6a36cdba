// The survey window with a registration of 4,999 lines and its summary shown: a food picked in the
// main window lands on the first free line and the summary is computed again; typed grams are
// computed; the grid is scrolled to its end and painted.
#include "BenchTimer.h"
#include "app/ProgramState.h"
#include "food/FoodRegisters.h"
#include "surveys/ui/SurveyGridModel.h"
#include "surveys/ui/TFormForsk2.h"
#include "surveys/ui/TFormForskning.h"
#include "widgets/Shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

const QString programDir = QStringLiteral(VELMORA_PROGRAM_DIR);

void benchWith(const QString &label, const QList<int> &nutrients, FoodRegisters &registers)
{
    ProgramState state;
    state.catalogue = *LoadNutrientCatalogue(programDir);
    state.foods = &registers;
    state.selection.clear();
    for (int n : nutrients)
        state.selection.Selected[n] = true;
    QMainWindow main;
    Shell shell(main);
    auto *form = new TFormForskning(state, shell, &main);
    form->show();

    // 50 subjects, 10 days each, 10 foods a day in 5 meals: 4,998 lines, a line left for the new food.
    const auto food = registers.FindFood(QStringLiteral("553"), LookupChain::AddFood); // banana
    if (!food)
        qFatal("the benchmark's food is missing");
    SurveyRegistration &survey = form->registration();
    for (int line = 1; line <= 4998; ++line) {
        const int i = line - 1;
        survey.addFood(food->record, QStringLiteral("553"));
        survey.setCell(SurveyColumn::Id, line, QStringLiteral("P%1").arg(i / 100 + 1));
        survey.setCell(SurveyColumn::DayNumber, line, QString::number(i / 10 % 10 + 1));
        survey.setCell(SurveyColumn::Meal, line, QString::number(i / 2 % 5 + 1));
        survey.setCell(SurveyColumn::Grams, line, QString::number(50 + i % 200));
        survey.recomputeLine(line);
    }
    form->Grid1Model->reset();
    form->ButtonVisaResultat->click();
    QApplication::processEvents();

    // Each time the new line is taken away again afterwards, outside the measured time.
    std::vector<double> ms;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer t;
        t.start();
        form->AddFoodToSurvey(food->record, QStringLiteral("553"));
        QApplication::processEvents(); // painted
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (survey.cell(SurveyColumn::Food, 4999).isEmpty() || form->summaryWindow()->summary().size() < 1000)
            qFatal("the food did not land on line 4,999 or the summary is short");
        survey.removeLine(4999);
        form->Grid1Model->linesChanged(4999);
    }
    std::sort(ms.begin(), ms.end());
    QTextStream(stdout) << label << ": add a food line and compute the 4,999-line summary: median "
                        << QString::number(ms[ms.size() / 2], 'f', 3) << " ms (min "
                        << QString::number(ms.front(), 'f', 3) << ", max "
                        << QString::number(ms.back(), 'f', 3) << ", 21 runs)\n";
    benchMedian(QStringLiteral("%1: typed grams computed with the summary (timer)").arg(label), 21, [&] {
        form->Grid1->setCurrentIndex(form->Grid1Model->index(2499, SurveyColumn::Grams));
        form->Grid1Model->setData(form->Grid1Model->index(2499, SurveyColumn::Grams), QStringLiteral("321"),
                                  Qt::EditRole);
        form->Timer1Timer();
        QApplication::processEvents();
    });
    int page = 0;
    benchMedian(QStringLiteral("%1: scroll the grid and paint it").arg(label), 21, [&] {
        form->Grid1->scrollTo(form->Grid1Model->index((page++ % 2) ? 0 : 4998, 6));
        form->Grid1->viewport()->repaint();
    });
    benchMedian(QStringLiteral("%1: summary window painted").arg(label), 21,
                [&] { form->summaryWindow()->Grid1->viewport()->repaint(); });
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FoodRegisters registers;
    if (!registers.open(Places::portable(programDir)).ok)
        qFatal("cannot open the registers");
    benchWith(QStringLiteral("9 nutrients"), DefaultSelectionNumbers(), registers);
    QList<int> sixty;
    for (int n = 15; n < 15 + 60; ++n)
        sixty << n;
    benchWith(QStringLiteral("60 nutrients"), sixty, registers);
    return 0;
}
