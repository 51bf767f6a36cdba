#include "norms/ui/ChooseByName.h"

#include <QEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

class NameColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The view offers the double-click to the delegate before opening an editor; taking it
    // leaves the view's doubleClicked signal, and so the choosing, as it was.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
};

} // namespace

void KeepNameColumnForChoosing(QTableWidget *grid, int nameColumn)
{
    grid->setItemDelegateForColumn(nameColumn, new NameColumnDelegate(grid));
}
