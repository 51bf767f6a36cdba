/*
 * Builds a window with one check box per nutrient and moves the choice between those boxes, the
 * shared state.selection and selection files. FormCreate must run after construction: it puts the
 * catalogue's names into the amino-acid captions, loads the program's own selection file and ticks
 * the boxes from state.selection. OK and the close box both go through ApplySelection, which
 * rebuilds state.selection from the ticks, writes the program's file and emits selectionApplied.
 * Spara and Hämta use named files whose names get the ".nvval" suffix.
 */
#include "norms/ui/Tformnvval.h"

#include "app/ProgramState.h"
#include "food/NutrientSelection.h"
#include "widgets/Dialogs.h"
#include "widgets/SaveDialog.h"
#include "widgets/WindowTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Ash = 18;
constexpr int FirstAminoAcid = 66;
constexpr int LastAminoAcid = 83;

} // namespace

Tformnvval::Tformnvval(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("Tformnvval"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    // Energy and macronutrients, vitamins and minerals, fats and sugars, fatty acids: four columns;
    // the amino acids and spare values in a fifth under their own label.
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    int column = 0;
    int row = 0;
    // Captures row and column by reference, so each box goes into the next row of whichever column
    // the loop has switched to.
    auto place = [&](int n) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        CheckBoxes[n] = box;
        grid->addWidget(box, row++, column);
    };
    // Each number listed here moves placement to the next column and back to row 0, so each of
    // these nutrients heads a column.
    const int breaks[] = {35, 50, 66};
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n) {
        // Ash gets no box, so CheckBoxes[Ash] stays null, and the loops that follow test each box
        // for null.
        if (n == Ash)
            continue;
        if (std::find(std::begin(breaks), std::end(breaks), n) != std::end(breaks)) {
            ++column;
            row = 0;
        }
        // Nutrient 66 both starts a column and gets the heading first, so the heading takes row 0
        // and the first amino-acid box takes row 1.
        if (n == FirstAminoAcid) {
            LabelAminosyror = new QLabel(this);
            LabelAminosyror->setObjectName(QStringLiteral("LabelAminosyror"));
            LabelAminosyror->setFont(bold);
            grid->addWidget(LabelAminosyror, row++, column);
        }
        place(n);
    }
    layout->addLayout(grid);

    auto *bottom = new QHBoxLayout;
    auto *note = new QPlainTextEdit(this);
    note->setObjectName(QStringLiteral("Memo1"));
    note->setReadOnly(true);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setFixedHeight(note->fontMetrics().lineSpacing() * 2 + 12);
    note->setMaximumWidth(200);
    bottom->addWidget(note);
    bottom->addStretch();
    ButtonOK = new QPushButton(this);
    ButtonSpara = new QPushButton(this);
    ButtonHamta = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonSpara->setObjectName(QStringLiteral("ButtonSpara"));
    ButtonHamta->setObjectName(QStringLiteral("ButtonHamta"));
    for (QPushButton *b : {ButtonOK, ButtonSpara, ButtonHamta})
        bottom->addWidget(b);
    layout->addLayout(bottom);

    // OK applies before hiding, and the close box reaches ApplySelection through closeEvent, so
    // both write the file and emit selectionApplied.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        ApplySelection();
        hide();
    });
    connect(ButtonSpara, &QPushButton::clicked, this, &Tformnvval::StoreNamedSelection);
    connect(ButtonHamta, &QPushButton::clicked, this, &Tformnvval::FetchNamedSelection);

    KeepWindowTexts(this, state.texts, [this] { showAminoAcidNames(); });
}

void Tformnvval::showAminoAcidNames()
{
    // The catalogue names the amino acids (and the spare values) in its own words.
    for (int n = FirstAminoAcid; n <= LastAminoAcid; ++n)
        if (!state.catalogue.DisplayName[n].isEmpty())
            CheckBoxes[n]->setText(state.catalogue.DisplayName[n]);
}

