// Committing a typed gram value with every view open: the main window with each analysis window,
// each result view and each diabetes window shown, on a full Computation (21 days x 9 meals x 199
// rows) and on a typical one (7 x 9 x 6), both of national foods from the delivered registers.
// Processor time of this thread from the commit to the events it left handled (the windows
// repainted), median: on a shared machine the wall time also holds other processes' time.
#include "BenchComputations.h"
#include "BenchTimer.h"
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/ui/MealGridEditor.h"
#include "diabetes/ui/DiabetesTools.h"
#include "diabetes/ui/TFormGlukos.h"
#include "diabetes/ui/TFormInsulin.h"
#include "diabetes/ui/TFormKolhkvot.h"
#include "files/RecoveryCopy.h"
#include "widgets/Shell.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString programDir = QStringLiteral(VELMORA_PROGRAM_DIR);

void click(TForm1 &w, const char *name)
{
    if (auto *b = w.findChild<QPushButton *>(QLatin1String(name)))
        b->click();
    else
        qFatal("no button %s", name);
}

// Every view the main window opens that follows the recalculation.
void openEveryView(TForm1 &w, ProgramState &state)
{
    for (const char *button : {"ButtonFett", "ButtonGram", "ButtonLivsGrupper", "ButtonSalt", "Button8",
                               "ButtonInsulin", "ButtonVisaSiffror", "ButtonNvPerKg", "ButtonEnergiCirkel",
                               "ButtonNv100g"})
        click(w, button);
    if (auto *top = w.findChild<QAction *>(QStringLiteral("Nringstoppen1")))
        top->trigger();
    GlucoseWindow(*w.shell, state).show();
    InsulinWindow(*w.shell, state).show();
    CarbFactorWindow(*w.shell, state).show();
    QApplication::processEvents();
}

// The nutrient origin over all days: the heaviest of its choices.
void originOverAllDays(TForm1 &w)
{
    if (auto *all = w.findChild<QRadioButton *>(QStringLiteral("RadioGroup11")))
        all->click();
    QApplication::processEvents();
}

void measure(TForm1 &w, ProgramState &state, const QString &label)
{
    int n = 0;
    state.computation->CurrentDay = 2;
    w.Recalculate();
    QApplication::processEvents();
    cpuMedian(QStringLiteral("Typed grams committed, every view open, %1").arg(label), 31, [&] {
        w.MealGrid->CommitMealCell(3, 3, QString::number(100 + (n++ % 50)), true);
        QApplication::processEvents();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto state = std::make_unique<ProgramState>();
    TForm1 w(*state);
    if (!w.FormCreate(programDir).ok)
        return 1;
    state->app.StartingUp = false;
    w.resize(1300, 800);
    w.show();
    openEveryView(w, *state);
    originOverAllDays(w);

    fillFromRegisters(*state, *state->foods, programDir, ComputationSize::Days, ComputationSize::RowsPerMeal);
    measure(w, *state, QStringLiteral("full Computation (21 x 9 x 199 rows)"));
    fillFromRegisters(*state, *state->foods, programDir, 7, 6);
    measure(w, *state, QStringLiteral("typical Computation (7 x 9 x 6 rows)"));
    // The program folder is the tests' too: no recovery copy of the benchmark's rows is left in it.
    w.recoveryTimer->stop();
    if (const RecoveryCopy::Slot *slot = w.recoverySlot())
        RecoveryCopy::Remove(*slot);
    return 0;
}
