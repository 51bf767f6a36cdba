// What the diabetes windows and the 24-hour view add to every recalculation, on a day with a
// food in every quarter-hour from 6 to 22 and a full day of glucose readings.
#include "BenchTimer.h"
#include "analyses/ui/TFormDygn.h"
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/RowEditing.h"
#include "calc/TimeSlot.h"
#include "diabetes/ui/DiabetesGrid.h"
#include "diabetes/ui/TFormGlukos.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

int main(int argc, char *argv[])
{
    // The platform must be set before QApplication is built, since the platform is chosen then;
    // offscreen lets the windows be shown and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto state = std::make_unique<ProgramState>();
    TForm1 w(*state);
    // A failed start ends the run with exit code 1 before anything is timed.
    if (!w.FormCreate(QStringLiteral(VELMORA_PROGRAM_DIR)).ok)
        return 1;
    state->app.StartingUp = false;
    // Day 1: 64 rows, one per quarter-hour from 6.00, spread over the nine meals.
    for (int i = 0; i < 64; ++i) {
        FoodRecord f;
        // Codes cycle through the seven values 100 to 106, so many rows share a code: i = 9 gives
        // "102".
        f.code = QString::number(100 + i % 7);
        f.name = QStringLiteral("Livsmedel %1").arg(i);
        f.unit = QStringLiteral("port");
        f.portionGrams = 80;
        for (int j = 0; j < Nutrient::Count; ++j)
            f.nutrients[j] = float((i * 31 + j * 7) % 300) / 10.0f;
        // Meals are taken in turn and the row number grows every nine foods: i = 63 lands in meal
        // 0, row 8, since rows count from 1.
        MealRow &row = state->computation->row(0, i % 9, i / 9 + 1);
        RowEditing::FillRowFromFood(row, f);
        // Each food is a quarter-hour after the one before: i = 5 gives hour 6 + 1 and minutes 15,
        // "7.15".
        const QString time = QStringLiteral("%1.%2").arg(6 + i / 4).arg((i % 4) * 15);
        row.timeText.assign(time);
        // The slot is derived from the same text, so the row's time and slot agree.
        row.timeSlot = TimeToSlot(time);
    }
    for (int r = 1; r <= 20; ++r)
        state->diabetes.glucose[0][r] = {QStringLiteral("%1.00").arg(3 + r), QString::number(4 + r % 7)};
    for (int h = 1; h <= 24; ++h)
        state->diabetes.carbohydrateFactor[h] = QStringLiteral("12");
    w.resize(1300, 800);
    w.show();
    // Pending show and layout events are handled here, so the first timed run does not pay for
    // them.
    QApplication::processEvents();

    // The baseline is taken before either click below, so it holds the recalculation alone.
    const double alone = benchMedian(QStringLiteral("Recalculate, no diabetes or 24-hour window made"), 101,
                                     [&] { w.Recalculate(); });
    // The two clicks are expected to create the child windows that findChild then looks up by
    // object name.
    w.findChild<QPushButton *>(QStringLiteral("Button8"))->click();
    w.findChild<QPushButton *>(QStringLiteral("ButtonInsulin"))->click();
    auto *dygn = w.findChild<TFormDygn *>(QStringLiteral("TFormDygn"));
    dygn->CheckBoxKolhberakning->setChecked(true);
    dygn->CheckBoxBlodsocker->setChecked(true);
    QApplication::processEvents();
    const double all =
        benchMedian(QStringLiteral("Recalculate, all five windows open"), 101, [&] { w.Recalculate(); });
    // The difference of the two medians is what the opened windows add to one recalculation.
    QTextStream(stdout) << "  difference: " << QString::number(all - alone, 'f', 3) << " ms\n";
    // "Skala +" and "Skala -" in turn: every insulin bar and label is drawn anew.
    bool up = false;
    // up flips at every run, so ButtonOka and ButtonMinska alternate (the first run clicks
    // ButtonOka) and the scale keeps coming back.
    benchMedian(QStringLiteral("Skala + / Skala - (64 insulin bars and labels redrawn)"), 101,
                [&] { (up = !up) ? dygn->ButtonOka->click() : dygn->ButtonMinska->click(); });
    benchMedian(QStringLiteral("  the same with the 24-hour view repainted"), 51, [&] {
        (up = !up) ? dygn->ButtonOka->click() : dygn->ButtonMinska->click();
        dygn->repaint();
    });
    auto *glukos = w.findChild<TFormGlukos *>(QStringLiteral("TFormGlukos"));
    int n = 0;
    benchMedian(QStringLiteral("Glucose value committed to redrawn curve (with the recalculation)"), 51, [&] {
        // n cycles the cell through 5 to 14, so every run writes a value different from the last.
        glukos->StringGrid1->item(0, 1)->setText(QString::number(5 + (n++ % 10)));
        dygn->repaint();
    });
    return 0;
}
