#include "norms/ui/TFormNorm.h"

#include "app/ProgramState.h"
#include "base/NumberText.h"
#include "norms/NormTable.h"
#include "norms/StandardNorms.h"
#include "norms/ui/ChooseByName.h"
#include "widgets/Dialogs.h"
#include "widgets/EditLock.h"
#include "widgets/GridHeadings.h"
#include "widgets/WindowTexts.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The grid shows Nr, Norm and the value fields except water and ash.
QList<int> shownValueIndexes()
{
    QList<int> indexes;
    for (int i = 0; i < Nutrient::Count; ++i)
        if (i != 2 && i != 3)
            indexes.append(i);
    return indexes;
}

QString columnTitle(const TextTable &texts, int valueIndex)
{
    switch (valueIndex) {
    case 0:
        return texts.text(u"TFormNorm.ColumnKJ");
    case 1:
        return texts.text(u"TFormNorm.ColumnKcal");
    case 4:
        return texts.text(u"TFormNorm.ColumnProtein");
    case 5:
        return texts.text(u"TFormNorm.ColumnFat");
    case 6:
        return texts.text(u"TFormNorm.ColumnCarbohydrate");
    default:
        // The other columns are titled with the table's own field names.
        return NormTable::fieldNames().at(Nutrient::First - 1 + valueIndex);
    }
}

QString valueText(float v)
{
    return QString::number(double(v), 'g', 7);
}

// The text id of a delivered norm's name, when `stored` is one the user has not renamed.
QString deliveredNameId(const TextTable &texts, const QString &stored)
{
    for (int n = 1; n < 100; ++n) {
        const QString id = QStringLiteral("TFormNorm.DeliveredName%1").arg(n);
        if (texts.contains(id) && texts.textAfterApplying(id, Language::Swedish) == stored)
            return id;
    }
    return {};
}

// A norm's name as the grid shows it: a delivered name in the user's language, any other as the
// table holds it. Only the display changes; the table keeps the name it has.
QString shownName(const TextTable &texts, const QString &stored)
{
    const QString id = deliveredNameId(texts, stored);
    return id.isEmpty() ? stored : texts.text(id);
}

// Whether the grid's `shown` name is `stored` as some language shows it, that is, not edited.
bool showsStoredName(const TextTable &texts, const QString &stored, const QString &shown)
{
    if (shown == stored)
        return true;
    const QString id = deliveredNameId(texts, stored);
    if (id.isEmpty())
        return false;
    for (Language l : {Language::Swedish, Language::English, Language::Danish, Language::Norwegian})
        if (texts.textAfterApplying(id, l) == shown)
            return true;
    return false;
}

} // namespace

TFormNorm::TFormNorm(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormNorm"));
    auto *layout = new QVBoxLayout(this);
    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setStyleSheet(QStringLiteral("color: blue;"));
    layout->addWidget(LabelInfo);
    ButtonAndra = new QPushButton(this);
    ButtonAndra->setObjectName(QStringLiteral("ButtonAndra"));
    layout->addWidget(ButtonAndra, 0, Qt::AlignLeft);
    LabelAndra = new QLabel(this);
    LabelAndra->setObjectName(QStringLiteral("LabelAndra"));
    LabelAndra->setStyleSheet(QStringLiteral("color: red;"));
    LabelAndra->setVisible(false);
    layout->addWidget(LabelAndra);
    ButtonAterstall = new QPushButton(this);
    ButtonAterstall->setObjectName(QStringLiteral("ButtonAterstall"));
    ButtonAterstall->setVisible(false);
    layout->addWidget(ButtonAterstall, 0, Qt::AlignLeft);

    const QList<int> values = shownValueIndexes();
    DBGridNorm = new QTableWidget(0, 2 + int(values.size()), this);
    DBGridNorm->setObjectName(QStringLiteral("DBGridNorm"));
    DBGridNorm->horizontalHeader()->setDefaultSectionSize(70);
    DBGridNorm->setWordWrap(false);
    DBGridNorm->verticalHeader()->setDefaultSectionSize(DBGridNorm->fontMetrics().height() + 6);
    DBGridNorm->setColumnWidth(0, 40);
    DBGridNorm->setColumnWidth(1, 120);
    DBGridNorm->verticalHeader()->setVisible(false);
    DBGridNorm->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridNorm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGridNorm, 1);
    resize(900, 480);

    connect(ButtonAndra, &QPushButton::clicked, this, &TFormNorm::UnlockNormTable);
    connect(ButtonAterstall, &QPushButton::clicked, this, &TFormNorm::RevertCurrentRow);
    // Unlocked, a double-click on a value edits it; on the name it still chooses the norm, so
    // that a norm just corrected or added can be used at once.
    KeepNameColumnForChoosing(DBGridNorm, 1);
    connect(DBGridNorm, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (!unlocked || column == 1)
            ChooseStandardNorm(row);
    });
    connect(DBGridNorm, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!filling && unlocked)
            dirtyRow = item->row();
    });
    connect(DBGridNorm, &QTableWidget::currentCellChanged, this, &TFormNorm::onCurrentCellChanged);

    KeepWindowTexts(this, state.texts, [this] {
        QStringList titles{state.texts.text(u"TFormNorm.ColumnNr"),
                           state.texts.text(u"TFormNorm.ColumnNorm")};
        for (int i : shownValueIndexes())
            titles.append(columnTitle(state.texts, i));
        DBGridNorm->setHorizontalHeaderLabels(titles);
        WidenColumnsToHeadings(DBGridNorm);
        showNames();
    });
}

