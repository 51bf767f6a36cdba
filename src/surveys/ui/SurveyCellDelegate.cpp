#include "surveys/ui/SurveyCellDelegate.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>

QWidget *SurveyCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    const QPersistentModelIndex cell(index);
    QAbstractItemModel *model = const_cast<QAbstractItemModel *>(index.model());
    connect(editor, &QLineEdit::textEdited, editor, [model, cell](const QString &text) {
        if (cell.isValid())
            model->setData(cell, text, Qt::EditRole);
    });
    return editor;
}

void SurveyCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Every key is written into the registration, and the line is refreshed when its amounts are
    // computed; the view then hands the cell's text back to its open editor. Setting the same
    // text again would move the cursor to the end and drop the selection under the user's keys.
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && line->text() == index.data(Qt::EditRole).toString())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

bool SurveyCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            // Escape too keeps the text: it is in the registration already, as typed.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit leaveKey();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
