/*
 * Base window that shows one food register as an editable grid. `openRegister` builds a
 * `RegisterTableModel` on the shared registers, orders and titles the columns, and subscribes to
 * the registers' closing so that `dropModel` lets go of the model first. The grid stays read-only
 * until `ButtonAndraClick` passes the subclass's `Unlock`; after that, the key filter adds Insert,
 * Ctrl+Delete and Down-past-the-end. Each action that reorders, reloads, reverts, restores,
 * deletes or appends first calls `commitPendingRow`. The `committing` flag stops
 * `currentRowChanged` from starting a second commit while the model moves the current row.
 */
#include "registers/ui/RegisterBrowser.h"

#include "app/ProgramState.h"
#include "food/FoodRegisters.h"
#include "registers/RegisterTableModel.h"
#include "registers/ui/BrowserColumns.h"
#include "widgets/Dialogs.h"
#include "widgets/GridHeadings.h"
#include "widgets/WindowTexts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The database's refusal comes in the user's words already (the file and why).
QString rowNotStored(const TextTable &texts, const QString &message)
{
    // The table text's placeholder is filled with the database's message.
    return texts.text(u"program.RegisterRowNotStored").arg(message);
}

// Every cell is typed as text, as the register shows it: a number field takes a decimal comma
// or point, and an emptied cell empties the field (the model reads the text).
class TextCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A frameless line edit serves every column, so number fields are typed as plain text and the
    // model does the parsing.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The text goes to the model unchanged, even when empty; the model turns it into a value
        // or an empty field.
        model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
    }
};

