// The main window from the keyboard: the shortcuts of the commands a user reaches for by reflex,
// Escape back to the search field from the meal choice, and the order Tab takes through the
// controls, so that a day can be entered without the mouse.
#include "app/ProgramState.h"
#include "app/ui/TForm1.h"
#include "calc/ui/MealGridEditor.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

namespace {

// Escape on a control of the meal choice gives the search field the focus with its text
// selected, as Escape in the meal grid and the food list does.
class BackToSearchField : public QObject {
public:
    BackToSearchField(QLineEdit *field, QObject *parent)
        : QObject(parent)
        , field(field)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *field;
};

struct Shortcut {
    const char *command; // object name of the menu command
    QKeyCombination keys;
};

// Ctrl+S stays the hidden name search.
constexpr Shortcut kShortcuts[] = {
    {"Nyberkning1", Qt::CTRL | Qt::Key_N},
    {"Hmtaberkning1", Qt::CTRL | Qt::Key_O},
    {"Utskrift21", Qt::CTRL | Qt::Key_P},
};

} // namespace

void TForm1::buildKeyboard()
{
    for (const Shortcut &s : kShortcuts)
        if (auto *command = findChild<QAction *>(QString::fromLatin1(s.command)))
            command->setShortcut(QKeySequence(s.keys));

    // "Ångra" is a button; its key is a command of the window, so that it works wherever the
    // focus is, the search field included (whose own undo of typing it replaces).
    auto *undo = new QAction(this);
    undo->setObjectName(QStringLiteral("AngraKey"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setShortcutContext(Qt::WindowShortcut);
    addAction(undo);
    connect(undo, &QAction::triggered, this, &TForm1::ButtonAngraClick);

    auto *escape = new BackToSearchField(Edit1, this);
    for (QToolButton *b : MealButtons)
        b->installEventFilter(escape);
    ComboBox1->installEventFilter(escape);

    setTabOrder();
}

void TForm1::setTabOrder()
{
    // The way a food goes in: search, list, the search's options, meal and day, the grid and
    // its buttons; then every other control of the window in the order it was built.
    QList<QWidget *> order{Edit1, ListBoxLivs, CheckBoxSvensk, CheckBoxNorsk, CheckBoxDansk, ComboBoxSLVgrupp,
                           CheckBoxSnabbSok, CheckBoxDabas, ComboBoxFabrikant, ComboBoxDabas};
    for (QToolButton *b : MealButtons)
        order << b;
    order << ComboBox1 << StringGridMaltid << MealGrid->Button3 << MealGrid->Button4 << MealGrid->Button5
          << MealGrid->Button6 << ButtonBytAlla << ButtonAngra;
    QWidget *central = centralWidget();
    for (QWidget *w = central->nextInFocusChain(); w != central; w = w->nextInFocusChain()) {
        if (central->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !order.contains(w))
            order << w;
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
