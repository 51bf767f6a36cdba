/*
 * Builds the standard weights window: two grids side by side, each with a save button, plus
 * buttons that move or copy from the left grid to the right one. Grid row 0 holds the food's code
 * and name, and rows 1 onward hold the weight entries, with titles in column 0.
 * OpenStandardWeights loads a national food into the left grid and keeps the register row it was
 * read from in readRows, by code. SaveWeights passes that row to SaveStandardWeights, replaces it
 * with the row stored now, and emits weightsSaved. Every action first commits an open cell editor,
 * so text still being typed is included.
 */
#include "registers/ui/TForm2.h"

#include "app/ProgramState.h"
#include "food/FoodRegisters.h"
#include "registers/StandardWeights.h"
#include "widgets/Dialogs.h"
#include "widgets/WindowTexts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace {

constexpr int GridRows = StandardWeightRows::Count + 1; // with the food's code and name

// Column 0 of rows 1 to 9 (rows 10 and 11 are not used).
const char16_t *const RowLabels[] = {u"TForm2.RowEnhet1", u"TForm2.RowGram1",  u"TForm2.RowEnhet2",
                                     u"TForm2.RowGram2",  u"TForm2.RowEnhet3", u"TForm2.RowGram3",
                                     u"TForm2.RowEnhet4", u"TForm2.RowGram4",  u"TForm2.RowAvfall"};

QLabel *namedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

QPushButton *namedButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

