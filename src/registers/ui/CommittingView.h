#pragma once

#include <QAbstractItemView>
#include <QLineEdit>

// A grid whose open cell editor can be taken into its cell from outside: a button that acts on
// the grid's contents first takes what is still being typed.
template <typename View> class CommittingView : public View {
public:
    using View::View;

    void commitOpenEditor()
    {
        if (QWidget *editor = openEditor()) {
            this->commitData(editor);
            this->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

private:
    QWidget *openEditor() const
    {
        if (this->state() != QAbstractItemView::EditingState)
            return nullptr;
        for (QLineEdit *editor : this->viewport()->template findChildren<QLineEdit *>())
            if (!editor->isHidden()) // a closed editor is hidden until it is deleted
                return editor;
        return nullptr;
    }
};
