#pragma once

#include "base/TextTable.h"

class QWidget;

// Sets the texts of a window from the text table: every id "<window object name>.<x>" where x
// is "caption" (the window title), the object name of one of its children (a button, label,
// check box, group box, menu or action: its caption; a memo: its whole text), or that name
// followed by ".hint" (the control's hint, shown as its tool tip). Ids that name no
// child are the window's own texts, which its code reads with TextTable::text. Returns the
// number of texts set.
int ApplyWindowTexts(QWidget *window, const TextTable &texts);

// Sets the texts now and again whenever a language is applied; `extra` (may be empty) sets the
// texts that are no control's caption (grid headings, list items), after the generic ones.
template <typename Window, typename Extra>
void KeepWindowTexts(Window *window, const TextTable &texts, Extra extra)
{
    ApplyWindowTexts(window, texts);
    extra();
    QObject::connect(&texts, &TextTable::changed, window, [window, &texts, extra] {
        ApplyWindowTexts(window, texts);
        extra();
    });
}
template <typename Window> void KeepWindowTexts(Window *window, const TextTable &texts)
{
    KeepWindowTexts(window, texts, [] {});
}