// The Qt::Window flag makes this a top-level window that stays above others, even though its
// parent is the main window.
TForm2::TForm2(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , state(programState)
{
    setObjectName(QStringLiteral("TForm2"));
    auto *layout = new QVBoxLayout(this);
    auto *grids = new QGridLayout;
    StringGridVikt1 = makeGrid("StringGridVikt1");
    StringGridVikt2 = makeGrid("StringGridVikt2");
    grids->addWidget(StringGridVikt1, 0, 0);
    grids->addWidget(StringGridVikt2, 0, 1);
    ButtonSpara1 = namedButton(this, "ButtonSpara1");
    ButtonSpara2 = namedButton(this, "ButtonSpara2");
    grids->addWidget(ButtonSpara1, 1, 0);
    grids->addWidget(ButtonSpara2, 1, 1);
    layout->addLayout(grids, 1);

    auto *buttons = new QHBoxLayout;
    ButtonFlytta = namedButton(this, "ButtonFlytta");
    ButtonKopiera = namedButton(this, "ButtonKopiera");
    buttons->addWidget(ButtonFlytta);
    buttons->addWidget(ButtonKopiera);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(namedLabel(this, "Label1"));
    layout->addWidget(namedLabel(this, "Label2"));
    layout->addWidget(namedLabel(this, "Label3"));

    connect(ButtonFlytta, &QPushButton::clicked, this, &TForm2::ButtonFlyttaClick);
    connect(ButtonKopiera, &QPushButton::clicked, this, &TForm2::ButtonKopieraClick);
    connect(ButtonSpara1, &QPushButton::clicked, this, [this] { SaveWeights(StringGridVikt1); });
    connect(ButtonSpara2, &QPushButton::clicked, this, [this] { SaveWeights(StringGridVikt2); });

    KeepWindowTexts(this, state.texts, [this] { writeRowLabels(); });
    resize(620, 480);
}

WeightGrid *TForm2::makeGrid(const char *name)
{
    auto *grid = new WeightGrid(2, GridRows, this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setColumnWidth(0, 90);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Column 0 is the fixed column of row titles.
    for (int r = 1; r < GridRows; ++r) {
        auto *title = new QTableWidgetItem;
        title->setFlags(Qt::ItemIsEnabled);
        title->setBackground(palette().button());
        grid->setItem(StringGrid::tableRow(r), 0, title);
    }
    return grid;
}

void TForm2::writeRowLabels()
{
    for (WeightGrid *grid : {StringGridVikt1, StringGridVikt2}) {
        // Row r takes RowLabels[r - 1], so row 1 gets RowEnhet1 and row 9 RowAvfall; rows past the
        // table get an empty title.
        for (int r = 1; r < GridRows; ++r)
            grid->item(StringGrid::tableRow(r), 0)
                ->setText(r <= int(std::size(RowLabels)) ? state.texts.text(RowLabels[r - 1]) : QString());
    }
}

void TForm2::OpenStandardWeights(const QString &code)
{
    // Finishes any open cell edit before the cells are overwritten.
    StringGridVikt1->commitOpenEditor();
    // Without open registers, the lookup is treated as a food that was not found.
    const auto found = state.registers ? ReadStandardWeights(*state.registers, code)
                                       : Result<std::optional<WeightGridFood>>::success(std::nullopt);
    if (!found) {
        Dialogs::information(this, found.message);
    } else if (!found->has_value()) {
        Dialogs::information(this, state.texts.text(u"TForm2.NotFound"));
    } else {
        // Only the left grid is filled. insert replaces an earlier entry for the same code, so the
        // latest read is the base for a save.
        const WeightGridFood &food = **found;
        foundRegister = QStringLiteral("brasol");
        readRows.insert(food.code, food.row);
        StringGridVikt1->SetCells(0, 0, food.code);
        StringGridVikt1->SetCells(1, 0, food.name);
        // value gives an empty string past the end of food.cells, so rows the food lacks are
        // cleared instead of keeping the previous food's weights.
        for (int r = 1; r < GridRows; ++r)
            StringGridVikt1->SetCells(1, r, food.cells.value(r - 1));
    }
    // The window is shown whether or not the food was found.
    show();
    raise();
    activateWindow();
}

void TForm2::ButtonFlyttaClick()
{
    StringGridVikt1->commitOpenEditor();
    StringGridVikt2->commitOpenEditor();
    // Row 0 is included, so the right grid takes over the left grid's code and name. Saving it
    // afterwards then writes into the left grid's food.
    for (int r = 0; r < GridRows; ++r)
        for (int c = 0; c < 2; ++c)
            StringGridVikt2->SetCells(c, r, StringGridVikt1->Cells(c, r));
}

void TForm2::ButtonKopieraClick()
{
    StringGridVikt1->commitOpenEditor();
    StringGridVikt2->commitOpenEditor();
    // Starts at row 1 and touches only column 1, so the right grid keeps its own code and name.
    for (int r = 1; r < GridRows; ++r)
        StringGridVikt2->SetCells(1, r, StringGridVikt1->Cells(1, r));
}

void TForm2::SaveWeights(StringGrid *grid)
{
    // The constructor passes only its two WeightGrids here, which makes the downcast hold for
    // those calls.
    auto *weights = static_cast<WeightGrid *>(grid);
    weights->commitOpenEditor();
    // The target food is whatever code row 0 of this grid shows, not necessarily the food loaded
    // last.
    const QString code = grid->Cells(0, 0);
    QStringList cells;
    for (int r = 1; r < GridRows; ++r)
        cells.append(grid->Cells(1, r));
    // The read row is passed only for a code loaded through OpenStandardWeights; otherwise nullopt
    // is passed. Without registers the result is false, which leads to the "CannotSave" message.
    const auto saved =
        state.registers ? SaveStandardWeights(*state.registers, code, cells,
                                              readRows.contains(code) ? std::optional<RegisterRow>(readRows[code])
                                                                      : std::nullopt)
                        : Result<bool>::success(false);
    if (!saved) {
        Dialogs::information(this, saved.message);
        return;
    }
    if (!*saved) {
        Dialogs::information(this, state.texts.text(u"TForm2.CannotSave"));
        return;
    }
    // If the stored row cannot be read back, no entry remains, and the next save of this code
    // passes nullopt.
    readRows.remove(code); // the next save starts from the row as written now
    if (const auto stored = state.registers->row(FoodRegister::Brasol100, code); stored && stored->has_value())
        readRows.insert(code, **stored);
    Dialogs::information(this, state.texts.text(u"TForm2.Saved").arg(code, grid->Cells(1, 0)));
    emit weightsSaved(code);
}
