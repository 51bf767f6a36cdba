/*
 * Offers two tables: a day norm for one person, derived from a chosen per-kg norm row, weight, age
 * and sex, and below it the table of per-kg norms loaded through PerKgTable. A double-click
 * chooses a row by its number (chosenNumber); RefreshPerKgDayNorm then lets the free function fill
 * state.normBuilders.perKg.cells, which the upper grid shows and which its edits change.
 * "Aktivera" checks the inputs and the energy cell before installing the norm. After a password
 * the lower table becomes editable; the filling flag keeps programmatic fills from counting as
 * edits, dirtyRow remembers the edited row (−1 for none), and that row is stored when the cursor
 * leaves it or the window hides, after which the table is reloaded.
 */
#include "norms/ui/TFormKgKroppsvikt.h"

#include "app/ProgramState.h"
#include "base/NumberText.h"
#include "norms/NormBands.h"
#include "norms/PerKgNorm.h"
#include "norms/PerKgTable.h"
#include "norms/StandardNorms.h"
#include "norms/ui/ChooseByName.h"
#include "norms/ui/NormValueGrid.h"
#include "widgets/Dialogs.h"
#include "widgets/EditLock.h"
#include "widgets/GridHeadings.h"
#include "widgets/Shell.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid shows Nr, Norm and the value fields except water and ash, as the norm window does.
QList<int> shownValueIndexes()
{
    // fillTable and commitRow both map grid column 2 + c to value index values[c], so they must
    // share this list; for example column 2 is index 0 (kJ), column 3 index 1, and column 4 index
    // 4.
    QList<int> indexes;
    for (int i = 0; i < Nutrient::Count; ++i)
        if (i != 2 && i != 3)
            indexes.append(i);
    return indexes;
}

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

