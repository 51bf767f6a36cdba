/*
 * Edits the meal grid's cells and turns keys in the line editor into the grid's own actions.
 * createEditor refuses columns 0 and 2 and records the cell being edited. eventFilter then uses
 * that cell for Return, Enter, Up and Down, which close the editor and report the text through the
 * commit callback. Letter keys drop the edit and go to the letter callback.
 */
#include "calc/ui/MealGridDelegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

QWidget *MealGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // Name and unit are not typed: the unit comes from the unit list.
    if (index.column() == 0 || index.column() == 2)
        return nullptr;
    // Kept for eventFilter, which gets only the editor; because createEditor is const, this member
    // must be mutable.
    editing = index;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

bool MealGridDelegate::isSearchKey(const QKeyEvent *key)
{
    const QString text = key->text();
    // Code 65 is 'A', so letters and any character above it start a search, while digits, blanks,
    // commas and points stay in the cell; keys with Ctrl never start one.
    return !text.isEmpty() && text.at(0).unicode() >= 65 && !(key->modifiers() & Qt::ControlModifier);
}

bool MealGridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(object);
    if (!editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // The commit callback gets the row numbered from 1, as the meal rows are.
    const int row = editing.row() + 1;
    const int column = editing.column();
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool byEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The text and the modified flag are read before closeEditor, after which the editor may
        // be gone.
        const QString text = editor->text();
        // isModified is set only by typing, so an editor opened just to look at a cell says so.
        const bool typed = editor->isModified();
        auto *view = qobject_cast<QAbstractItemView *>(
            editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr);
        if (typed)
            emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (commit)
            commit(row, column, text, byEnter, typed);
        if (!byEnter && view) {
            const int next = editing.row() + (key->key() == Qt::Key_Up ? -1 : 1);
            // The move stays within the model, so at the first or last row the current cell stays
            // where it is.
            if (next >= 0 && next < view->model()->rowCount())
                view->setCurrentIndex(view->model()->index(next, column));
        }
        return true;
    }
    case Qt::Key_Escape:
        break;
    default:
        if (isSearchKey(key) && letter) {
            // RevertModelCache drops the typed text before the key is passed on.
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            letter(key);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
