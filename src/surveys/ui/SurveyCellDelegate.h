#pragma once

#include <QStyledItemDelegate>

// The editor of a survey cell writes what is typed into the registration at once, so that the
// amounts can be computed half a second after the first key while the user still types; Enter
// and Escape end the typing and hand the keys back to the main window's search field.
class SurveyCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    // Leaves an editor alone that already shows the cell's text.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

signals:
    // Enter or Escape in an editor (after the typed text was kept).
    void leaveKey();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};