QPushButton *namedButton(QWidget *parent, const char *name)
{
    // Buttons are made without a caption; the window texts give them one later.
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

RegisterBrowser::RegisterBrowser(ProgramState &programState, const QString &objectName, FoodRegister reg,
                                 const QList<int> &columns, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
    , reg(reg)
    , shownColumns(QList<int>{1, 2, 3, 4} + columns)
{
    setObjectName(objectName);
    auto *layout = new QVBoxLayout(this);
    controls = new QVBoxLayout;
    auto *buttons = new QHBoxLayout;
    ButtonNummer = namedButton(this, "ButtonNummer");
    ButtonAlfa = namedButton(this, "ButtonAlfa");
    ButtonAndra = namedButton(this, "ButtonAndra");
    buttons->addWidget(ButtonNummer);
    buttons->addWidget(ButtonAlfa);
    buttons->addWidget(ButtonAndra);
    buttons->addStretch();
    controls->addLayout(buttons);
    LabelAndra = new QLabel(this);
    LabelAndra->setObjectName(QStringLiteral("LabelAndra"));
    LabelAndra->setStyleSheet(QStringLiteral("color: red;"));
    LabelAndra->setVisible(false);
    controls->addWidget(LabelAndra);
    layout->addLayout(controls);

    DBGrid1 = new RegisterGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setItemDelegate(new TextCellDelegate(DBGrid1));
    // Read-only until `ButtonAndraClick` sets edit triggers.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setWordWrap(false);
    DBGrid1->horizontalHeader()->setDefaultSectionSize(70);
    // Row height is the font's line height plus 6 pixels of padding.
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses on the grid reach `keyPressed` before the grid itself handles them.
    DBGrid1->installEventFilter(this);
    layout->addWidget(DBGrid1, 1);

    PopupMenuRad = new QMenu(this);
    PopupMenuRad->setObjectName(QStringLiteral("PopupMenuRad"));
    // Both menu entries start without text; `showRowMenu` decides when they are enabled or shown.
    Aterstall1 = PopupMenuRad->addAction(QString());
    Aterstall1->setObjectName(QStringLiteral("Aterstall1"));
    // A deleted delivered food has no row left to right-click: it is chosen from a list.
    AterstallBorttagna1 = PopupMenuRad->addAction(QString());
    AterstallBorttagna1->setObjectName(QStringLiteral("AterstallBorttagna1"));

    connect(ButtonNummer, &QPushButton::clicked, this, &RegisterBrowser::ButtonNummerClick);
    connect(ButtonAlfa, &QPushButton::clicked, this, &RegisterBrowser::ButtonAlfaClick);
    connect(ButtonAndra, &QPushButton::clicked, this, &RegisterBrowser::ButtonAndraClick);
    connect(Aterstall1, &QAction::triggered, this, &RegisterBrowser::Aterstall1Click);
    connect(AterstallBorttagna1, &QAction::triggered, this, &RegisterBrowser::AterstallBorttagna1Click);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, &RegisterBrowser::showRowMenu);
    resize(1000, 620);
}

RegisterBrowser::~RegisterBrowser()
{
    // The registers outlive the windows, unless they were closed first (then dropModel ran).
    if (listened && closeListener >= 0)
        listened->removeCloseListener(closeListener);
}

FoodRegisters *RegisterBrowser::registers() const
{
    // Can be null; `openRegister` checks for that before use.
    return state.registers.get();
}

QString RegisterBrowser::text(const QString &name) const
{
    // A window named W asking for "LockedTyping" looks up "W.LockedTyping".
    return state.texts.text(QString(objectName() + u'.' + name));
}

void RegisterBrowser::finishTexts()
{
    // The callback runs now and after each language change; the column titles are redone only once
    // a model exists, because `openRegister` sets them itself.
    KeepWindowTexts(this, state.texts, [this] {
        if (tableModel) {
            setColumnTitles();
            fitColumnsToTitles();
            tableModel->setChangeTexts(state.texts.text(u"program.RegisterChangedRow"),
                                       state.texts.text(u"program.RegisterAddedRow"));
        }
    });
}

Status RegisterBrowser::openRegister()
{
    // A second call does nothing, so callers may call it before each use.
    if (tableModel)
        return Status::success();
    FoodRegisters *r = registers();
    if (!r || !r->isOpen())
        return Status::failure(state.texts.text(u"program.RegistersNotOpen"));
    auto *m = new RegisterTableModel(*r, reg, this);
    // A model that fails to open is deleted, leaving `tableModel` null so that a later call tries
    // again.
    if (Status s = m->open(); !s) {
        delete m;
        return s;
    }
    tableModel = m;
    DBGrid1->setModel(m);
    arrangeColumns();
    setColumnTitles();
    fitColumnsToTitles();
    m->setChangeTexts(state.texts.text(u"program.RegisterChangedRow"),
                      state.texts.text(u"program.RegisterAddedRow"));
    // Connected only after `setModel`, because setting a model gives the grid a new selection
    // model.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RegisterBrowser::currentRowChanged);
    listened = r;
    // The listener's id is kept so that `dropModel` or the destructor can remove it.
    closeListener = r->addCloseListener([this] { dropModel(); });
    goToRow(0);
    return Status::success();
}

void RegisterBrowser::dropModel()
{
    // The connection is closing: a row still being edited is written first, then nothing may
    // hold a query on it any more.
    if (tableModel && tableModel->isDirty())
        commitPendingRow();
    // The grid is detached before the model is deleted, so it keeps no index into a freed model.
    DBGrid1->setModel(nullptr);
    delete tableModel;
    tableModel = nullptr;
    if (listened)
        listened->removeCloseListener(closeListener);
    // Reset so that the destructor finds nothing left to remove.
    listened = nullptr;
    closeListener = -1;
}

void RegisterBrowser::arrangeColumns()
{
    QHeaderView *header = DBGrid1->horizontalHeader();
    // Column c shows position c + 1; it is hidden unless that position is listed.
    for (int c = 0; c < tableModel->columnCount(); ++c)
        DBGrid1->setColumnHidden(c, !shownColumns.contains(c + 1));
    // Each listed position moves to visual slot i in list order. The section is looked up by
    // `visualIndex` because earlier moves have shifted it: position 15 (column 14) lands in slot
    // 4, after the four fixed fields.
    for (int i = 0; i < shownColumns.size(); ++i)
        header->moveSection(header->visualIndex(shownColumns[i] - 1), i);
}

void RegisterBrowser::fitColumnsToTitles()
{
    // Wide enough for the title, as the long field names are the only help to what a column
    // holds; the name column wider still.
    const QFontMetrics metrics = DBGrid1->horizontalHeader()->fontMetrics();
    for (int c = 0; c < tableModel->columnCount(); ++c) {
        const QString title = tableModel->headerData(c, Qt::Horizontal).toString();
        // The name column (position 2) is at least 260 pixels and the others at least 60, or the
        // title's width plus 16 pixels of margin if that is larger.
        DBGrid1->setColumnWidth(c, std::max(c == 1 ? 260 : 60, metrics.horizontalAdvance(title) + 16));
    }
    // The header's own measure (a heading is drawn bold when its column is current).
    WidenColumnsToHeadings(DBGrid1);
}

namespace {
// Every register has its fields in the same 96 positions; 15 to 86 are the nutrients.
constexpr int kRegisterFields = 96;
} // namespace

void RegisterBrowser::setColumnTitles()
{
    // The nutrients by the catalogue's names in the language shown, the other fields by the
    // table's words for them; the field names of the register are no text for the user.
    for (int position = 1; position <= kRegisterFields; ++position) {
        // Positions the catalogue knows as nutrients take its display name in the current
        // language.
        if (Nutrient::isValid(position))
            setColumnTitle(position, state.catalogue.DisplayName[position]);
        else
            setColumnTitle(position, state.texts.text(QStringLiteral("program.RegisterColumn%1").arg(position)));
    }
}

void RegisterBrowser::setColumnTitle(int position, const QString &title)
{
    // Positions beyond the model's columns are skipped, so a register with fewer fields ignores
    // them.
    if (tableModel && position <= tableModel->columnCount())
        tableModel->setHeaderData(position - 1, Qt::Horizontal, title);
}

QString RegisterBrowser::currentCode() const
{
    const QModelIndex current = DBGrid1->currentIndex();
    // Empty when there is no model or no current cell.
    return tableModel && current.isValid() ? tableModel->codeAt(current.row()) : QString();
}

void RegisterBrowser::goToRow(int row)
{
    if (!tableModel)
        return;
    // The model loads rows in batches; a row beyond those loaded pulls more until it exists or the
    // register is exhausted.
    while (tableModel->rowCount() <= row && tableModel->canFetchMore())
        tableModel->fetchMore();
    // A row past the end goes to the last row; an empty model gives -1 and nothing changes.
    row = std::min(row, tableModel->rowCount() - 1);
    if (row < 0)
        return;
    // Keeps the current column, so moving between rows does not jump back to the code column.
    const int column = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    const QModelIndex target = tableModel->index(row, column);
    DBGrid1->setCurrentIndex(target);
    DBGrid1->scrollTo(target, QAbstractItemView::PositionAtCenter);
}

bool RegisterBrowser::goToCode(const QString &code)
{
    // An empty code never matches a row.
    if (!tableModel || code.isEmpty())
        return false;
    const int row = tableModel->rowOfCode(code);
    if (row < 0)
        return false;
    goToRow(row);
    return true;
}

bool RegisterBrowser::commitPendingRow()
{
    if (!tableModel)
        return true;
    // What is still being typed is taken into the cell first; otherwise the submit would miss it.
    DBGrid1->commitOpenEditor();
    // While set, `currentRowChanged` ignores moves that the submit itself causes.
    committing = true;
    const Status s = tableModel->submitPending();
    committing = false;
    if (!s) {
        Dialogs::information(this, rowNotStored(state.texts, s.message));
        // Callers stop on false, so a refused row is not left behind by a reorder, reload or
        // delete.
        return false;
    }
    return true;
}

void RegisterBrowser::currentRowChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // A changed row is written when the user leaves it.
    if (committing || !previous.isValid() || current.row() == previous.row())
        return;
    commitPendingRow();
}

