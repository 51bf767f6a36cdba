#include "widgets/WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

bool setCaption(QObject *object, const QString &text)
{
    if (auto *b = qobject_cast<QAbstractButton *>(object))
        b->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(object))
        l->setText(text);
    else if (auto *g = qobject_cast<QGroupBox *>(object))
        g->setTitle(text);
    else if (auto *m = qobject_cast<QMenu *>(object))
        m->setTitle(text);
    else if (auto *a = qobject_cast<QAction *>(object))
        a->setText(text);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(object))
        p->setPlainText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(object))
        t->setPlainText(text);
    else
        return false;
    return true;
}

} // namespace

int ApplyWindowTexts(QWidget *window, const TextTable &texts)
{
    const QString prefix = window->objectName() + u'.';
    int set = 0;
    for (const QString &id : texts.idsStartingWith(prefix)) {
        const QString name = id.mid(prefix.size());
        if (name == u"caption") {
            window->setWindowTitle(texts.text(id));
            ++set;
            continue;
        }
        if (name.endsWith(u".hint")) {
            // The hint (tool tip) of a control.
            QObject *child = window->findChild<QObject *>(name.chopped(5));
            if (auto *w = qobject_cast<QWidget *>(child))
                w->setToolTip(texts.text(id));
            else if (auto *a = qobject_cast<QAction *>(child))
                a->setToolTip(texts.text(id));
            else
                continue;
            ++set;
            continue;
        }
        // A window's controls are its descendants; a subsystem's own windows, which are children
        // of the main window too, have their own prefix and are never searched by name here.
        QObject *child = window->findChild<QObject *>(name);
        if (child && setCaption(child, texts.text(id)))
            ++set;
    }
    return set;
}
