#include "calc/ui/MealGridEditor.h"

#include "app/AppState.h"
#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calc/Computation.h"
#include "calc/RowEditing.h"
#include "calc/ui/MealGridDelegate.h"
#include "calc/ui/RowColours.h"
#include "food/FoodLookup.h"
#include "food/SearchListModel.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// What a drag from a search list onto the grid carries: the list row of the food.
const QString kFoodMime = QStringLiteral("application/x-velmora-food");

} // namespace

MealGridEditor::MealGridEditor(Parts editorParts, QWidget *owner)
    : QObject(owner)
    , parts(editorParts)
{
    setObjectName(QStringLiteral("MealGridEditor"));
    StringGridMaltid = named(new StringGrid(5, 200, owner), "StringGridMaltid");
    // The grams column holds five digits (12345 g) without eliding them.
    const int widths[5] = {239, 47, 50, 54, 37};
    for (int c = 0; c < 5; ++c)
        StringGridMaltid->setColumnWidth(c, widths[c]);
    StringGridMaltid->horizontalHeader()->setStretchLastSection(true);

    Button3 = named(new QPushButton(owner), "Button3");
    Button4 = named(new QPushButton(owner), "Button4");
    Button5 = named(new QPushButton(owner), "Button5");
    Button6 = named(new QPushButton(owner), "Button6");
    for (QPushButton *b : {Button3, Button4, Button5, Button6})
        b->setAutoDefault(false);

    ListBoxVikter = named(new QListWidget(owner), "ListBoxVikter");
    ListBoxVikter->setStyleSheet(QStringLiteral("background-color: #A6CAF0"));
    ListBoxVikter->setVisible(false);
    MemoHogerklick = named(new QPlainTextEdit(owner), "MemoHogerklick");
    MemoHogerklick->setReadOnly(true);
    MemoHogerklick->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoHogerklick->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoHogerklick->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoHogerklick->setVisible(false);
    TimerHogerKlick = named(new QTimer(this), "TimerHogerKlick");
    TimerHogerKlick->setSingleShot(true);
    TimerHogerKlick->setInterval(3000);

    auto *delegate = new MealGridDelegate(StringGridMaltid);
    delegate->commit = [this](int row, int column, const QString &text, bool byEnter, bool typed) {
        // An editor opened only to look shows the rounded count or grams (250 g at 120 g a
        // portion shows 2,1): committing that would change the amount, so only a typed text
        // counts, as on the grid without an editor. A time is shown as kept and still goes down.
        if (!typed && column != 4) {
            if (byEnter && row >= 1) {
                StringGridMaltid->setCurrentCell(StringGrid::tableRow(row), 4);
                emit editingFinished();
            }
            return;
        }
        CommitMealCell(row, column, text, byEnter);
    };
    delegate->letter = [this](QKeyEvent *key) { emit searchTextTyped(key->text()); };
    StringGridMaltid->setItemDelegate(delegate);
    StringGridMaltid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                      QAbstractItemView::EditKeyPressed);
    gridViewport = StringGridMaltid->viewport();
    // Tab leaves the grid for the buttons under it (arrows move between cells), so that the
    // keyboard reaches every control of the window.
    StringGridMaltid->setTabKeyNavigation(false);
    StringGridMaltid->installEventFilter(this);
    ListBoxVikter->installEventFilter(this);
    gridViewport->installEventFilter(this);
    StringGridMaltid->viewport()->setAcceptDrops(true);
    StringGridMaltid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGridMaltid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row < 0)
            return;
        parts.computation.CurrentRow = StringGrid::gridRow(row);
        SelectedColumn = column;
    });
    connect(StringGridMaltid, &QWidget::customContextMenuRequested, this, &MealGridEditor::showUnitList);
    connect(Button3, &QPushButton::clicked, this, &MealGridEditor::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &MealGridEditor::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &MealGridEditor::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &MealGridEditor::Button6Click);
    connect(ListBoxVikter, &QListWidget::itemClicked, this, &MealGridEditor::ListBoxVikterClick);
    connect(TimerHogerKlick, &QTimer::timeout, MemoHogerklick, &QWidget::hide);

    applyTexts();
    connect(&parts.texts, &TextTable::changed, this, &MealGridEditor::applyTexts);
}