TFormKgKroppsvikt::TFormKgKroppsvikt(ProgramState &programState, Shell &mainShell, QWidget *parent)
    : NormBuilderWindow(programState, mainShell, QStringLiteral("TFormKgKroppsvikt"), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel("LabelDag", this));
    StringGridDag = new NormValueGrid(this);
    StringGridDag->setObjectName(QStringLiteral("StringGridDag"));
    layout->addWidget(StringGridDag);
    auto *person = new QHBoxLayout;
    auto *inputs = new QGridLayout;
    EditVikt = addLabelledEdit(inputs, 0, "LabelVikt", "EditVikt");
    EditAlder = addLabelledEdit(inputs, 1, "LabelAlder", "EditAlder");
    person->addLayout(inputs);
    auto *sex = new QGroupBox(this);
    sex->setObjectName(QStringLiteral("GroupBoxKon"));
    RadioGroupKon = addRadioGroup(sex, {"RadioKvinna", "RadioMan"});
    person->addWidget(sex);
    ButtonAktivera = new QPushButton(this);
    ButtonAktivera->setObjectName(QStringLiteral("ButtonAktivera"));
    person->addWidget(ButtonAktivera, 1, Qt::AlignVCenter);
    layout->addLayout(person);
    layout->addWidget(namedLabel("LabelAnvisning", this));
    layout->addWidget(LabelStatus);

    layout->addWidget(namedLabel("LabelNormer", this));
    const QList<int> values = shownValueIndexes();
    // Two leading columns, Nr and Norm, then one per shown value.
    DBGridKg = new QTableWidget(0, 2 + int(values.size()), this);
    DBGridKg->setObjectName(QStringLiteral("DBGridKg"));
    DBGridKg->verticalHeader()->setVisible(false);
    DBGridKg->verticalHeader()->setDefaultSectionSize(DBGridKg->fontMetrics().height() + 6);
    DBGridKg->horizontalHeader()->setDefaultSectionSize(62);
    DBGridKg->setColumnWidth(0, 40);
    DBGridKg->setColumnWidth(1, 200);
    // Locked: nothing can be edited and a click selects whole rows until UnlockPerKgTable changes
    // both settings.
    DBGridKg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridKg->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(DBGridKg, 1);
    auto *notes = new QHBoxLayout;
    ButtonAndra = new QPushButton(this);
    ButtonAndra->setObjectName(QStringLiteral("ButtonAndra"));
    notes->addWidget(ButtonAndra, 0, Qt::AlignTop);
    ButtonAterstall = new QPushButton(this);
    ButtonAterstall->setObjectName(QStringLiteral("ButtonAterstall"));
    // The revert button and the red instruction appear only once the table is unlocked.
    ButtonAterstall->setVisible(false);
    notes->addWidget(ButtonAterstall, 0, Qt::AlignTop);
    LabelRDI = namedLabel("LabelRDI", this);
    notes->addWidget(LabelRDI, 1);
    LabelInstruktion = namedLabel("LabelInstruktion", this);
    LabelInstruktion->setStyleSheet(QStringLiteral("color: red;"));
    LabelInstruktion->setVisible(false);
    notes->addWidget(LabelInstruktion, 1);
    layout->addLayout(notes);
    layout->addWidget(namedLabel("LabelUtveckling", this));
    resize(980, 560);

    connect(EditVikt, &QLineEdit::textEdited, this, &TFormKgKroppsvikt::RefreshPerKgDayNorm);
    connect(EditAlder, &QLineEdit::textEdited, this, &TFormKgKroppsvikt::RefreshPerKgDayNorm);
    connect(RadioGroupKon, &QButtonGroup::idClicked, this, &TFormKgKroppsvikt::RefreshPerKgDayNorm);
    connect(StringGridDag, &NormValueGrid::cellEdited, this,
            [this](int index, const QString &text) { state.normBuilders.perKg.cells[index] = text; });
    connect(ButtonAktivera, &QPushButton::clicked, this, &TFormKgKroppsvikt::ActivatePerKgNorm);
    connect(ButtonAndra, &QPushButton::clicked, this, &TFormKgKroppsvikt::UnlockPerKgTable);
    connect(ButtonAterstall, &QPushButton::clicked, this, &TFormKgKroppsvikt::RevertCurrentRow);
    // Unlocked, a double-click on a value edits it; on the name it still chooses the row, so that
    // a per-kg norm just created or corrected can be used at once.
    KeepNameColumnForChoosing(DBGridKg, 1);
    connect(DBGridKg, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // Locked, a double-click anywhere chooses the row; unlocked, only the name column does,
        // and other columns go into editing.
        if (!unlocked || column == 1)
            chooseRow(row);
    });
    connect(DBGridKg, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // setItem during fillTable also emits itemChanged; the filling flag keeps those calls from
        // marking a row as edited.
        if (!filling && unlocked)
            dirtyRow = item->row();
    });
    // An edited row is written when the cursor leaves it, as the instruction tells.
    connect(DBGridKg, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        // Moves within one row keep its edits pending; a first move reports previousRow −1, which
        // commitRow ignores.
        if (row != previousRow)
            commitRow(previousRow);
    });

    KeepWindowTexts(this, state.texts, [this, values] {
        QStringList titles{state.texts.text(u"TFormKgKroppsvikt.TitleNr"),
                           state.texts.text(u"TFormKgKroppsvikt.TitleNorm"),
                           state.texts.text(u"TFormKgKroppsvikt.TitleKJ"),
                           state.texts.text(u"TFormKgKroppsvikt.TitleKcal"),
                           state.texts.text(u"TFormKgKroppsvikt.TitleProtein"),
                           state.texts.text(u"TFormKgKroppsvikt.TitleFett"),
                           state.texts.text(u"TFormKgKroppsvikt.TitleKolhydrat")};
        // The seven fixed titles cover Nr, Norm and value indexes 0, 1, 4, 5 and 6; every shown
        // index above 6 takes the catalogue's display name at Nutrient::First + i.
        for (int i : values)
            if (i > 6)
                titles.append(state.catalogue.DisplayName[Nutrient::First + i]);
        DBGridKg->setHorizontalHeaderLabels(titles);
        WidenColumnsToHeadings(DBGridKg);
        // The button names the chosen row when chosenNumber is still in the table, and otherwise
        // shows its default text.
        const StandardNormRow *chosen = FindStandardRow(perKgRows, chosenNumber);
        ButtonAktivera->setText(chosen ? PerKgButtonCaption(*chosen)
                                       : state.texts.text(u"TFormKgKroppsvikt.ButtonAktivera"));
    });
    StringGridDag->WriteNames(state.catalogue);
    loadTable();
    followRestoredInputs();
}