void RegisterBrowser::ButtonNummerClick()
{
    // When the pending row is refused, the order stays as it was.
    if (!tableModel || !commitPendingRow())
        return;
    if (Status s = tableModel->setOrder(RegisterTableModel::Order::Code); !s)
        Dialogs::information(this, s.message);
    goToRow(0);
}

void RegisterBrowser::ButtonAlfaClick()
{
    if (!tableModel || !commitPendingRow())
        return;
    if (Status s = tableModel->setOrder(RegisterTableModel::Order::Name); !s)
        Dialogs::information(this, s.message);
    goToRow(0);
}

void RegisterBrowser::ButtonAndraClick()
{
    // A second click, or an unlock that `Unlock` refuses, changes nothing.
    if (unlocked || !Unlock())
        return;
    // Unlocked for the rest of the run.
    unlocked = true;
    // Any key press opens the editor, so typing over a cell starts editing it.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    LabelAndra->setVisible(true);
    ButtonAndra->setVisible(false);
    afterUnlock();
}

void RegisterBrowser::RegisterChanged()
{
    if (!tableModel || !commitPendingRow())
        return;
    // Code and row index are taken before the reload. Afterwards the same food is found again by
    // its code, or else the old index is used.
    const QString code = currentCode();
    const int row = DBGrid1->currentIndex().row();
    if (Status s = tableModel->reload(); !s)
        Dialogs::information(this, s.message);
    if (!goToCode(code))
        goToRow(std::max(row, 0));
}

void RegisterBrowser::showRowMenu(const QPoint &pos)
{
    const QModelIndex index = DBGrid1->indexAt(pos);
    if (!tableModel || !index.isValid())
        return;
    // A right-click on another row makes it current, so the menu acts on the row that was clicked.
    if (index.row() != DBGrid1->currentIndex().row())
        DBGrid1->setCurrentIndex(index);
    // Revert is offered only once unlocked, and only on a row where the model records a change.
    Aterstall1->setEnabled(unlocked && tableModel->changeAt(DBGrid1->currentIndex().row()).has_value());
    // Restoring deleted foods belongs only to delivered registers; there it is visible but
    // disabled while locked.
    AterstallBorttagna1->setVisible(FoodRegisters::isDelivered(tableModel->registerId()));
    AterstallBorttagna1->setEnabled(unlocked);
    PopupMenuRad->popup(DBGrid1->viewport()->mapToGlobal(pos));
}