void MealGridEditor::applyTexts()
{
    const TextTable &texts = parts.texts;
    for (int c = 0; c < 5; ++c)
        StringGridMaltid->SetCells(c, 0, texts.text(QStringLiteral("program.MealGridColumn%1").arg(c + 1)));
    StringGridMaltid->setToolTip(texts.text(u"program.MealGridHint"));
    ListBoxVikter->setToolTip(texts.text(u"program.UnitListHint"));
    MemoHogerklick->setPlainText(texts.text(u"program.FirstFoodHint"));
}

void MealGridEditor::setFoodList(QListView *list, SearchListModel *model)
{
    foodList = list;
    foodListModel = model;
    foodListViewport = list->viewport();
    foodList->installEventFilter(this);
    foodListViewport->installEventFilter(this);
    connect(foodList, &QListView::doubleClicked, this, [this] { AddFood(0, false); });
}

void MealGridEditor::PaintMealGrid()
{
    // The locale's decimal separator but never its group separator: "1 234" or "1,234" in a cell
    // would be read back as 1 or 1.234 g when the cell is committed without retyping.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const MealRows &rows = parts.computation.currentMeal();
    const bool mealMode = parts.app.DisplayMode == 0;
    StringGridMaltid->setUpdatesEnabled(false);
    for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
        const MealRow &row = rows[r];
        if (row.isEmpty()) {
            for (int c = 0; c < 5; ++c)
                StringGridMaltid->SetCells(c, r, QString());
            continue;
        }
        const float count = row.portionGrams <= 0.01f ? 0.0f : row.grams / row.portionGrams;
        StringGridMaltid->SetCells(0, r, row.name.toString());
        StringGridMaltid->SetCells(1, r,
                                   count <= 0.01f ? QStringLiteral("-") : locale.toString(count, 'f', 1));
        StringGridMaltid->SetCells(2, r, row.unitText.toString());
        StringGridMaltid->SetCells(3, r,
                                   row.grams <= 0.01f
                                       ? QStringLiteral("-")
                                       : locale.toString(row.grams, 'f', row.grams > 9.9f ? 0 : 1));
        StringGridMaltid->SetCells(4, r, row.timeText.toString());
        // In meal mode each row has the colour of its bar segments.
        const QBrush colour(mealMode ? MealRowColour(r) : QColor(Qt::black));
        for (int c = 0; c < 5; ++c)
            if (QTableWidgetItem *it = StringGridMaltid->item(StringGrid::tableRow(r), c))
                it->setForeground(colour);
    }
    StringGridMaltid->setUpdatesEnabled(true);
}

void MealGridEditor::showFirstFoodHint()
{
    const QRect grid = StringGridMaltid->geometry();
    MemoHogerklick->setGeometry(grid.left() + 40, grid.top() + 40, 320, 40);
    MemoHogerklick->show();
    MemoHogerklick->raise();
    TimerHogerKlick->start();
    parts.app.FirstFoodHintPending = false;
}

void MealGridEditor::changedAndRecalculate()
{
    parts.computationChanged = true;
    emit recalculationRequested();
}