void TFormKgKroppsvikt::loadTable()
{
    // If loading fails the message goes to the status line and the table is emptied, so no stale
    // row can be chosen or edited.
    auto rows = PerKgTable::load(state.app.places);
    if (!rows) {
        showOutcome(BuilderOutcome::refused(rows.message));
        perKgRows.clear();
    } else {
        perKgRows = *rows;
    }
    fillTable();
}

void TFormKgKroppsvikt::fillTable()
{
    filling = true;
    const QList<int> values = shownValueIndexes();
    DBGridKg->setRowCount(int(perKgRows.size()));
    for (int r = 0; r < perKgRows.size(); ++r) {
        const StandardNormRow &row = perKgRows[r];
        auto *nr = new QTableWidgetItem(QString::number(row.number));
        nr->setFlags(nr->flags() & ~Qt::ItemIsEditable); // the number names the place
        DBGridKg->setItem(r, 0, nr);
        DBGridKg->setItem(r, 1, new QTableWidgetItem(row.name));
        for (int c = 0; c < values.size(); ++c) {
            const float v = row.values[values[c]];
            // A value not above PerKgTable::GivenAbove shows as an empty cell; otherwise it is
            // printed with up to 7 significant digits.
            auto *cell = new QTableWidgetItem(v > PerKgTable::GivenAbove ? QString::number(double(v), 'g', 7)
                                                                         : QString());
            if (values[c] <= 1) // kJ and kcal follow from the energy givers
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            DBGridKg->setItem(r, 2 + c, cell);
        }
    }
    filling = false;
}

void TFormKgKroppsvikt::OpenPerKgNorms()
{
    // Names are written again on each opening before the window is shown and raised.
    StringGridDag->WriteNames(state.catalogue);
    show();
    raise();
    activateWindow();
}

void TFormKgKroppsvikt::takeInputs()
{
    PerKgInputs &in = state.normBuilders.perKg;
    in.weight = EditVikt->text();
    in.age = EditAlder->text();
    in.sex = Sex(RadioGroupKon->checkedId());
}

void TFormKgKroppsvikt::chooseRow(int gridRow)
{
    // The range check also covers −1, which the grid reports when no row is current.
    if (gridRow < 0 || gridRow >= perKgRows.size())
        return;
    // The number is kept rather than the grid index, so the choice survives a reload that changes
    // the rows; FindStandardRow looks it up again each time.
    chosenNumber = perKgRows[gridRow].number;
    RefreshPerKgDayNorm();
}

void TFormKgKroppsvikt::RefreshPerKgDayNorm()
{
    takeInputs();
    // row is null when nothing is chosen or the chosen number is no longer in the table, and it is
    // passed on to the free function as it is.
    const StandardNormRow *row = FindStandardRow(perKgRows, chosenNumber);
    PerKgInputs &in = state.normBuilders.perKg;
    const BuilderOutcome outcome =
        ::RefreshPerKgDayNorm(in, row, state.normBuilders, standardRows(), state.catalogue);
    showOutcome(outcome);
    if (!outcome.ok)
        return;
    StringGridDag->ShowCells(in.cells);
    // The caption changes only for a found row; with none it keeps its previous text.
    if (row)
        ButtonAktivera->setText(PerKgButtonCaption(*row));
}

