/*
 * Extends StringGrid so that code can fill, mark, lock and grey cells without that counting as
 * typing. A shared `filling` flag is raised around every change made by code, and the cellChanged
 * handler reports a cell through cellTyped only while the flag is down. Every cell gets an item in
 * the constructor, and a LimitedDelegate caps the length of line editors for each column. An open
 * editor is found among the viewport's visible line edits. It can be committed, which passes
 * through cellChanged and so is reported, or closed without its text.
 */
#include "diabetes/ui/DiabetesGrid.h"

#include <QHash>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// Editors that take no more characters than the entries keep.
class LimitedDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Maximum length for each column index; a column with no entry keeps the editor's default
    // length.
    QHash<int, int> lengthOfColumn;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only a QLineEdit editor gets the limit; any other editor the base delegate makes is
        // returned unchanged.
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && lengthOfColumn.contains(index.column()))
            line->setMaxLength(lengthOfColumn.value(index.column()));
        return editor;
    }
};

} // namespace

DiabetesGrid::DiabetesGrid(int columns, int rows, QWidget *parent)
    : StringGrid(columns, rows, parent)
{
    // Parented to the grid. limitColumn casts itemDelegate() back to this type, so this must
    // remain the installed delegate.
    setItemDelegate(new LimitedDelegate(this));
    // Items are made for the rows and columns present now, so item() is non-null for every cell in
    // range.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setItem(r, c, new QTableWidgetItem);
    // The item can be dereferenced here because the constructor gave every cell one. The table row
    // is turned into a grid row before it is reported.
    connect(this, &QTableWidget::cellChanged, this, [this](int tableRow, int column) {
        if (!filling)
            emit cellTyped(column, gridRow(tableRow), item(tableRow, column)->text());
    });
}

void DiabetesGrid::fillCell(int column, int row, const QString &text)
{
    QTableWidgetItem *it = item(tableRow(row), column);
    // An unchanged text returns before touching the item, so refilling a whole grid leaves cells
    // whose text stays as it is.
    if (!it || it->text() == text)
        return;
    // setText makes the table emit cellChanged at once; with the flag raised, the handler does not
    // report it.
    filling = true;
    it->setText(text);
    filling = false;
}

void DiabetesGrid::setEditable(int column, int row, bool editable)
{
    // A changed flag is reported as a changed cell: not something typed.
    filling = true;
    if (QTableWidgetItem *it = item(tableRow(row), column))
        it->setFlags(editable ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
    filling = false;
}

void DiabetesGrid::markCell(int column, int row, bool warning, const QString &note)
{
    QTableWidgetItem *it = item(tableRow(row), column);
    // The cell is restyled only when its warning state flips; an already-marked cell returns here.
    if (!it || isMarked(column, row) == warning)
        return;
    filling = true;
    // The flag kept under Qt::UserRole is what isMarked reads back.
    it->setData(Qt::UserRole, warning);
    // An empty QBrush gives the cell back its default colours.
    it->setBackground(warning ? QBrush(QColor(0xFF, 0xD0, 0xD0)) : QBrush());
    it->setForeground(warning ? QBrush(QColor(0xA0, 0x00, 0x00)) : QBrush());
    it->setToolTip(warning ? note : QString());
    filling = false;
}

bool DiabetesGrid::isMarked(int column, int row) const
{
    const QTableWidgetItem *it = item(tableRow(row), column);
    return it && it->data(Qt::UserRole).toBool();
}

void DiabetesGrid::greyRows(int first, int last)
{
    // The window colour of the palette, so greyed cells blend with the window around the grid.
    const QBrush grey(palette().color(QPalette::Window));
    filling = true;
    // The loop stops at the grid's last row, so `last` may lie past it; when `first` is greater
    // than `last`, nothing is greyed.
    for (int r = first; r <= last && r < RowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem *it = item(tableRow(r), c)) {
                // With no flags, the cell cannot be edited or selected and is not enabled.
                it->setFlags(Qt::NoItemFlags);
                it->setBackground(grey);
            }
    filling = false;
}

void DiabetesGrid::limitColumn(int column, int length)
{
    // The cast holds because of the constructor's delegate. The limit is read in createEditor, so
    // it applies to editors opened after this call.
    static_cast<LimitedDelegate *>(itemDelegate())->lengthOfColumn.insert(column, length);
}

QWidget *DiabetesGrid::openEditor() const
{
    // Outside EditingState no editor counts as open, even if a closed one still exists.
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    for (QLineEdit *editor : viewport()->findChildren<QLineEdit *>())
        if (!editor->isHidden()) // a closed editor is hidden until it is deleted
            return editor;
    return nullptr;
}

void DiabetesGrid::commitOpenEditor()
{
    if (QWidget *editor = openEditor()) {
        // commitData writes the text into the item. cellChanged then fires with `filling` down, so
        // cellTyped reports it.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DiabetesGrid::discardOpenEditor()
{
    // Without commitData, closing with RevertModelCache leaves the cell's text as it was.
    if (QWidget *editor = openEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}