Status TFormNorm::FormCreate(const Places &where)
{
    places = where;
    QString notice;
    auto loaded = NormTable::loadForUser(places, &state.texts, &notice);
    if (!loaded)
        return Status::failure(loaded.message);
    if (!notice.isEmpty())
        Dialogs::information(this, notice);
    tableRows = *loaded;
    fillGrid();
    if (!LoadDefaultNorm(state.norm, tableRows))
        return Status::failure(
            state.texts.text(u"TFormNorm.EmptyTable").arg(places.delivered(NormTable::fileName())));
    return Status::success();
}

void TFormNorm::ReloadTable()
{
    if (auto reloaded = NormTable::loadForUser(places, &state.texts)) {
        tableRows = *reloaded;
        fillGrid();
    }
}

void TFormNorm::fillGrid()
{
    filling = true;
    const QList<int> values = shownValueIndexes();
    DBGridNorm->setRowCount(int(tableRows.size()) + (unlocked ? 1 : 0));
    for (int r = 0; r < DBGridNorm->rowCount(); ++r) {
        const bool isNew = r >= tableRows.size();
        const StandardNormRow row = isNew ? StandardNormRow{} : tableRows[r];
        DBGridNorm->setItem(r, 0, new QTableWidgetItem(isNew ? QString() : QString::number(row.number)));
        DBGridNorm->setItem(r, 1, new QTableWidgetItem(shownName(state.texts, row.name)));
        for (int c = 0; c < values.size(); ++c)
            DBGridNorm->setItem(r, 2 + c,
                                new QTableWidgetItem(isNew ? QString() : valueText(row.values[values[c]])));
    }
    filling = false;
    fitNameColumn();
}

void TFormNorm::showNames()
{
    // Filling: the new texts are no edits of the user's. A row being edited keeps what it shows.
    filling = true;
    for (int r = 0; r < std::min(int(tableRows.size()), DBGridNorm->rowCount()); ++r)
        if (QTableWidgetItem *item = DBGridNorm->item(r, 1); item && r != dirtyRow)
            item->setText(shownName(state.texts, tableRows[r].name));
    filling = false;
    fitNameColumn();
}

void TFormNorm::fitNameColumn()
{
    // The names read whole in every language.
    const QAbstractItemView *view = DBGridNorm;
    DBGridNorm->setColumnWidth(1, std::max(120, view->sizeHintForColumn(1)));
}

StandardNormRow TFormNorm::rowFromGrid(int gridRow) const
{
    StandardNormRow row = gridRow < tableRows.size() ? tableRows[gridRow] : StandardNormRow{};
    auto text = [&](int c) {
        return DBGridNorm->item(gridRow, c) ? DBGridNorm->item(gridRow, c)->text() : QString();
    };
    row.number = text(0).trimmed().toInt();
    // A name shown in the user's language is stored as the table has it, never as shown.
    if (!showsStoredName(state.texts, row.name, text(1)))
        row.name = text(1).left(100);
    const QList<int> values = shownValueIndexes();
    for (int c = 0; c < values.size(); ++c)
        row.values[values[c]] = TextToNumber(text(2 + c));
    return row;
}

void TFormNorm::ChooseStandardNorm(int gridRow)
{
    if (gridRow < 0 || gridRow >= tableRows.size())
        return;
    const StandardNormRow row = tableRows[gridRow];
    for (const QString &message : ::ChooseStandardNorm(state.norm, row))
        Dialogs::information(this, message);
    setWindowTitle(state.norm.NormCaption);
    if (RefreshIdealEnergyFromNorm(state.norm, state.settings))
        emit idealEnergyChanged();
    emit normChosen();
    hide();
}

void TFormNorm::UnlockNormTable()
{
    if (!EditLock::Unlock(this, state.texts, state.app.EditLockPassword, EditLock::Variant::ProgramPassword))
        return;
    unlocked = true;
    DBGridNorm->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    LabelAndra->setVisible(true);
    ButtonAndra->setVisible(false);
    ButtonAterstall->setVisible(true);
    fillGrid(); // with an empty row at the end for a new norm
}

void TFormNorm::commitRow(int gridRow)
{
    if (gridRow < 0 || gridRow != dirtyRow)
        return;
    dirtyRow = -1;
    const StandardNormRow row = rowFromGrid(gridRow);
    if (row.number <= 0) {
        Dialogs::information(this, state.texts.text(u"TFormNorm.NumberNeeded"));
        return;
    }
    // Storing under a number another norm has would replace that norm without a word.
    if (NormTable::numberTaken(tableRows, row.number, gridRow < tableRows.size() ? gridRow : -1)) {
        Dialogs::information(this, state.texts.text(u"TFormNorm.NumberTaken").arg(row.number));
        fillGrid();
        return;
    }
    const std::optional<StandardNormRow> asRead =
        gridRow < tableRows.size() ? std::optional<StandardNormRow>(tableRows[gridRow]) : std::nullopt;
    if (Status s = NormTable::storeForUser(places, row, asRead, &state.texts); !s) {
        Dialogs::information(this, s.message);
        ReloadTable(); // the table as it is now, with the other program's change
        return;
    }
    ReloadTable();
}

void TFormNorm::RevertCurrentRow()
{
    const int gridRow = DBGridNorm->currentRow();
    if (gridRow < 0 || gridRow >= tableRows.size())
        return;
    dirtyRow = -1; // the edits of the row go with it
    if (Status s = NormTable::revertForUser(places, tableRows[gridRow].number); !s) {
        Dialogs::information(this, s.message);
        return;
    }
    ReloadTable();
}

void TFormNorm::onCurrentCellChanged(int row, int, int previousRow, int)
{
    if (row != previousRow)
        commitRow(previousRow);
}

void TFormNorm::hideEvent(QHideEvent *event)
{
    commitRow(DBGridNorm->currentRow());
    QWidget::hideEvent(event);
}