void MealGridEditor::AddFood(int row, bool insert)
{
    Computation &comp = parts.computation;
    const QModelIndex selected = foodList ? foodList->currentIndex() : QModelIndex();
    if (selected.isValid() && takeChosenFood && takeChosenFood(foodListModel->twinAt(selected.row())))
        return;
    TakeUndoSnapshot(comp);
    if (!selected.isValid())
        return;
    if (parts.app.FirstFoodHintPending)
        showFirstFoodHint();
    const QString shown = foodListModel->visibleAt(selected.row());
    const QString twin = foodListModel->twinAt(selected.row());
    const QString code = CodeFromTwinLine(twin);
    if (code.isEmpty())
        return; // a header line of the list, not a food
    RowEditing::RememberRecentFood(parts.recent, comp.CurrentMeal, shown, twin);
    parts.computationChanged = true;
    if (code.contains(QStringLiteral("recept"))) {
        // A recipe line: its host fetches the recipe (by the title shown, since recipe codes
        // move whenever a recipe is saved or deleted).
        emit recipeChosen(code, shown);
        return;
    }

    // Looked up before any row moves, so that an unknown code leaves the meal as it was.
    const std::optional<FoundFood> found =
        parts.foods ? parts.foods->FindFood(code, LookupChain::AddFood) : std::optional<FoundFood>{};
    QWidget *window = StringGridMaltid->window();
    if (!found) {
        Dialogs::information(window, parts.texts.text(u"program.FoodNotFound").arg(code));
        return;
    }
    MealRows &rows = comp.currentMeal();
    const int target = RowEditing::PrepareTargetRow(rows, row, insert);
    comp.CurrentRow = target;
    RowEditing::FillRowFromFood(rows[target], found->record);
    if (found->source == FoodRegister::Fabrikant) {
        if (found->record.unit == QStringLiteral("tablett"))
            Dialogs::information(window, parts.texts.text(u"program.TabletGrams"));
        else if (found->record.unit == QStringLiteral("dagsdos"))
            Dialogs::information(window, parts.texts.text(u"program.DailyDoseGrams"));
    }
    RowEditing::CopyTimeFromRowAbove(rows, target);
    StringGridMaltid->setCurrentCell(StringGrid::tableRow(target), 3);
    emit recalculationRequested();
    StringGridMaltid->setFocus();
    if (StringGridMaltid->Cells(2, target) == QStringLiteral("Tablett"))
        Dialogs::information(window, parts.texts.text(u"program.TabletHundredGrams"));
}

bool MealGridEditor::AddFoodByCode(const QString &text)
{
    Computation &comp = parts.computation;
    // The delivered register keeps plain numbers; codes of the older "_" form are still found.
    std::optional<FoundFood> found;
    if (parts.foods)
        for (const QString &code : RowEditing::TypedCodeCandidates(text))
            if ((found = parts.foods->FindFood(code, LookupChain::StandardWeights)))
                break;
    if (!found)
        return false;
    MealRows &rows = comp.currentMeal();
    const int target = RowEditing::FirstFreeRow(rows);
    comp.CurrentRow = target;
    TakeUndoSnapshot(comp);
    RowEditing::FillRowFromFood(rows[target], found->record, false);
    parts.computationChanged = true;
    StringGridMaltid->setCurrentCell(StringGrid::tableRow(target), 3);
    // Shown at once: a row that only appears at the next recalculation looks lost.
    emit recalculationRequested();
    StringGridMaltid->setFocus();
    return true;
}

void MealGridEditor::AddTextRow(const QString &text)
{
    Computation &comp = parts.computation;
    TakeUndoSnapshot(comp);
    MealRows &rows = comp.currentMeal();
    RowEditing::SetTextRow(rows[RowEditing::FirstFreeRow(rows)], text);
    changedAndRecalculate();
}

void MealGridEditor::CommitMealCell(int row, int column, const QString &text, bool byEnter)
{
    Computation &comp = parts.computation;
    if (row < 1 || row > ComputationSize::RowsPerMeal)
        return;
    comp.CurrentRow = row;
    MealRows &rows = comp.currentMeal();
    // An amount below zero or beyond what a row can hold is refused; the row keeps its amount.
    const auto refused = [&](double grams) {
        if (RowEditing::AmountInRange(grams))
            return false;
        Dialogs::information(StringGridMaltid->window(), parts.texts.text(u"program.AmountOutOfRange")
                                                             .arg(QLocale().toString(RowEditing::MaxRowGrams, 'f', 0)));
        emit recalculationRequested();
        return true;
    };
    switch (column) {
    case 1:
        if (refused(RowEditing::GramsOfCount(rows[row], TextToNumber(text))))
            return;
        if (byEnter)
            TakeUndoSnapshot(comp);
        RowEditing::SetCount(rows[row], TextToNumber(text));
        break;
    case 3:
        if (refused(TextToNumber(text)))
            return;
        if (byEnter)
            TakeUndoSnapshot(comp);
        rows[row].grams = TextToNumber(text);
        break;
    case 4:
        RowEditing::SetTimeFrom(rows, row, text);
        break;
    default:
        Dialogs::information(StringGridMaltid->window(), parts.texts.text(u"program.NotThisColumn"));
        return;
    }
    changedAndRecalculate();
    if (byEnter) {
        StringGridMaltid->setCurrentCell(StringGrid::tableRow(row), 4);
        emit editingFinished();
    }
}

