// Costs of register maintenance: opening a register browser on the national table (its working
// copy), writing an edited row, and what the user's changes cost the readers of the delivered
// registers (the start-up name lists and the lookup index), without changes and with 200.
#include "BenchTimer.h"
#include "food/FoodNameLists.h"
#include "food/FoodRegisters.h"
#include "food/RegisterDatabase.h"
#include "registers/RegisterTableModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The same two readers are timed before and after the 200 changes below, so the two results can be
// compared.
void readers(FoodRegisters &registers, const QString &label)
{
    benchMedian(QStringLiteral("Start-up name lists (brasol100, fabrikant, egna), %1").arg(label), 21, [&] {
        // The connection is taken anew in each run from the registers' database.
        QSqlDatabase db = registers.database().connection();
        LoadStartupNameLists(db);
    });
    benchMedian(QStringLiteral("Reading brasol100 into the lookup index, %1").arg(label), 21, [&] {
        // Marking the national register changed makes each run's FindFood pay again for reading
        // brasol100 into the lookup index.
        registers.registerChanged(FoodRegister::Brasol100);
        registers.FindFood(QStringLiteral("553"), LookupChain::AddFood);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The register file is copied into a temporary folder, so that the edits below write to the
    // copy and not to the program folder.
    QFile::copy(QDir(QStringLiteral(VELMORA_PROGRAM_DIR)).filePath(RegisterDatabase::registerFileName()),
                dir.filePath(RegisterDatabase::registerFileName()));
    FoodRegisters registers;
    // The Status tests as false on failure; its message goes to stderr and the run ends with exit
    // code 1.
    if (Status s = registers.open(Places::portable(dir.path())); !s) {
        QTextStream(stderr) << s.message << "\n";
        return 1;
    }
    readers(registers, QStringLiteral("no user changes"));

    // The model is built and destroyed inside each run, so every run pays for the whole open.
    const auto openBrowser = [&] {
        RegisterTableModel model(registers, FoodRegister::Brasol100);
        model.open();
    };
    benchMedian(QStringLiteral("Opening the national browser (working copy of 6,082 foods, first rows)"), 11,
                openBrowser);
    cpuMedian(QStringLiteral("Opening the national browser"), 11, openBrowser);
    // fetchAll reads every row, beyond the first rows that the plain open loads.
    cpuMedian(QStringLiteral("Opening the national browser and reading every row"), 11, [&] {
        RegisterTableModel model(registers, FoodRegister::Brasol100);
        model.open();
        model.fetchAll();
    });

    RegisterTableModel model(registers, FoodRegister::Brasol100);
    if (Status s = model.open(); !s) {
        QTextStream(stderr) << s.message << "\n";
        return 1;
    }
    const int row = model.rowOfCode(QStringLiteral("553"));
    int n = 0;
    benchMedian(QStringLiteral("Writing one edited row of the national browser (copy and the user's file)"),
                21, [&] {
                    // The value cycles through 1 to 7, so each write stores a change, and
                    // submitPending writes it out within the timed run.
                    model.setData(model.index(row, 18), QString::number(1 + (n++ % 7)));
                    model.submitPending();
                });
    benchMedian(QStringLiteral("Reading the national browser again after a change elsewhere"), 11,
                [&] { model.reload(); });

    // 200 changed national foods.
    const std::vector<FoodRecord> all = *registers.foods(FoodRegister::Brasol100);
    // Every twentieth food among the first 4,000 is changed: indices 0, 20, … 3,980, which makes
    // 200 when the table has at least 3,981 foods.
    for (std::size_t i = 0; i < all.size() && i < 4000; i += 20) {
        auto stored = registers.row(FoodRegister::Brasol100, all[i].code);
        RegisterRow changed = **stored;
        // Field 18, the same column the browser edit above writes, is set to 99.0 before storeRow
        // writes the row back.
        changed[18] = 99.0;
        registers.storeRow(FoodRegister::Brasol100, all[i].code, changed);
    }
    readers(registers, QStringLiteral("200 user changes"));
    return 0;
}