void Tformnvval::FormCreate()
{
    showAminoAcidNames();
    // The heading belongs over the amino acids: shown when nutrient 66 is isoleucine, by its
    // abbreviation or its name.
    const QString first = state.catalogue.DisplayName[FirstAminoAcid];
    // "ILE" must match in capitals, while "Isoleuc" may be in any case.
    LabelAminosyror->setVisible(first.contains(QStringLiteral("ILE")) ||
                                first.startsWith(QStringLiteral("Isoleuc"), Qt::CaseInsensitive));
    // No file of the program's own selection yet is the usual case; one that cannot be taken
    // (unreadable, or far larger than a selection) is said, and the default stands.
    const QString path = programSelectionPath();
    // A failed load is reported only when the file exists, so a run without the file stays silent.
    if (Status s = LoadSelection(state.selection, path); !s && QFileInfo::exists(path))
        Dialogs::information(this, s.message);
    ShowSelection();
}

QString Tformnvval::programSelectionPath() const
{
    return state.app.places.settings(ProgramSelectionFile(state.app.InitialDirectory));
}

void Tformnvval::ShowSelection()
{
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        if (CheckBoxes[n])
            CheckBoxes[n]->setChecked(state.selection.Selected[n]);
}

void Tformnvval::takeTickedBoxes()
{
    // Clearing first makes every unticked box count as unselected, and a nutrient without a box is
    // left as clear() sets it.
    state.selection.clear();
    for (int n = Nutrient::First; n <= Nutrient::Last; ++n)
        if (CheckBoxes[n] && CheckBoxes[n]->isChecked())
            state.selection.Selected[n] = true;
}

void Tformnvval::ApplySelection()
{
    takeTickedBoxes();
    SaveSelection(state.selection, programSelectionPath()); // a write error changes nothing for the run
    emit selectionApplied();
}

// Puts ".nvval" in place of any other last suffix: "menu" becomes "menu.nvval", "menu.txt" becomes
// "menu.nvval", and "menu.NVVAL" stays as it is.
QString Tformnvval::namedSelectionPath(QString chosen) const
{
    const QFileInfo info(chosen);
    if (info.suffix().compare(QStringLiteral("nvval"), Qt::CaseInsensitive) != 0)
        chosen = info.suffix().isEmpty()
                     ? chosen + QStringLiteral(".nvval")
                     : chosen.left(chosen.size() - info.suffix().size()) + QStringLiteral("nvval");
    return chosen;
}

void Tformnvval::StoreNamedSelection()
{
    const QString chosen = Dialogs::saveFileName(
        this, state.texts.text(u"Tformnvval.StoreTitle"), DialogStartFolder(state),
        state.texts.text(u"Tformnvval.Filter"), [this](const QString &name) { return namedSelectionPath(name); },
        state.texts.text(u"program.ReplaceFile"));
    if (chosen.isEmpty())
        return;
    // The ticks become state.selection before the write, so storing also changes the selection in
    // memory, but it neither writes the program's file nor emits selectionApplied.
    takeTickedBoxes();
    if (Status s = SaveSelection(state.selection, chosen); !s)
        Dialogs::information(this, s.message);
}

void Tformnvval::FetchNamedSelection()
{
    const QString chosen =
        Dialogs::openFileName(this, state.texts.text(u"Tformnvval.FetchTitle"), DialogStartFolder(state),
                              state.texts.text(u"Tformnvval.Filter"));
    if (chosen.isEmpty())
        return;
    // Picking "menu.txt" reads "menu.nvval". A fetched selection reaches the program's file only
    // when OK or the close box applies it.
    if (Status s = LoadSelection(state.selection, namedSelectionPath(chosen)); !s)
        Dialogs::information(this, s.message);
    ShowSelection();
}

void Tformnvval::closeEvent(QCloseEvent *event)
{
    ApplySelection();
    QWidget::closeEvent(event);
}