bool MealGridEditor::handleGridKey(QKeyEvent *key)
{
    // While a cell is being edited its editor has the keys; these reach the grid itself.
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Nothing was typed: the shown count and grams are rounded (a count of 1,08 shows as
        // 1,1), so committing them would change the amount behind the user's back. A time is
        // shown as kept, and Enter on it gives it to the rows below, as a typed one does.
        const int row = StringGridMaltid->SelectedRow();
        const int column = StringGridMaltid->currentColumn();
        if (column == 0 || column == 2) {
            Dialogs::information(StringGridMaltid->window(), parts.texts.text(u"program.NotThisColumn"));
        } else if (column == 4 && row >= 1) {
            CommitMealCell(row, column, StringGridMaltid->Cells(column, row), true);
        } else if (row >= 1) {
            StringGridMaltid->setCurrentCell(StringGrid::tableRow(row), 4);
            emit editingFinished();
        }
        return true;
    }
    case Qt::Key_Escape:
        emit editingFinished();
        return true;
    case Qt::Key_Delete:
        // "Ta bort rad" on the selected row (the row's cells are cleared by typing over them).
        if (key->modifiers() != Qt::NoModifier)
            return false;
        if (StringGridMaltid->SelectedRow() >= 1)
            Button6Click();
        return true;
    case Qt::Key_Menu:
    case Qt::Key_F4:
        openUnitList(StringGridMaltid->SelectedRow(), true);
        return true;
    case Qt::Key_Down:
        // Alt+Down opens the unit list as it opens a drop-down list.
        if (key->modifiers() & Qt::AltModifier) {
            openUnitList(StringGridMaltid->SelectedRow(), true);
            return true;
        }
        break;
    default:
        if (MealGridDelegate::isSearchKey(key)) {
            emit searchTextTyped(key->text());
            return true;
        }
    }
    return false;
}

bool MealGridEditor::handleFoodListEvent(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        AddFood(0, false);
        return true;
    }
    if (key == Qt::Key_Escape) {
        emit editingFinished();
        return true;
    }
    return false;
}

bool MealGridEditor::handleUnitListKey(QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QListWidgetItem *item = ListBoxVikter->currentItem())
            ListBoxVikterClick(item);
        return true;
    case Qt::Key_Escape:
        ListBoxVikter->hide();
        StringGridMaltid->setFocus(Qt::OtherFocusReason);
        emit recalculationRequested();
        return true;
    default:
        return false;
    }
}