void RegisterBrowser::Aterstall1Click()
{
    const int row = DBGrid1->currentIndex().row();
    // `changeAt` is checked after the commit, because committing can change what the row holds.
    if (!tableModel || !unlocked || row < 0 || !commitPendingRow() || !tableModel->changeAt(row))
        return;
    const QString code = tableModel->codeAt(row);
    if (Dialogs::askYesNo(this, state.texts.text(u"program.RegisterRevertQuestion").arg(code)) !=
        Dialogs::Answer::Yes)
        return;
    if (Status s = tableModel->revertToDelivered(row); !s)
        Dialogs::information(this, s.message);
    // The reverted food may have moved, so it is found by code, falling back to the same index.
    if (!goToCode(code))
        goToRow(row);
}

void RegisterBrowser::AterstallBorttagna1Click()
{
    if (!tableModel || !unlocked || !commitPendingRow())
        return;
    const auto deleted = tableModel->deletedFoods();
    if (!deleted) {
        Dialogs::information(this, deleted.message);
        return;
    }
    if (deleted->isEmpty()) {
        Dialogs::information(this, state.texts.text(u"program.RegisterNoneDeleted"));
        return;
    }
    QStringList items;
    for (const RegisterTableModel::DeletedFood &food : *deleted)
        items << food.code + QStringLiteral("  ") + food.name;
    const int chosen =
        Dialogs::chooseItem(this, QString(), state.texts.text(u"program.RegisterRestoreDeleted"), items);
    // A negative choice means the user cancelled.
    if (chosen < 0)
        return;
    const QString code = deleted->at(chosen).code;
    if (Status s = tableModel->restoreDeleted(code); !s)
        Dialogs::information(this, s.message);
    goToCode(code);
}

void RegisterBrowser::deleteCurrentRow()
{
    const int row = DBGrid1->currentIndex().row();
    if (!tableModel || row < 0 || !commitPendingRow())
        return;
    // A committed new row may have moved; the current row is the one to delete.
    const int current = DBGrid1->currentIndex().row();
    // No current row is left after the commit, so there is nothing to delete.
    if (current < 0)
        return;
    if (Dialogs::askYesNo(this, state.texts.text(u"program.RegisterDeleteQuestion")) != Dialogs::Answer::Yes)
        return;
    // Removing the row moves the current index; the flag keeps that move from starting a commit.
    committing = true;
    const Status s = tableModel->removeFood(current);
    committing = false;
    if (!s)
        Dialogs::information(this, rowNotStored(state.texts, s.message));
    // The same index now holds the next food; `goToRow` clamps it to the last row when the deleted
    // one was last.
    goToRow(current);
}

void RegisterBrowser::appendRow()
{
    if (!tableModel || !commitPendingRow())
        return;
    // Making the new row current must not start a commit of the row being added.
    committing = true;
    const int row = tableModel->appendFood();
    // A negative row means no row was added.
    if (row >= 0) {
        const QModelIndex target = tableModel->index(row, 0);
        DBGrid1->setCurrentIndex(target);
        DBGrid1->scrollTo(target);
    }
    committing = false;
}

bool RegisterBrowser::keyPressed(QKeyEvent *event)
{
    if (!tableModel)
        return false;
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // While locked, printable typing without Ctrl is swallowed and answered with a note; arrows
    // and other keys still move through the grid.
    if (!unlocked) {
        const QString typed = event->text();
        if (!control && !typed.isEmpty() && typed.at(0).isPrint()) {
            Dialogs::information(this, text(QStringLiteral("LockedTyping")));
            return true;
        }
        return false;
    }
    // Only Ctrl+Delete deletes a row; a plain Delete goes on to the grid.
    if (event->key() == Qt::Key_Delete && control) {
        deleteCurrentRow();
        return true;
    }
    if (event->key() == Qt::Key_Insert) {
        appendRow();
        return true;
    }
    // Down from the last row starts a new one, as in the other tables of the program.
    if (event->key() == Qt::Key_Down && !tableModel->canFetchMore() &&
        DBGrid1->currentIndex().row() == tableModel->rowCount() - 1) {
        appendRow();
        return true;
    }
    return false;
}

bool RegisterBrowser::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the grid itself are filtered; a true result from `keyPressed` swallows
    // the event.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress &&
        keyPressed(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void RegisterBrowser::hideEvent(QHideEvent *event)
{
    // Hiding the window writes the pending row; if it is refused, the user is told and the window
    // still hides.
    commitPendingRow();
    QWidget::hideEvent(event);
}
