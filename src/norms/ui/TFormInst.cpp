#include "norms/ui/TFormInst.h"

#include "app/ProgramState.h"
#include "base/NumberText.h"
#include "norms/SettingsFile.h"
#include "widgets/Dialogs.h"
#include "widgets/StringGrid.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QLabel *blueNote(const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setStyleSheet(QStringLiteral("color: blue"));
    return label;
}

// Column 0 holds the labels and is not editable.
void setLabel(StringGrid *grid, int row, const QString &text)
{
    grid->SetCells(0, row, text);
    if (QTableWidgetItem *it = grid->item(StringGrid::tableRow(row), 0))
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
}

} // namespace

TFormInst::TFormInst(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormInst"));
    auto *layout = new QVBoxLayout(this);

    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GroupBoxMaltider"));
    auto *groupLayout = new QHBoxLayout(group);
    RadioJa = new QRadioButton(group);
    RadioJa->setObjectName(QStringLiteral("RadioJa"));
    RadioNej = new QRadioButton(group);
    RadioNej->setObjectName(QStringLiteral("RadioNej"));
    RadioGroup1 = new QButtonGroup(this);
    RadioGroup1->addButton(RadioJa, 0);
    RadioGroup1->addButton(RadioNej, 1);
    RadioJa->setChecked(true);
    groupLayout->addWidget(RadioJa);
    groupLayout->addWidget(RadioNej);
    layout->addWidget(group);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, &TFormInst::WholeDayChanged);

    auto *grids = new QGridLayout;
    grids->addWidget(blueNote("LabelMaltider", this), 0, 0);
    grids->addWidget(blueNote("LabelIdeal", this), 0, 1);
    StringGridMaltider = new StringGrid(2, 10, this);
    StringGridMaltider->setObjectName(QStringLiteral("StringGridMaltider"));
    StringGridIdeal = new StringGrid(2, 7, this);
    StringGridIdeal->setObjectName(QStringLiteral("StringGridIdeal"));
    for (StringGrid *g : {StringGridMaltider, StringGridIdeal}) {
        g->setColumnWidth(0, 130);
        g->setColumnWidth(1, 110);
        g->setEditTriggers(QAbstractItemView::AllEditTriggers);
        g->setMinimumWidth(260);
    }
    grids->addWidget(StringGridMaltider, 1, 0);
    grids->addWidget(StringGridIdeal, 1, 1);
    grids->addWidget(blueNote("LabelIdealNorm", this), 2, 1);
    layout->addLayout(grids);

    auto *buttons = new QHBoxLayout;
    // "Texter till Mattipsen": a flat button that reads as a plain note, for the few who keep the
    // advice texts; the application shell opens the editor from it after the password.
    auto *tips = new QPushButton(this);
    tips->setObjectName(QStringLiteral("ButtonTips"));
    tips->setFlat(true);
    buttons->addWidget(tips);
    ButtonVerkstall = new QPushButton(this);
    ButtonVerkstall->setObjectName(QStringLiteral("ButtonVerkstall"));
    buttons->addStretch();
    buttons->addWidget(ButtonVerkstall);
    layout->addLayout(buttons);
    connect(ButtonVerkstall, &QPushButton::clicked, this, &TFormInst::ApplySettings);
    connect(StringGridMaltider, &QTableWidget::cellChanged, this, &TFormInst::mealCellEdited);

    RefreshFromSettings();
    resize(560, 420);

    KeepWindowTexts(this, state.texts, [this] {
        filling = true;
        StringGridMaltider->SetCells(1, 0, state.texts.text(u"TFormInst.StringGridMaltiderHeading"));
        StringGridIdeal->SetCells(1, 0, state.texts.text(u"TFormInst.StringGridIdealHeading"));
        for (int r = 1; r <= 9; ++r)
            setLabel(StringGridMaltider, r, state.texts.text(QStringLiteral("TFormInst.MealRow%1").arg(r)));
        for (int r = 1; r <= 6; ++r)
            setLabel(StringGridIdeal, r, state.texts.text(QStringLiteral("TFormInst.IdealRow%1").arg(r)));
        filling = false;
        // The row labels read whole in every language (the headings widen their columns
        // themselves), and the grids show both columns.
        for (StringGrid *g : {StringGridMaltider, StringGridIdeal}) {
            const QAbstractItemView *view = g; // the row labels' width, as any item view tells it
            g->setColumnWidth(0, std::max(g->columnWidth(0), view->sizeHintForColumn(0)));
            g->setMinimumWidth(std::max(260, g->columnWidth(0) + g->columnWidth(1) + 2 * g->frameWidth() +
                                                 g->verticalScrollBar()->sizeHint().width()));
        }
    });
}

void TFormInst::SettingsCreated()
{
    state.settings.WholeDayMode = false;
    RefreshFromSettings();
    const QString path = state.app.places.settings(SettingsFile::fileName());
    auto cells = SettingsFile::read(path);
    if (!cells) {
        // No settings saved yet, or a file that cannot be taken (said): the defaults stand.
        if (QFileInfo::exists(path))
            Dialogs::information(this, cells.message);
        return;
    }
    SettingsFile::apply(state.settings, *cells);
    // The grids show the texts as they were typed, not reformatted numbers.
    filling = true;
    for (int i = 0; i < 15; ++i)
        (i < 9 ? StringGridMaltider : StringGridIdeal)->SetCells(1, i < 9 ? i + 1 : i - 8, cells->at(i));
    filling = false;
    emit settingsApplied();
}

void TFormInst::RefreshFromSettings()
{
    // The meal grid shows the typed texts, never the computed shares: those are the last
    // recalculation's (1, 0, ... in whole-day mode) and would overwrite what the user typed
    // since. A norm that divides the day sets the texts itself (SettingsFile::setMealShares).
    filling = true;
    for (int m = 0; m < 9; ++m)
        StringGridMaltider->SetCells(1, m + 1, state.settings.MealShareTexts[m]);
    for (int i = 0; i < 6; ++i)
        StringGridIdeal->SetCells(1, i + 1,
                                  SettingsFile::idealText(state.settings.IdealEnergyDistribution[i]));
    (state.settings.WholeDayMode ? RadioNej : RadioJa)->setChecked(true);
    filling = false;
}

QStringList TFormInst::gridCells() const
{
    QStringList cells;
    for (int r = 1; r <= 9; ++r)
        cells << StringGridMaltider->Cells(1, r);
    for (int r = 1; r <= 6; ++r)
        cells << StringGridIdeal->Cells(1, r);
    return cells;
}

void TFormInst::mealCellEdited(int tableRow, int column)
{
    if (filling || column != 1)
        return;
    const int meal = StringGrid::gridRow(tableRow) - 1;
    if (meal >= 0 && meal < 9)
        state.settings.MealShareTexts[meal] = StringGridMaltider->Cells(1, meal + 1);
}

void TFormInst::ApplySettings()
{
    const QStringList cells = gridCells();
    SettingsFile::apply(state.settings, cells);
    emit settingsApplied();
    const Status written = SettingsFile::write(state.app.places.settings(SettingsFile::fileName()), cells);
    if (!written)
        Dialogs::information(this, written.message);
}

void TFormInst::WholeDayChanged()
{
    state.settings.WholeDayMode = RadioNej->isChecked();
    emit settingsApplied();
}