bool MealGridEditor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == ListBoxVikter && type == QEvent::KeyPress)
        return handleUnitListKey(static_cast<QKeyEvent *>(event));
    if (watched == StringGridMaltid && type == QEvent::KeyPress)
        return handleGridKey(static_cast<QKeyEvent *>(event));
    if (watched == gridViewport) {
        if (type == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && ListBoxVikter->isVisible()) {
            ListBoxVikter->hide();
            emit recalculationRequested();
        } else if (type == QEvent::DragEnter || type == QEvent::DragMove) {
            auto *drag = static_cast<QDropEvent *>(event);
            if (drag->mimeData()->hasFormat(kFoodMime)) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (type == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            if (drop->mimeData()->hasFormat(kFoodMime)) {
                const int tableRow = StringGridMaltid->rowAt(drop->position().toPoint().y());
                drop->acceptProposedAction();
                AddFood(tableRow < 0 ? 0 : StringGrid::gridRow(tableRow), tableRow >= 0);
                return true;
            }
        }
    }
    // The watched widgets may be going away (the search list can be destroyed before the editor):
    // they are only compared here, never asked.
    if (foodList && watched == foodList)
        return handleFoodListEvent(event);
    if (foodListViewport && watched == foodListViewport) {
        // Dragging a food from the search list onto the grid inserts it there.
        if (type == QEvent::MouseButtonPress) {
            pressedAt = static_cast<QMouseEvent *>(event)->position().toPoint();
        } else if (type == QEvent::MouseMove) {
            auto *move = static_cast<QMouseEvent *>(event);
            if ((move->buttons() & Qt::LeftButton) && foodList->currentIndex().isValid() &&
                (move->position().toPoint() - pressedAt).manhattanLength() >=
                    QApplication::startDragDistance()) {
                auto *drag = new QDrag(foodList);
                auto *mime = new QMimeData;
                mime->setData(kFoodMime, QByteArray::number(foodList->currentIndex().row()));
                drag->setMimeData(mime);
                drag->exec(Qt::CopyAction);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void MealGridEditor::showUnitList(const QPoint &gridPos)
{
    const int tableRow = StringGridMaltid->rowAt(gridPos.y());
    ListBoxVikter->clear();
    if (tableRow < 0)
        return;
    placeUnitList(StringGrid::gridRow(tableRow), gridPos);
}

void MealGridEditor::openUnitList(int row, bool byKeyboard)
{
    ListBoxVikter->clear();
    if (row < 1 || row > ComputationSize::RowsPerMeal)
        return;
    // Under the row's unit cell, where the mouse would have opened it.
    const QRect cell = StringGridMaltid->visualItemRect(StringGridMaltid->item(StringGrid::tableRow(row), 2));
    const QPoint at = cell.isValid() ? QPoint(cell.left(), cell.top()) : QPoint(0, 0);
    if (!placeUnitList(row, at) || !byKeyboard)
        return;
    // The keyboard goes with the list: the arrows choose, Enter takes, Escape closes.
    ListBoxVikter->setCurrentRow(ListBoxVikter->count() > 1 ? 1 : 0);
    ListBoxVikter->setFocus(Qt::OtherFocusReason);
}

bool MealGridEditor::placeUnitList(int row, const QPoint &gridPos)
{
    StringGridMaltid->setCurrentCell(StringGrid::tableRow(row), std::max(0, StringGridMaltid->currentColumn()));
    const MealRow &mealRow = parts.computation.currentMeal()[row];
    if (mealRow.isEmpty())
        return false;
    // Danish standard weights name the tablespoon "spsk".
    ListBoxVikter->addItems(RowEditing::UnitListEntries(mealRow, parts.texts.language() == Language::Danish));
    const QPoint at =
        StringGridMaltid->viewport()->mapTo(ListBoxVikter->parentWidget(), gridPos) + QPoint(0, 36);
    const int height = std::min(300, ListBoxVikter->sizeHintForRow(0) * ListBoxVikter->count() + 6);
    ListBoxVikter->setGeometry(at.x(), at.y(), 220, height);
    ListBoxVikter->show();
    ListBoxVikter->raise();
    return true;
}

void MealGridEditor::ListBoxVikterClick(QListWidgetItem *item)
{
    const int row = parts.computation.CurrentRow;
    if (!item || row < 1 || row > ComputationSize::RowsPerMeal)
        return;
    if (ListBoxVikter->row(item) == 0) { // the name only closes the list
        ListBoxVikter->hide();
        StringGridMaltid->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!RowEditing::ApplyUnitEntry(parts.computation.currentMeal()[row], item->text()))
        return;
    changedAndRecalculate();
    StringGridMaltid->setCurrentCell(StringGrid::tableRow(row), 1);
    StringGridMaltid->setFocus();
    ListBoxVikter->hide();
}

void MealGridEditor::Button3Click()
{
    AddFood(0, false);
}

void MealGridEditor::Button4Click()
{
    MealRow &r = parts.computation.currentMeal()[parts.computation.CurrentRow];
    if (!r.isEmpty()) {
        r.grams += RowEditing::GramStep(r);
        changedAndRecalculate();
    }
    emit editingFinished();
}

void MealGridEditor::Button5Click()
{
    MealRow &r = parts.computation.currentMeal()[parts.computation.CurrentRow];
    if (!r.isEmpty()) {
        const float step = RowEditing::GramStep(r);
        if (step >= r.grams) {
            if (Dialogs::askYesNo(StringGridMaltid->window(), parts.texts.text(u"program.AskDeleteRow")) ==
                Dialogs::Answer::Yes)
                deleteCurrentRow();
        } else {
            r.grams -= step;
            changedAndRecalculate();
        }
    }
    emit editingFinished();
}

void MealGridEditor::Button6Click()
{
    deleteCurrentRow();
}

void MealGridEditor::deleteCurrentRow()
{
    Computation &comp = parts.computation;
    TakeUndoSnapshot(comp);
    RowEditing::DeleteRow(comp.currentMeal(), comp.CurrentRow);
    changedAndRecalculate();
    emit editingFinished();
}