void TFormKgKroppsvikt::ActivatePerKgNorm()
{
    takeInputs();
    if (const QString refusal = PerKgInputsRefusal(state.normBuilders.perKg); !refusal.isEmpty()) {
        showOutcome(BuilderOutcome::refused(refusal));
        return;
    }
    // A day norm not worked out yet is all zeros: it would take every percentage away.
    if (!(NormCellValues(state.normBuilders.perKg.cells)[Nutrient::index(Nutrient::EnergyKcal)] > 0)) {
        Dialogs::information(this, state.texts.text(u"program.NormNotFilledIn"));
        return;
    }
    // The window stays open; its title and the main caption both take the new norm's caption, and
    // the returned message is shown after the recalculation has been requested.
    const QString message = ::ActivatePerKgNorm(state.normBuilders.perKg, state.norm);
    setMainCaption(state.norm.NormCaption);
    setWindowTitle(state.norm.NormCaption);
    // The ideal energy distribution stays as it was (see RefreshIdealEnergyFromNorm).
    requestRecalculation();
    Dialogs::information(this, message);
}

void TFormKgKroppsvikt::UnlockPerKgTable()
{
    // A failed or cancelled unlock leaves the table locked.
    if (!EditLock::Unlock(this, state.texts, state.app.EditLockPassword, EditLock::Variant::FixedPassword))
        return;
    unlocked = true;
    // Per-item selection and these triggers let single value cells be typed over; kJ, kcal and Nr
    // cells still refuse edits through their flags.
    DBGridKg->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    DBGridKg->setSelectionBehavior(QAbstractItemView::SelectItems);
    LabelInstruktion->setVisible(true);
    LabelRDI->setVisible(false);
    ButtonAndra->setVisible(false);
    ButtonAterstall->setVisible(true);
}

void TFormKgKroppsvikt::RevertCurrentRow()
{
    const int gridRow = DBGridKg->currentRow();
    if (gridRow < 0 || gridRow >= perKgRows.size())
        return;
    // Clearing the mark first keeps commitRow from writing the row's edits after the revert.
    dirtyRow = -1; // the edits of the row go with it
    if (Status s = PerKgTable::revert(state.app.places, perKgRows[gridRow].number); !s) {
        Dialogs::information(this, s.message);
        return;
    }
    loadTable();
}

void TFormKgKroppsvikt::commitRow(int gridRow)
{
    // Only the row marked as edited is stored, and only while it is still inside the loaded rows.
    if (gridRow < 0 || gridRow != dirtyRow || gridRow >= perKgRows.size())
        return;
    // The mark is cleared before storing and reloading, so a commitRow set off by the reload's
    // cell changes returns at once.
    dirtyRow = -1;
    // Starting from a copy keeps the number and the unshown water and ash values as they were
    // stored.
    StandardNormRow row = perKgRows[gridRow];
    const auto text = [&](int c) {
        return DBGridKg->item(gridRow, c) ? DBGridKg->item(gridRow, c)->text() : QString();
    };
    // The name is cut to its first 100 characters.
    row.name = text(1).left(100);
    const QList<int> values = shownValueIndexes();
    for (int c = 0; c < values.size(); ++c)
        row.values[values[c]] = TextToNumber(text(2 + c));
    if (Status s = PerKgTable::store(state.app.places, row); !s) {
        Dialogs::information(this, s.message);
        return;
    }
    // Reloading makes the grid show what was actually stored.
    loadTable();
}

void TFormKgKroppsvikt::hideEvent(QHideEvent *event)
{
    // Hiding commits any pending edits of the current row, just as leaving the row would.
    commitRow(DBGridKg->currentRow());
    NormBuilderWindow::hideEvent(event);
}

void TFormKgKroppsvikt::restoreInputs()
{
    // The day norm came with an opened Computation, not from a row chosen here.
    chosenNumber = 0;
    // With no row chosen, the button goes back to its default text.
    ButtonAktivera->setText(state.texts.text(u"TFormKgKroppsvikt.ButtonAktivera"));
    const PerKgInputs &in = state.normBuilders.perKg;
    EditVikt->setText(in.weight);
    EditAlder->setText(in.age);
    setChecked(RadioGroupKon, int(in.sex));
    // The stored cells are shown as they are; no new day norm is worked out here.
    StringGridDag->ShowCells(in.cells);
}
